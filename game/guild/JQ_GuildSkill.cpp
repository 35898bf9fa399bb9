/*
 * Reads one guild skill from JSON and, for a skill of the automatic type, replaces the level read
 * with the guild's grade. CalcSkillLevel finds the type through the kind, so FromJSON has to run
 * first.
 */
#include "game/guild/JQ_GuildSkill.h"

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillType.h"

ENGINE_DESCRIBE(JQ_GuildSkill)

void JQ_GuildSkill::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_iGuildNo = JQ_JSONCtrl::GetINT(vDATA, m_strGuildNoKEY, 0);
    const int iKind = JQ_JSONCtrl::GetINT(vDATA, m_strSkillKindKEY, 0);
    // Checked before the cast, since a byte would wrap: 257 would turn into kind 1.
    m_eSkillKind = iKind >= 0 && iKind <= 255 ? static_cast<JQ_GuildSkillKind>(iKind) : JQ_GuildSkillKind{};
    m_btLevel = JQ_JSONCtrl::GetBYTE(vDATA, m_strLevelKEY, 0);
}

void JQ_GuildSkill::CalcSkillLevel(int iHonor)
{
    // The kind comes from the server; one the tables do not know keeps its level.
    const auto it = JQ_GuildChartDataMgr::m_dicGuildSkillDATA.find(m_eSkillKind);
    if (it == JQ_GuildChartDataMgr::m_dicGuildSkillDATA.end() || !it->second) {
        return;
    }
    if (it->second->a_eSkillType() == JQ_GuildSkillType::Automatic) {
        m_btLevel = static_cast<std::uint8_t>(JQ_GuildChartDataMgr::GetGrade(iHonor));
    }
}
