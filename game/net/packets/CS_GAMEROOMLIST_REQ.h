#pragma once

#include "engine/core/Handle.h"

class JQ_Session;

using engine::Ref;
using engine::Shared;

// Asks the game-room server for the channels of the current map.
class CS_GAMEROOMLIST_REQ {
public:
    void Send(const Shared<JQ_Session>& vSession);
};
