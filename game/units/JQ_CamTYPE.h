#pragma once

#include <cstdint>

// How the follow camera turns: along its own yaw, or behind the target as seen from a
// centre unit.
enum class JQ_CamTYPE : std::uint8_t {
    free = 0,
    centered = 1,
};
