#pragma once

#include <cstdint>

// The action that produced a show-off line; packets carry it as a byte.
enum class SHOW_ACTION_TYPE : std::int32_t {
    None = 0,
    Pick = 1,
    Mix = 2,
    Advancement = 3,
    Achieve = 4,
    Raid = 5,
    Kaya = 6,
    MysteryBox = 7,
    Territory = 8,
    Plunder = 9,
    BattleField = 10,
    Conquest = 11,
    Count = 12,
};
