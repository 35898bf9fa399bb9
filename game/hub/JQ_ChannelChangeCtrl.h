#pragma once

#include "game/foundation/JQ_Components.h"

class CS_GAMEROOMLIST_ACK;

// The channel list popup of the current map.
class JQ_ChannelChangeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChannelChangeCtrl, JQ_SimpleComp)
public:
    // Fills the list, marking the current channel.
    void ResetChannelCtrl(Shared<CS_GAMEROOMLIST_ACK> vMSG, int iCurrentChannelId);
};
