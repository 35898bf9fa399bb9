/*
 * Runs the plunder popup from the day's ranking to the start of a plunder stage. Activate asks for
 * the ranking; its reply fixes the day's stage, fills the player's own figures, builds the rows
 * for the guild's league and asks for the live counters, which OnGuildBattleInfo spreads over the
 * rows. A start press goes through RequestPlunder, which stores the opponent and sends the
 * request. If a stage is being played, its result is reported before DoGuildPlunderStart;
 * otherwise that call follows directly. OnPlunderStart finally launches the stage.
 */
#include "game/guild/JQ_GuildPlunderPopupCtrl.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderBattleCounters.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildPlunderItemCtrl.h"
#include "game/guild/JQ_GuildPlunderStart.h"
#include "game/guild/JQ_GuildWarStatePopupCtrl.h"
#include "game/hub/JQ_ChannelWaitingCtrl.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TutorialData.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildPlunderPopupCtrl, FIELD(m_vItemPanel), FIELD(m_vItemScrollView), FIELD(m_vItemGrid),
                FIELD(m_vLabel), FIELD(m_vGameObj), FIELD(m_vSprite), FIELD(m_vStageCtrl), METHOD(Activate),
                METHOD(OnPlunderDailyRank), METHOD(OnButtonRefresh), METHOD(OnButtonState),
                METHOD(SendGuildBattleInfo), METHOD(OnClickStartButton), METHOD(OnClickDefenseButton),
                METHOD(ClickStartButton), METHOD(ClickDefenseButton), METHOD(DoGuildPlunderStart),
                METHOD(OnPlunderStart), METHOD(OnAPIStageResult))

namespace {

// The stage whose tutorial clear the story report carries.
constexpr int kTutorialStageID = 10500;

Ref<JQ_PlayUI> CurrentPlayUI()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    return vUI ? vUI.As<JQ_PlayUI>() : nullptr;
}

// Gives null when the current UI is not a play UI or has no stage loaded, so a result also tells
// the callers that a stage is being played.
Shared<JQ_StageData> CurrentStageRow()
{
    auto vPlay = CurrentPlayUI();
    const auto& vStageDB = vPlay ? vPlay->a_vStageDB() : nullptr;
    return vStageDB ? vStageDB->a_vStageData() : nullptr;
}

bool InPlunderStage()
{
    auto vRow = CurrentStageRow();
    return vRow && vRow->a_eType() == JQ_StageType::plunder;
}

// Adds one second before cutting off the fraction, so 12.4 gives 13 and exactly 12.0 gives 13 as
// well; the result is not a plain rounding up.
int PanelSeconds(const Ref<JQ_GamePanelCtrl>& vPanel)
{
    return engine::TruncToInt(vPanel->a_fTimer() + 1.0f);
}

// The object is held as a parameter, so the routine keeps its own reference across the wait.
engine::Routine DestroyAfterRealSeconds(Ref<engine::Object> vObj, float fSeconds)
{
    co_await engine::WaitRealSeconds{fSeconds};
    DestroyGuildUI(vObj);
}

} // namespace

Ref<engine::Label> JQ_GuildPlunderPopupCtrl::GetLabel(JQ_Label eKey) const
{
    return At(m_vLabel, eKey);
}

Ref<engine::Object> JQ_GuildPlunderPopupCtrl::GetGameObj(JQ_GameObj eKey) const
{
    return At(m_vGameObj, eKey);
}

Ref<engine::Sprite> JQ_GuildPlunderPopupCtrl::GetSprite(JQ_Sprite eKey) const
{
    return At(m_vSprite, eKey);
}

void JQ_GuildPlunderPopupCtrl::Activate()
{
    // The popup becomes visible even if there is no account, but then no ranking is requested.
    if (!GetObject()->IsActiveSelf()) {
        GetObject()->SetActive(true);
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_PLUNDER_DAILY_RANK(
        vAccount->a_lSerialNO(), 1,
        ENGINE_CALLBACK(SelfAs<JQ_GuildPlunderPopupCtrl>(), JQ_GuildPlunderPopupCtrl, OnPlunderDailyRank)));
}

