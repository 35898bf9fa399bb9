#pragma once

#include <cstdint>

// Icon family of an item: 0 to 23 by class family and part, then the costumes.
enum class JQ_IconType : std::uint8_t {
    Costume = 24,
    None = 255,
};
