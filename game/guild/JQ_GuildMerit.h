#pragma once

#include <cstdint>

// The guild merit a play earns the player, as the result screens show it.
class JQ_GuildMerit {
public:
    // One cleared mission stage: the guild chart's mission row for a guild member; none
    // outside a guild, where nobody would receive it.
    static std::int64_t MissionClear();
};
