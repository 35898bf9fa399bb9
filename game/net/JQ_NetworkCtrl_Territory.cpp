// Territory and plunder messages.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_GuildTerritoryRewardData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderRewardData.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_PLUNDERPOINT_ACK.h"
#include "game/net/packets/CS_PLUNDERRESULT_ACK.h"
#include "game/net/packets/CS_PLUNDERREWARD_ACK.h"
#include "game/net/packets/CS_TERRITORYEND_ACK.h"
#include "game/net/packets/CS_TERRITORYREWARD_ACK.h"
#include "game/net/packets/CS_TERRITORY_ACK.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_MailMGR.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_UnitBase.h"

namespace {

using Basic = JQ_GuildTerritoryBasicType;

// Sides of a plunder: the intruders attack, the defenders hold the core.
constexpr std::uint8_t kDefenderTeam = 0;
constexpr std::uint8_t kAttackerTeam = 1;

// The cutscene follows the side, so one fallen object plays as a success for the attackers and as
// a failure for everyone else.
constexpr const char* kAttackSuccessCutscene = "Prefabs/Cutscene/Cutscene_guildwar_attack_success_call";
constexpr const char* kDefenseFailCutscene = "Prefabs/Cutscene/Cutscene_guildwar_defense_fail_call";

// Looks the key up without inserting, so a key the chart lacks leaves the shared map unchanged and
// gives fDefault. Callers that pass no default then work with 0.
float BasicValue(Basic eKey, float fDefault = 0.0f)
{
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto found = dicBasic.find(eKey);
    return found == dicBasic.end() ? fDefault : found->second;
}

std::int64_t BasicPoints(Basic eKey)
{
    return engine::TruncToLong(BasicValue(eKey));
}

// Null unless the current screen is a play screen in a plunder stage, so callers need one check
// for both.
Ref<JQ_PlayUI> PlunderScene()
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    return vPlay && vPlay->a_eStageType() == JQ_StageType::plunder ? vPlay : nullptr;
}

Shared<JQ_GuildTerritoryMapData> TerritoryRow(int iTerritory)
{
    // The first row with this id wins and empty slots are skipped. Null means the chart does not
    // know the territory.
    for (const auto& vRow : JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA) {
        if (vRow && vRow->a_iID() == iTerritory) {
            return vRow;
        }
    }
    return nullptr;
}

// The fame of a rank; a rank without a reward row has the fame of the unranked.
float RankFame(int iRank, float fDefault)
{
    const auto& vRewards = JQ_GuildChartDataMgr::m_vGuildRewardDATA;
    // Ranks start at 1 and the rows at 0, so rank 3 reads index 2. The slot and the row it holds
    // are checked separately, since a slot may hold no row.
    const auto* vRow = engine::ItemAt(vRewards, iRank - 1);
    return vRow && *vRow ? (*vRow)->a_fRewardFame() : fDefault;
}

// Credits the points of the destroyed object to the player's own character.
void CreditDestruction(JQ_UnitBase& vMain, JQ_UnitBaseDB& vDB, JQ_PlayUI& vPlay)
{
    // An attacker's rewards add up: with both hit flags set, the cutline reached and the unit
    // alive, there are three plunder additions, one battle addition and one point addition. With
    // no flag set and the unit dead, only the object-destroy plunder points remain. A team that is
    // neither side earns nothing.
    const std::uint8_t btTeam = vMain.a_vTeam();
    if (btTeam == kAttackerTeam) {
        // The flag is cleared once paid, so one hit does not pay again at the next destruction.
        if (vMain.a_isHITOBJ()) {
            vDB.AddPlunderPoint(BasicPoints(Basic::DailyPlunderAttackPoint));
            vMain.a_isHITOBJ(false);
        }
        if (vMain.a_isCrystalHit()) {
            vDB.AddBattlePoint(BasicPoints(Basic::DefenderHitBattlePoint));
            // The cutline is inclusive and gates only these extra plunder points; the battle
            // points above need the crystal hit alone.
            if (vMain.a_fPlunderContribution() >= BasicValue(Basic::ContributionCutline)) {
                vDB.AddPlunderPoint(BasicPoints(Basic::DailyPlunderObjectAttackPoint));
            }
            vMain.a_isCrystalHit(false);
        }
        vDB.AddPlunderPoint(BasicPoints(Basic::DailyPlunderObjectDestroyPoint));
        // A dead attacker keeps the plunder points above but does not get these.
        if (!vMain.IsDie()) {
            vDB.AddPoint(BasicPoints(Basic::ObjectDestroyPoint));
        }
    } else if (btTeam == kDefenderTeam) {
        vDB.AddBattlePoint(vPlay.GetBattlePoint(true));
    }
}

