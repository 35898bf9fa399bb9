#pragma once

#include <cstdint>

// What the last run of consecutive stages gained.
class JQ_ContinuityReward {
public:
    std::int64_t m_lGold = 0;
    std::int64_t m_lExp = 0;
};
