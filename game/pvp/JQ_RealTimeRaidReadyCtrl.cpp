/*
 * Runs the ready popup in two phases: a wait with the stage paused, then a start countdown that
 * ends by releasing the pause. ResetCTRL enters the first phase or skips it, OnChangeMode begins
 * the second and OnRealTimeRaidStart finishes.
 */
#include "game/pvp/JQ_RealTimeRaidReadyCtrl.h"

#include "engine/widgets/Localize.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"

void JQ_RealTimeRaidReadyCtrl::ResetCTRL(float fWaitTime)
{
    auto vWait = m_vWaitTimer.TryLock();
    if (fWaitTime > 0.0f) {
        if (vWait) {
            vWait->SetEnabled(true);
            vWait->a_vTimer().a_fTime(fWaitTime);
            vWait->ResetTimer();
        }
        ShowTitle(0);
        if (auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>()) {
            vPlay->SetGamePause(true, true);
        }
        return;
    }
    // With nothing to wait for, the wait timer is switched off and the second phase is entered
    // directly.
    if (vWait) {
        vWait->SetEnabled(false);
    }
    OnChangeMode();
}

void JQ_RealTimeRaidReadyCtrl::OnChangeMode()
{
    if (auto vStart = m_vStartTimer.TryLock()) {
        vStart->SetEnabled(true);
        vStart->ResetTimer();
    }
    ShowTitle(1);
}

void JQ_RealTimeRaidReadyCtrl::OnRealTimeRaidStart()
{
    if (auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>()) {
        vPlay->SetGamePause(false, true);
    }
    // Clears the positive mark that the raid room sets before loading the stage.
    JQ_GameMGR::a_fRealTimeRaidStartOldTime(0.0f);
}

void JQ_RealTimeRaidReadyCtrl::ShowTitle(std::size_t iKEY)
{
    auto vTitle = m_vTITLE.TryLock();
    if (vTitle && iKEY < m_vTITLEKEYs.size()) {
        vTitle->SetKey(m_vTITLEKEYs[iKEY]);
    }
}
