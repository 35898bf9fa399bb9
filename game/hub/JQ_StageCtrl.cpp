/*
 * Runs the stage buttons of the stage-select screen and the small components that place objects
 * there and in the stage scenes. ResetStageBtnSet passes one template tween to each button of a
 * chapter; every button with a record refreshes its marks, dot and lock, and the one for the
 * target stage also plays the tween. The current stage id in JQ_ResMGR links the parts: the
 * buttons write it, and JQ_StageObjCtrl reads it to find the chart row of the stage.
 */
#include "game/hub/JQ_StageCtrl.h"

#include "engine/widgets/InputCamera.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/hub/JQ_StageUI.h"

// RestoreParent and DoDisableStageBtnSet are bound by name as strings in InitScaleTweenCtrl, so a
// rename has to be made here and there alike.
ENGINE_DESCRIBE(JQ_StageCtrl, FIELD(m_vScaleTween), FIELD(m_vLoader), FIELD(m_iStageID),
                FIELD(m_vClearRankingMarkSet), FIELD(m_vClearDot), FIELD(m_vWorldmapCtrl), FIELD(m_vAniCtrl),
                FIELD(m_vLock), FIELD(m_vButtonCollider), FIELD(m_vTimerCtrl), METHOD(LoadScene),
                METHOD(SaveAccountAndLoadScene), METHOD(DoSTAGE), METHOD(DoDisableStageBtnSet),
                METHOD(DoTweenWorldmapCtrl), METHOD(RestoreParent))
ENGINE_DESCRIBE(JQ_StageBtnSetCtrl, FIELD(m_vCurrentStageRoot), FIELD(m_vBtnSet))
ENGINE_DESCRIBE(JQ_StageObjCtrl, FIELD(m_vObjects), FIELD(m_bSubjugate), FIELD(m_bBattle))
ENGINE_DESCRIBE(JQ_StageResetTargetCtrl, FIELD(m_eTargetType))
ENGINE_DESCRIBE(JQ_StageSetParentCtrl, FIELD(m_eParentType), FIELD(m_bWorldPositionStays))

namespace {

// A record's best result below NotBad's successor counts as cleared.
constexpr int kClearedBelow = 3;
// The clear dot shows for any result below this.
constexpr int kDotBelow = 4;

// Results are compared as plain numbers, and a lower number is a better result.
int BestResult(const Shared<JQ_StageDB>& vStageDB)
{
    return static_cast<int>(vStageDB->GetBestRank());
}

// The part of the stage-select screen that a placement component names; none when the
// screen lacks it.
Ref<engine::Object> ScreenPart(const Ref<JQ_StageUI>& vScreen, int iType)
{
    // Two different enums are cast to int for this switch, the target type and the parent type, so
    // the numbers 1 to 4 must mean the same part in both. Any other value gives null. The screen
    // must be live, as it is used without a check.
    switch (iType) {
    case 1:
        return vScreen->a_vRootUI();
    case 2: {
        auto vCamera = vScreen->a_vUICamera().TryLock();
        return vCamera ? vCamera->GetObject() : nullptr;
    }
    case 3:
        return vScreen->a_vPopupUIs();
    case 4:
        return vScreen->a_vSTAGERoot();
    default:
        return nullptr;
    }
}

} // namespace

// Entering the stage.

bool JQ_StageCtrl::ResetLoader()
{
    // Loader and row are both checked before anything is written, so on false the loader and the
    // current stage id are as they were, and the callers start no load.
    auto vLoader = m_vLoader.TryLock();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vRow = vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, m_iStageID) : nullptr;
    if (!vLoader || !vRow) {
        return false;
    }
    vLoader->a_strTargetScene(vRow->a_strScenePath());
    vLoader->a_strChartData(vRow->a_strChartPath());
    vLoader->a_vStartPOS(vRow->a_vStartPOS());
    vLoader->a_vStartDIR(vRow->a_vStartROT());
    // Stored before the scene is loaded, because JQ_StageObjCtrl looks up the stage by this id
    // when it is created.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_iCurrentStageID(m_iStageID);
    }
    return true;
}

void JQ_StageCtrl::LoadScene()
{
    if (ResetLoader()) {
        // No further check is needed, as ResetLoader returns true only with a live loader.
        m_vLoader->LoadScene();
    }
}

void JQ_StageCtrl::SaveAccountAndLoadScene()
{
    if (ResetLoader()) {
        m_vLoader->SaveAccountAndLoadScene();
    }
}

// The button on the stage-select screen.

