/*
 * Loads one reward row from its chart node, base class part first, then the reward columns, where
 * a missing one reads as 0.
 */
#include "game/guild/JQ_GuildPlunderRewardData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildPlunderRewardData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eLeague = static_cast<JQ_GuildLeague>(JQ_JSONCtrl::GetINT(vNode, "iLeague", 0));
    m_iRank = JQ_JSONCtrl::GetINT(vNode, "iRank", 0);
    m_iTerriPoint = JQ_JSONCtrl::GetINT(vNode, "iTerriPoint", 0);
    m_iKeyPoint = JQ_JSONCtrl::GetINT(vNode, "iKeyPoint", 0);
    m_iStoneCount = JQ_JSONCtrl::GetINT(vNode, "iStoneCount", 0);
}
