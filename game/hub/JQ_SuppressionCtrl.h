#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_CallLocaleType.h"

namespace engine {
class Label;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_AccountCtrl;
class JQ_CharacterDB;
class JQ_StageDB;
class JQ_StagePrepareCtrl;
class JQ_SuppressResultCtrl;

// A sweep button: clears the current stage again, a fixed number of times at once,
// without playing it. Open only for a stage whose best result is Perfect, and only
// with at least as many suppression boost points as repeats.
class JQ_SuppressionCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_SuppressionCtrl, JQ_Component)
public:
    // Binds the button to its windows and refreshes its look from the stage record.
    void ResetSuppression(Ref<JQ_StagePrepareCtrl> vPrepareWindowCTRL,
                          Ref<JQ_SuppressResultCtrl> vSuppressResultCTRL, Ref<engine::Object> vPopupUI);
    // The press: checks the points and the stage, then sends or asks for the auto-sell setting.
    virtual void StartSuppression();
    // Sends the stage-start request of the sweep.
    void OnResponse();
    // The request succeeded: the result window runs the sweep.
    void OnAPIComplete();
    virtual void Lock();
    virtual void UnLock();

    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;
    std::int64_t a_lUseTicketQuantity() const { return m_lUseTicketQuantity; }
    JQ_CallLocaleType a_eCallLocaleType() const { return m_eCallLocaleType; }

private:
    bool IsSweepable() const;

    Ref<JQ_SuppressResultCtrl> m_vSuppressResultCTRL;
    Ref<JQ_StagePrepareCtrl> m_vPrepareWindowCTRL;
    Shared<JQ_CharacterDB> m_vCHAR;
    Shared<JQ_StageDB> m_vStageDB;
    Ref<engine::Object> m_vPopupUI;
    std::int64_t m_lUseTicketQuantity = 0;
    Ref<engine::Sprite> m_vSprite;
    Ref<engine::TouchCollider> m_vCollider;
    Ref<engine::Label> m_vTEXT;
    Ref<engine::Object> m_vLockSuppression;
    Ref<engine::Object> m_vOutline;
    JQ_CallLocaleType m_eCallLocaleType = JQ_CallLocaleType::Prepare;
};
