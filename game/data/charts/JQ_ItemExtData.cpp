/*
 * Reads the members of item groups and links each to its item row. Linking is a separate step
 * because it needs the item table.
 */
#include "game/data/charts/JQ_ItemExtData.h"

#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ItemExtData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iGroupID = JQ_JSONCtrl::GetINT(vNode, "iGroupID", 0);
    m_iItemID = JQ_JSONCtrl::GetINT(vNode, "iItemID", 0);
    m_iRate = JQ_JSONCtrl::GetINT(vNode, "iRate", 0);
}

bool JQ_ItemExtData::ResetItemData()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // Assigned on failure too, so an unknown id clears an earlier link.
    m_vItemData = vChartMGR ? vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, m_iItemID) : nullptr;
    return static_cast<bool>(m_vItemData);
}
