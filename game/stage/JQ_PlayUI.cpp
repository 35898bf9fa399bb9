#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"
#include "game/hud/JQ_ResultCtrl.h"

ENGINE_DESCRIBE(JQ_PlayUI, METHOD(ShowExitResultWindow))

Ref<JQ_GamePanelCtrl> JQ_PlayUI::a_vGamePanel() const
{
    NotBuilt();
    return nullptr;
}

void JQ_PlayUI::DoUpdateChannelLabel()
{
    NotBuilt();
}

void JQ_PlayUI::OnPlunderSettleTime()
{
    NotBuilt();
}

bool JQ_PlayUI::AddMissionWartime()
{
    NotBuilt();
    return false;
}

bool JQ_PlayUI::a_bGameStarted() const
{
    NotBuilt();
    return false;
}

void JQ_PlayUI::ShowExitResultWindow(bool bKick)
{
    NotBuilt();
}

void JQ_PlayUI::PlunderBuffTimer(int iGenSecond)
{
    NotBuilt();
}

void JQ_PlayUI::AllyGuildCoreTimer(int iSecond)
{
    NotBuilt();
}

std::int64_t JQ_PlayUI::GetBattlePoint(bool isFinish)
{
    NotBuilt();
    return 0;
}

bool JQ_PlayUI::a_bPvpWinFlag() const
{
    NotBuilt();
    return false;
}

void JQ_PlayUI::a_bPvpWinFlag(bool bWin)
{
    NotBuilt();
}

void JQ_PlayUI::EntryIntruder(std::int64_t lAccNo)
{
    NotBuilt();
}

void JQ_PlayUI::RemoveIntruder(std::int64_t lAccNo)
{
    NotBuilt();
}

Ref<JQ_ResultCtrl> JQ_PlayUI::a_vResultUI() const
{
    NotBuilt();
    return nullptr;
}
