// The plunder category of the war tab: today's league standing, the opponents and
// the plunder start.
#include <algorithm>
#include <map>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBattleInnerFrame.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderBattleCounters.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildPlunderStart.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// Rebuilds the whole plunder page from one answer: the old list goes first, then the own guild's
// labels, then the list for the guild's league. An empty answer or map 0 stops after the clearing,
// so the labels and m_iTodayStage keep their earlier values.
void JQ_GuildBattleInnerFrame::OnPlunderInfoResponse(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vDATAs,
                                                     int iMapID)
{
    m_iRankingPage = 0;
    ClearList(m_vPlunderGrid);
    // The selected row belonged to the list just cleared; left set, it would let OnButtonStart act
    // on a row that is no longer shown.
    m_vCurrSelectGuild = nullptr;
    if (vDATAs.empty() || iMapID == 0) {
        return;
    }
    m_iTodayStage = iMapID;
    auto vGuild = a_vGUILD();
    auto vPersonal = a_vGuildPersonalInfo();
    // Stays 0 without personal info. The search below also steps over null rows, so a hole in the
    // answer does no harm.
    const int iMyGuildNo = vPersonal ? vPersonal->a_iGuildNo() : 0;
    const auto it = std::find_if(vDATAs.begin(), vDATAs.end(),
                                 [&](const auto& vRow) { return vRow && vRow->a_iGuildNo() == iMyGuildNo; });
    if (it != vDATAs.end() && vGuild) {
        const auto& vMine = *it;
        // The league is worked out from the row's own team, because the guild object only receives
        // that team at the end of this block.
        ResetObject(JQ_AccountCtrl::a_eWarState() == JQ_GuildWarState::Territory,
                    JQ_Guild::GetLeague(vMine->a_iTeam()) == JQ_GuildLeague::Bronze);
        ResetFormatKEY(GetLabel(JQ_Label::LeagueRanking), "text_key_ui_format_wealth",
                       {vMine->a_iLeagueRank()});
        ResetFormatKEY(GetLabel(JQ_Label::AllRanking), "text_key_ui_format_wealth", {vMine->a_iTotalRank()});
        ResetFormatKEY(GetLabel(JQ_Label::PlunderPoint), "text_key_ui_format_wealth", {vMine->a_iPoint()});
        ResetFormatKEY(GetLabel(JQ_Label::AttackSuccess), "text_key_ui_format_wealth", {vMine->a_iAttack()});
        ResetFormatKEY(GetLabel(JQ_Label::DefenseFail), "text_key_ui_format_wealth", {vMine->a_iDefence()});
        // Teams count from 0 in the data and from 1 on screen, so team 0 is shown as 1.
        ResetFormatKEY(GetLabel(JQ_Label::Team), "text_key_format_team", {vMine->a_iTeam() + 1});
        // Written before the switch below asks the same guild for its league, and before the list
        // builder asks it for its own number. Keep this order.
        vGuild->a_iTeam(vMine->a_iTeam());
    }
    if (vGuild) {
        // Only these two leagues build a list; with another value the grid stays empty.
        switch (vGuild->a_eLeague()) {
        case JQ_GuildLeague::Master:
            CreateListMaster(vDATAs);
            break;
        case JQ_GuildLeague::Bronze:
            CreateListBronze(vDATAs);
            break;
        default:
            break;
        }
    }
    // Comes last because OnGuildBattleInfo writes its counts into rows it finds in the grid, so
    // the rows should already stand there.
    SendPlunderBattleInfo(*this);
}

// Builds one row for each team, not for each guild: the daily rows are grouped by team first, and
// a list row receives its team's whole group. The numbers handed on here are therefore team
// numbers.
void JQ_GuildBattleInnerFrame::CreateListBronze(
    const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vArray)
{
    m_vCurrSelectGuild = nullptr;
    const auto vTeams = GroupPlunderTeams(vArray);
    auto vGuild = a_vGUILD();
    const int iMyNumber = vGuild ? vGuild->a_iMyGuildOrTeamNumber() : 0;
    auto vSelect = ENGINE_CALLBACK(SelfAs<JQ_GuildBattleInnerFrame>(), JQ_GuildBattleInnerFrame,
                                   OnTerritoryListSelectNotify);
    // A row that cannot be made still counts as one of the rows, and the same team is
    // tried for the next one.
    auto itTeam = vTeams.begin();
    for (std::size_t k = 0; k < vTeams.size(); ++k) {
        auto vRow =
            AddGuildRowCtrl<JQ_GuildListItemCtrl>(JQ_GuildListItemCtrl::m_strListItem, m_vPlunderGrid, k);
        if (!vRow) {
            continue;
        }
        const int iTeamNumber = JQ_Guild::GetTeamNumber(itTeam->first);
        vRow->a_vGuildPlunderDailyRankDATAs(itTeam->second);
        vRow->OnNotify(false);
        vRow->ResetITEM(JQ_GuildListItemType::PlunderBronze, iTeamNumber, m_vParentView, vSelect);
        // In the result category the first row of another team becomes the selection. The null
        // test makes the first one win: with own team 1 and rows 1, 2, 3, row 2 is chosen and row
        // 3 is left alone.
        if (m_eCategoryIndex == JQ_Category::PlunderResult && !m_vCurrSelectGuild &&
            iTeamNumber != iMyNumber) {
            m_vCurrSelectGuild = vRow;
            vRow->OnNotify(true);
        }
        ++itTeam;
    }
    ResetScrollView(m_vPlunderPanel, m_vPlunderScrollView, m_vPlunderGrid);
}

