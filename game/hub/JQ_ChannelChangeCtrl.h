#pragma once

#include "game/foundation/JQ_Components.h"

// The channel list popup of the current map.
class JQ_ChannelChangeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChannelChangeCtrl, JQ_SimpleComp)
};
