/*
 * Reads one recruit type row from JSON; a row without a type byte gets type 0, freedom.
 */
#include "game/guild/JQ_GuildRecruitTypeData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildRecruitTypeData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eRecruitType = static_cast<JQ_GuildRecruitType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", 0));
    m_strTypeNameKEY = JQ_JSONCtrl::Get(vNode, "strNameKEY").value_or(std::string());
}
