#pragma once

#include <cstdint>

// The kind of a line within its show type; Count means none. 32-bit on the wire.
enum class SHOW_KIND : std::int32_t {
    Level = 0,
    Grade = 1,
    MMO = 2,
    Guild_Join = 3,
    Guild_Leave = 4,
    Guild_KickOut = 5,
    Guild_Position = 6,
    Guild_SkillReset = 7,
    Guild_SkillUp = 8,
    Guild_Attack = 9,
    Guild_Help = 10,
    Reinforce_level = 11,
    Guild_Core = 12,
    Guild_CoreAlive = 13,
    FriendNotify = 14,
    Count = 15,
};
