#pragma once

#include <cstdint>

// The kind of a chat line or announcement; 32-bit on the wire.
enum class SHOW_TYPE : std::int32_t {
    None = 0,
    Info = 1,
    Char = 2,
    Item = 3,
    Skill = 4,
    Announce = 5,
    QA = 6,
    Guild = 7,
    Resource = 8,
    ChatBan = 9,
    BMInfo = 10,
    Friend = 11,
    Count = 12,
};
