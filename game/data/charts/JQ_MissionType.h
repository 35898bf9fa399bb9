#pragma once

#include <cstdint>

// How often a mission comes back.
enum class JQ_MissionType : std::uint8_t {
    daily = 0,
    weekly = 1,
    monthly = 2,
    loop = 3,
    advloop = 4,
    challenge = 5,
    attend = 6,
    newbie_attend = 7,
    count = 8,
};
