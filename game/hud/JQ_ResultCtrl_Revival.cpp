// The ways out of the result window: revival and giving up, next and previous stage,
// tower floors, the arena retry, guild battles, exits, pause and consecutive explores.
#include "game/hud/JQ_ResultCtrl.h"

#include "engine/device/CommunitySite.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_UseOption.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/pvp/JQ_RaidConfig.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The stage whose first clear asks for a store review.
constexpr int kFeedbackStageID = 30700;

// True for the three grades a finished play can earn. Pause and Failed both give false, which
// OnMissionStageExitComplete relies on to tell a clear from a pause.
bool IsGrade(JQ_StageResult eResult)
{
    return eResult == JQ_StageResult::Perfect || eResult == JQ_StageResult::Good ||
           eResult == JQ_StageResult::NotBad;
}

} // namespace

// ---- Revival and death ----

bool JQ_ResultCtrl::IsVotedOut()
{
    // Without a resource manager the player counts as not voted out, so the revival calls that
    // test this go on.
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR && vResMGR->a_bKickState();
}

// Sends the price that ActiveDeathUI stored when it built the death view, so the amount in the
// request is the amount the player saw. A voted-out player sends nothing.
void JQ_ResultCtrl::OnRevival()
{
    if (IsVotedOut()) {
        return;
    }
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        StartRoutine(vAccount->DoAPI_CHARACTER_REVIVAL(m_iRevivalCostZiro));
    }
}

void JQ_ResultCtrl::OnFreeRevival()
{
    // The free way skips the paid request and goes straight to the revival, marked as unpaid.
    OnResurrection(false);
}

void JQ_ResultCtrl::OnResurrection(bool isPay)
{
    // Both tests come before any change: a voted-out player, or a window without a play UI, leaves
    // the cutscene control untouched as well.
    auto vPlay = GetPlayUI();
    if (!vPlay || IsVotedOut()) {
        return;
    }
    vPlay->Revival(isPay);
    if (m_vCutsceneCtrl) {
        m_vCutsceneCtrl->Execute();
    }
}

// Giving up means two things. In the game room it just hides the object handed in, and the time
// left is not touched. Alone, it sets to zero the same countdown that ActiveDeathUI started from
// the stage's revival seconds, so there is nothing left to wait for.
void JQ_ResultCtrl::OnGiveUp(Ref<engine::Object> vObj)
{
    if (JQ_UIBase::a_bCanUseNET()) {
        ShowObject(vObj, false);
        return;
    }
    m_fRemain = 0.0f;
}

void JQ_ResultCtrl::MMORevival()
{
    ExecDelegates(m_vMMOModeDeathTrigger);
}

// Turns a death into a failure: the death view goes first, then the items gathered in the stage,
// then the fail view is built. ActiveDeathUI comes here directly when the stage allows no further
// revival.
void JQ_ResultCtrl::DeathToFail()
{
    TurnOffUIs(m_vDeathGroups);
    if (auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr) {
        // The lists are emptied but their keys stay in the map, so a later lookup by key finds an
        // empty list instead of a missing entry.
        for (auto& [btKey, vItems] : vCharDB->a_vStageITEMs()) {
            vItems.clear();
        }
    }
    ActiveFailUI();
}

// ---- Next and previous stage ----

void JQ_ResultCtrl::DoNext(Ref<JQ_SceneLoader> vSceneLoader)
{
    // Without a next stage there is nowhere to go: no report either.
    auto vNext = m_vStageData ? m_vStageData->a_vNext() : nullptr;
    if (!vNext) {
        return;
    }
    OnAPIStageResult(false, "OnFinishStageComplete", std::move(vSceneLoader));
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        // The current stage moves on after OnAPIStageResult has been called, so that call still
        // starts out with the finished stage as the current one. DoPrev keeps the same order.
        vResMGR->a_iCurrentStageID(vNext->a_iID());
    }
}

void JQ_ResultCtrl::DoPrev(Ref<JQ_SceneLoader> vSceneLoader)
{
    auto vPrev = m_vStageData ? m_vStageData->a_vPrev() : nullptr;
    if (!vPrev) {
        return;
    }
    OnAPIStageResult(false, "OnFinishStageComplete", std::move(vSceneLoader));
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_iCurrentStageID(vPrev->a_iID());
    }
}

