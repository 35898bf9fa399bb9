#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_AccountCtrl;
class JQ_StagePrepareCtrl;

// One consumable slot of the preparation window, paid in gold when the stage starts.
// It is reserved while its mark's object is active.
class JQ_ConsumItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ConsumItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_Consum : std::int8_t { None = -1, Health = 0, Attck = 1, Defense = 2 };

    // Binds the slot to the window, shows the price and frees the slot; it can be
    // touched only while the gold covers the price.
    void ResetConsum(Ref<JQ_StagePrepareCtrl> vParent);
    // Touch: flips the reservation, refused while the gold is short.
    void Reserve();
    void Release();

    bool isUse() const;
    void isUse(bool bUse);
    int Pay() const { return m_iPay; }

private:
    Ref<JQ_StagePrepareCtrl> m_vParent;
    JQ_Consum m_eUseConsum = JQ_Consum::None;
    Ref<engine::Label> m_vPay;
    int m_iPay = 0;
    Ref<engine::Sprite> m_vSelectMark;
    Ref<engine::Sprite> m_vButton;
    Ref<engine::TouchCollider> m_vCollider;
};
