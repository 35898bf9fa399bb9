#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The preparation slot that holds the raid's host.
class CS_RAIDHOST_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_RAIDHOST_ACK)

    std::uint8_t btSlot = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btSlot); }
};
