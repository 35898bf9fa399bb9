/*
 * Fills one row from its JSON node: the base chart's fields first, then three numbers with 0
 * passed as fallback.
 */
#include "game/ui/JQ_WantResourceData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_WantResourceData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iResourceType = JQ_JSONCtrl::GetINT(vNode, "iResourceType", 0);
    m_iStageType = JQ_JSONCtrl::GetINT(vNode, "iStageType", 0);
    m_iShopTabType = JQ_JSONCtrl::GetINT(vNode, "iShopTabType", 0);
}
