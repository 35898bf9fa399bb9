#pragma once

#include <cstdint>

// The reward title of a real-time raid; the values are reward row ids.
enum class JQ_RealTimeRaidRewardType : std::int32_t {
    none = 0,
    Title1 = 400002,
    Title2 = 400003,
    Title3 = 400004,
    Title4 = 400005,
};