void JQ_GuildPlunderPopupCtrl::OnPlunderDailyRank(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vDATAs,
                                                  int iMapID)
{
    // An empty reply returns before the grid is cleared, so rows already on screen and the known
    // stage stay.
    if (vDATAs.empty() || iMapID == 0) {
        return;
    }
    // RequestPlunder looks this stage up and sends nothing while it is unknown, so a start press
    // before this reply has no effect.
    m_iTodayStage = iMapID;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    const auto& vPersonal = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    const int iMyGuildNo = vPersonal ? vPersonal->a_iGuildNo() : 0;
    // Looks for the player's own guild in the ranking; without personal guild data the number
    // searched for is 0.
    const auto it = std::find_if(vDATAs.begin(), vDATAs.end(),
                                 [&](const auto& vRow) { return vRow && vRow->a_iGuildNo() == iMyGuildNo; });
    if (it != vDATAs.end() && vGuild) {
        const auto& vMine = *it;
        ResetFormatKEY(GetLabel(JQ_Label::league_ranking), "text_key_ui_format_wealth",
                       {vMine->a_iLeagueRank()});
        ResetFormatKEY(GetLabel(JQ_Label::all_ranking), "text_key_ui_format_wealth", {vMine->a_iTotalRank()});
        ResetFormatKEY(GetLabel(JQ_Label::plunder_point), "text_key_ui_format_wealth", {vMine->a_iPoint()});
        ResetFormatKEY(GetLabel(JQ_Label::attack_success), "text_key_ui_format_wealth", {vMine->a_iAttack()});
        ResetFormatKEY(GetLabel(JQ_Label::defense_fail), "text_key_ui_format_wealth", {vMine->a_iDefence()});
        ResetFormatKEY(GetLabel(JQ_Label::bronze_team), "text_key_format_team", {vMine->a_iTeam() + 1});
        // Stored before the lists are built, because CreateListBronze reads the team from the
        // guild to put the own team first.
        vGuild->a_iTeam(vMine->a_iTeam());
    }
    const auto eLeague = vGuild ? vGuild->a_eLeague() : JQ_GuildLeague::None;
    const bool bBronze = eLeague == JQ_GuildLeague::Bronze;
    if (auto vObj = GetGameObj(JQ_GameObj::league_bronze)) {
        vObj->SetActive(bBronze);
    }
    if (auto vObj = GetGameObj(JQ_GameObj::bronze_notice)) {
        vObj->SetActive(bBronze);
    }
    // Shown for every league except Bronze, so also when there is no guild and the league is None.
    // In that case neither list below is built.
    if (auto vObj = GetGameObj(JQ_GameObj::league_master)) {
        vObj->SetActive(!bBronze);
    }
    // Old rows go first; otherwise opening the popup again would append a second list below the
    // old one.
    ClearGuildGrid(m_vItemGrid);
    if (eLeague == JQ_GuildLeague::Master) {
        CreateListMaster(vDATAs);
    } else if (bBronze) {
        CreateListBronze(vDATAs);
    }
    // Sent after the rows exist, since the counters are written into the rows found in the grid.
    SendPlunderBattleInfo(*this);
}

// Creates a row under the grid and returns its controller, or null if any step fails. An empty
// name keeps the name the object was created with.
Ref<JQ_GuildPlunderItemCtrl> JQ_GuildPlunderPopupCtrl::AddItem(const std::string& strName)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vItemGrid) {
        return nullptr;
    }
    auto vObj = vUI->AddDynamicUI(m_strPlunderItem, m_vItemGrid->GetObject());
    if (!vObj) {
        return nullptr;
    }
    if (!strName.empty()) {
        vObj->SetName(strName);
    }
    auto vItem = vObj->GetComponent<JQ_GuildPlunderItemCtrl>();
    // An object without the controller would stay in the grid as a row that nobody fills, so it is
    // destroyed before null is returned.
    if (!vItem) {
        vUI->DestroyUI(vObj);
    }
    return vItem;
}

