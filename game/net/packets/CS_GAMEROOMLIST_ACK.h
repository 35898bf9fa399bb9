#pragma once

#include <vector>

#include "game/net/packets/W6Packet.h"

// The channels of a map: parallel lists, one entry a channel.
class CS_GAMEROOMLIST_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_GAMEROOMLIST_ACK)

    int iMapID = 0;
    std::vector<int> lstGroup;
    std::vector<int> lstTeam1;
    std::vector<int> lstTeam2;
    std::vector<bool> lstCanEnter;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iMapID, lstGroup, lstTeam1, lstTeam2, lstCanEnter); }
};
