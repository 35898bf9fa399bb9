#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "game/net/packets/W6Packet.h"

// The guild war state.
class CS_TERRITORY_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_TERRITORY_ACK)

    // Nothing 0, territory 1, plunder 2.
    std::uint8_t btBattle = 0;
    engine::TimeSpan tStart;
    engine::TimeSpan tEnd;
    std::uint8_t btTheEnd = 0;
    // Seconds for the plunder buff timer.
    int iGenSecond = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btBattle, tStart, tEnd, btTheEnd, iGenSecond); }
};
