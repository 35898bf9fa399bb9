/*
 * Fills one grade row from JSON, passing the current grade as the fallback for btSellGrade.
 */
#include "game/inventory/JQ_AutoSellData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_AutoSellData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eSellGrade = static_cast<JQ_ItemGradeType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btSellGrade", static_cast<std::uint8_t>(m_eSellGrade)));
}
