#pragma once

#include <cstdint>

// Kinds of floating damage number; element numbers follow the basic kinds on the wire.
enum class JQ_DamageType : std::uint8_t {
    miss = 0,
    normal = 1,
    critical = 2,
    blood = 3,
    reflect = 4,
    basic_count = 5,
    pierce = 5,
    count = 6,
};