// Aims the loader at the stage just played: scene, chart, start position and direction. It starts
// nothing, and with no loader or no stage data the loader keeps its old target.
void JQ_ResultCtrl::ResetSceneLoader(Ref<JQ_SceneLoader> vSceneLoader)
{
    if (!vSceneLoader || !m_vStageData) {
        return;
    }
    vSceneLoader->a_strTargetScene(m_vStageData->a_strScenePath());
    vSceneLoader->a_strChartData(m_vStageData->a_strChartPath());
    vSceneLoader->a_vStartPOS(m_vStageData->a_vStartPOS());
    vSceneLoader->a_vStartDIR(m_vStageData->a_vStartROT());
}

void JQ_ResultCtrl::RetryStage(Ref<JQ_SceneLoader> vSceneLoader)
{
    // The loader has to be filled before the report, because the next line moves the reference
    // away and leaves the parameter empty.
    ResetSceneLoader(vSceneLoader);
    OnAPIStageResult(false, "DoRetryStage", std::move(vSceneLoader));
}

// Second step of a retry. RetryStage names this method by its string, so a new name here needs a
// new string there. The order is report the old play, buy a new entry, then load through
// OnRetryStageStarted.
void JQ_ResultCtrl::DoRetryStage(Ref<JQ_SceneLoader> vSceneLoader)
{
    if (IsForcedUpdatePending()) {
        // The flag is static and would outlive this window, so a run of consecutive explores is
        // ended before the player is sent to the start scene.
        JQ_GameMGR::a_bConsecutivelyFlag(false);
        GotoStartUI();
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vStageData) {
        return;
    }
    // The entry is paid again and the drops drawn afresh; the boosts and tonics of the
    // first entry were spent on it. A refusal (too few adventure points) keeps the window.
    StartRoutine(
        vAccount->DoAPI_STAGE_START(m_vStageData->a_iID(), false, false, false, 0, 0, 0, 0, false,
                                    CreateEventDelegate(Self(), "OnRetryStageStarted", {vSceneLoader})));
}

void JQ_ResultCtrl::OnRetryStageStarted(Ref<JQ_SceneLoader> vSceneLoader)
{
    // This is the finish step that DoNext and DoPrev also name. What makes it a retry is the
    // loader, which ResetSceneLoader has already aimed at the same stage.
    OnFinishStageComplete(std::move(vSceneLoader));
}

// ---- Kaya and raid floors ----

void JQ_ResultCtrl::OnTryKayaNextFloor()
{
    // No scene loader is passed for floors: the floor is loaded by the stage control on the
    // button, found in TryFloor.
    OnAPIStageResult(false, "DoTryKayaNextFloor", nullptr);
}

void JQ_ResultCtrl::OnReTryKayaCurrentFloor()
{
    OnAPIStageResult(false, "DoTryKayaCurrentFloor", nullptr);
}

void JQ_ResultCtrl::OnReTryRaidCurrentFloor()
{
    OnAPIStageResult(false, "DoTryRaidCurrentFloor", nullptr);
}

void JQ_ResultCtrl::DoTryKayaNextFloor(Ref<JQ_SceneLoader> vLoader)
{
    TryFloor(false, true, eSuccessGroups::btt_next_stage);
}

void JQ_ResultCtrl::DoTryKayaCurrentFloor(Ref<JQ_SceneLoader> vLoader)
{
    TryFloor(false, false, eSuccessGroups::btt_retry_kaya);
}

void JQ_ResultCtrl::DoTryRaidCurrentFloor(Ref<JQ_SceneLoader> vLoader)
{
    TryFloor(true, false, eSuccessGroups::btt_retry_raid);
}

// Common path of the three floor buttons. Forced update, account, key, stage control and next
// floor are tested in that order, and the start request goes out when all of them pass. The scene
// loads later, in DoSelectFloor. Raid has a retry but no climb, so its call passes bNext as false.
void JQ_ResultCtrl::TryFloor(bool bRaid, bool bNext, eSuccessGroups eButton)
{
    if (IsForcedUpdatePending()) {
        GotoStartUI();
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vStageData) {
        return;
    }
    const auto eKey = bRaid ? JQ_ResourceType::raid_key : JQ_ResourceType::kaya_key;
    // The balance is tested here, not lowered. With 1 key the request can go out; with 0 the
    // player gets the box below, and both of its delegates lead to ReturnTown.
    if (vAccount->GetResources(eKey) <= 0) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->MessageBox(
                JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_need_kaya_key"),
                {"text_key_ui_ok"},
                {{CreateEventDelegate(Self(), "ReturnTown")}, {CreateEventDelegate(Self(), "ReturnTown")}},
                false);
        }
        return;
    }
    auto vButton = GetSuccessUI(eButton);
    // The stage control is a component of the button itself. It is looked up before the request
    // because without it a floor could be paid for and then not loaded.
    auto vStageCtrl = vButton ? vButton->GetComponent<JQ_StageCtrl>() : nullptr;
    if (!vStageCtrl) {
        return;
    }
    int iStageID = m_vStageData->a_iID();
    if (bNext) {
        auto vNext = m_vStageData->a_vNext();
        // On the top floor there is no next stage, so the method ends before a key is spent.
        if (!vNext) {
            return;
        }
        iStageID = vNext->a_iID();
    }
    // A kaya floor sends 1. A raid sends the gamble group of its configuration instead, or 0 when
    // there is no configuration.
    int iRate = 1;
    if (bRaid) {
        auto vAccountMGR = JQ_AccountMGR::a_inst();
        auto vRaidConfig = vAccountMGR ? vAccountMGR->a_vRaidConfig() : nullptr;
        iRate = vRaidConfig ? vRaidConfig->a_iGambleGroupID() : 0;
    }
    StartRoutine(
        vAccount->DoAPI_PVE_STAGE_START(iStageID, JQ_ShopGoodsType::item, iRate, false,
                                        CreateEventDelegate(Self(), "DoSelectFloor", {vStageCtrl, bNext})));
}

