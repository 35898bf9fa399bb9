#pragma once

#include <cstdint>

// The inner frames of the guild scene.
enum class JQ_GuildInnerFrameKind : std::uint8_t {
    Search = 0,
    Create = 1,
    Management = 100,
    Notice = 101,
    Battle = 102,
    Ranking = 103,
    InnerFrameNone = 255
};
