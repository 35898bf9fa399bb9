#pragma once

#include <cstdint>

// One of a character's three gear sets.
enum class JQ_GearSetType : std::uint8_t {
    set_0 = 0,
    set_1 = 1,
    set_2 = 2,
    count = 3,
    none = 255,
};
