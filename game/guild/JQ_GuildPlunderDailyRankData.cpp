/*
 * Turns one reply row into a daily rank record, passing 0 as the fallback for the numbers and
 * using an empty string for a missing name.
 */
#include "game/guild/JQ_GuildPlunderDailyRankData.h"

#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"

ENGINE_DESCRIBE(JQ_GuildPlunderDailyRankData)

void JQ_GuildPlunderDailyRankData::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_eInWar = static_cast<JQ_InWarType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strInWarKEY, 0));
    m_iLeagueRank = JQ_JSONCtrl::GetINT(vDATA, m_strLeagueRankKEY, 0);
    m_iTotalRank = JQ_JSONCtrl::GetINT(vDATA, m_strTotalRankKEY, 0);
    m_iTeam = JQ_JSONCtrl::GetINT(vDATA, m_strTeamKEY, 0);
    m_iGuildNo = JQ_JSONCtrl::GetINT(vDATA, m_strGuildNoKEY, 0);
    m_strGuildName = JQ_JSONCtrl::Get(vDATA, m_strGuildNameKEY).value_or(std::string());
    // The fallback here is 0, so the -1 set in the header marks a record that has not been read
    // yet.
    m_iSymbol = JQ_JSONCtrl::GetINT(vDATA, m_strGuildSymbolKEY, 0);
    m_iPoint = JQ_JSONCtrl::GetINT(vDATA, m_strPointKEY, 0);
    // Only the grade is kept; the raw honor cannot be read back from the record.
    m_iLevel = JQ_GuildChartDataMgr::GetGrade(JQ_JSONCtrl::GetINT(vDATA, m_strHonorKEY, 0));
    m_iDefence = JQ_JSONCtrl::GetINT(vDATA, m_strDefenceKEY, 0);
    m_iAttack = JQ_JSONCtrl::GetINT(vDATA, m_strAttackKEY, 0);
    m_btDemote = JQ_JSONCtrl::GetBYTE(vDATA, m_strDemoteKEY, 0);
}