// Builds one row for each guild outside the Bronze league, skipping null entries. The row index is
// the position in vArray, so skipped entries leave gaps: with a Bronze guild at position 1, the
// rows made are 0, 2 and so on.
void JQ_GuildBattleInnerFrame::CreateListMaster(
    const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vArray)
{
    m_vCurrSelectGuild = nullptr;
    auto vPersonal = a_vGuildPersonalInfo();
    const int iMyGuildNo = vPersonal ? vPersonal->a_iGuildNo() : 0;
    auto vSelect = ENGINE_CALLBACK(SelfAs<JQ_GuildBattleInnerFrame>(), JQ_GuildBattleInnerFrame,
                                   OnTerritoryListSelectNotify);
    for (std::size_t i = 0; i < vArray.size(); ++i) {
        const auto& vDATA = vArray[i];
        if (!vDATA || JQ_Guild::GetLeague(vDATA->a_iTeam()) == JQ_GuildLeague::Bronze) {
            continue;
        }
        auto vRow =
            AddGuildRowCtrl<JQ_GuildListItemCtrl>(JQ_GuildListItemCtrl::m_strListItem, m_vPlunderGrid, i);
        if (!vRow) {
            continue;
        }
        vRow->a_vGuildPlunderDailyRankData(vDATA);
        vRow->OnNotify(false);
        vRow->ResetITEM(JQ_GuildListItemType::PlunderMaster, vDATA->a_iGuildNo(), m_vParentView, vSelect);
        // The same first-rival choice as in the Bronze list, but compared by guild number instead
        // of team number.
        if (m_eCategoryIndex == JQ_Category::PlunderResult && !m_vCurrSelectGuild &&
            vDATA->a_iGuildNo() != iMyGuildNo) {
            m_vCurrSelectGuild = vRow;
            vRow->OnNotify(true);
        }
    }
    ResetScrollView(m_vPlunderPanel, m_vPlunderScrollView, m_vPlunderGrid);
}

// A tap on the row already selected changes nothing. Otherwise the new row is stored first, since
// NotifyPlunderSelection compares the rows with the stored one.
void JQ_GuildBattleInnerFrame::OnTerritoryListSelectNotify(Ref<JQ_GuildListItemCtrl> vSELECT)
{
    if (!vSELECT || vSELECT == m_vCurrSelectGuild) {
        return;
    }
    m_vCurrSelectGuild = vSELECT;
    NotifyPlunderSelection();
}

void JQ_GuildBattleInnerFrame::NotifyPlunderSelection()
{
    if (!m_vPlunderGrid) {
        return;
    }
    // Every row is told its state, not just the new one, so the row selected before loses its mark
    // in the same pass. Children without the row component are passed over.
    for (const auto& vChild : m_vPlunderGrid->GetObject()->Children()) {
        if (auto vRow = vChild ? vChild->GetComponent<JQ_GuildListItemCtrl>() : nullptr) {
            vRow->OnNotify(vRow == m_vCurrSelectGuild);
        }
    }
}

// Takes the battle counters into the page: the own side's core time goes to the resource manager
// and, outside the Master league, the attack and defence counts go to the matching rows.
void JQ_GuildBattleInnerFrame::OnGuildBattleInfo(Shared<CS_GUILDBATTLEINFO_ACK> vMSG)
{
    auto vGuild = a_vGUILD();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vMSG || !vGuild || !vResMGR) {
        return;
    }
    const JQ_PlunderBattleCounters vCounters(*vMSG);
    const int iMyNumber = vGuild->a_iMyGuildOrTeamNumber();
    // This is the value that stays when the own number is not found in the lists; an own entry
    // overwrites it below.
    vResMGR->a_iMyGuildCoreTime(vMSG->nPassSecond);
    // The Master league needs only the own core time, so its rows are not touched.
    if (vGuild->a_eLeague() == JQ_GuildLeague::Master) {
        if (const auto iMine = vCounters.Find(iMyNumber)) {
            vResMGR->a_iMyGuildCoreTime(vMSG->lstSecond[*iMine]);
        }
        return;
    }
    if (!m_vPlunderGrid) {
        return;
    }
    for (const auto& vChild : m_vPlunderGrid->GetObject()->Children()) {
        auto vRow = vChild ? vChild->GetComponent<JQ_GuildListItemCtrl>() : nullptr;
        if (!vRow) {
            continue;
        }
        // The message lists run in parallel: index i holds the number, seconds, attack count and
        // defence count of one entry.
        for (std::size_t i = 0; i < vCounters.Count(); ++i) {
            // The own number is tested before the row match, because the match ends the loop. With
            // own number 7 and entries 3 and 7, row 3 stops at index 0, while row 7 stores the
            // seconds of index 1 and then stops.
            if (vMSG->lstGuildNo[i] == iMyNumber) {
                vResMGR->a_iMyGuildCoreTime(vMSG->lstSecond[i]);
            }
            if (vMSG->lstGuildNo[i] == vRow->a_iGuildNo()) {
                vRow->ResetBronzeInGameMember(vMSG->lstAtkCount[i], vMSG->lstDefCount[i]);
                break;
            }
        }
    }
}

