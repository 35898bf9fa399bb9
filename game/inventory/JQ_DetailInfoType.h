#pragma once

#include <cstdint>

// Which item a detail window shows: the chosen one, or the gear worn on its part.
enum class JQ_DetailInfoType : std::uint8_t {
    none = 0,
    item = 1,
    compare = 2,
    count = 3,
};