void JQ_GuildPlunderPopupCtrl::CreateListBronze(
    const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vArray)
{
    // Groups the guilds by team: the key is the team index and the value is the list of that
    // team's guilds, which becomes one row.
    auto vTeams = GroupPlunderTeams(vArray);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    // The player's own team comes first, whatever its place in team order.
    if (vGuild) {
        const auto itMine = vTeams.find(vGuild->a_iTeam());
        if (itMine != vTeams.end()) {
            if (auto vItem = AddItem({})) {
                // Rows are identified by team number, not by team index, so the index is converted
                // for the later match with the counters.
                vItem->ResetItem(itMine->second, JQ_Guild::GetTeamNumber(itMine->first));
            }
            // Taken out so that the loop below does not list the own team a second time.
            vTeams.erase(itMine);
        }
    }
    // A row that cannot be made still counts as one of the rows, and the same team is
    // tried for the next one.
    auto itTeam = vTeams.begin();
    // Counted after the own team was removed. The iterator moves on at most once per round, so
    // within this many rounds it is never read past the last team.
    const std::size_t iRows = vTeams.size();
    for (std::size_t k = 0; k < iRows; ++k) {
        auto vItem = AddItem({});
        if (!vItem) {
            continue;
        }
        vItem->ResetItem(itTeam->second, JQ_Guild::GetTeamNumber(itTeam->first));
        ++itTeam;
    }
    // Comes last because the layout has to see the finished set of rows.
    ResetGuildListPosition(m_vItemPanel, m_vItemScrollView, m_vItemGrid);
}

void JQ_GuildPlunderPopupCtrl::CreateListMaster(
    const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vArray)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    const auto& vPersonal = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    const int iMyGuildNo = vPersonal ? vPersonal->a_iGuildNo() : 0;
    const std::string strMyName = vGuild ? vGuild->a_strGuildName() : std::string();
    // The first pass puts the player's own guild at the top, matched by guild number.
    for (const auto& vDATA : vArray) {
        if (vDATA && vDATA->a_iGuildNo() == iMyGuildNo) {
            if (auto vItem = AddItem({})) {
                vItem->ResetItem(vDATA);
            }
        }
    }
    // The second pass adds the others in the order of the reply and leaves the own guild out by
    // name. Number and name must therefore belong to the same guild for it to appear exactly once.
    for (const auto& vDATA : vArray) {
        if (vDATA && vDATA->a_strGuildName() != strMyName) {
            if (auto vItem = AddItem({})) {
                vItem->ResetItem(vDATA);
            }
        }
    }
    ResetGuildListPosition(m_vItemPanel, m_vItemScrollView, m_vItemGrid);
}