void JQ_ResultCtrl::DoSelectFloor(Ref<JQ_StageCtrl> vStageCtrl, bool bNext)
{
    if (!vStageCtrl || !m_vStageData) {
        return;
    }
    // The floor is worked out again from the same stage data and the same bNext that TryFloor used
    // for the request. The stage data must therefore not change in between, or another floor than
    // the paid one would load.
    auto vStage = bNext ? m_vStageData->a_vNext() : m_vStageData;
    if (!vStage) {
        return;
    }
    // The id must be set before LoadScene, since the control loads the stage it names at that
    // moment.
    vStageCtrl->a_iStageID(vStage->a_iID());
    vStageCtrl->LoadScene();
}

// ---- Arena ----

void JQ_ResultCtrl::RetryArena(Ref<JQ_StageCtrl> vStageCtrl, Ref<engine::TouchCollider> vCollider)
{
    auto vPlay = GetPlayUI();
    if (!vPlay) {
        return;
    }
    if (IsForcedUpdatePending()) {
        GotoStartUI();
        return;
    }
    if (!vStageCtrl) {
        return;
    }
    if (vCollider) {
        // Blocks a second tap while an opponent is being sought. OnMatchingCancel gives the touch
        // back when the search is called off.
        vCollider->SetEnabled(false);
    }
    // The next fight is on this arena's own stage: the control loads whatever stage it
    // names once the fee is paid.
    if (m_vStageData) {
        vStageCtrl->a_iStageID(m_vStageData->a_iID());
    }
    ShowWaiting();
    auto vResMGR = JQ_ResMGR::a_inst();
    // A premium start sends 0. Any other start sends 1, and so does a missing resource manager.
    const std::uint8_t btType = vResMGR && vResMGR->a_bArenaPremiumStart() ? 0 : 1;
    ExecDelegate(CreateEventDelegate(vPlay, "RetryArena", {vStageCtrl, btType}));
    // The flag keeps the points from being added twice when the player cancels a match and tries
    // again. With 1200 points and a reward of 15, the first retry gives 1215 and a second one
    // leaves 1215.
    if (!m_bSaveRewardPointCheck) {
        m_bSaveRewardPointCheck = true;
        if (auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr) {
            vCharDB->a_iArenaPoint(vCharDB->a_iArenaPoint() + m_iSaveRewardPoint);
        }
    }
}

void JQ_ResultCtrl::CancelArenaMatch(Ref<engine::Object> vArenaRetryButton)
{
    // The button travels with the request, so that the reply knows whose collider to enable again.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        StartRoutine(vAccount->DoAPI_1VS1ARENA_CANCEL(
            CreateEventDelegate(Self(), "OnMatchingCancel", {vArenaRetryButton})));
    }
}

void JQ_ResultCtrl::OnMatchingCancel(Ref<engine::Object> vArenaRetryButton)
{
    // The reply comes later, when the button may be gone or hidden. Then there is nothing to tap
    // and its collider stays as it is.
    if (!vArenaRetryButton || !vArenaRetryButton->IsActiveInHierarchy()) {
        return;
    }
    if (auto vCollider = vArenaRetryButton->GetComponent<engine::TouchCollider>()) {
        vCollider->SetEnabled(true);
    }
}

void JQ_ResultCtrl::ShowWaiting()
{
    ShowObject(m_vArenaMatchWait, true);
}

void JQ_ResultCtrl::DestroyWaitUI()
{
    // Hides the waiting object and keeps it, so ShowWaiting can bring it up again for the next
    // match.
    ShowObject(m_vArenaMatchWait, false);
}