namespace {

// Neither side of a plunder can be played when no other guild or team stands in the
// day's list: the player is told so rather than left with a silent button or an empty field.
void NoRivalBox()
{
    // Without a current UI the notice is dropped.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_guild_plunder_no_rival"),
                        {"text_key_ui_ok"}, {}, true);
    }
}

} // namespace

// Judges by the rows in the grid: one row with another number than the own is enough. A list
// holding just the own row, an absent grid or an absent guild gives false.
bool JQ_GuildBattleInnerFrame::HasPlunderRival() const
{
    auto vGuild = a_vGUILD();
    if (!m_vPlunderGrid || !vGuild) {
        return false;
    }
    const int iMyNumber = vGuild->a_iMyGuildOrTeamNumber();
    for (const auto& vChild : m_vPlunderGrid->GetObject()->Children()) {
        auto vRow = vChild ? vChild->GetComponent<JQ_GuildListItemCtrl>() : nullptr;
        if (vRow && vRow->a_iGuildNo() != iMyNumber) {
            return true;
        }
    }
    return false;
}

void JQ_GuildBattleInnerFrame::OnButtonStart()
{
    // The first rival is chosen as the list is built: no choice means no rival.
    if (!m_vCurrSelectGuild) {
        NoRivalBox();
        return;
    }
    // Master rows are given a single daily row and Bronze rows a group, so the name falls back to
    // an empty string when no single row is there.
    const auto& vData = m_vCurrSelectGuild->a_vGuildPlunderDailyRankData();
    const std::int64_t lNumber = m_vCurrSelectGuild->a_iGuildNo();
    RequestPlunder(lNumber,
                   PlunderOpponentText(true, lNumber, vData ? vData->a_strGuildName() : std::string()), true);
}

// Defence sends the own number instead of a chosen rival's, so it needs no selection, only some
// rival in the list.
void JQ_GuildBattleInnerFrame::OnButtonDefense()
{
    auto vGuild = a_vGUILD();
    if (!vGuild) {
        return;
    }
    if (!HasPlunderRival()) {
        NoRivalBox();
        return;
    }
    RequestPlunder(vGuild->a_iMyGuildOrTeamNumber(), PlunderOpponentText(false, 0, {}), false);
}

// The number and the opponent's text are taken at the press, and nothing goes out
// before the day's stage is known: without its row the stage could not be set up.
void JQ_GuildBattleInnerFrame::RequestPlunder(std::int64_t lNumber, std::string strOpponent, bool bAttack)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vAccount || !vUI || !FindPlunderStage(m_iTodayStage)) {
        return;
    }
    // The opponent's text is kept until OnPlunderStart; a selection changed while the answers are
    // awaited does not alter it.
    m_lPressedNumber = lNumber;
    m_strPressedOpponent = std::move(strOpponent);
    // The start call in DoGuildPlunderStart carries no opponent number, so the account is given it
    // before the request goes out.
    vAccount->a_lPlunderGuildID(lNumber);
    vUI->PlunderReq(m_iTodayStage, static_cast<int>(lNumber),
                    ENGINE_CALLBACK(SelfAs<JQ_GuildBattleInnerFrame>(), JQ_GuildBattleInnerFrame,
                                    DoGuildPlunderStart, bAttack));
}

// Second step of the start, run as the callback of PlunderReq. The account is looked up again
// because it may have gone since the press.
void JQ_GuildBattleInnerFrame::DoGuildPlunderStart(bool bAttack)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_GUILD_PLUNDER_START(m_iTodayStage, false, bAttack,
                                                     ENGINE_CALLBACK(SelfAs<JQ_GuildBattleInnerFrame>(),
                                                                     JQ_GuildBattleInnerFrame, OnPlunderStart,
                                                                     bAttack)));
}

// Last step, run as the callback of the start call. bAttack has been bound into both callbacks
// since the button press, so it still tells which button was used.
void JQ_GuildBattleInnerFrame::OnPlunderStart(bool bAttack)
{
    LaunchPlunderStage(m_iTodayStage, bAttack, m_strPressedOpponent, m_vStageCtrl);
}