void JQ_GuildPlunderPopupCtrl::OnGuildBattleInfo(Shared<CS_GUILDBATTLEINFO_ACK> vMSG)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vMSG || !vGuild || !vResMGR) {
        return;
    }
    const JQ_PlunderBattleCounters vCounters(*vMSG);
    const int iMyNumber = vGuild->a_iMyGuildOrTeamNumber();
    // The general time is stored first as a fallback, before the grid is needed. An entry for the
    // own number replaces it below: with a general time of -30 and an own entry of 10, the stored
    // value ends as 10.
    vResMGR->a_iMyGuildCoreTime(vMSG->nPassSecond);
    if (!m_vItemGrid) {
        return;
    }
    for (const auto& vChild : m_vItemGrid->GetObject()->Children()) {
        // The grid may hold children that are not plunder rows; they are skipped.
        auto vItem = vChild ? vChild->GetComponent<JQ_GuildPlunderItemCtrl>() : nullptr;
        if (!vItem) {
            continue;
        }
        bool bFound = false;
        for (std::size_t i = 0; i < vCounters.Count(); ++i) {
            // Tested before the row match, because on the player's own row both tests hit the same
            // entry and the match leaves the loop.
            if (vMSG->lstGuildNo[i] == iMyNumber) {
                vResMGR->a_iMyGuildCoreTime(vMSG->lstSecond[i]);
            }
            // A row's number is a team number in Bronze and a guild number in Master, and the list
            // of the message is compared with either in the same way.
            if (vMSG->lstGuildNo[i] == vItem->a_iGuildNo()) {
                // One attacker or more gives the row its active background; the last value
                // restarts the row's core timer.
                vItem->ResetAddINFO(vMSG->lstAtkCount[i], vMSG->lstDefCount[i], vMSG->lstAtkCount[i] != 0,
                                    vMSG->lstSecond[i]);
                bFound = true;
                break;
            }
        }
        if (!bFound) {
            // A row the message does not mention is reset to zero counts instead of keeping old
            // ones, and its timer runs on the general time.
            vItem->ResetAddINFO(0, 0, false, vMSG->nPassSecond);
        }
    }
}

void JQ_GuildPlunderPopupCtrl::OnButtonRefresh()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        if (auto vWait = vUI->AddDynamicUI(m_strWaitUI, GetObject())) {
            // The waiting display goes away after a fixed time, whether or not the counters have
            // arrived by then.
            StartRoutine(DestroyAfterRealSeconds(vWait, m_fRefreshWaitSeconds));
        }
    }
    SendPlunderBattleInfo(*this);
}

void JQ_GuildPlunderPopupCtrl::SendGuildBattleInfo()
{
    SendPlunderBattleInfo(*this);
}

void JQ_GuildPlunderPopupCtrl::OnButtonState()
{
    auto vPopup = JQ_GuildWarStatePopupCtrl::Open();
    if (!vPopup) {
        return;
    }
    vPopup->ResetCTRL();
}

void JQ_GuildPlunderPopupCtrl::ItemStartButton(Ref<JQ_GuildPlunderItemCtrl> vCtrl, bool bAttack)
{
    // Stored first, since the attack step reads the selection and may run only after the waiting
    // popup.
    m_vCurrSelectGuild = std::move(vCtrl);
    if (bAttack) {
        OnClickStartButton();
    } else {
        OnClickDefenseButton();
    }
}

void JQ_GuildPlunderPopupCtrl::OnClickStartButton()
{
    // From inside a plunder stage the step is not run at once but handed to a waiting popup.
    // Elsewhere, even in another kind of stage, it runs directly.
    if (InPlunderStage()) {
        WatingPopup("ClickStartButton");
        return;
    }
    ClickStartButton();
}

void JQ_GuildPlunderPopupCtrl::OnClickDefenseButton()
{
    if (InPlunderStage()) {
        WatingPopup("ClickDefenseButton");
        return;
    }
    ClickDefenseButton();
}

// Opens the waiting popup and gives it a delegate built from a method name. The compiler does not
// check that string, so renaming ClickStartButton or ClickDefenseButton means changing the
// callers' strings too.
void JQ_GuildPlunderPopupCtrl::WatingPopup(const std::string& strMethodName)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // A waiting popup left from an earlier press is removed together with its delegate, so that
    // only the latest choice remains.
    if (const auto& vOld = vUI->a_vChannelWaitingCTRL()) {
        vUI->DestroyUI(vOld->GetObject());
        vUI->a_vChannelWaitingCTRL(nullptr);
    }
    auto vObj = vUI->AddDynamicUI(m_strChannelWaitingUI, vUI->a_vPopupUIs());
    if (!vObj) {
        return;
    }
    auto vWaiting = vObj->GetComponent<JQ_ChannelWaitingCtrl>();
    if (!vWaiting) {
        vUI->DestroyUI(vObj);
        return;
    }
    vUI->a_vChannelWaitingCTRL(vWaiting);
    vWaiting->ResetData("text_key_ui_format_end_waitting",
                        {CreateEventDelegate(SelfAs<JQ_GuildPlunderPopupCtrl>(), strMethodName)});
}

