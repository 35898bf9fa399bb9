#include "game/social/JQ_ChatNoticeCtrl.h"

#include "engine/core/Log.h"
#include "game/net/packets/CS_CHAT_ACK.h"

ENGINE_DESCRIBE(JQ_ChatNoticeCtrl)

void JQ_ChatNoticeCtrl::ReceiveCS_MSG(Shared<CS_CHAT_ACK> vMSG, bool bRetry)
{
    NotBuilt();
}
