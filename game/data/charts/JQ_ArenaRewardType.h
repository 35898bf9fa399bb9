#pragma once

#include <cstdint>

// What a weekly arena reward pays.
enum class JQ_ArenaRewardType : std::uint8_t {
    Gold = 0,
    Ziro = 1,
    None = 255,
};
