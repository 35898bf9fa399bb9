/*
 * Runs the window shown over a stage when it is paused, lost or won. ResetStageResult stores the
 * result, hides the old view, looks up the stage data and opens the matching view; from then on
 * OnFrame advances the countdowns and rewrites the live labels. The stage type decides which death
 * timer runs, which gains are shown and which way out OnExit takes. Completion handlers are passed
 * on as method names in strings, so renaming such a method means changing its string too.
 */
#include "game/hud/JQ_ResultCtrl.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultGuideCtrl.h"
#include "game/hud/JQ_ResultMenuCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_AutoUpdateMsgCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(
    JQ_ResultCtrl, FIELD(m_vCutsceneCtrl), FIELD(m_vSuccessGroups), FIELD(m_vDeathGroups),
    FIELD(m_vFailGroups), FIELD(m_vPauseGroups), FIELD(m_vDuelPauseGroups), FIELD(m_vArenaGroups),
    FIELD(m_vArenaInActiveGroups), FIELD(m_vLabels), FIELD(m_vItemGrid), FIELD(m_vGetItemView),
    FIELD(m_vCurrentExp), FIELD(m_vMMOModeDeathTrigger), FIELD(m_vExitSceneLoader),
    FIELD(m_vNotMissionExitSceneLoader), FIELD(m_vResultPerfectColors), FIELD(m_vResultGoodColors),
    FIELD(m_vResultNotbadColors), FIELD(m_vTweenPlayerMagnification), FIELD(m_vTweenPlayerResultLine),
    FIELD(m_vRankPerTweenPlayer), FIELD(m_vFixedTweenPlayer), FIELD(m_vRetryArenaEventTrigger),
    FIELD(m_vRetryArenaStageCtrl), FIELD(m_vRealTimeRaidContributions), FIELD(m_vRaidContributionObject),
    FIELD(m_vRaidCharClassIcon), FIELD(m_vRaidCharLevelLabel), FIELD(m_vRaidCharNickNameLabel),
    FIELD(m_vRaidContributionLabel), FIELD(m_vRaidSlider), FIELD(m_vConsecutivelyObject),
    FIELD(m_vConsecutivelyTimeLabel), FIELD(m_vRetryStageLocalize), FIELD(m_vBottomLine),
    FIELD(m_vSuccessFailTitle), FIELD(m_vTopDecoBack), FIELD(m_vDecoBack), FIELD(m_vRankDecoBack),
    FIELD(m_vBattleFieldCountLabel), FIELD(m_vSubjugateCountLabel), FIELD(m_vBuffIcon), FIELD(m_vHottimeCtrl),
    FIELD(m_vGoldExpTweenScale), FIELD(m_vGoldExpLabelFinishColor), FIELD(m_vArenaMatchWait),
    FIELD(m_vResultGuideCtrl), FIELD(m_vResultMenuCtrl), FIELD(m_vRetryItemSprite), FIELD(m_vParentWidget),
    FIELD(m_vRealTimeRaidRewardICON), FIELD(m_vRealTimeRaidRewardVALUE), FIELD(m_vRealTimeRaidResource),
    FIELD(m_vRealTimeRaidResourceVALUE), FIELD(m_vEmptyRewardNote), METHOD(OnExit), METHOD(MissionStageExit),
    METHOD(NotMissionStageExit), METHOD(TerritoryOrPlunderExit), METHOD(ArenaResult), METHOD(OnWinMaintainOK),
    METHOD(OnSuccessiveWinMaintain), METHOD(ShowBuffExplain), METHOD(OnFinishGuildTerritory),
    METHOD(OnFinishStage), METHOD(OnFinishStageComplete), METHOD(DoTryKayaNextFloor),
    METHOD(DoTryKayaCurrentFloor), METHOD(DoTryRaidCurrentFloor), METHOD(DoSelectFloor),
    METHOD(OnMissionStageExitComplete), METHOD(OnRetryGuildTerritory), METHOD(OnTerritoryToScene),
    METHOD(OnTerritoryOrPlunderExit), METHOD(CancelConsecutivelyExplore),
    METHOD(AskCancelConsecutivelyExplore), METHOD(UpdateExpGoldLabelColor), METHOD(OnRevival),
    METHOD(OnFreeRevival), METHOD(OnGiveUp), METHOD(DoNext), METHOD(DoPrev), METHOD(ResetSceneLoader),
    METHOD(RetryStage), METHOD(DoRetryStage), METHOD(OnRetryStageStarted), METHOD(OnStageReported),
    METHOD(OnTryKayaNextFloor), METHOD(OnReTryKayaCurrentFloor), METHOD(OnReTryRaidCurrentFloor),
    METHOD(RetryArena), METHOD(CancelArenaMatch), METHOD(OnMatchingCancel), METHOD(ReturnTown),
    METHOD(CloseReslutWindow), METHOD(Resume), METHOD(PopupDeviceSetup), METHOD(ClosePopupMSG),
    METHOD(DoAPI_SaveCheck_Result), METHOD(ResetSaveState), METHOD(ShowWaiting), METHOD(DestroyWaitUI),
    METHOD(MMORevival), METHOD(DeathToFail), FIELD(m_vLiveFightNote), FIELD(m_vBattleFieldLoseMark))

