#pragma once

#include <cstdint>

// What a weekly territory reward pays.
enum class JQ_WeeklyRewardType : std::uint8_t {
    Gold = 0,
    Ziro = 1,
    Fame = 2,
    None = 3,
};
