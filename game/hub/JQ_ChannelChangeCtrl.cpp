#include "game/hub/JQ_ChannelChangeCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ChannelChangeCtrl)

void JQ_ChannelChangeCtrl::ResetChannelCtrl(Shared<CS_GAMEROOMLIST_ACK> vMSG, int iCurrentChannelId)
{
    NotBuilt();
}
