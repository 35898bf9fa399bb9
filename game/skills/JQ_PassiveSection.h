#pragma once

#include <cstdint>

// The categories of the passive skills tab; a category s lists skill group s + 11.
enum class JQ_PassiveSection : std::uint8_t {
    Passive_BEGIN = 0,
    Passive_AttackSection = 0,
    Passive_DefenseSection = 1,
    Passive_AssistantSection = 2,
    Passive_END = 3,
    count = 3,
    none = 255,
};