// ---- Guild territory and plunder ----

void JQ_ResultCtrl::OnFinishGuildTerritory()
{
    // Reports the guild battle by the current war state; the guild territory opens from the reply,
    // in OnRetryGuildTerritory. In a state other than these two nothing is sent and the window
    // stays.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCharDB) {
        return;
    }
    switch (JQ_AccountCtrl::a_eWarState()) {
    case JQ_GuildWarState::Plunder:
        // Must stay ahead of the request, whose arguments read the character's points as they
        // stand after this call.
        AddPlunderPoints();
        StartRoutine(vAccount->DoAPI_GUILD_PLUNDER_RESULT(
            GetPlunderSuccess(), vCharDB->a_lTerritoryPoint(), 0, vCharDB->a_lBattlePoint(),
            CreateEventDelegate(Self(), "OnRetryGuildTerritory")));
        return;
    case JQ_GuildWarState::Territory:
        if (m_vStageData) {
            StartRoutine(
                vAccount->DoAPI_GUILD_TERRITORY_RESULT(m_vStageData->a_iID(), vCharDB->a_lTerritoryPoint(),
                                                       CreateEventDelegate(Self(), "OnRetryGuildTerritory")));
        }
        return;
    default:
        return;
    }
}

void JQ_ResultCtrl::OnRetryGuildTerritory()
{
    // Common end of both guild reports and of the exit below. The update test sits here because a
    // guild reply arrives without having passed one.
    auto vPlay = GetPlayUI();
    if (!vPlay) {
        return;
    }
    if (IsForcedUpdatePending()) {
        GotoStartUI();
        return;
    }
    vPlay->OpenGuildTerritory(GetStageType());
}

void JQ_ResultCtrl::OnTerritoryToScene(Ref<JQ_SceneLoader> vSceneLoader)
{
    if (vSceneLoader) {
        vSceneLoader->LoadScene();
    }
}

void JQ_ResultCtrl::TerritoryOrPlunderExit()
{
    OnAPIStageResult(true, "OnTerritoryOrPlunderExit", nullptr);
}

void JQ_ResultCtrl::OnTerritoryOrPlunderExit(Ref<JQ_SceneLoader> vSceneLoader)
{
    auto vPlay = GetPlayUI();
    if (!vPlay) {
        return;
    }
    // The play UI is told the result first, while the current stage id is still set; the id is
    // cleared to 0 just after.
    vPlay->OnFinishSTATE(m_eResult, m_bSuccess);
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_iCurrentStageID(0);
    }
    JQ_GameMGR::a_bConsecutivelyFlag(false);
    if (IsForcedUpdatePending()) {
        GotoStartUI();
        return;
    }
    OnRetryGuildTerritory();
}

// ---- Exits ----

void JQ_ResultCtrl::MissionStageExit()
{
    OnAPIStageResult(true, "OnMissionStageExitComplete", nullptr);
}

void JQ_ResultCtrl::NotMissionStageExit()
{
    OnAPIStageResult(true, "OnMissionStageExitComplete", nullptr);
}

void JQ_ResultCtrl::OnMissionStageExitComplete(Ref<JQ_SceneLoader> vSceneLoader)
{
    auto vPlay = GetPlayUI();
    // Without an exit loader or a play UI nobody leaves: the stage id and the explore flag stay as
    // they are.
    if (m_vExitSceneLoader && vPlay) {
        vPlay->OnFinishSTATE(m_eResult, m_bSuccess);
        auto vResMGR = JQ_ResMGR::a_inst();
        // A pause also carries the success flag: only a graded play counts as a clear.
        const bool bCleared = m_bSuccess && IsGrade(m_eResult);
        // Has to run before the id is cleared below. The marker makes it happen once: on stage
        // 30700 with marker 0, a successful Good sets it to 1 and saves it, while a pause with the
        // success flag leaves it at 0.
        if (vResMGR && vResMGR->a_iCurrentStageID() == kFeedbackStageID &&
            vResMGR->a_iFeedbackStageClear3_7() != 1 && bCleared) {
            vResMGR->a_iFeedbackStageClear3_7(1);
            vResMGR->SaveFeedbackRelation();
        }
        if (vResMGR) {
            vResMGR->a_iCurrentStageID(0);
        }
        JQ_GameMGR::a_bConsecutivelyFlag(false);
        // A forced update wins over both other ways out. Next comes a loader that was handed in;
        // the two exits above pass none, and without one the window's own exit loader goes back.
        if (IsForcedUpdatePending()) {
            GotoStartUI();
        } else if (vSceneLoader) {
            vSceneLoader->LoadScene();
        } else {
            m_vExitSceneLoader->GoBACK();
        }
    }
    // Stands outside the branch, so it is cleared even when no exit took place.
    m_bDoSaveRES = false;
}

