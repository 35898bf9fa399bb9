#pragma once

#include <cstdint>

// The stick's buttons, in the order of a stick command's pressed flags.
enum class JQ_JoyCMD : std::uint8_t {
    Attack = 0,
    Skill1 = 1,
    Skill2 = 2,
    Skill3 = 3,
    Skill4 = 4,
    Craze = 5,
    Dodge = 6,
    Count = 7,
    None = 255,
};