// The attack step, run directly or through the waiting popup. It reads the selection when it runs,
// so without a selected row, or once that row is gone, nothing is sent.
void JQ_GuildPlunderPopupCtrl::ClickStartButton()
{
    if (!m_vCurrSelectGuild) {
        return;
    }
    // Null for a Bronze row, which stands for a whole team; the opponent text is then built from
    // the number with an empty name.
    const auto& vData = m_vCurrSelectGuild->a_vGuildPlunderDailyRankData();
    const std::int64_t lNumber = m_vCurrSelectGuild->a_iGuildNo();
    RequestPlunder(lNumber,
                   PlunderOpponentText(true, lNumber, vData ? vData->a_strGuildName() : std::string()), true);
}

void JQ_GuildPlunderPopupCtrl::ClickDefenseButton()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild) {
        return;
    }
    // Defence does not use the selected row: the target is the player's own guild or team number.
    RequestPlunder(vGuild->a_iMyGuildOrTeamNumber(), PlunderOpponentText(false, 0, {}), false);
}

// The number and the opponent's text are taken at the press, and nothing goes out
// before the day's stage is known: without its row the stage could not be set up.
void JQ_GuildPlunderPopupCtrl::RequestPlunder(std::int64_t lNumber, std::string strOpponent, bool bAttack)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vAccount || !vUI || !FindPlunderStage(m_iTodayStage)) {
        return;
    }
    m_lPressedNumber = lNumber;
    // Kept until OnPlunderStart, because several replies lie between the press and the launch and
    // the selection may have changed by then.
    m_strPressedOpponent = std::move(strOpponent);
    // The rows compare their number with this value inside a plunder stage to disable the start
    // button of the current opponent.
    vAccount->a_lPlunderGuildID(lNumber);
    // Any stage being played counts here, not just a plunder stage, because its result has to be
    // reported before it is left.
    const bool bReportFirst = static_cast<bool>(CurrentStageRow());
    auto vSelf = SelfAs<JQ_GuildPlunderPopupCtrl>();
    // Both follow-ups carry the attack flag along, and the reporting one leads to
    // DoGuildPlunderStart as well.
    auto vFollowUp = bReportFirst
                         ? ENGINE_CALLBACK(vSelf, JQ_GuildPlunderPopupCtrl, OnAPIStageResult, bAttack)
                         : ENGINE_CALLBACK(vSelf, JQ_GuildPlunderPopupCtrl, DoGuildPlunderStart, bAttack);
    vUI->PlunderReq(m_iTodayStage, static_cast<int>(lNumber), std::move(vFollowUp));
}

void JQ_GuildPlunderPopupCtrl::DoGuildPlunderStart(bool bAttack)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // The flag is handed over twice: once to the call itself and once to the callback, which needs
    // it for the launch.
    StartRoutine(vAccount->DoAPI_GUILD_PLUNDER_START(m_iTodayStage, false, bAttack,
                                                     ENGINE_CALLBACK(SelfAs<JQ_GuildPlunderPopupCtrl>(),
                                                                     JQ_GuildPlunderPopupCtrl, OnPlunderStart,
                                                                     bAttack)));
}

void JQ_GuildPlunderPopupCtrl::OnPlunderStart(bool bAttack)
{
    LaunchPlunderStage(m_iTodayStage, bAttack, m_strPressedOpponent, m_vStageCtrl);
}

