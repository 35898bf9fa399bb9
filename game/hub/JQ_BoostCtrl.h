#pragma once

#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_AccountCtrl;
class JQ_StagePrepareCtrl;

// One boost slot of the preparation window. A slot is reserved while its mark shows;
// every change made by a touch is also the default of the next stage opened.
class JQ_BoostCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_BoostCtrl, JQ_Component)
public:
    // Binds the slot to the window and refreshes its look; a reserved slot whose
    // points ran out frees itself.
    void ResetBoost(Ref<JQ_StagePrepareCtrl> vParent);
    // Touch: flips the reservation and remembers it in the settings.
    void Reserve();
    // Frees the slot without touching the settings.
    void Release();
    // Reserves the slot when the settings ask for it and points remain.
    void OnBoostState();
    // The settings option of the slot's kind follows the reservation.
    void UpdateBoostUseState();

    bool a_isUse() const;
    void a_isUse(bool bUse);
    // The account's points of the slot's kind; 0 for another kind.
    int a_iResource() const;
    JQ_BoostType a_vBoostType() const { return m_vBoostType; }

private:
    // The settings option of the slot's kind; 0 for another kind.
    int SavedOption() const;

    Ref<JQ_StagePrepareCtrl> m_vParent;
    JQ_BoostType m_vBoostType = JQ_BoostType::none;
    Ref<engine::TouchCollider> m_vBoostCollider;
    Ref<engine::Sprite> m_vBoostItem;
    Ref<engine::Object> m_vBoostSelectMark;
    Ref<engine::Label> m_vBoostQuantitys;
};
