#pragma once

#include <cstdint>

// The tabs of the material box.
enum class JQ_MaterialType : std::uint8_t {
    all = 0,
    mineral = 1,
    boost = 2,
    etc1 = 3,
    ancient = 4,
    count = 5
};
