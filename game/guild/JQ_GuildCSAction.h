#pragma once

#include <cstdint>

// The action byte of the guild notice packet.
enum class JQ_GuildCSAction : std::uint8_t {
    join = 0,
    secede = 1,
    position = 2,
    level = 3,
    skillreset = 4,
    skillup = 5,
    KickOut = 6,
    Attack = 7,
    CoreGen = 8,
    CoreAlive = 9,
    LeagueChange = 10
};