void JQ_StageCtrl::DoDisableStageBtnSet()
{
    // Also runs as a finish handler of the scale tween, by which time the screen may be gone; then
    // nothing is done. The buttons are switched off only if the current screen is a JQ_StageUI,
    // while the camera call works on any screen.
    auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vScreen) {
        return;
    }
    vScreen->OnDisableUICamera();
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_iCurrentStageID(m_iStageID);
    }
    if (auto vStageUI = JQ_UIBase::a_vCurrentUI().As<JQ_StageUI>().TryLock()) {
        vStageUI->OnDisableStageBtnSet(false);
    }
    if (auto vTimer = m_vTimerCtrl.TryLock()) {
        vTimer->ResetTimer();
    }
}

void JQ_StageCtrl::DoSTAGE()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vScreen) {
        return;
    }
    vScreen->OnEnableUICamera();
    vScreen->OnSTAGE(m_iStageID, false);
}

// The animation is disabled on the way forward only; playing backward leaves it as it is and does
// not enable it again.
void JQ_StageCtrl::DoTweenWorldmapCtrl(bool bForward)
{
    if (auto vTween = m_vWorldmapCtrl.TryLock()) {
        vTween->Play(bForward);
    }
    if (auto vAni = m_vAniCtrl.TryLock(); vAni && bForward) {
        vAni->Disable();
    }
}

// Gives 0 when there is no tween, which a caller cannot tell from a real group 0.
int JQ_StageCtrl::GetTweenGroupID()
{
    auto vTween = m_vWorldmapCtrl.TryLock();
    return vTween ? vTween->Group() : 0;
}

Ref<engine::Object> JQ_StageCtrl::GetRankingMark(JQ_Rank_Level eLevel)
{
    // A negative level becomes a huge index in this cast, so the one comparison covers both ends
    // of the range.
    const auto iIndex = static_cast<std::size_t>(eLevel);
    return iIndex < m_vClearRankingMarkSet.size() ? m_vClearRankingMarkSet[iIndex] : nullptr;
}

void JQ_StageCtrl::SetButtonLock(bool bLock)
{
    auto vLock = m_vLock.TryLock();
    if (!vLock) {
        return;
    }
    if (bLock) {
        vLock->Enable();
    } else {
        vLock->Disable();
    }
}

void JQ_StageCtrl::ResetStarSet(int iTargetStageID, Ref<engine::TweenScale> vTweener,
                                Ref<engine::Object> vTweenParent)
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    auto vStageDB = vCharDB ? vCharDB->GetStageDB(m_iStageID) : nullptr;
    // A stage without a record leaves the button untouched, and the tween does not start even if
    // it is the target.
    if (!vStageDB) {
        return;
    }
    if (iTargetStageID == m_iStageID) {
        InitScaleTweenCtrl(vTweener, vTweenParent);
    }
    const int iBest = BestResult(vStageDB);
    // Marks from the best result upward are on: with a best result of 1, mark 0 is off and marks 1
    // and higher are on. A result past the last level turns them all off.
    for (int i = 0; i < static_cast<int>(JQ_Rank_Level::count); ++i) {
        if (auto vMark = GetRankingMark(static_cast<JQ_Rank_Level>(i)).TryLock()) {
            vMark->SetActive(i >= iBest);
        }
    }
    if (auto vDot = m_vClearDot.TryLock()) {
        vDot->SetActive(iBest < kDotBelow);
    }
    auto vRow = vStageDB->a_vStageData();
    auto vRequired = vRow ? vRow->a_vRequired() : nullptr;
    auto vRequiredDB = vRequired ? vCharDB->GetStageDB(vRequired->a_iID()) : nullptr;
    // The button is locked while the required stage's best result is 3 or higher; a 2 opens it.
    // Since the dot shows below 4, a result of 3 gives a stage its dot but keeps the stage that
    // requires it locked. With no required record to look at, the button is unlocked.
    SetButtonLock(vRequiredDB && BestResult(vRequiredDB) >= kClearedBelow);
}