void JQ_ResultCtrl::ReturnTown()
{
    // No result is sent from here. The box for a missing key offers this way out after
    // OnAPIStageResult has already been called for the play.
    if (IsForcedUpdatePending()) {
        GotoStartUI();
        return;
    }
    if (m_vExitSceneLoader) {
        m_vExitSceneLoader->GoBACK();
    }
}

// Sessions, chat log and community widget are shut down before the scene change is asked for, so
// the start scene does not inherit them. A missing manager skips its own step and the rest still
// runs.
void JQ_ResultCtrl::GotoStartUI()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        if (auto vNetworkCtrl = vResMGR->a_vNetworkCtrl()) {
            vNetworkCtrl->CloseAllSession();
        }
    }
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->a_vChatLog().clear();
    }
    engine::CommunitySite::Instance().StopWidget();
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(JQ_Constant::m_strSceneStart, JQ_Constant::m_strSceneLoad, {}, glm::vec3(0.0f),
                           glm::vec3(0.0f));
    }
}

void JQ_ResultCtrl::CloseReslutWindow()
{
    if (auto vPlay = GetPlayUI()) {
        vPlay->RemoveResultWindow();
    }
}

// ---- Pause view ----

void JQ_ResultCtrl::Resume()
{
    if (auto vPlay = GetPlayUI()) {
        vPlay->UnlockMainCharCutscene();
    }
    // Runs even when there is no play UI to unlock, just as after a revival.
    if (m_vCutsceneCtrl) {
        m_vCutsceneCtrl->Execute();
    }
}

void JQ_ResultCtrl::ClosePopupMSG()
{
    // Drops the reference that AskCancelConsecutivelyExplore kept. The box itself is not closed
    // here.
    m_vPopupMSG = nullptr;
}

void JQ_ResultCtrl::PopupDeviceSetup()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OptionSettingOpen(JQ_UseOption::GameSetting,
                               {JQ_UseOption::GeneralSettinge, JQ_UseOption::LanguageSetting});
    }
}

void JQ_ResultCtrl::UnconnectState()
{
    // Takes away what a cut-off play can no longer offer or claim: the retry, the three grades,
    // the reward rate and the free revival.
    ShowObject(GetSuccessUI(eSuccessGroups::btt_retry_stage), false);
    ShowObject(GetSuccessUI(eSuccessGroups::perfect), false);
    ShowObject(GetSuccessUI(eSuccessGroups::good), false);
    ShowObject(GetSuccessUI(eSuccessGroups::notbad), false);
    ShowObject(GetSuccessUI(eSuccessGroups::magnification), false);
    ShowObject(GetDeathUI(eDeathGroups::btt_free_rivival), false);
    // The grade's box, emptied above, says why the field ended for this player.
    if (IsVotedOut() && !m_vSuccessFailTitle.empty()) {
        // The list is known to hold an entry here, but that entry may be null, hence the second
        // test at the lookup.
        auto vTitle = m_vSuccessFailTitle.front();
        ShowObject(vTitle, true);
        if (auto vLocalize = vTitle ? vTitle->GetComponent<engine::Localize>() : nullptr) {
            vLocalize->SetKey("text_key_ui_voted_out");
        }
    }
    // The view takes the colour and movement of Pause, so it reads as neither a grade nor a
    // failure.
    ResetResultLineColor(GetResultColor(JQ_StageResult::Pause));
    PlayTween(JQ_StageResult::Pause);
}

// ---- Consecutive explore ----

void JQ_ResultCtrl::AskCancelConsecutivelyExplore()
{
    // Kept, so that the countdown waits for the answer.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // The first answer is tied to CancelConsecutivelyExplore; the second has an empty delegate
        // list, so it changes nothing in the run.
        m_vPopupMSG = vUI->MessageBox(
            JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ask_cancel_consecutively"),
            {"text_key_ui_ok", "text_key_ui_cancel"},
            {{CreateEventDelegate(Self(), "CancelConsecutivelyExplore")}, {}}, true);
    }
}

void JQ_ResultCtrl::CancelConsecutivelyExplore()
{
    // The countdown returns to its full length together with the flag, so a later run does not
    // start with the remainder of this one.
    m_fConsecutivelyTime = JQ_FormulaData::GetConsecutivelyExplorationWaittingTime();
    JQ_GameMGR::a_bConsecutivelyFlag(false);
}
