#pragma once

#include <cstdint>

// What the trap ids of a trigger row name: the stage itself (trap 0), an action row
// or a spawn group.
enum class JQ_TrapType : std::uint8_t {
    none = 0,
    act = 1,
    unit = 2,
    Tutorial = 3,
    count = 4,
};
