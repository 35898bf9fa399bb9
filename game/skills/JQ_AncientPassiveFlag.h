#pragma once

#include <cstdint>

// The ancient-force passive groups switched on, one bit each.
enum class JQ_AncientPassiveFlag : std::uint8_t {
    none = 0,
    andaratsa = 1,
    britrah = 2,
    deva = 4,
    fivelegends = 8,
    final = 16,
};