namespace {

using eDeathGroups = JQ_ResultCtrl::eDeathGroups;
using eFailGroups = JQ_ResultCtrl::eFailGroups;
using eLabelGroups = JQ_ResultCtrl::eLabelGroups;

// Any result other than a grade shows its line in this colour.
constexpr glm::vec4 kOtherResultColor{1.0f, 204.0f / 255.0f, 102.0f / 255.0f, 1.0f};
// PlayTween plays nothing unless the list of tween players has exactly this size.
constexpr int kGradeTweenCount = 3;
constexpr std::int64_t kSecondsPerHour = 3'600;
constexpr std::int64_t kSecondsPerMinute = 60;

bool IsGrade(JQ_StageResult eResult)
{
    return eResult == JQ_StageResult::Perfect || eResult == JQ_StageResult::Good ||
           eResult == JQ_StageResult::NotBad;
}

// The unit's remaining revival time counts down; true when it runs out in this frame.
bool CountDownRevival(const Ref<JQ_CharacterCtrl>& vChar, float fDelta)
{
    // A time already at zero answers false, so the caller acts once and not in each later frame:
    // 0.02 left with a step of 0.03 gives true now and false from the next frame on.
    const float fRemain = vChar->a_fRemainRevivalTime();
    if (fRemain <= 0.0f) {
        return false;
    }
    vChar->a_fRemainRevivalTime(fRemain - fDelta);
    return vChar->a_fRemainRevivalTime() <= 0.0f;
}

} // namespace

void JQ_ResultCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    // The first wait starts from the same formula value that ConsecutivelyExplore reloads after
    // each expiry.
    m_fConsecutivelyTime = JQ_FormulaData::GetConsecutivelyExplorationWaittingTime();
}

void JQ_ResultCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    if (JQ_GameMGR::a_bConsecutivelyFlag()) {
        ConsecutivelyExplore();
    } else {
        ShowObject(m_vConsecutivelyObject, false);
    }
    // Decided once before the timers run, so a revival or exit they trigger does not change which
    // labels this frame refreshes. The labels come after the timers and show the time just
    // counted.
    const bool bCounting = CountsDownDeath();
    if (bCounting) {
        UpdateDeathTimers();
    }
    ShowLiveLabels(bCounting);
}

bool JQ_ResultCtrl::CountsDownDeath() const
{
    // A player voted out has left the room, and a battle that is over revives nobody:
    // the revival count means nothing any more.
    return m_vMainChar && m_vMainChar->IsDie() && m_vStageData && !IsVotedOut() && !m_bBattleOver;
}

void JQ_ResultCtrl::RefreshLiveLabels()
{
    // Rewrites the labels without advancing a timer, so a call outside the frame update does not
    // shorten a countdown.
    ShowLiveLabels(CountsDownDeath());
}

