#pragma once

#include <array>
#include <string>

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_Difficulty.h"
#include "game/data/model/JQ_ItemGradeType.h"

// Who may join one battlefield stage (row id = stage id) and how its damage rises
// over time.
class JQ_BattleFieldDefine : public JQ_ChartData {
public:
    static constexpr int kCOUNT = 2;

    void Load(const engine::Json& vNode) override;

    // The damage increase for the time elapsed: the rate of the later step reached,
    // 0 before the first.
    float GetRateByGenTime(float fGenTime) const;
    // On hard only the lower grade counts; on easy and normal grade and level are each
    // tested against both bounds on their own.
    bool IsJOIN(JQ_Difficulty eCurrDifficulty, JQ_ItemGradeType eMyGrade, int iMyGradeLevel) const;
    // Whether a rating reaches this stage: above the upper band, or inside the band.
    bool InspectionGradeLevel(JQ_ItemGradeType eGrade, int iLevel) const;
    // The band as coloured, localized text for the preparation screen.
    std::string ToString(JQ_Difficulty eCurrDifficulty) const;

    JQ_ItemGradeType a_eMinGrade() const { return m_eMinGrade; }
    JQ_ItemGradeType a_eMaxGrade() const { return m_eMaxGrade; }
    int a_iMinLevel() const { return m_iMinLevel; }
    int a_iMaxLevel() const { return m_iMaxLevel; }
    const std::array<int, kCOUNT>& a_iDmgIncreaseTIMEs() const { return m_iDmgIncreaseTIMEs; }
    const std::array<float, kCOUNT>& a_fDmgIncreaseRATEs() const { return m_fDmgIncreaseRATEs; }

private:
    JQ_ItemGradeType m_eMinGrade = JQ_ItemGradeType::normal;
    JQ_ItemGradeType m_eMaxGrade = JQ_ItemGradeType::normal;
    int m_iMinLevel = 0;
    int m_iMaxLevel = 0;
    std::array<int, kCOUNT> m_iDmgIncreaseTIMEs{};
    std::array<float, kCOUNT> m_fDmgIncreaseRATEs{};
};
