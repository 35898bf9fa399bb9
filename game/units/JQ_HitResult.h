#pragma once

#include <cstdint>

// What a unit made of an attack collider's touch.
enum class JQ_HitResult : std::uint8_t {
    Hit = 0,
    // Counted, but evaded.
    Miss = 1,
    // Ignored.
    Pass = 2,
    Count = 3,
};
