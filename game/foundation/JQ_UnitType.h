#pragma once

#include <cstdint>

// Kind of a unit; each kind has its own block of unit ids.
enum class JQ_UnitType : std::uint8_t {
    None = 0,
    Scene = 1,
    Char = 2,
};
