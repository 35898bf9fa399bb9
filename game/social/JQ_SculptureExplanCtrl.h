#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

// The two views of the statue's popup.
enum class JQ_SculptureView : std::uint8_t {
    basic = 0,
    hallOfHonor = 1,
    count = 2,
};

// The popup's two buttons: apply now, or not yet.
enum class JQ_ButtonState : std::uint8_t {
    can = 0,
    cant = 1,
};

// The popup's labels.
enum class JQ_SculptureLabel : std::uint8_t {
    increment = 0,
    refresh = 1,
};

// The champion statue's popup: explains the damage buff the statue sells, and offers
// to apply it or counts down until it can be applied again.
class JQ_SculptureExplanCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_SculptureExplanCtrl, JQ_Component)
public:
    // Fills the popup each time the statue is touched; the callback buys the buff.
    void ResetSculptureExplan(Shared<Callback> vApplyBuffDelegate);
    // Reads the buff's wait from the shop again and shows it at once: after a purchase
    // the popup offers the countdown instead of a second purchase.
    void ResetBuffTime();
    void DoApplyBuff();
    void DoApplyBuffFail();
    void OnCloseCTRL();
    // One frame's countdown and button swap.
    void UpdateFrame(float fDelta);

    float a_fRefreshTime() const { return m_fRefreshTime; }

protected:
    void OnFrame() override;

private:
    void ResetBuffData();
    void ResetDamageIncrement();
    void ResetPrice();
    void ResetRefreshTime(float fDelta);
    void ResetButtonState();
    Ref<engine::Label> GetLabel(JQ_SculptureLabel eLabel) const;
    Ref<engine::Object> GetButton(JQ_ButtonState eState) const;

    float m_fRefreshTime = 0.0f;
    Shared<Callback> m_vApplyBuffDelegate;
    JQ_SculptureView m_eFirstView = JQ_SculptureView::basic;
    std::vector<Ref<engine::Object>> m_vViews;
    std::vector<Ref<engine::Object>> m_vButtons;
    std::vector<Ref<engine::Label>> m_vLabels;
    // The apply button's price line.
    Ref<engine::Label> m_vPriceLabel;
};
