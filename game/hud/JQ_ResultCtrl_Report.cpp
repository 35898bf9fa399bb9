// The stage-result report: which server call a stage type makes on leaving, the save
// check of the fields that keep their gains on the server, and the plain finish.
#include "game/hud/JQ_ResultCtrl.h"

#include <cstdint>
#include <string>

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/hub/JQ_ChannelWaitingCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultGuideCtrl.h"
#include "game/hud/JQ_ResultMenuCtrl.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TutorialData.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// Sends the outcome of a stage to the server and then continues with the step that the pressed
// button asked for. OnAPIStageResult picks the request by stage type and passes the next method
// along as a name, together with the scene loader. For PvE and mission stages the reply goes
// through OnStageReported, which sets m_bStageReported so that a second way out skips the request.
// SaveCheckResource serves the fields that save unsaved gains, partly through a waiting popup. The
// names given to CreateEventDelegate must match real methods of the class.
constexpr const char* kWaitingPopup = "Prefabs/UI/Common/popup_channel_waiting";
constexpr int kTutorialStageID = 10500;

// A missing key counts as 0, and a fraction is cut: 12.7 becomes 12. The cutline in
// AddPlunderPoints is compared as a float and for that reason does not use this.
std::int64_t GetTerritoryBasic(JQ_GuildTerritoryBasicType eType)
{
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto it = dicBasic.find(eType);
    return it != dicBasic.end() ? static_cast<std::int64_t>(it->second) : 0;
}

// The play timer plus one, truncated: what the server counts as the stage's seconds.
int GetPlaySeconds(const Ref<JQ_GamePanelCtrl>& vPanel)
{
    // A timer of 41.2 is reported as 42, and a run of under a second as 1. The panel must not be
    // null; the callers check it beforehand.
    return engine::TruncToInt(vPanel->a_fTimer() + 1.0f);
}

// Without a loader no scene is targeted, so a caller that treats a missing loader differently has
// to test for it itself.
bool TargetsScene(const Ref<JQ_SceneLoader>& vLoader, const char* strScene)
{
    return vLoader && vLoader->a_strTargetScene() == strScene;
}

// Relies on the order of the enum: each value placed before Count is reported as a success, so a
// new result has to go on the right side of it.
bool IsCleared(JQ_StageResult eResult)
{
    return static_cast<int>(eResult) < static_cast<int>(JQ_StageResult::Count);
}

} // namespace

