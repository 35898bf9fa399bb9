/*
 * Reads one recruit region row from JSON; a missing name key becomes an empty string.
 */
#include "game/guild/JQ_GuildRecruitRegionData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildRecruitRegionData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_strRegionNameKEY = JQ_JSONCtrl::Get(vNode, "strResionNameKey").value_or(std::string());
}
