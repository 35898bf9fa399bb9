#pragma once

#include <cstdint>

// What a mission is about; count stands for none.
enum class JQ_MissionCategoryType : std::uint8_t {
    adventure = 0,
    daydungeon = 1,
    arena = 2,
    suppresion = 3,
    warzone = 4,
    kaya = 5,
    raid = 6,
    satan = 7,
    earn_gold = 8,
    earn_halcon = 9,
    earn_gear = 10,
    grow_gear = 11,
    social = 12,
    shop = 13,
    grow_char = 14,
    mission = 15,
    guild = 16,
    count = 17,
};
