#pragma once

#include <cstdint>

// The ancient-force category of an item group or a character.
enum class JQ_InfluenceType : std::uint8_t {
    None = 0,
    Andarasa = 1,
    Britrah = 2,
    Deva = 3,
    FiveLegend = 4,
    Final = 5,
};
