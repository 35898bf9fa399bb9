#include "game/guild/JQ_GuildPlunderPopupCtrl.h"

#include "engine/core/Log.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"

ENGINE_DESCRIBE(JQ_GuildPlunderPopupCtrl)

void JQ_GuildPlunderPopupCtrl::Activate()
{
    NotBuilt();
}

void JQ_GuildPlunderPopupCtrl::OnGuildBattleInfo(Shared<CS_GUILDBATTLEINFO_ACK> vMSG)
{
    NotBuilt();
}
