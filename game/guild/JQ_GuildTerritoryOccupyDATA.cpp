/*
 * Fills one territory's holder from a JSON row; a name that cannot be read becomes empty, and
 * IsOccupied then reports the territory as unoccupied.
 */
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildTerritoryOccupyDATA::FromJSON(const engine::Json& vDATA)
{
    m_btTerritoryID = JQ_JSONCtrl::GetBYTE(vDATA, m_strTerritoryIDKEY, 0);
    m_iGuildNo = JQ_JSONCtrl::GetINT(vDATA, m_strGuildNoKEY, 0);
    m_strGuildName = JQ_JSONCtrl::Get(vDATA, m_strGuildNameKEY).value_or(std::string());
    m_iSymbol = JQ_JSONCtrl::GetINT(vDATA, m_strGuildSymbolKEY, 0);
    m_iTerriPoint = JQ_JSONCtrl::GetINT(vDATA, m_strTerriPointKEY, 0);
}
