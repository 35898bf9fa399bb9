#pragma once

// How close the selected costumes bring one stat to its ceiling: the stat screens keep
// one per stat type and show total / ceiling, at most 1.
class JQ_CostumeMaxStat {
public:
    JQ_CostumeMaxStat() = default;
    explicit JQ_CostumeMaxStat(int iMaximumSTAT) : m_iMaximumSTAT(iMaximumSTAT) {}

    int a_iTotalSTAT() const { return m_iTotalSTAT; }
    void a_iTotalSTAT(int iValue) { m_iTotalSTAT = iValue; }
    int a_iMaximumSTAT() const { return m_iMaximumSTAT; }

private:
    int m_iTotalSTAT = 0;
    int m_iMaximumSTAT = 0;
};
