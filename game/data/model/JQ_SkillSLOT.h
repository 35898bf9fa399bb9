#pragma once

#include <cstdint>

// The five skill slots of a character.
enum class JQ_SkillSLOT : std::uint8_t {
    basic_attack = 0,
    skill_TakeDown = 1,
    skill_start = 1,
    skill_AirBorne = 2,
    skill_Stun = 3,
    ancient_Active = 4,
    skill_end = 4,
    count = 5,
    none = 255,
};
