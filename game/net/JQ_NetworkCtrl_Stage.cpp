// Stage save answers, events and battle schedules.

#include "engine/core/Log.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "game/net/packets/CS_BATTLESCHEDULE_ACK.h"
#include "game/net/packets/CS_ENABLEEVENT_ACK.h"
#include "game/net/packets/CS_EVENT_ACK.h"
#include "game/net/packets/CS_SAVESTAGEITEM_ACK.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_ACK.h"

void JQ_NetworkCtrl::OnCS_SAVE_STAGE_RESOURCE(Shared<JQ_Session> vHOST, Shared<CS_SAVESTAGERESOURCE_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_SAVE_STAGE_ITEM(Shared<JQ_Session> vHOST, Shared<CS_SAVESTAGEITEM_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_EVENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_EVENT_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_ENABLEEVENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_ENABLEEVENT_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_BATTLEFIELDSTATUS_ACK(Shared<JQ_Session> vHOST,
                                                Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_BATTLESCHEDULE_ACK(Shared<JQ_Session> vHOST, Shared<CS_BATTLESCHEDULE_ACK> vMSG)
{
    NotBuilt();
}
