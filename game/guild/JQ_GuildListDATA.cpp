/*
 * Extends the shared guild row with recruiting, description, dates and member count. The base part
 * is read first, and every field read here is overwritten, so an object can be filled again
 * without keeping old values. The list item type is left untouched, as the caller sets it.
 */
#include "game/guild/JQ_GuildListDATA.h"

#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildListDATA)

void JQ_GuildListDATA::FromJSON(const engine::Json& vDATA)
{
    JQ_GuildListBase::FromJSON(vDATA);
    // Type and recruit type are cast straight from the byte, so a value outside the enum is kept
    // as it came.
    m_eGuildType = static_cast<JQ_GuildType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strTypeKEY, 0));
    m_iGuildRecruitRegion = JQ_JSONCtrl::GetINT(vDATA, m_strRegionKEY, 0);
    m_eGuildRecruitType =
        static_cast<JQ_GuildRecruitType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strRecruitTypeKEY, 0));
    m_btGuildRecruitLevel = JQ_JSONCtrl::GetBYTE(vDATA, m_strRecruitLevelKEY, 0);
    m_strDescription = JQ_JSONCtrl::Get(vDATA, m_strDescriptionKEY).value_or(std::string());
    m_dtUpdate = JQ_JSONCtrl::GetDateTime(vDATA, m_strUpdateTimeKEY, true);
    m_dtCreate = JQ_JSONCtrl::GetDateTime(vDATA, m_strCreateTimeKEY, true);
    m_iTeam = JQ_JSONCtrl::GetINT(vDATA, m_strTeamKEY, 0);
    m_iMemberCount = JQ_JSONCtrl::GetINT(vDATA, m_strMemberCountKEY, 0);
}
