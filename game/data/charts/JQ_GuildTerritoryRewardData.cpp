/*
 * Reads one weekly reward row. The cut line comes from the column iValue and the reward type from
 * btType, both zero when missing.
 */
#include "game/data/charts/JQ_GuildTerritoryRewardData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildTerritoryRewardData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iCutLine = JQ_JSONCtrl::GetINT(vNode, "iValue", 0);
    m_eRewardType = static_cast<JQ_WeeklyRewardType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", 0));
    m_fRewardGold = JQ_JSONCtrl::GetFLOAT(vNode, "fRewardGold", 0.0f);
    m_fRewardFame = JQ_JSONCtrl::GetFLOAT(vNode, "fRewardFame", 0.0f);
}
