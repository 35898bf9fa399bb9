#pragma once

#include <cstdint>

// Grade of an item, also its rating colour.
enum class JQ_ItemGradeType : std::uint8_t {
    normal = 0,
    advanced = 1,
    rare = 2,
    hero = 3,
    ancient = 4,
    legend = 5,
    mythology = 6,
    imperishability = 7,
    count = 8,
    none = 255,
};
