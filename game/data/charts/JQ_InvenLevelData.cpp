/*
 * Loads inventory levels and finds them again by level number.
 */
#include "game/data/charts/JQ_InvenLevelData.h"

#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_InvenLevelData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // The current value is the fallback, so a reload without this column keeps the earlier number.
    m_iMAX = JQ_JSONCtrl::GetINT(vNode, "iMAX", m_iMAX);
    m_iNeedZiro = JQ_JSONCtrl::GetINT(vNode, "iNeedZiro", m_iNeedZiro);
}

Shared<JQ_InvenLevelData> JQ_InvenLevelData::GetInvenLevelData(int iLevel)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // Without a chart manager the answer is null too.
    return vChartMGR ? vChartMGR->GetData<JQ_InvenLevelData>(JQ_ChartType::InvenLevel, iLevel) : nullptr;
}
