#pragma once

#include <cstdint>

// Whether the passive tab's odin button learns the skill (before) or raises it (after).
enum class JQ_SkillStateType : std::uint8_t {
    before = 0,
    after = 1,
    count = 2,
};
