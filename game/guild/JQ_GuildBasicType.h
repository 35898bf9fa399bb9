#pragma once

#include <cstdint>

// Keys of the basic guild values; the row id of the basic table is one of these.
enum class JQ_GuildBasicType : std::int32_t {
    None = 0,
    MaxinumMember = 1,
    CreatePrice = 2,
    TryJoinRequireStage = 3,
    TryCreateRequireStage = 4,
    AfterSecedeCoolTime = 5,
    GuildNameMinLen = 6,
    GuildNameMaxlen = 7,
    GuildSkillResetPrice = 8,
    GuildDescriptionMaxLen = 9,
    ChangeInfoPerDayNumberOfTimes = 10,
    GuildBasicSkillPoint = 11,
    GuildInviterelation001 = 12,
    GuildInviterelation002 = 13,
    Count = 14,
};