// Copies the template's settings to a tween on this button, so that the template itself is not
// played. Without a template it returns before the camera is switched off, because no handler
// would then switch it on again.
void JQ_StageCtrl::InitScaleTweenCtrl(Ref<engine::TweenScale> vTweener, Ref<engine::Object> vTweenParent)
{
    auto vTemplate = vTweener.TryLock();
    if (!vTemplate) {
        return;
    }
    auto vTween = InitCtrl<engine::TweenScale>().Lock();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (auto vScreenLive = vScreen.TryLock()) {
        vScreenLive->OnDisableUICamera();
    }
    vTween->SetFrom(vTemplate->From());
    vTween->SetTo(vTemplate->To());
    vTween->SetStyle(vTemplate->Style());
    vTween->SetMethod(vTemplate->Method());
    vTween->SetCurve(vTemplate->Curve());
    vTween->SetDuration(vTemplate->Duration());
    vTween->SetDelay(vTemplate->Delay());
    vTween->SetGroup(vTemplate->Group());
    vTween->SetIgnoreTimeScale(vTemplate->IgnoreTimeScale());
    vTween->SetUseFixedUpdate(vTemplate->UseFixedUpdate());
    // The button may have played this tween before; handlers left from that time would otherwise
    // run again beside the new ones.
    vTween->ClearOnFinished();
    auto vButton = GetObject();
    if (vTweenParent) {
        // The present parent is put into the delegate before SetParent replaces it; read
        // afterwards, it would be the temporary parent and the button would never return.
        vTween->AddOnFinished(CreateEventDelegate(Self(), "RestoreParent", {Value(vButton->Parent())}));
        vButton->SetParent(vTweenParent);
    }
    vTween->AddOnFinished(CreateEventDelegate(Self(), "DoDisableStageBtnSet"));
    // Added after DoDisableStageBtnSet, which switches the UI camera off, so that switching it on
    // again comes last in the list.
    if (vScreen) {
        vTween->AddOnFinished(CreateEventDelegate(vScreen, "OnEnableUICamera"));
    }
    // Rewinds first, so that a tween that has already run starts from its beginning again.
    vTween->ResetToBeginning();
    vTween->PlayForward();
}

void JQ_StageCtrl::RestoreParent(Ref<engine::Object> vParent)
{
    GetObject()->SetParent(vParent);
}

// The chapter's set.

void JQ_StageBtnSetCtrl::ResetStageBtnSet(int iTargetStageID, Ref<engine::TweenScale> vTweener)
{
    // Buttons that are gone or carry no JQ_StageCtrl are skipped. The set's root becomes the
    // temporary parent of the target button while its tween plays.
    for (const auto& vBtn : m_vBtnSet) {
        auto vBtnLive = vBtn.TryLock();
        auto vStageCtrl = vBtnLive ? vBtnLive->GetComponent<JQ_StageCtrl>().TryLock() : nullptr;
        if (vStageCtrl) {
            vStageCtrl->ResetStarSet(iTargetStageID, vTweener, m_vCurrentStageRoot);
        }
    }
    // Counted after the loop, when the buttons have been refreshed.
    if (auto vStageUI = JQ_UIBase::a_vCurrentUI().As<JQ_StageUI>().TryLock()) {
        vStageUI->CalcStarCount();
    }
}

Ref<engine::Object> JQ_StageBtnSetCtrl::GetStageBtn(int iIndex)
{
    // The negative test has to come before the cast to an unsigned type. Any index outside the set
    // gives null.
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_vBtnSet.size()) {
        return nullptr;
    }
    return m_vBtnSet[static_cast<std::size_t>(iIndex)];
}

// Placement helpers of the stage scenes and the stage-select screen.

void JQ_StageObjCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vRow = vResMGR && vChartMGR
                    ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, vResMGR->a_iCurrentStageID())
                    : nullptr;
    if (!vRow || m_vObjects.empty()) {
        return;
    }
    const auto eType = vRow->a_eType();
    // Objects are hidden only when the stage type and its own flag agree: in a battlefield stage
    // m_bBattle counts and m_bSubjugate has no effect. In other cases their active state is not
    // touched.
    if ((eType == JQ_StageType::battlefield && m_bBattle) ||
        (eType == JQ_StageType::subjugate && m_bSubjugate)) {
        for (const auto& vOBJ : m_vObjects) {
            if (auto vOBJLive = vOBJ.TryLock()) {
                vOBJLive->SetActive(false);
            }
        }
    }
}

void JQ_StageResetTargetCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_StageUI>();
    if (!vScreen) {
        return;
    }
    Ref<engine::Object> vTarget = ScreenPart(vScreen, static_cast<int>(m_eTargetType));
    // If the screen lacks the named part, the tween is aimed at the component's own object.
    if (!vTarget) {
        vTarget = GetObject();
    }
    if (auto vPlayTween = GetObject()->GetComponent<engine::PlayTween>().TryLock()) {
        vPlayTween->SetTarget(vTarget);
    }
}

void JQ_StageSetParentCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_StageUI>();
    if (!vScreen) {
        return;
    }
    auto vParent = ScreenPart(vScreen, static_cast<int>(m_eParentType));
    auto vOBJ = GetObject();
    // Without a part the object stays where it is.
    if (vParent) {
        vOBJ->SetParent(vParent, m_bWorldPositionStays);
    }
    // The object is switched off whether or not it was moved, but only on the stage-select screen;
    // elsewhere the method has already returned.
    vOBJ->SetActive(false);
}
