#pragma once

#include <cstdint>

// The gift rules of the formula table's send-gold row, each value as a whole number.
// A row without a positive step, or whose maximum is below one step, allows no gift:
// no steps and no fee, rather than a division by zero.
struct JQ_SendGoldRule {
    int m_iMin = 0;
    int m_iFee = 0;
    int m_iMax = 0;

    static JQ_SendGoldRule Read();

    bool IsValid() const { return m_iMin > 0 && m_iMax >= m_iMin; }
    // The most steps of one gift; 0 without a valid row.
    int MaxSteps() const { return IsValid() ? m_iMax / m_iMin : 0; }
    // (amount / step) x fee per step, the division truncated; 0 without a valid row.
    std::int64_t Fee(std::int64_t lAmount) const { return IsValid() ? lAmount / m_iMin * m_iFee : 0; }
};
