/*
 * Shared steps for starting a plunder, from grouping the opponent rows to loading the stage.
 * PlunderOpponentText makes the text that LaunchPlunderStage takes as strOpponent, and both the
 * launch and its callers find the stage row through FindPlunderStage. The chosen set-up travels to
 * the stage through the territory settings held by the account manager, so they are written before
 * the scene loads.
 */
#include "game/guild/JQ_GuildPlunderStart.h"

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_OBJBase.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"

std::map<int, std::vector<engine::Shared<JQ_GuildPlunderDailyRankData>>>
GroupPlunderTeams(const std::vector<engine::Shared<JQ_GuildPlunderDailyRankData>>& vArray)
{
    std::map<int, std::vector<engine::Shared<JQ_GuildPlunderDailyRankData>>> vTeams;
    for (const auto& vRow : vArray) {
        // Null rows and teams outside the Bronze range are dropped. Rows of teams 7, 2, 7 give key
        // 2 with one row and key 7 with two; a team without rows has no key at all.
        if (vRow && vRow->a_iTeam() >= 0 && vRow->a_iTeam() < JQ_Guild::m_iBronzeLeagueTeamCount) {
            vTeams[vRow->a_iTeam()].push_back(vRow);
        }
    }
    return vTeams;
}

std::string PlunderTeamText(int iTeam)
{
    // Teams are counted from 0 in the data, so team 0 is shown as 1.
    return engine::Format(engine::Localization::Get("text_key_format_team"), iTeam + 1);
}

engine::Shared<JQ_StageData> FindPlunderStage(int iStageID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (iStageID == 0 || !vChartMGR) {
        return nullptr;
    }
    return vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iStageID);
}

std::string PlunderOpponentText(bool bAttack, std::int64_t lNumber, const std::string& strGuildName)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild) {
        return {};
    }
    // The player's own league decides the form of the text, for attack and defence alike.
    if (vGuild->a_eLeague() == JQ_GuildLeague::Bronze) {
        // For an attack the row number is turned into a team first, while a defence uses the
        // player's own team: own team 4 reads as 5.
        const int iTeam = bAttack ? JQ_Guild::GetTeam(static_cast<int>(lNumber)) : vGuild->a_iTeam();
        return PlunderTeamText(iTeam);
    }
    return bAttack ? strGuildName : vGuild->a_strGuildName();
}

void SendPlunderBattleInfo(JQ_OBJBase& vSender)
{
    if (auto vSession = vSender.CheckSession(GROUP_TYPE::CHAT_CHANNEL)) {
        vSession->SendCS_GUILDBATTLEINFO_REQ();
    }
}

bool LaunchPlunderStage(int iStageID, bool bAttack, const std::string& strOpponent,
                        const engine::Ref<JQ_StageCtrl>& vStageCtrl)
{
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    auto vStage = FindPlunderStage(iStageID);
    // Checked before anything is written, so an unknown stage leaves the earlier settings as they
    // were.
    if (!vAccountMGR || !vStage) {
        return false;
    }
    // The settings object is made on first use and reused afterwards, so each launch overwrites
    // the values of the one before.
    if (!vAccountMGR->a_vTerritoryConfig()) {
        vAccountMGR->a_vTerritoryConfig(engine::Shared<JQ_TerritoryConfig>::Make());
    }
    const auto& vConfig = vAccountMGR->a_vTerritoryConfig();
    // The stage reads the attack flag from here (the name says defence, the value is
    // whether the player attacks).
    vConfig->a_bPlunderDefence(bAttack);
    vConfig->a_strPlunderAttackGuild(strOpponent);
    vConfig->a_strPlunderNameKey(vStage->a_strNameKey());
    if (bAttack) {
        JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Guild, SHOW_KIND::Guild_Help, SHOW_ACTION_TYPE::None, 0,
                                  strOpponent);
    }
    // The settings are already stored and the guild already told at this point; false here means
    // only that no scene was loaded.
    if (!vStageCtrl) {
        return false;
    }
    // The id must be set first, as LoadScene takes no argument.
    vStageCtrl->a_iStageID(iStageID);
    vStageCtrl->LoadScene();
    return true;
}
