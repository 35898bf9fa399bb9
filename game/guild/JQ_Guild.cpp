/*
 * Fills a guild from a server row and converts between Bronze teams and the numbers that stand in
 * for guild numbers. FromJSON sets the fields and ends with the target territories; the league and
 * team functions are plain arithmetic on a team. a_iMyGuildOrTeamNumber builds on both and turns
 * to the account for a Master guild.
 */
#include "game/guild/JQ_Guild.h"

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"

void JQ_Guild::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    // The row is taken as complete: a key it lacks resets its field to the default instead of
    // keeping the old value. Skills are not read here and stay as they were.
    m_strGuildName = JQ_JSONCtrl::GetData(vDATA, m_strGuildNameKEY).value_or("");
    m_eGuildType = static_cast<JQ_GuildType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strGuildTypeKEY, 0));
    m_iHonor = JQ_JSONCtrl::GetINT(vDATA, m_strHonorKEY, 0);
    m_btSkillPoint = JQ_JSONCtrl::GetBYTE(vDATA, m_strSkillPointKEY, 0);
    m_iSymbolID = JQ_JSONCtrl::GetINT(vDATA, m_strSymbolKEY, 0);
    m_iGuildRecruitRegion = JQ_JSONCtrl::GetINT(vDATA, m_strRecruitRegionKEY, 0);
    m_eGuildRecruitType =
        static_cast<JQ_GuildRecruitType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strRecruitTypeKEY, 0));
    m_btGuildRecruitLevel = JQ_JSONCtrl::GetBYTE(vDATA, m_strRecruitLevelKEY, 0);
    m_strDescription = JQ_JSONCtrl::GetData(vDATA, m_strDescriptionKEY).value_or("");
    m_dtUpdate = JQ_JSONCtrl::GetDateTime(vDATA, m_strUpdateTimeKEY, true);
    m_dtCreate = JQ_JSONCtrl::GetDateTime(vDATA, m_strCreateTimeKEY, true);
    m_iPlunderRank = JQ_JSONCtrl::GetINT(vDATA, m_strPlunderRankKEY, 0);
    m_iPlunderPoint = JQ_JSONCtrl::GetINT(vDATA, m_strPlunderPointKEY, 0);
    m_iTeam = JQ_JSONCtrl::GetINT(vDATA, m_strTeamKEY, 0);
    ParseTargetTerritory(vDATA);
}

void JQ_Guild::ParseTargetTerritory(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    for (int iSlot = 0; iSlot < m_iTargetTerritoryCount; ++iSlot) {
        // Slots count from 0 but keys from 1, so slot 0 reads "Terri1".
        const auto strKEY = std::string(m_strTargetTerritoryKEY) + std::to_string(iSlot + 1);
        m_iTargetTerritory[static_cast<std::size_t>(iSlot)] = JQ_JSONCtrl::GetINT(vDATA, strKEY, 0);
    }
}

JQ_GuildLeague JQ_Guild::GetLeague(int iTeam)
{
    // A row without a team leaves 0, which counts as Bronze.
    return iTeam < m_iBronzeLeagueTeamCount ? JQ_GuildLeague::Bronze : JQ_GuildLeague::Master;
}

int JQ_Guild::GetTeamNumber(int iTeam)
{
    // A negative team counts as Bronze too; its number wraps rather than overflows.
    return iTeam < m_iBronzeLeagueTeamCount ? engine::WrapSub(m_iTeamNumberBase, iTeam) : 0;
}

int JQ_Guild::GetTeam(int iTeamNumber)
{
    // Team 7 stands as 2147483640, and 2147483647 - 2147483640 gives 7 again. The 0 of a Master
    // guild gives 2147483647, which GetLeague still calls Master.
    return engine::WrapSub(m_iTeamNumberBase, iTeamNumber);
}

int JQ_Guild::a_iMyGuildOrTeamNumber() const
{
    if (m_iTeam < m_iBronzeLeagueTeamCount) {
        return GetTeamNumber(m_iTeam);
    }
    // The guild number comes from the account, not from this object, so the result has meaning
    // only for the player's own guild. It is 0 while the account or its guild info is absent.
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl().TryLock() : nullptr;
    if (!vAccount || !vAccount->a_vGuildPersonalInfo()) {
        return 0;
    }
    return vAccount->a_vGuildPersonalInfo()->a_iGuildNo();
}
