#pragma once

#include <cstdint>

// The shop tab a row is filed under, as the server numbers it. There is no 8; a row
// without a tab reads as -1.
enum class JQ_ShopTabType : std::int16_t {
    gear = 0,
    upgrade_stone = 1,
    advpoint = 2,
    suppboost = 3,
    boost = 4,
    package = 5,
    jewel = 6,
    count = 7,
    costume = 9,
    daily_dungeon = 100,
    Arena = 101,
    raid = 102,
    kaya = 103,
    territory = 104,
    plunder = 105,
    archive_mail = 200,
    chemi_package = 201,
    costume_package = 202,
};
