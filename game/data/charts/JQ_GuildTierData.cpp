/*
 * Reads one guild tier step; the honour comes from the column iNeedHonor and the name from
 * strTierKey.
 */
#include "game/data/charts/JQ_GuildTierData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildTierData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_strTierKEY = JQ_JSONCtrl::GetData(vNode, "strTierKey").value_or(std::string());
    m_iLevel = JQ_JSONCtrl::GetINT(vNode, "iLevel", 0);
    m_iHonor = JQ_JSONCtrl::GetINT(vNode, "iNeedHonor", 0);
}
