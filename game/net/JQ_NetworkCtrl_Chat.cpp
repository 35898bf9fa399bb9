// Chat lines, whispers, show-off lines, announcements and friend notices.

#include "engine/core/Log.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_ADVERTISEMENT_ACK.h"
#include "game/net/packets/CS_CHAT_ACK.h"
#include "game/net/packets/CS_FRIENDINSQUARE_ACK.h"
#include "game/net/packets/CS_FRIEND_ACK.h"
#include "game/net/packets/CS_SHOWOFF.h"
#include "game/net/packets/CS_WHISPER_ACK.h"

void JQ_NetworkCtrl::OnCS_CHAT_ACK(Shared<JQ_Session> vHOST, Shared<CS_CHAT_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_SHOWOFF(Shared<JQ_Session> vHOST, Shared<CS_SHOWOFF> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_WHISPER_ACK(Shared<JQ_Session> vHOST, Shared<CS_WHISPER_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_FRIENDINSQUARE_ACK(Shared<JQ_Session> vHOST, Shared<CS_FRIENDINSQUARE_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_ADVERTISEMENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_ADVERTISEMENT_ACK> vMSG)
{
    NotBuilt();
}

void JQ_NetworkCtrl::OnCS_FRIEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_FRIEND_ACK> vMSG)
{
    NotBuilt();
}
