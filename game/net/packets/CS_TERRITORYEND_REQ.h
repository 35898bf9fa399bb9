#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// A plunder stage's boss died from a character's hit.
class CS_TERRITORYEND_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_TERRITORYEND_REQ)

    int nGroupID = 0;
    int nTerriGuildID = 0;
    std::int64_t lAttacker = 0;
    std::int64_t lDefender = 0;
    std::uint8_t btTerritoryID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(nGroupID, nTerriGuildID, lAttacker, lDefender, btTerritoryID);
    }
};
