/*
 * Reads the fields shared by the plunder list rows; derived readers call it first and then add
 * their own.
 */
#include "game/guild/JQ_GuildPlunderGuildData.h"

#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"

ENGINE_DESCRIBE(JQ_GuildPlunderGuildData)

void JQ_GuildPlunderGuildData::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_iGuildNo = JQ_JSONCtrl::GetINT(vDATA, m_strGuildNoKEY, 0);
    m_strGuildName = JQ_JSONCtrl::Get(vDATA, m_strGuildNameKEY).value_or(std::string());
    m_iSymbol = JQ_JSONCtrl::GetINT(vDATA, m_strGuildSymbolKEY, 0);
    // The reply carries honor, not a level, so the grade is worked out here once.
    m_iLevel = JQ_GuildChartDataMgr::GetGrade(JQ_JSONCtrl::GetINT(vDATA, m_strHonorKEY, 0));
    m_iPoint = JQ_JSONCtrl::GetINT(vDATA, m_strPointKEY, 0);
}