void JQ_ResultCtrl::ShowLiveLabels(bool bDeathCount)
{
    if (bDeathCount) {
        CalcRevivalCounter();
    }
    ResetPlayTime();
    if (m_vStageData) {
        ResetGoldExp();
    }
    ResetEmptyRewardNote();
}

void JQ_ResultCtrl::ConsecutivelyExplore()
{
    auto vLabelObject = m_vConsecutivelyTimeLabel ? m_vConsecutivelyTimeLabel->GetObject() : nullptr;
    // Results numbered above Count get no countdown: it is hidden and its time stands still. The
    // order of the enum's values therefore matters here.
    if (static_cast<int>(m_eResult) > static_cast<int>(JQ_StageResult::Count)) {
        ShowObject(vLabelObject, false);
        ShowObject(m_vConsecutivelyObject, false);
        return;
    }
    // The next stage must not start while the player is being asked whether to stop.
    if (!m_vPopupMSG) {
        m_fConsecutivelyTime -= engine::Time::Delta();
    }
    ResetFormatKEY(m_vConsecutivelyTimeLabel, "text_key_seconds", {engine::TruncToInt(m_fConsecutivelyTime)});
    ShowObject(vLabelObject, true);
    ShowObject(m_vConsecutivelyObject, true);
    // Only a time below zero goes on. As the label cuts off fractions, it shows 0 throughout the
    // last second.
    if (m_fConsecutivelyTime >= 0.0f) {
        return;
    }
    // Reloaded before the stage is finished; left below zero, the time would start the finish
    // again in the next frame. Without an exit scene loader only the countdown starts over.
    m_fConsecutivelyTime = JQ_FormulaData::GetConsecutivelyExplorationWaittingTime();
    if (m_vConsecutivelyTimeLabel) {
        m_vConsecutivelyTimeLabel->SetEnabled(false);
    }
    if (m_vExitSceneLoader) {
        OnFinishStage(m_vExitSceneLoader);
    }
}

// Advances the countdown of a dead main character and acts when it ends. Local play counts
// m_fRemain down to the fail view; networked play uses the unit's own revival time, except in a
// real-time raid, which has a separate timer for leaving. The caller makes sure that m_vMainChar
// is set and dead.
void JQ_ResultCtrl::UpdateDeathTimers()
{
    const auto eType = GetStageType();
    if (eType == JQ_StageType::arena || eType == JQ_StageType::realtimeduel) {
        return;
    }
    auto vTime = JQ_TimeMGR::a_inst();
    // Without a time manager the step is 0 and the countdowns stand still.
    const float fDelta = vTime ? vTime->a_fDelta() : 0.0f;
    if (!JQ_UIBase::a_bCanUseNET()) {
        // Only a defeat turns into the fail view: a window over a character that died
        // after the stage was won keeps its view and its drops.
        if (m_eResult != JQ_StageResult::Failed) {
            return;
        }
        if (m_fRemain > 0.0f) {
            m_fRemain -= fDelta;
        }
        // Tested apart from the countdown, so a remaining time that is already 0 at the start
        // leads to the fail view at once.
        if (m_fRemain <= 0.0f) {
            DeathToFail();
        }
        return;
    }
    // The way out was taken and its save is on its way: the countdown must not bring the
    // character back into the field meanwhile.
    if (m_bDoSaveRES) {
        return;
    }
    const auto& vChar = m_vMainChar;
    switch (eType) {
    case JQ_StageType::plunder:
        // In plunder the team decides the outcome: team 1 leaves the stage when its time is up,
        // while team 0 returns to the field.
        if (vChar->a_vTeam() == 1) {
            const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
            const auto it = dicBasic.find(JQ_GuildTerritoryBasicType::PlunderRedTeamRevivalSecond);
            const float fCap = it != dicBasic.end() ? it->second : 0.0f;
            // Shortens a longer wait and never extends one: with a table value of 10, a remaining
            // time of 30 becomes 10 and one of 6 stays 6.
            if (vChar->a_fRemainRevivalTime() > fCap) {
                vChar->a_fRemainRevivalTime(fCap);
            }
            if (CountDownRevival(vChar, fDelta)) {
                TerritoryOrPlunderExit();
            }
        } else if (vChar->a_vTeam() == 0 && CountDownRevival(vChar, fDelta)) {
            MMORevival();
        }
        return;
    case JQ_StageType::realtimeraid:
        // This check keeps OnExit to a single call, since the time is no longer above 0
        // afterwards.
        if (m_fGotoSquareRemainTime > 0.0f) {
            m_fGotoSquareRemainTime -= fDelta;
            // The added 1 makes the label count whole seconds down to 1: 4.3 seconds left shows 5,
            // and 0.4 shows 1.
            ShowFailRtrLabel(RtrDeathKey(), engine::TruncToInt(m_fGotoSquareRemainTime) + 1);
            if (m_fGotoSquareRemainTime <= 0.0f) {
                OnExit();
            }
        }
        return;
    case JQ_StageType::battlefield:
        // The end of the time does not revive the character here; it swaps both paid-state objects
        // for the free revival one and leaves the choice to the player.
        if (CountDownRevival(vChar, fDelta)) {
            ShowObject(GetDeathUI(eDeathGroups::btt_revival_disable), false);
            ShowObject(GetDeathUI(eDeathGroups::btt_revival_enable), false);
            ShowObject(GetDeathUI(eDeathGroups::btt_free_rivival), true);
        }
        return;
    default:
        if (CountDownRevival(vChar, fDelta)) {
            MMORevival();
        }
        return;
    }
}

