#pragma once

#include <cstdint>

// How a spawned unit may move.
enum class JQ_SpawnType : std::uint8_t {
    Fixed = 0,
    Turret = 1,
    Moveable = 2,
};