// Chooses the server call for the current stage type. strFunc names the method of this window to
// run afterwards, and the territory, plunder and realtimeraid branches replace it with their own.
// If the panel, the character or the stage data is missing, it returns without a request and
// without running strFunc.
void JQ_ResultCtrl::OnAPIStageResult(bool bExit, std::string strFunc, Ref<JQ_SceneLoader> vSceneLoader)
{
    auto vPlay = GetPlayUI();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vPanel || !vCharDB || !m_vStageData) {
        return;
    }
    // Leaving early counts as a failure, even if m_eResult already holds a good grade.
    const bool bSuccess = !bExit && IsCleared(m_eResult);
    const int iStageID = m_vStageData->a_iID();
    const auto eType = m_vStageData->a_eType();
    switch (eType) {
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield: {
        // These fields send the gains the panel gives as not yet saved, not the totals of the
        // stage, and use the current stage ID instead of the one in the chart data. The follow-up
        // is bound directly, so m_bStageReported plays no part here.
        const int iCurrentID = CurrentStageID();
        StartRoutine(vAccount->DoAPI_STAGE_RESULT_MISSION(
            iCurrentID, GetPlaySeconds(vPanel), vPanel->GetNotSavedExp(), vPanel->GetNotSavedGold(),
            CreateEventDelegate(Self(), strFunc, {vSceneLoader})));
        return;
    }
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
    case JQ_StageType::raid:
        // These results lead to the town rather than back to the stage list.
        if (TargetsScene(vSceneLoader, JQ_Constant::m_strSceneStage)) {
            vSceneLoader->a_strTargetScene(JQ_Constant::m_strSceneTown);
        }
        // One run pays once, whichever buttons follow its report.
        if (m_bStageReported) {
            // The follow-up still runs with the loader of this press, so the button works without
            // a second request.
            ExecDelegate(CreateEventDelegate(Self(), strFunc, {vSceneLoader}));
            return;
        }
        // The real follow-up travels as an argument of OnStageReported. The flag is set there and
        // not here, so it stays false until the callback runs.
        StartRoutine(vAccount->DoAPI_PVE_STAGE_RESULT(
            iStageID, bSuccess, CreateEventDelegate(Self(), "OnStageReported", {strFunc, vSceneLoader})));
        return;
    case JQ_StageType::arena:
    case JQ_StageType::duel:
    case JQ_StageType::realtimeduel:
    case JQ_StageType::melee:
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            // Nothing is reported from here for these types; the window goes to the town and uses
            // neither strFunc nor the loader.
            vResMGR->LoadScene(JQ_Constant::m_strSceneTown, {}, {}, glm::vec3(0.0f), glm::vec3(0.0f));
        }
        return;
    case JQ_StageType::territory: {
        // The shop is the one target that leaves the territory from here; all others, and a
        // missing loader, go on to the retry.
        auto vOnFinish = TargetsScene(vSceneLoader, JQ_Constant::m_strSceneShop)
                             ? CreateEventDelegate(Self(), "OnTerritoryToScene", {vSceneLoader})
                             : CreateEventDelegate(Self(), "OnRetryGuildTerritory");
        StartRoutine(
            vAccount->DoAPI_GUILD_TERRITORY_RESULT(iStageID, vCharDB->a_lTerritoryPoint(), vOnFinish));
        return;
    }
    case JQ_StageType::plunder: {
        // The points have to be added before the request further down is built, because it reads
        // the totals from the character.
        AddPlunderPoints();
        if (!vSceneLoader || TargetsScene(vSceneLoader, JQ_Constant::m_strSceneTown)) {
            ResetPlunderEnd();
        }
        // Going to the town both marks the plunder as ended and leaves, while going to the shop
        // leaves without the mark.
        const bool bLeaving = TargetsScene(vSceneLoader, JQ_Constant::m_strSceneShop) ||
                              TargetsScene(vSceneLoader, JQ_Constant::m_strSceneTown);
        auto vOnFinish = bLeaving ? CreateEventDelegate(Self(), "OnTerritoryToScene", {vSceneLoader})
                                  : CreateEventDelegate(Self(), "OnRetryGuildTerritory");
        StartRoutine(vAccount->DoAPI_GUILD_PLUNDER_RESULT(GetPlunderSuccess(), vCharDB->a_lTerritoryPoint(),
                                                          0, vCharDB->a_lBattlePoint(), vOnFinish));
        return;
    }
    case JQ_StageType::realtimeraid:
        StartRoutine(vAccount->DoAPI_STAGE_RESULT_MISSION(
            iStageID, GetPlaySeconds(vPanel), vPanel->GetNotSavedExp(), vPanel->GetNotSavedGold(),
            CreateEventDelegate(Self(), "OnMissionStageExitComplete")));
        m_fGotoSquareRemainTime = 0.0f;
        return;
    default: {
        // Mission stages, and any type the table does not know, report their totals,
        // once: a retry refused for its price leaves the window to another way out.
        if (m_bStageReported) {
            ExecDelegate(CreateEventDelegate(Self(), strFunc, {vSceneLoader}));
            return;
        }
        bool bTutorial = false;
        if (iStageID == kTutorialStageID) {
            const auto& dicTutorial = JQ_TutorialData::a_dicTutorial();
            auto vTutorialMGR = JQ_TutorialMGR::a_inst();
            if (vTutorialMGR && dicTutorial.find(JQ_TutorialTYPE::StageClear1_5) != dicTutorial.end()) {
                // The flag is raised for this one stage, and then only if the tutorial chart has
                // the entry and the manager still holds its first-clear mark.
                bTutorial = vTutorialMGR->a_vFirstClear1_5();
            }
        }
        // Gold and experience are each the sum of four parts: stage, reward, boost and event. 100,
        // 50, 30 and 20 gold are reported as 200.
        const std::int64_t lGold = vCharDB->a_lStageGold() + vCharDB->a_lRewardGold() +
                                   vCharDB->a_lBoostGold() + vCharDB->a_lEventGold();
        const std::int64_t lEXP = vCharDB->a_lStageEXP() + vCharDB->a_lRewardEXP() + vCharDB->a_lBoostEXP() +
                                  vCharDB->a_lEventEXP();
        StartRoutine(vAccount->DoAPI_STAGE_RESULT(
            eType == JQ_StageType::subjugate, bSuccess, iStageID, 1, GetPlaySeconds(vPanel), lGold, lEXP,
            bTutorial, CreateEventDelegate(Self(), "OnStageReported", {strFunc, vSceneLoader})));
        return;
    }
    }
}

// Team 0 never reports a success, whatever the grade, and neither does a window without a main
// character. A unit of another team succeeds with a cleared result.
bool JQ_ResultCtrl::GetPlunderSuccess() const
{
    return m_vMainChar && m_vMainChar->a_vTeam() != 0 && IsCleared(m_eResult);
}

