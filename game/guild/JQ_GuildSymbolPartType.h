#pragma once

#include <cstdint>

// The four parts of a guild symbol, one byte each of its number, lowest first.
enum class JQ_GuildSymbolPartType : std::uint8_t {
    Mark = 0,
    Mark_color = 1,
    Frame = 2,
    Frame_color = 3,
    Count = 4
};
