#include "game/guild/JQ_GuildWarResultCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_GuildWarResultCtrl)

void JQ_GuildWarResultCtrl::ResetGuildWarResult()
{
    NotBuilt();
}

bool JQ_GuildWarResultCtrl::OnCloseGuildInformationCTRL()
{
    NotBuilt();
    return false;
}
