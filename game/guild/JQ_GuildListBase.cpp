/*
 * Reads the fields shared by guild rows. A missing symbol becomes 0, so -1 marks only a row not
 * yet read.
 */
#include "game/guild/JQ_GuildListBase.h"

#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildListBase)

void JQ_GuildListBase::FromJSON(const engine::Json& vDATA)
{
    m_iGuildNo = JQ_JSONCtrl::GetINT(vDATA, m_strGuildNoKEY, 0);
    m_iSymbolID = JQ_JSONCtrl::GetINT(vDATA, m_strSymbolKEY, 0);
    m_iGuildHonor = JQ_JSONCtrl::GetINT(vDATA, m_strHonorKEY, 0);
    m_strGuildName = JQ_JSONCtrl::Get(vDATA, m_strNameKEY).value_or(std::string());
}
