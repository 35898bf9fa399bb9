#pragma once

#include <cstdint>

// The three linked-skill slots of a character.
enum class JQ_LinkedSkillSLOT : std::uint8_t {
    Linkedskill_Takedown = 0,
    Linkedskill_BEGIN = 0,
    Linkedskill_Airborne = 1,
    Linkedskill_Stun = 2,
    Linkedskill_END = 3,
    count = 3,
    none = 255,
};
