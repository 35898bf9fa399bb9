#pragma once

#include <array>
#include <cstdint>

// What a run of consecutive explores of mission stages gained so far: experience, gold
// and the number of dropped items per item grade.
class JQ_ContinuityReward {
public:
    static constexpr int kGradeCount = 8;

    std::int64_t m_lExp = 0;
    std::int64_t m_lGold = 0;
    // The stage's drop grade range.
    int m_iMinGrade = 0;
    int m_iMaxGrade = 0;
    std::array<int, kGradeCount> m_iGradeCount{};
};
