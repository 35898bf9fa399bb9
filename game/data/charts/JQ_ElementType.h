#pragma once

#include <cstdint>

// Element of an item, skill or unit.
enum class JQ_ElementType : std::uint8_t {
    Fire = 0,
    Ice = 1,
    Thunder = 2,
    Poison = 3,
    Dark = 4,
    Count = 5,
    None = 255
};
