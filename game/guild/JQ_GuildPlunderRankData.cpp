/*
 * Reads one ranking row from JSON into the object's fields, with a fixed fallback for each key.
 */
#include "game/guild/JQ_GuildPlunderRankData.h"

#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"

ENGINE_DESCRIBE(JQ_GuildPlunderRankData)

void JQ_GuildPlunderRankData::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    // On a non-empty node all fields are overwritten, so a missing key resets its field: without
    // GuildSymbol the symbol becomes 0, not the initial -1.
    m_iRank = JQ_JSONCtrl::GetINT(vDATA, m_strRankKEY, 0);
    m_iNo = JQ_JSONCtrl::GetINT(vDATA, m_strGuildNoKEY, 0);
    m_iSymbol = JQ_JSONCtrl::GetINT(vDATA, m_strGuildSymbolKEY, 0);
    m_iPlunderPoint = JQ_JSONCtrl::GetINT(vDATA, m_strPointKEY, 0);
    // The reply carries honor points; the level is the grade derived from them.
    m_iLevel = JQ_GuildChartDataMgr::GetGrade(JQ_JSONCtrl::GetINT(vDATA, m_strHonorKEY, 0));
    m_strName = JQ_JSONCtrl::Get(vDATA, m_strGuildNameKEY).value_or(std::string());
    m_eInWar = static_cast<JQ_InWarType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strInWarKEY, 0));
    m_btDemote = JQ_JSONCtrl::GetBYTE(vDATA, m_strDemoteKEY, 0);
}
