#pragma once

#include <cstdint>

// Whether a spawn position is in the world or an offset from the spawning host.
enum class JQ_PositionType : std::uint8_t {
    world = 0,
    local = 1,
};
