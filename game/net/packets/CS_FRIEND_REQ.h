#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// Tells a player about a friend action.
class CS_FRIEND_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_FRIEND_REQ)

    std::uint8_t btType = 0;
    std::int64_t lTargetID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btType, lTargetID); }
};
