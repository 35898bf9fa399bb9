#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"
#include "game/net/packets/CS_PVP_ACK.h"

ENGINE_DESCRIBE(JQ_PlayUI)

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

void JQ_PlayUI::ArenaMatchResult(Shared<CS_PVP_ACK> vMSG)
{
    NotBuilt();
}
