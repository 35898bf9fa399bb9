#pragma once

#include <cstdint>

// The kinds of stage; count stands for a screen that is no stage.
enum class JQ_StageType : std::uint8_t {
    mission = 0,
    subjugate = 1,
    battlefield = 2,
    daily = 3,
    kaya = 4,
    raid = 5,
    arena = 6,
    territory = 7,
    plunder = 8,
    duel = 9,
    realtimeduel = 10,
    melee = 11,
    realtimeraid = 12,
    count = 13,
};