void JQ_ResultCtrl::AddPlunderPoints()
{
    // A second press, or a press after a refused report, must not send the points again.
    if (m_bPlunderPointAdded) {
        return;
    }
    auto vPlay = GetPlayUI();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    const auto& vUnit = vPlay ? vPlay->a_vMainChar() : nullptr;
    if (!vCharDB || !vUnit) {
        return;
    }
    // Set after the checks, so a call that found no unit or character can be repeated, and before
    // the switch, so teams that earn nothing are settled as well.
    m_bPlunderPointAdded = true;
    switch (vUnit->a_vTeam()) {
    case 1:
        if (vUnit->a_isHITOBJ()) {
            vCharDB->AddPlunderPoint(GetTerritoryBasic(JQ_GuildTerritoryBasicType::DailyPlunderAttackPoint));
        }
        if (vUnit->a_isCrystalHit()) {
            vCharDB->AddBattlePoint(GetTerritoryBasic(JQ_GuildTerritoryBasicType::DefenderHitBattlePoint));
            const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
            const auto it = dicBasic.find(JQ_GuildTerritoryBasicType::ContributionCutline);
            // Kept as a float so that a fraction in the cutline counts. At 2.5 a contribution of
            // 2.5 qualifies and 2.4 does not, whereas a cut to 2 would let both in. Without a
            // chart entry the cutline is 0.
            const float fCutline = it != dicBasic.end() ? it->second : 0.0f;
            if (vUnit->a_fPlunderContribution() >= fCutline) {
                // These points come on top of those for the first hit, so one unit can collect
                // both.
                vCharDB->AddPlunderPoint(
                    GetTerritoryBasic(JQ_GuildTerritoryBasicType::DailyPlunderObjectAttackPoint));
            }
        }
        return;
    case 0:
        vCharDB->AddBattlePoint(vPlay->GetBattlePoint(true));
        return;
    default:
        return;
    }
}

// Reached by name from OnAPIStageResult, with the arguments in this order. The flag is set before
// the follow-up runs, so a follow-up that reports again finds the stage settled and sends nothing.
void JQ_ResultCtrl::OnStageReported(std::string strFunc, Ref<JQ_SceneLoader> vSceneLoader)
{
    m_bStageReported = true;
    ExecDelegate(CreateEventDelegate(Self(), strFunc, {vSceneLoader}));
}

// The plain finish: it closes the stage in the play UI and then loads the next scene. Without a
// loader the play UI is told of the result and no scene is loaded.
void JQ_ResultCtrl::OnFinishStageComplete(Ref<JQ_SceneLoader> vSceneLoader)
{
    auto vPlay = GetPlayUI();
    if (!vPlay) {
        return;
    }
    vPlay->OnFinishSTATE(m_eResult, m_bSuccess);
    // A pending update takes precedence over the requested scene. The consecutive-explore flag is
    // cleared first so that the run does not carry on after the start UI.
    if (IsForcedUpdatePending()) {
        JQ_GameMGR::a_bConsecutivelyFlag(false);
        GotoStartUI();
        return;
    }
    if (vSceneLoader) {
        vSceneLoader->LoadScene();
    }
}

// Saves the gains of a field in one of two ways. A subjugate stage sends them at once, while
// plunder and battlefield open a waiting popup and leave the work to its events. Other stage types
// do nothing here.
void JQ_ResultCtrl::SaveCheckResource(Ref<JQ_SceneLoader> vSceneLoader)
{
    const auto eType = GetStageType();
    if (eType == JQ_StageType::subjugate) {
        DoAPI_SaveCheck_Result(vSceneLoader);
        m_bDoSaveRES = true;
        return;
    }
    if (eType != JQ_StageType::plunder && eType != JQ_StageType::battlefield) {
        return;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    auto vPopup = vUI->AddDynamicUI(kWaitingPopup, vUI->a_vPopupUIs());
    if (!vPopup) {
        return;
    }
    auto vWaiting = vPopup->GetComponent<JQ_ChannelWaitingCtrl>();
    if (!vWaiting) {
        engine::Object::Destroy(vPopup);
        return;
    }
    vUI->a_vChannelWaitingCTRL(vWaiting);
    std::vector<Shared<Callback>> vEvents;
    if (eType == JQ_StageType::plunder) {
        // A plunder takes the exit path and neither sends a save check nor sets m_bDoSaveRES from
        // this list.
        vEvents.push_back(CreateEventDelegate(Self(), "TerritoryOrPlunderExit"));
    } else {
        // These two events do for a battlefield what the subjugate branch does directly: send the
        // save check, then set m_bDoSaveRES.
        vEvents.push_back(CreateEventDelegate(Self(), "DoAPI_SaveCheck_Result", {vSceneLoader}));
        vEvents.push_back(CreateEventDelegate(Self(), "ResetSaveState", {true}));
    }
    vWaiting->ResetData("text_key_ui_format_end_waitting", std::move(vEvents));
}

// Sends the unsaved experience and gold and continues in OnMissionStageExitComplete with the
// loader. Without a panel, an account or stage data nothing is sent and that follow-up does not
// run.
void JQ_ResultCtrl::DoAPI_SaveCheck_Result(Ref<JQ_SceneLoader> vSceneLoader)
{
    auto vPlay = GetPlayUI();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vPanel || !vAccount || !m_vStageData) {
        return;
    }
    StartRoutine(vAccount->DoAPI_STAGE_RESULT_MISSION(
        m_vStageData->a_iID(), GetPlaySeconds(vPanel), vPanel->GetNotSavedExp(), vPanel->GetNotSavedGold(),
        CreateEventDelegate(Self(), "OnMissionStageExitComplete", {vSceneLoader})));
}

