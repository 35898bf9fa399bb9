/*
 * Matches ranks to territories by index: lstRank[i] belongs to lstTerritory[i], whose entries are
 * single bytes.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// The plunder's final ranking; parallel lists.
class CS_TERRITORYREWARD_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_TERRITORYREWARD_ACK)

    std::vector<std::uint8_t> lstTerritory;
    std::vector<int> lstRank;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lstTerritory, lstRank); }
};