// The destroyed unit's spawn group counts as wiped out.
void FireWiped(std::int64_t lDefender)
{
    auto vGameMGR = JQ_GameMGR::a_inst();
    if (!vGameMGR || !vGameMGR->a_vHostUI()) {
        return;
    }
    auto vPlay = vGameMGR->a_vHostUI();
    // Units are looked up by a 32-bit id, so the 64-bit id of the message is narrowed first. An id
    // that finds no unit, or a unit without a spawn group, fires nothing.
    auto vUnit = vPlay->FindUnit<JQ_UnitBase>(static_cast<std::int32_t>(lDefender));
    auto vGroup = vUnit ? vUnit->a_vSpawnGroup() : nullptr;
    // One destroyed unit is enough: the group's other members are not looked at before its
    // triggers run.
    if (vGroup) {
        vGameMGR->DoTRIGGER(vGroup->GetTriggers(JQ_TriggerType::wiped), vUnit, vGroup->a_iID());
    }
}

} // namespace

void JQ_NetworkCtrl::OnCS_TERRITORY_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORY_ACK> vMSG)
{
    const auto eState = static_cast<JQ_GuildWarState>(vMSG->btBattle);
    // This comes before the session check, so the buff timer is set even when vHOST is null.
    if (auto vPlay = PlunderScene(); vPlay && eState == JQ_GuildWarState::Plunder) {
        vPlay->PlunderBuffTimer(vMSG->iGenSecond);
    }
    if (!vHOST) {
        return;
    }
    // Must be read before the account is overwritten below: the chat line and the guild refresh
    // both depend on the difference, and a repeated state causes neither.
    const auto eOldState = JQ_AccountCtrl::a_eWarState();
    if (eState == JQ_GuildWarState::Plunder && eOldState != JQ_GuildWarState::Plunder) {
        AddChatLine(GROUP_TYPE::COUNT, JQ_ChatText::Key("text_key_ui_change_war_state_plunder"));
    }
    JQ_AccountCtrl::a_eWarState(eState);
    // The last day of the weekend; the day before it is the first. A day that is no
    // day of the week keeps the weekend as it was.
    constexpr std::uint8_t kSaturday = static_cast<std::uint8_t>(engine::DayOfWeek::Saturday);
    if (vMSG->btTheEnd <= kSaturday) {
        const auto eLast = static_cast<engine::DayOfWeek>(vMSG->btTheEnd);
        // Day 0 has no smaller value before it, so its first day wraps round to Saturday. A
        // btTheEnd of 0 gives Saturday and day 0; a btTheEnd of 3 gives days 2 and 3.
        const auto eFirst = vMSG->btTheEnd == 0 ? engine::DayOfWeek::Saturday
                                                : static_cast<engine::DayOfWeek>(vMSG->btTheEnd - 1);
        JQ_AccountCtrl::a_eWeekEnd({eFirst, eLast});
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // Both updates run after the account holds the new state, so a screen that reads it there gets
    // the current one. The shortcut is updated even when the state is the same.
    vUI->UpdatePlunderShortCut(vMSG);
    if (eState != eOldState) {
        vUI->UpdateGuildUI();
    }
}

void JQ_NetworkCtrl::OnCS_TERRITORY_REWARD_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORYREWARD_ACK> vMSG)
{
    AddChatLine(GROUP_TYPE::CHAT_GUILD, engine::Localization::Get("text_key_ui_plunder_end_msg"));
    const float fDefaultFame = BasicValue(Basic::UnRankingReward);
    // A cut body leaves the later list short; only pairs that both lists hold count.
    const std::size_t iCount = std::min(vMSG->lstTerritory.size(), vMSG->lstRank.size());
    // Stays false when no listed territory is in the chart; then the player gets the end line
    // alone and the mail icon is left as it was.
    bool bFound = false;
    for (std::size_t i = 0; i < iCount; ++i) {
        auto vMap = TerritoryRow(vMSG->lstTerritory[i]);
        if (!vMap) {
            continue;
        }
        bFound = true;
        const int iRank = vMSG->lstRank[i];
        if (iRank == 1) {
            AddChatLine(
                GROUP_TYPE::CHAT_GUILD,
                engine::Format(engine::Localization::Get("text_key_ui_format_plunder_reward_occupation"),
                               engine::Localization::Get(vMap->a_strMapNameKEY())));
        }
        AddChatLine(GROUP_TYPE::CHAT_GUILD,
                    engine::Format(engine::Localization::Get("text_key_ui_format_plunder_reward_fame"),
                                   RankFame(iRank, fDefaultFame)));
    }
    if (!bFound) {
        return;
    }
    if (auto vMail = JQ_MailMGR::a_inst()) {
        vMail->a_bNewMail(true);
    }
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->ResetMailIcon();
    }
}