// Exists as a method so that the waiting popup can set the flag through a delegate bound by name.
void JQ_ResultCtrl::ResetSaveState(bool bEnable)
{
    m_bDoSaveRES = bEnable;
}

// Maps certain stage IDs to a slot of the clear history and reads it: stage 21200 reads slot 8. No
// stage leads to slot 7. The slots are fixed positions, so a new case must agree with the way the
// tutorial manager fills the list.
bool JQ_ResultCtrl::CheckStageClearHistory()
{
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    if (!vTutorialMGR || !m_vStageData) {
        return false;
    }
    std::size_t iIndex = 0;
    switch (m_vStageData->a_iID()) {
    case 10700:
        iIndex = 1;
        break;
    case 11200:
        iIndex = 2;
        break;
    case 20300:
        iIndex = 3;
        break;
    case 41200:
        iIndex = 4;
        break;
    case 31200:
        iIndex = 5;
        break;
    case 30500:
        iIndex = 6;
        break;
    case 21200:
        iIndex = 8;
        break;
    case 10100:
        iIndex = 9;
        break;
    default:
        // Stages without a slot of their own share slot 0, so the answer for them is whatever that
        // entry holds and not simply false.
        iIndex = 0;
        break;
    }
    const auto& vHistory = vTutorialMGR->a_vClearHistorys();
    // A history shorter than the slot counts as not cleared.
    return iIndex < vHistory.size() && vHistory[iIndex];
}

void JQ_ResultCtrl::ResetEvent(JQ_StageType eType)
{
    if (m_vHottimeCtrl) {
        m_vHottimeCtrl->ResetEvent(eType, false);
    }
}

// The mark is kept with the account manager and not in this window. The territory config is
// created on first use, so an existing one keeps its other values.
void JQ_ResultCtrl::ResetPlunderEnd()
{
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    if (!vAccountMGR) {
        return;
    }
    if (!vAccountMGR->a_vTerritoryConfig()) {
        vAccountMGR->a_vTerritoryConfig(Shared<JQ_TerritoryConfig>::Make());
    }
    vAccountMGR->a_vTerritoryConfig()->a_bPlunderEndCheck(true);
}

void JQ_ResultCtrl::ShowGuideCtrl(bool bPause)
{
    if (!m_vResultGuideCtrl || !m_vStageData) {
        return;
    }
    m_vResultGuideCtrl->GetObject()->SetActive(true);
    m_vResultGuideCtrl->ResetITEM(SelfAs<JQ_ResultCtrl>(), m_vStageData, bPause);
}

// Hides the menu for the listed stage types and for a pause. Otherwise, as for mission, arena or
// territory, it is filled for the stage type, and this method does not switch the object on
// itself.
void JQ_ResultCtrl::ShowResultMenuCtrl(bool bPause)
{
    if (!m_vResultMenuCtrl || !m_vStageData) {
        return;
    }
    switch (m_vStageData->a_eType()) {
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield:
    case JQ_StageType::plunder:
    case JQ_StageType::duel:
    case JQ_StageType::realtimeduel:
    case JQ_StageType::melee:
    case JQ_StageType::realtimeraid:
        m_vResultMenuCtrl->GetObject()->SetActive(false);
        return;
    default:
        break;
    }
    if (bPause) {
        m_vResultMenuCtrl->GetObject()->SetActive(false);
        return;
    }
    m_vResultMenuCtrl->ResetITEM(m_vStageData->a_eType());
}

// Two of the update states count as forced. Without a current UI the answer is false, and the
// finish goes on to the requested scene.
bool JQ_ResultCtrl::IsForcedUpdatePending()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return false;
    }
    const auto eUpdate = vUI->a_eAutoUpdate();
    return eUpdate == JQ_AutoUpdateMsgType::After_Completion_Progress ||
           eUpdate == JQ_AutoUpdateMsgType::After_5Sec_ForcedProgress;
}
