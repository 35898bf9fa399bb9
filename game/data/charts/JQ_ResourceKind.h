#pragma once

#include <cstdint>

// The family a resource belongs to.
enum class JQ_ResourceKind : std::uint8_t {
    wealth = 0,
    mineral = 1,
    boost = 2,
    key = 3,
    etc = 4,
    ancientforce = 5,
    count = 6,
};
