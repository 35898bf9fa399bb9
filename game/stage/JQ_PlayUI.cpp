#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"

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
