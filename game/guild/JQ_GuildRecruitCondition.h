#pragma once

#include <cstdint>

// The three recruit lists of the guild tables.
enum class JQ_GuildRecruitCondition : std::uint8_t {
    Recruit_Region = 0,
    Recruit_Type = 1,
    Recruit_Level = 2,
    Count = 3
};