std::string JQ_ResultCtrl::RtrDeathKey()
{
    auto vPlay = GetPlayUI();
    // The revival limit is tested before the money, so a player with neither reads that no revival
    // is possible. A missing play UI counts as no revival left, and a missing account as not
    // enough money.
    if (!vPlay || vPlay->a_iRevivalLimitCount() < 1) {
        return "text_key_ui_rtr_cant_revival";
    }
    // A revival the player cannot pay for is not one to wait for.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || vAccount->a_lZiro() < m_iRevivalCostZiro) {
        return "text_key_ui_rtr_no_odin";
    }
    return "text_key_ui_rtr_revival";
}

void JQ_ResultCtrl::ShowFailRtrLabel(const std::string& strKey, int iSeconds)
{
    auto vGroup = GetFailUI(eFailGroups::rtr_cant_revival_label);
    // Text is written only while the label can be seen; a hidden label keeps its old text.
    if (vGroup && vGroup->IsActiveInHierarchy()) {
        ResetFormatKEY(vGroup->GetComponent<engine::Label>(), strKey, {iSeconds});
    }
}

void JQ_ResultCtrl::CalcRevivalCounter()
{
    float fRemain = m_fRemain;
    // The shown time must come from the same source that UpdateDeathTimers counts down: the unit
    // in networked play, m_fRemain in local play.
    if (JQ_UIBase::a_bCanUseNET() && m_vMainChar) {
        fRemain = m_vMainChar->a_fRemainRevivalTime();
    }
    // Adding 1 before cutting off the fraction keeps the last second at 1 instead of 0: 4.3
    // becomes 5 and 0.4 becomes 1.
    const int iSeconds = engine::TruncToInt(fRemain + 1.0f);
    ResetFormatKEY(GetLabels(eLabelGroups::death_counter), "text_key_ui_format_val", {iSeconds});
    ResetFormatKEY(GetLabels(eLabelGroups::current_timer), "text_key_ui_format_val", {iSeconds});
}

