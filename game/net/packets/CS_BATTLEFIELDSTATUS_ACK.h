#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// The battlefield's state with the seconds left in it.
class CS_BATTLEFIELDSTATUS_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_BATTLEFIELDSTATUS_ACK)

    std::uint8_t btStatus = 0;
    int iSecond = 0;
    int iGenSecond = 0;
    // Counts per boss, used while the battle runs.
    std::vector<int> lstBossCount;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btStatus, iSecond, iGenSecond, lstBossCount); }
};
