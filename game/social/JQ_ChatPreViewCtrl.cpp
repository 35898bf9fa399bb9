#include "game/social/JQ_ChatPreViewCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ChatPreViewCtrl)

void JQ_ChatPreViewCtrl::Receive_CHAT(Shared<JQ_ChatInfo> vChat)
{
    NotBuilt();
}
