/*
 * Presents a value change: name, counting amount, difference and arrow. ResetValues fills the
 * static parts, then starts two routines, one counting the amount and one placing the labels
 * around it, and finally runs the start callbacks. The end callbacks wait for OnEndDelegate. On
 * destruction, one popup type also switches the UI camera back on.
 */
#include "game/ui/JQ_DirectValueCtrl.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_DirectDelegate, FIELD(m_vDelegates))

ENGINE_DESCRIBE(JQ_DirectValueCtrl, FIELD(m_eDirectType), FIELD(m_fDistance), FIELD(m_vTimerCtrl),
                FIELD(m_vUpArrowColor), FIELD(m_vNameLocalize), FIELD(m_vCurrentValueLabel),
                FIELD(m_vChangeValueLabel), FIELD(m_vArrow), FIELD(m_vStartDelegate), FIELD(m_vEndDelegate),
                METHOD(OnEndDelegate))

namespace {

constexpr glm::vec4 kWhite{1.0f};

} // namespace

void JQ_DirectValueCtrl::ResetValues(Shared<JQ_DirectValueData> vData)
{
    if (!vData) {
        return;
    }
    const auto lBefore = vData->a_lBeforeValue();
    const auto lAfter = vData->a_lAfterValue();
    ResetLocalizeKEY(m_vNameLocalize, vData->a_strKey());
    // In unsigned arithmetic, so that no pair of 64-bit values overflows.
    const auto uDiff = lAfter > lBefore
                           ? static_cast<std::uint64_t>(lAfter) - static_cast<std::uint64_t>(lBefore)
                           : static_cast<std::uint64_t>(lBefore) - static_cast<std::uint64_t>(lAfter);
    // No change shows a plain 0 without the up or down format. Otherwise the size of the
    // difference goes into the format and the key carries the direction: 100 to 80 uses the down
    // format with 20.
    if (lBefore == lAfter) {
        ResetWealth(m_vChangeValueLabel, 0);
    } else {
        ResetFormatKEY(m_vChangeValueLabel,
                       lAfter > lBefore ? "text_key_ui_format_up_value" : "text_key_ui_format_down_value",
                       {uDiff});
    }
    const auto vColor = lAfter > lBefore   ? GetColor(JQ_UserUpDownColorType::up)
                        : lAfter < lBefore ? GetColor(JQ_UserUpDownColorType::down)
                                           : kWhite;
    if (m_vChangeValueLabel) {
        m_vChangeValueLabel->SetColor(vColor);
    }
    if (m_vArrow) {
        if (lBefore == lAfter) {
            m_vArrow->GetObject()->SetActive(false);
        } else {
            m_vArrow->SetColor(vColor);
            // A fall turns the arrow by nearly half a turn about the view axis.
            const auto vRotation = lAfter > lBefore ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                                                    : glm::normalize(glm::quat(1.0f, 0.0f, 0.0f, 180.0f));
            m_vArrow->GetObject()->SetLocalRotation(vRotation);
        }
    }
    // The count lasts as long as the popup's timer; without a timer the period is 0.
    const float fPeriod = m_vTimerCtrl ? m_vTimerCtrl->a_vTimer().a_fTime() : 0.0f;
    StartRoutine(JQ_UIBase::OnRealtimeChangeLabelValue(m_vCurrentValueLabel, "text_key_ui_format_wealth",
                                                       lBefore, lAfter, fPeriod));
    StartRoutine(PlaceLabels());
    // Run last, so the start callbacks find the labels filled and both routines started.
    m_vStartDelegate.ExecDelegates();
}

engine::Routine JQ_DirectValueCtrl::PlaceLabels()
{
    // Has no end of its own. The width of the counting label changes with its digits, so the
    // neighbours are placed again every frame.
    while (true) {
        if (m_vCurrentValueLabel) {
            const auto fWidth = static_cast<float>(m_vCurrentValueLabel->Width());
            if (m_vNameLocalize) {
                const auto fFont = static_cast<float>(m_vCurrentValueLabel->FontSize());
                // With a width of 80, a font size of 20 and a distance of 10, the name sits at -70
                // and the change at 90.
                m_vNameLocalize->GetObject()->SetLocalPosition({fFont - fWidth - m_fDistance, 0.0f, 0.0f});
            }
            if (m_vChangeValueLabel) {
                m_vChangeValueLabel->GetObject()->SetLocalPosition({fWidth + m_fDistance, 0.0f, 0.0f});
            }
        }
        co_await engine::NextFrame{};
    }
}

void JQ_DirectValueCtrl::OnEndDelegate()
{
    m_vEndDelegate.ExecDelegates();
}

glm::vec4 JQ_DirectValueCtrl::GetColor(JQ_UserUpDownColorType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    // The enum value is the index into the template's list, so the order of the colours there
    // matters.
    return iIndex < m_vUpArrowColor.size() ? m_vUpArrowColor[iIndex] : kWhite;
}

void JQ_DirectValueCtrl::OnDestroy()
{
    JQ_SimpleComp::OnDestroy();
    // The type defaults to count, so a popup that should bring the camera back must be given
    // Reinforce_Direct before it is destroyed.
    if (m_eDirectType != JQ_DirectShowType::Reinforce_Direct) {
        return;
    }
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrent->OnEnableUICamera();
    }
}
