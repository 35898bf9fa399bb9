#pragma once

#include "game/foundation/JQ_Components.h"

// The friend screen opened from the hub.
class JQ_FriendScreenCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_FriendScreenCtrl, JQ_SimpleComp)
};
