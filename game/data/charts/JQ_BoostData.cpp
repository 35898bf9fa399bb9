/*
 * Reads one boost row's type and multiplier; a missing rate reads as 0, not 1.
 */
#include "game/data/charts/JQ_BoostData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_BoostData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eType = static_cast<JQ_BoostType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", 0));
    m_fRate = JQ_JSONCtrl::GetFLOAT(vNode, "fRate", 0.0f);
}
