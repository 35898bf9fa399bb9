#pragma once

#include <cstdint>

// Which message callback of the skill screen belongs to a tab.
enum class JQ_SkillMsgType : std::uint8_t {
    ActiveSkillMsg = 0,
    LinkedSkillMsg = 1,
    PassiveSkillMsg = 2,
    Count = 3,
};
