#pragma once

#include <cstdint>

// Kind of a skill row.
enum class JQ_SkillType : std::uint8_t {
    passive = 0,
    active = 1,
    item = 2,
    series = 3,
    none = 255,
};
