#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

// The guild war state.
class CS_TERRITORY_ACK {
public:
    // Nothing 0, territory 1, plunder 2.
    std::uint8_t btBattle = 0;
    engine::TimeSpan tStart;
    engine::TimeSpan tEnd;
    std::uint8_t btTheEnd = 0;
    // Seconds for the plunder buff timer.
    int iGenSecond = 0;
};
