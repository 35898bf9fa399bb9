/*
 * Reads one Bronze team row: the base class takes the common guild fields, then the rank inside
 * the team is added.
 */
#include "game/guild/JQ_GuildPlunderDailyTeamInfoData.h"

#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildPlunderDailyTeamInfoData)

void JQ_GuildPlunderDailyTeamInfoData::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    JQ_GuildPlunderGuildData::FromJSON(vDATA);
    m_iTeamRank = JQ_JSONCtrl::GetINT(vDATA, m_strTeamRankKEY, 0);
}
