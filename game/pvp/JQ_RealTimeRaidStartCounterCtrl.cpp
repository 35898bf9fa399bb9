/*
 * Shows a countdown as number sprites over a timer. ResetCTRL sets the first number and restarts
 * the timer, then OnFrame redraws from the time left. Both do nothing unless the sprite, label and
 * timer are bound.
 */
#include "game/pvp/JQ_RealTimeRaidStartCounterCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_TimerCtrl.h"

std::string JQ_RealTimeRaidStartCounterCtrl::CountSpriteName(float fRemain)
{
    // The fraction is cut off and one added, so 2.4 seconds left shows num_3 and 0.3 shows num_1.
    return engine::Format("num_{0}", {static_cast<int>(fRemain) + 1});
}

void JQ_RealTimeRaidStartCounterCtrl::ResetCTRL(float fSeconds)
{
    auto vNumber = m_vCountNumber.TryLock();
    auto vTimer = m_vTimerCtrl.TryLock();
    if (!vNumber || !m_vStartCountLabel || !vTimer) {
        return;
    }
    GetObject()->SetActive(true);
    vNumber->SetSpriteName(engine::Format("num_{0}", {static_cast<int>(fSeconds)}));
    vNumber->MakePixelPerfect();
    vTimer->a_vTimer().a_fTime(fSeconds);
    vTimer->ResetTimer();
    vNumber->GetObject()->SetActive(true);
}

void JQ_RealTimeRaidStartCounterCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    auto vNumber = m_vCountNumber.TryLock();
    auto vTimer = m_vTimerCtrl.TryLock();
    if (!vNumber || !m_vStartCountLabel || !vTimer) {
        return;
    }
    const float fRemain = vTimer->a_vTimer().a_fRemainTime();
    // At zero the last number stays, as the formula would still give num_1 there.
    if (fRemain <= 0.0f) {
        return;
    }
    vNumber->SetSpriteName(CountSpriteName(fRemain));
    vNumber->MakePixelPerfect();
}
