#pragma once

#include <cstdint>

// The gear parts that have a visible model, numbered like their equip parts.
enum class JQ_MeshPart : std::uint8_t {
    weapon = 0,
    armor = 1,
    helmet = 2,
    shoulder = 3,
    cape = 4,
    gauntlet = 5,
    shoes = 6,
    count = 7,
    none = 255,
};
