// Territory and plunder messages.

#include "engine/core/Log.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_PLUNDERPOINT_ACK.h"
#include "game/net/packets/CS_PLUNDERRESULT_ACK.h"
#include "game/net/packets/CS_PLUNDERREWARD_ACK.h"
#include "game/net/packets/CS_TERRITORYEND_ACK.h"
#include "game/net/packets/CS_TERRITORYREWARD_ACK.h"
#include "game/net/packets/CS_TERRITORY_ACK.h"

void JQ_NetworkCtrl::OnCS_TERRITORY_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORY_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_TERRITORYEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORYEND_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_TERRITORY_REWARD_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORYREWARD_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_PLUNDERREWARD_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERREWARD_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_PLUNDERRESULT_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERRESULT_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_PLUNDERPOINT_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERPOINT_ACK> vMSG)
{
    NotBuilt();
}