// Reports the result of the stage being left with the call that fits its type, then goes on to the
// plunder start. The stage is read again here, so what counts is the state at the time of the
// reply, not at the press.
void JQ_GuildPlunderPopupCtrl::OnAPIStageResult(bool bAttack)
{
    auto vPlay = CurrentPlayUI();
    auto vRow = CurrentStageRow();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    // The row is tested first on purpose: it can only be found through a play UI, so once it
    // exists vPlay may be used in the next test. If something is missing, the chain ends here and
    // no plunder starts.
    if (!vRow || !vPlay->a_vMainChar() || !vPanel || !vCharDB || !vResMGR) {
        return;
    }
    // Each reporting branch moves this callback into its one call, so the start follows the report
    // instead of running beside it.
    auto vThen = ENGINE_CALLBACK(SelfAs<JQ_GuildPlunderPopupCtrl>(), JQ_GuildPlunderPopupCtrl,
                                 DoGuildPlunderStart, bAttack);
    switch (vRow->a_eType()) {
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield:
        // Sends the gold and experience the panel counts as not yet saved, not the totals of the
        // stage. The stage number comes from the resource manager, unlike in the other branches.
        StartRoutine(vAccount->DoAPI_STAGE_RESULT_MISSION(vResMGR->a_iCurrentStageID(), PanelSeconds(vPanel),
                                                          vPanel->GetNotSavedExp(), vPanel->GetNotSavedGold(),
                                                          std::move(vThen)));
        return;
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
    case JQ_StageType::raid:
        StartRoutine(vAccount->DoAPI_PVE_STAGE_RESULT(vRow->a_iID(), false, std::move(vThen)));
        return;
    case JQ_StageType::arena:
    case JQ_StageType::duel:
    case JQ_StageType::realtimeduel:
        // These types send no report from here, so the start is called directly and the prepared
        // callback stays unused.
        DoGuildPlunderStart(bAttack);
        return;
    case JQ_StageType::territory:
        // Territory sends only the territory points; the plunder branch below adds the battle
        // points.
        StartRoutine(vAccount->DoAPI_GUILD_TERRITORY_RESULT(vRow->a_iID(), vCharDB->a_lTerritoryPoint(),
                                                            std::move(vThen)));
        return;
    case JQ_StageType::plunder:
        StartRoutine(vAccount->DoAPI_GUILD_PLUNDER_RESULT(false, vCharDB->a_lTerritoryPoint(), 0,
                                                          vCharDB->a_lBattlePoint(), std::move(vThen)));
        return;
    // Every type not named above is reported as an ordinary stage with its full gold and
    // experience.
    default: {
        bool bTutorial = false;
        if (vRow->a_iID() == kTutorialStageID) {
            const auto& dicTutorial = JQ_TutorialData::a_dicTutorial();
            auto vTutorialMGR = JQ_TutorialMGR::a_inst();
            // The flag is read only on the tutorial stage and only if the tutorial table has this
            // entry; in all other cases it stays false.
            if (vTutorialMGR && dicTutorial.find(JQ_TutorialTYPE::StageClear1_5) != dicTutorial.end()) {
                bTutorial = vTutorialMGR->a_vFirstClear1_5();
            }
        }
        // Adds up the four sources of gold: 100 from the stage, 20 reward, 10 boost and 5 event
        // gold are reported as 135. Experience is summed the same way.
        const std::int64_t lGold = vCharDB->a_lStageGold() + vCharDB->a_lRewardGold() +
                                   vCharDB->a_lBoostGold() + vCharDB->a_lEventGold();
        const std::int64_t lEXP = vCharDB->a_lStageEXP() + vCharDB->a_lRewardEXP() + vCharDB->a_lBoostEXP() +
                                  vCharDB->a_lEventEXP();
        StartRoutine(vAccount->DoAPI_STAGE_RESULT(false, false, vRow->a_iID(), 1, PanelSeconds(vPanel), lGold,
                                                  lEXP, bTutorial, std::move(vThen)));
        return;
    }
    }
}
