#pragma once

#include <cstdint>

// The arena reward grades, first grade first.
enum class JQ_ArenaRewardGradeType : std::uint8_t {
    Grade01 = 0,
    Grade02 = 1,
    Grade03 = 2,
    Grade04 = 3,
    Grade05 = 4,
    Grade06 = 5,
    Grade07 = 6,
    Grade08 = 7,
    Grade09 = 8,
    Grade10 = 9,
    Count = 10,
};