void JQ_ResultCtrl::ResetPlayTime()
{
    auto vPlay = GetPlayUI();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    if (!vPanel) {
        return;
    }
    const std::int64_t lSeconds = engine::TruncToLong(vPanel->a_fTimer());
    const auto eType = GetStageType();
    // Arena stages leave the play time label untouched.
    if (eType == JQ_StageType::arena) {
        return;
    }
    if (m_vStageData && eType != JQ_StageType::mission) {
        const std::int64_t lTotal =
            engine::TruncToLong(static_cast<double>(lSeconds) + engine::Time::Delta());
        // Splits the total into hours, minutes and seconds: 3725 seconds gives 1, then 125 / 60 =
        // 2, then 5. The remainder of the hour has to be taken before dividing by 60.
        ResetFormatKEY(GetLabels(eLabelGroups::playtime), "text_key_ui_playtime2_value",
                       {lTotal / kSecondsPerHour, lTotal % kSecondsPerHour / kSecondsPerMinute,
                        lTotal % kSecondsPerMinute});
        return;
    }
    // Missions, and a window without stage data, use the short form of minutes and seconds. The
    // minutes start again at 0 after an hour, so 3725 seconds shows 2 and 5.
    ResetFormatKEY(GetLabels(eLabelGroups::playtime), "text_key_ui_playtime_value",
                   {lSeconds / kSecondsPerMinute % kSecondsPerMinute, lSeconds % kSecondsPerMinute});
}

void JQ_ResultCtrl::ResetGoldExp()
{
    auto vDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    if (!vDB) {
        return;
    }
    switch (GetStageType()) {
    case JQ_StageType::subjugate:
        // Stage and event gains are added up for display only; the character's stored values do
        // not change.
        ResetTimeExp(vDB->a_lStageEXP() + vDB->a_lEventEXP());
        ResetTimeGold(vDB->a_lStageGold() + vDB->a_lEventGold());
        // Passing false refreshes the number but leaves the label's visibility as it is.
        ResetCountLabel(m_vSubjugateCountLabel, m_vMainChar->a_iMonsterKILL(), false);
        return;
    case JQ_StageType::battlefield:
        // The gains show once a won battle has paid its reward; until then the note
        // says that the battle's end pays.
        ResetDefaultGainLabel(vDB->a_lRewardGold() > 0);
        ResetCountLabel(m_vBattleFieldCountLabel, m_vMainChar->a_iKILL(), false);
        return;
    default:
        return;
    }
}

void JQ_ResultCtrl::ResetCountLabel(const std::vector<Ref<engine::Label>>& vLabels, int iCount, bool bShow)
{
    // Only the first label of the list is written; further entries are left alone.
    auto vLabel = At(vLabels, 0);
    ResetFormatKEY(vLabel, "text_key_ui_format_val", {iCount});
    if (bShow) {
        ShowLabel(vLabel, true);
    }
}

// Picks the way out by stage type. Missions ask first, the open field modes save first, a
// real-time raid reports its result first, and the remaining types go straight to their exit
// method. Without stage data the type is count, which reaches the default and does nothing.
void JQ_ResultCtrl::OnExit()
{
    switch (GetStageType()) {
    case JQ_StageType::mission:
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            // The callbacks stand in the same order as the buttons, so the empty first entry
            // belongs to cancel and the second to quit. Keeping the box in m_vPopupMSG also halts
            // the countdown in ConsecutivelyExplore while it is set.
            m_vPopupMSG =
                vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_pause_exit"),
                                {"text_key_ui_cancel", "text_key_ui_quit"},
                                {{}, {CreateEventDelegate(Self(), "MissionStageExit")}}, true);
        }
        return;
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield:
    case JQ_StageType::plunder:
        SaveCheckResource(nullptr);
        return;
    case JQ_StageType::territory:
        TerritoryOrPlunderExit();
        return;
    case JQ_StageType::duel:
        ReturnTown();
        return;
    case JQ_StageType::realtimeraid: {
        auto vPlay = GetPlayUI();
        auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
        // Without a game panel or an account there is nothing to report, and the window stays
        // open.
        if (!vPanel || !vAccount) {
            return;
        }
        // The type can be realtimeraid only when stage data is set, so m_vStageData needs no test
        // here. One second is added to the time before the fraction is cut off: 12.3 is reported
        // as 13. Experience and gold are limited to what has not been saved yet.
        StartRoutine(vAccount->DoAPI_STAGE_RESULT_MISSION(
            m_vStageData->a_iID(), engine::TruncToInt(vPanel->a_fTimer() + 1.0f), vPanel->GetNotSavedExp(),
            vPanel->GetNotSavedGold(), CreateEventDelegate(Self(), "OnMissionStageExitComplete")));
        return;
    }
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
    case JQ_StageType::raid:
    case JQ_StageType::arena:
    case JQ_StageType::realtimeduel:
    case JQ_StageType::melee:
        NotMissionStageExit();
        return;
    default:
        return;
    }
}

