#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The vote's outcome: true, the player was kicked.
class CS_KICKVOTE_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_KICKVOTE_ACK)

    bool bAgree = false;
    std::int64_t lTarget = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(bAgree, lTarget); }
};
