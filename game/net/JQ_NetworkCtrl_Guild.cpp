// Guild notices and the guild battle board.

#include "engine/core/Log.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "game/net/packets/CS_GUILD_ACK.h"

void JQ_NetworkCtrl::OnCS_GUILD_ACK(Shared<JQ_Session> vHOST, Shared<CS_GUILD_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_GUILDBATTLEINFO_ACK(Shared<JQ_Session> vHOST, Shared<CS_GUILDBATTLEINFO_ACK> vMSG)
{
    NotBuilt();
}
