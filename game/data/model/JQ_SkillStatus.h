#pragma once

#include <cstdint>

// Whether a skill can be used on a target now, or why not.
enum class JQ_SkillStatus : std::uint8_t {
    Ready = 0,
    None = 1,
    NoHost = 2,
    NoTarget = 3,
    NotReady = 4,
    TooClose = 5,
    TooFar = 6,
    Waiting = 7,
    Count = 8,
};
