#pragma once

#include <cstdint>

// A playable class; also the id of its class row.
enum class JQ_ClassType : std::uint8_t {
    none = 0,
    burster = 1,
    saber = 2,
    blade = 3,
    count = 4,
};
