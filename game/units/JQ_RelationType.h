#pragma once

#include <cstdint>

// How a unit stands to another.
enum class JQ_RelationType : std::uint8_t {
    alliance = 0,
    enemy = 1,
    all = 2,
    none = 3,
};
