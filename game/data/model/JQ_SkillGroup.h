#pragma once

#include <cstdint>

// The group of a skill: which slot it fits and how it hits.
enum class JQ_SkillGroup : std::uint8_t {
    Basic = 0,
    TakeDown = 1,
    AirBorne = 2,
    Stun = 3,
    Linked_TakeDown = 4,
    Linked_AirBorne = 5,
    Linked_Stun = 6,
    Active_Ancient = 10,
    Passive_Attack = 11,
    Passive_Defense = 12,
    Passive_Assistant = 13,
    Passive_Ancient_1 = 14,
    Passive_Ancient_2 = 15,
    None = 255,
};
