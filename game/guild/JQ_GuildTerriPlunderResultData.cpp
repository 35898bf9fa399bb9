/*
 * Fills one result row from its JSON object. Absent keys give 0 or an empty name, and the type
 * byte is untouched because the reply reader sets it.
 */
#include "game/guild/JQ_GuildTerriPlunderResultData.h"

#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildTerriPlunderResultData)

void JQ_GuildTerriPlunderResultData::FromJSON(const engine::Json& vDATA)
{
    m_iGuildNo = JQ_JSONCtrl::GetINT(vDATA, m_strGuildNoKEY, 0);
    m_strGuildName = JQ_JSONCtrl::Get(vDATA, m_strGuildNameKEY).value_or(std::string());
    m_iSymbolID = JQ_JSONCtrl::GetINT(vDATA, m_strSymbolKEY, 0);
    m_btResult = JQ_JSONCtrl::GetBYTE(vDATA, m_strResultKEY, 0);
    m_iPoint = JQ_JSONCtrl::GetINT(vDATA, m_strPointKEY, 0);
}