void JQ_ResultCtrl::OnFinishStage(Ref<JQ_SceneLoader> vSceneLoader)
{
    // The scene loader travels with the request, so the completion handler is named here and not
    // called directly.
    OnAPIStageResult(false, "OnFinishStageComplete", std::move(vSceneLoader));
}

// Opens the view for a new result. The order matters: the old groups are hidden before a new one
// is shown, and the stage data is replaced before the title and the stage type are read from it.
void JQ_ResultCtrl::ResetStageResult(JQ_StageResult eResult, bool bSuccess, Ref<JQ_CharacterCtrl> vMainChar)
{
    // If one of these three lists is empty the call ends before storing anything, so the previous
    // result stays in force.
    if (m_vSuccessGroups.empty() || m_vDeathGroups.empty() || m_vFailGroups.empty()) {
        return;
    }
    m_eResult = eResult;
    m_bSuccess = bSuccess;
    m_vMainChar = std::move(vMainChar);
    ResetAllGroups();
    m_vStageData = FindCurrentStageData();
    ResetTitle();
    if (auto vLabel = GetLabels(eLabelGroups::magnification)) {
        vLabel->SetText({});
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // A won stage removes an update notice still lying among the popups, which needs both the
    // success flag and a grade.
    if (IsGrade(eResult) && bSuccess && vUI && vUI->a_vPopupUIs()) {
        if (auto vNotice = vUI->a_vPopupUIs()->GetComponentInChildren<JQ_AutoUpdateMsgCtrl>(true)) {
            engine::Object::Destroy(vNotice->GetObject());
        }
    }
    const auto eType = GetStageType();
    if (IsGrade(eResult)) {
        ActiveSuccessUI(eResult);
    } else if (eResult == JQ_StageResult::Failed) {
        // Plunder tells two defeats apart: once the plunder is over the fail view opens, before
        // that a dead main character gets the death view. A living one in a running plunder gets
        // neither.
        if (eType != JQ_StageType::plunder) {
            ActiveDeathUI();
        } else if (auto vPlay = GetPlayUI(); vPlay && vPlay->a_bEndPlunder()) {
            ActiveFailUI();
        } else if (m_vMainChar && m_vMainChar->IsDie()) {
            ActiveDeathUI();
        }
    } else if (eResult == JQ_StageResult::Pause) {
        ActivePauseUI();
    }
    // The listed types skip the result tween; every other type plays it, including count when
    // there is no stage data.
    switch (eType) {
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
    case JQ_StageType::raid:
    case JQ_StageType::territory:
    case JQ_StageType::plunder:
    case JQ_StageType::realtimeraid:
        break;
    default:
        PlayTween(eResult);
        break;
    }
    ResetRealTimeRaidResource(eResult == JQ_StageResult::Pause);
}

void JQ_ResultCtrl::ResetTitle()
{
    if (!m_vStageData) {
        return;
    }
    auto vTitle = GetLabels(eLabelGroups::Title);
    if (!vTitle) {
        return;
    }
    const auto& strNameKey = m_vStageData->a_strNameKey();
    // A name with a localization entry is set as a key on the Localize component, which is added
    // if missing. A name without one is shown as it stands.
    if (engine::Localization::Exists(strNameKey)) {
        vTitle->GetObject()->GetOrAddComponent<engine::Localize>()->SetKey(strNameKey);
    } else {
        ResetFormatKEY(vTitle, "text_key_ui_format_val", {strNameKey});
    }
}

void JQ_ResultCtrl::ResetAllGroups()
{
    // Covers the four groups for success, death, fail and pause. The duel pause and arena groups
    // are not touched here.
    TurnOffUIs(m_vSuccessGroups);
    TurnOffUIs(m_vDeathGroups);
    TurnOffUIs(m_vFailGroups);
    TurnOffUIs(m_vPauseGroups);
}

void JQ_ResultCtrl::TurnOffUIs(const std::vector<Ref<engine::Object>>& vUI)
{
    for (const auto& vObject : vUI) {
        ShowObject(vObject, false);
    }
}

void JQ_ResultCtrl::PlayTween(JQ_StageResult eRealResult)
{
    // The size check comes before all branches, so a list of the wrong length also stops the fixed
    // tween for a defeat or a pause.
    if (m_vRankPerTweenPlayer.size() != kGradeTweenCount) {
        return;
    }
    if (IsGrade(eRealResult)) {
        // The result's own number is the index, so the players must be listed in the order of the
        // grade values in JQ_StageResult.
        if (auto vPlayer = At(m_vRankPerTweenPlayer, eRealResult)) {
            vPlayer->Play(true);
        }
    } else if ((eRealResult == JQ_StageResult::Failed || eRealResult == JQ_StageResult::Pause) &&
               m_vFixedTweenPlayer) {
        m_vFixedTweenPlayer->Play(true);
    }
}

Ref<engine::Object> JQ_ResultCtrl::GetSuccessUI(eSuccessGroups eType)
{
    // This getter and its siblings below use the enum value as the list index. The widget lists
    // must therefore keep the order of their enums, and a value inserted in the middle shifts all
    // that follow.
    return At(m_vSuccessGroups, eType);
}

Ref<engine::Object> JQ_ResultCtrl::GetDeathUI(eDeathGroups eType)
{
    return At(m_vDeathGroups, eType);
}

Ref<engine::Object> JQ_ResultCtrl::GetFailUI(eFailGroups eType)
{
    return At(m_vFailGroups, eType);
}

Ref<engine::Object> JQ_ResultCtrl::GetPauseUI(ePauseGroups eType)
{
    return At(m_vPauseGroups, eType);
}

Ref<engine::Label> JQ_ResultCtrl::GetLabels(eLabelGroups eType)
{
    return At(m_vLabels, eType);
}

Ref<engine::Object> JQ_ResultCtrl::GetArenaUI(eArenaGroups eType)
{
    return At(m_vArenaGroups, eType);
}

Ref<engine::Object> JQ_ResultCtrl::GetArenaInActiveUI(eArenaInActiveGroup eType)
{
    return At(m_vArenaInActiveGroups, eType);
}

glm::vec4 JQ_ResultCtrl::GetResultColor(JQ_StageResult eResult)
{
    switch (eResult) {
    case JQ_StageResult::Perfect:
        return m_vResultPerfectColors;
    case JQ_StageResult::Good:
        return m_vResultGoodColors;
    case JQ_StageResult::NotBad:
        return m_vResultNotbadColors;
    default:
        return kOtherResultColor;
    }
}

JQ_StageType JQ_ResultCtrl::GetStageType() const
{
    // Answering count for missing stage data lets callers switch on the type without a null test
    // of their own.
    return m_vStageData ? m_vStageData->a_eType() : JQ_StageType::count;
}

Ref<JQ_PlayUI> JQ_ResultCtrl::GetPlayUI()
{
    // Null when the current UI is not a play UI, so callers test the result before use.
    return JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
}

Shared<JQ_StageData> JQ_ResultCtrl::FindCurrentStageData()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // A missing manager gives null, and the window then works without stage data: no title is set
    // and no gains are refreshed.
    return vResMGR && vChartMGR
               ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, vResMGR->a_iCurrentStageID())
               : nullptr;
}

void JQ_ResultCtrl::ShowObject(const Ref<engine::Object>& vObject, bool bShow)
{
    // Ignoring null lets callers pass the result of a group getter straight in, even when a view
    // lacks that object.
    if (vObject) {
        vObject->SetActive(bShow);
    }
}

void JQ_ResultCtrl::ShowLabel(const Ref<engine::Label>& vLabel, bool bShow)
{
    if (vLabel) {
        // Switches the label's whole object, children included, and not just the label component
        // as SetEnabled does in ConsecutivelyExplore.
        vLabel->GetObject()->SetActive(bShow);
    }
}
