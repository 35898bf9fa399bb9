#pragma once

#include <cstdint>

// The play modes whose explanation is shown once; each keeps its seen flag in the
// settings file.
enum class JQ_ExplanatinTYPE : std::uint8_t {
    Suppression = 0,
    Battlefield = 1,
    Raid = 2,
    Kaya = 3,
    Daily = 4,
    Arena = 5,
    Guild = 6,
};
