#pragma once

#include "game/net/packets/W6Packet.h"

// Asks the game-room server for the channels of the current map.
class CS_GAMEROOMLIST_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_GAMEROOMLIST_REQ)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
