#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// A kick vote starts when btResult is 0.
class CS_KICKVOTESTART_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_KICKVOTESTART_ACK)

    std::uint8_t btResult = 0;
    std::int64_t lTargetID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btResult, lTargetID); }
};
