/*
 * Reads one ranking entry from JSON: the base class takes the shared guild fields first, then the
 * ranking's own numbers follow, each with 0 as its fallback.
 */
#include "game/guild/JQ_GuildRankingDATA.h"

#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildRankingDATA)

void JQ_GuildRankingDATA::FromJSON(const engine::Json& vDATA)
{
    JQ_GuildListBase::FromJSON(vDATA);
    m_iRank = JQ_JSONCtrl::GetINT(vDATA, m_strRankKEY, 0);
    m_btRecruitType = JQ_JSONCtrl::GetBYTE(vDATA, m_strRecruitTypeKEY, 0);
    m_iRecruitLevel = JQ_JSONCtrl::GetINT(vDATA, m_strRecruitLevelKEY, 0);
    m_iMemberCount = JQ_JSONCtrl::GetINT(vDATA, m_strMemberCountKEY, 0);
    m_iTeam = JQ_JSONCtrl::GetINT(vDATA, m_strTeamKEY, 0);
}
