/*
 * Reads one recruit level row from JSON; a missing level becomes 0.
 */
#include "game/guild/JQ_GuildRecruitLevelData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildRecruitLevelData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iLevel = JQ_JSONCtrl::GetINT(vNode, "iLevel", 0);
}
