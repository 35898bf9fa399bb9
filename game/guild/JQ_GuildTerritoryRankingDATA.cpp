/*
 * Fills one territory ranking entry from JSON; in a node with content, a missing rank or point
 * count is read as 0.
 */
#include "game/guild/JQ_GuildTerritoryRankingDATA.h"

#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildTerritoryRankingDATA)

void JQ_GuildTerritoryRankingDATA::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    JQ_GuildListBase::FromJSON(vDATA);
    m_iRank = JQ_JSONCtrl::GetINT(vDATA, m_strRankIDKEY, 0);
    m_iTerriPoint = JQ_JSONCtrl::GetINT(vDATA, m_strPointKEY, 0);
}
