#pragma once

#include <cstdint>

// The arena leagues, lowest first.
enum class JQ_ArenaLeagueType : std::uint8_t {
    Bronze = 0,
    Silver = 1,
    Gold = 2,
    Diamond = 3,
    Platinum = 4,
    Legend = 5,
    Master = 6,
    None = 255,
};
