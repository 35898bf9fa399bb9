#pragma once

#include <cstdint>

#include "game/data/charts/JQ_ChartData.h"

enum class JQ_ItemGradeType : std::uint8_t;

// One costume sell price ("JQ_COSTUME_PRICE_CHART"); its id is upgrade x 100 + grade.
class JQ_CostumePriceData : public JQ_ChartData {
public:
    JQ_CostumePriceData();

    void Load(const engine::Json& vNode) override;

    // The row of that upgrade and grade; none when the table lacks it.
    static Shared<JQ_CostumePriceData> GetPriceData(int iUpgrade, JQ_ItemGradeType eGrade);

    JQ_ItemGradeType a_eGrade() const { return m_eGrade; }
    int a_iUpgrade() const { return m_iUpgrade; }
    int a_iPrice() const { return m_iPrice; }

private:
    JQ_ItemGradeType m_eGrade;
    int m_iUpgrade = 0;
    int m_iPrice = 0;
};
