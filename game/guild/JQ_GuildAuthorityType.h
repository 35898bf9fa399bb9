#pragma once

#include <cstdint>

// The things a guild position may or may not do.
enum class JQ_GuildAuthorityType : std::uint8_t {
    AccpetOrRefuse = 0,
    Position = 1,
    Ban = 2,
    Setting = 3,
    Count = 4
};
