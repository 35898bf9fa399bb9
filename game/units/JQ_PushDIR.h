#pragma once

#include <cstdint>

// Which way a landed hit pushes the struck unit.
enum class JQ_PushDIR : std::uint8_t {
    None = 0,
    // Along the attacker's facing.
    Attacker = 1,
    // Against the struck unit's facing.
    Defender = 2,
    // From the attacker towards the struck unit.
    Radiate = 3,
    Count = 4,
};
