#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The territory fight ended.
class CS_TERRITORYEND_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_TERRITORYEND_ACK)

    int nGroupID = 0;
    int nTerriGuildID = 0;
    std::int64_t lAttacker = 0;
    // Its low 32 bits are the destroyed unit.
    std::int64_t lDefender = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(nGroupID, nTerriGuildID, lAttacker, lDefender); }
};
