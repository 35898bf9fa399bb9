/*
 * Loads one costume sell price row from JSON and looks rows up in the CostumePrice chart by an id
 * built from upgrade and grade.
 */
#include "game/costume/JQ_CostumePriceData.h"

#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"

JQ_CostumePriceData::JQ_CostumePriceData() : m_eGrade(JQ_ItemGradeType::none) {}

void JQ_CostumePriceData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eGrade = JQ_ItemGradeType{JQ_JSONCtrl::GetBYTE(vNode, "btGrade", 0)};
    m_iUpgrade = JQ_JSONCtrl::GetINT(vNode, "iUpLevel", 0);
    m_iPrice = JQ_JSONCtrl::GetINT(vNode, "iPrice", 0);
}

Shared<JQ_CostumePriceData> JQ_CostumePriceData::GetPriceData(int iUpgrade, JQ_ItemGradeType eGrade)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    // Upgrades beyond the id range have no row; the sum is taken wide so it cannot wrap.
    const std::int64_t lID = static_cast<std::int64_t>(iUpgrade) * 100 + static_cast<int>(eGrade);
    // Upgrade 3 with grade value 2 gives id 302. The range test has to come before the cast to
    // int, which would otherwise turn an oversized id into a different one.
    if (lID < INT32_MIN || lID > INT32_MAX) {
        return nullptr;
    }
    return vChartMGR->GetData<JQ_CostumePriceData>(JQ_ChartType::CostumePrice, static_cast<int>(lID));
}