void JQ_NetworkCtrl::OnCS_TERRITORYEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_TERRITORYEND_ACK> vMSG)
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>().TryLock();
    auto vMain = vPlay ? vPlay->a_vMainChar().TryLock() : nullptr;
    auto vDB = vMain ? vMain->a_vUnitBaseDB() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vHOST || !vDB || !vAccount) {
        return;
    }
    // Credited first, so points that land in the counters read below are part of the report.
    CreditDestruction(*vMain, *vDB, *vPlay);

    auto vCharDB = vMain->a_vCharacterDB();
    // A character without this data still reports, with both counts at 0.
    const std::int64_t lTerritoryPoint = vCharDB ? vCharDB->a_lTerritoryPoint() : 0;
    const std::int64_t lBattlePoint = vCharDB ? vCharDB->a_lBattlePoint() : 0;
    const auto& vInfo = vAccount->a_vGuildPersonalInfo();
    // A team other than the attackers' counts as defending from here on. The flag also serves as
    // bWin of the request, since the attackers win when the object falls.
    const bool bAttacker = vMain->a_vTeam() == kAttackerTeam;
    vHOST->SendCS_PLUNDERPOINT_REQ(vAccount->a_lSerialNO(), static_cast<int>(lTerritoryPoint), 0,
                                   vInfo ? vInfo->a_iGuildNo() : 0, static_cast<int>(lBattlePoint), bAttacker,
                                   static_cast<int>(vAccount->a_lPlunderGuildID()));

    // Adds the counts to the screen's pair, territory in x and battle in y: (10, 5) with counts 3
    // and 2 becomes (13, 7). The counts were copied before ResetSTAGE, so the reset cannot alter
    // what is added.
    const glm::vec2 vPoints = vPlay->a_vPlunderPointData();
    vPlay->a_vPlunderPointData(
        {vPoints.x + static_cast<float>(lTerritoryPoint), vPoints.y + static_cast<float>(lBattlePoint)});
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vMain->ResetSTAGE(vResMGR->a_iCurrentStageID());
    }
    vPlay->AddDynamicUI(bAttacker ? kAttackSuccessCutscene : kDefenseFailCutscene, vPlay->a_vPopupUIs());
    if (bAttacker) {
        AddChatLine(GROUP_TYPE::CHAT_GUILD,
                    engine::Format("{0} {1}", engine::Localization::Get("text_key_plunder_point_increase"),
                                   BasicValue(Basic::ObjectDestroyPoint)));
    } else {
        AddChatLine(GROUP_TYPE::CHAT_GUILD,
                    engine::Format("{0} {1}", engine::Localization::Get("text_key_plunder_point_decrease"),
                                   BasicValue(Basic::DestroyGuildCoreMinusPoint)));
    }
    FireWiped(vMSG->lDefender);
}

// The amount in the last line comes from the basic chart, not from the message, and is 0 when the
// chart lacks the key.
void JQ_NetworkCtrl::OnCS_PLUNDERREWARD_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERREWARD_ACK> vMSG)
{
    AddChatLine(GROUP_TYPE::CHAT_GUILD,
                engine::Format(engine::Localization::Get("text_key_ui_today_plunder_end_msg_001"),
                               std::vector<engine::FormatArg>{}));
    AddChatLine(GROUP_TYPE::CHAT_GUILD,
                engine::Format(engine::Localization::Get("text_key_ui_today_plunder_end_msg_002"), 1));
    AddChatLine(GROUP_TYPE::CHAT_GUILD,
                engine::Format(engine::Localization::Get("text_key_ui_today_plunder_end_msg_003"), 1,
                               BasicValue(Basic::DailyPlunderReward)));
}

void JQ_NetworkCtrl::OnCS_PLUNDERRESULT_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERRESULT_ACK> vMSG)
{
    const auto eLeague = JQ_Guild::GetLeague(vMSG->iTeam);
    std::vector<Shared<JQ_GuildPlunderRewardData>> vRows;
    // Keeps chart order, because the position among the league's rows stands for the rank.
    for (const auto& vRow : JQ_GuildChartDataMgr::m_vGuildPlunderRewardData) {
        if (vRow && vRow->a_eLeague() == eLeague) {
            vRows.push_back(vRow);
        }
    }
    // A rank below 1, or a league without rows, has no reward to tell.
    if (vRows.empty() || vMSG->iRank < 1) {
        return;
    }
    // A rank past the end takes the last row: with 5 rows, rank 2 reads index 1 and rank 9 reads
    // index 4. vRow refers into vRows, so the vector must not change while it is used.
    const auto& vRow = static_cast<std::size_t>(vMSG->iRank) > vRows.size()
                           ? vRows.back()
                           : vRows[static_cast<std::size_t>(vMSG->iRank) - 1];
    const std::string strLeague = engine::Localization::Get(
        eLeague == JQ_GuildLeague::Bronze ? "text_key_tier_bronze" : "text_key_tier_master");
    AddChatLine(GROUP_TYPE::CHAT_GUILD,
                engine::Format(engine::Localization::Get("text_key_format_plunder_reward"), strLeague,
                               vMSG->iRank, vMSG->iBattlePoint, vRow->a_iStoneCount(), vRow->a_iKeyPoint()));
}

void JQ_NetworkCtrl::OnCS_PLUNDERPOINT_ACK(Shared<JQ_Session> vHOST, Shared<CS_PLUNDERPOINT_ACK> vMSG)
{
    // Scores that arrive outside a plunder stage, or while it has no panel, are dropped.
    auto vPlay = PlunderScene();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    if (vPanel) {
        vPanel->ResetPlunderScoreboard(vMSG->iGuildRank, vMSG->iGuildPoint);
    }
}
