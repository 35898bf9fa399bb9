#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// Proposes to kick a player from the room.
class CS_KICKVOTESTART_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_KICKVOTESTART_REQ)

    std::int64_t lTargetID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lTargetID); }
};
