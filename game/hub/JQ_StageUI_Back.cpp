/*
 * Runs the countdown between consecutive explorations, hides and restores the menus around a
 * popup, and answers the back key for the stage screen. ResetConsecutivelyExplore starts the
 * countdown and raises a flag in JQ_GameMGR; ConsecutivelyExploreTime then lowers the time by one
 * frame per call and sets off the exploration once it drops below zero. A back press goes to the
 * first open thing in a fixed order and stops there; with nothing open it reaches the prepare
 * window or, without that, the scene loader.
 */
#include "engine/device/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_ContinuityExploreResultCtrl.h"
#include "game/hub/JQ_ExploreButtonCtrl.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_StageUI.h"
#include "game/hub/JQ_SuppressResultCtrl.h"
#include "game/inventory/JQ_AutoSellPopupCtrl.h"
#include "game/inventory/JQ_ShiftItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_ArchivePopupCtrl.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_TutorialMGR.h"

// Consecutive exploring.

void JQ_StageUI::ResetConsecutivelyExplore()
{
    if (auto vPanel = m_vConsecutively.TryLock()) {
        vPanel->SetActive(true);
    }
    if (auto vLabel = m_vConsecutivelyTimeLabel.TryLock()) {
        vLabel->GetObject()->SetActive(true);
    }
    JQ_GameMGR::a_bConsecutivelyFlag(true);
    m_fConsecutivelyTime = JQ_FormulaData::GetConsecutivelyExplorationWaittingTime();
}

void JQ_StageUI::CancelConsecutivelyExplore()
{
    if (auto vPanel = m_vConsecutively.TryLock()) {
        vPanel->SetActive(false);
    }
    JQ_GameMGR::a_bConsecutivelyFlag(false);
}

void JQ_StageUI::ConsecutivelyExploreTime()
{
    m_fConsecutivelyTime -= engine::Time::Delta();
    // The cast drops the fraction: 2.9 seconds left shows 2, and the last second shows 0.
    ResetFormatKEY(m_vConsecutivelyTimeLabel, "text_key_seconds", {static_cast<int>(m_fConsecutivelyTime)});
    if (auto vPanel = m_vConsecutively.TryLock()) {
        vPanel->SetActive(true);
    }
    if (m_fConsecutivelyTime >= 0.0f) {
        return;
    }
    // Hiding the label stops the countdown until the stage comes back.
    if (auto vLabel = m_vConsecutivelyTimeLabel.TryLock()) {
        vLabel->GetObject()->SetActive(false);
    }
    if (auto vButton = m_vExploreButtonCtrl.TryLock()) {
        vButton->StarExplore();
    }
    // The grade range is noted only for mission stages; other types leave the account's reward
    // record as it was.
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    if (!vRow || !vAccountMGR || vRow->a_eType() != JQ_StageType::mission) {
        return;
    }
    // The record is made once and then reused, so later rounds change only its two grades here and
    // keep whatever else it holds.
    if (!vAccountMGR->a_vContinuityReward()) {
        vAccountMGR->a_vContinuityReward(Shared<JQ_ContinuityReward>::Make());
    }
    auto vReward = vAccountMGR->a_vContinuityReward();
    vReward->m_iMinGrade = vRow->a_iDropGradeMIN();
    vReward->m_iMaxGrade = vRow->a_iDropGradeMAX();
}

// Hiding the menus around a full-screen popup.

void JQ_StageUI::HideMenu(bool bActive)
{
    // Hiding notes which menus were active, so that showing brings back only those and not ones
    // already closed. Hide and show have to alternate: a second hide would note the hidden menus
    // as inactive, and the next show would leave them hidden.
    if (bActive) {
        m_vHideList.clear();
        for (const auto& vMenu : m_vHideMenu) {
            auto vLive = vMenu.TryLock();
            m_vHideList.push_back(vLive && vLive->IsActiveSelf());
        }
    }
    for (std::size_t i = 0; i < m_vHideMenu.size() && i < m_vHideList.size(); ++i) {
        auto vLive = m_vHideMenu[i].TryLock();
        if (vLive && m_vHideList[i]) {
            vLive->SetActive(!bActive);
        }
    }
    // These objects have no noted state: a show switches on each one that still exists, even if it
    // was off before the hide.
    std::vector<Ref<engine::Object>> vOthers(m_vStageObjTween);
    if (auto vMission = m_vMissionCTRL.TryLock()) {
        vOthers.push_back(vMission->GetObject());
    }
    if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        vOthers.push_back(vLetterBox->GetObject());
    }
    vOthers.push_back(m_vSTAGEs);
    for (const auto& vOBJ : vOthers) {
        if (auto vLive = vOBJ.TryLock()) {
            vLive->SetActive(!bActive);
        }
    }
}

// The back key.

void JQ_StageUI::OnTouchBackButton()
{
    // BackOnPrepareWindow uses m_vBackLoader without a test of its own and relies on this one.
    if (!engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    // A tutorial takes the press before anything else, so no popup closes underneath it.
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    if (vTutorialMGR && vTutorialMGR->a_vTutorialCTRL()) {
        vTutorialMGR->DenyBackButton(nullptr);
        return;
    }
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    if (auto vShift = vShiftMGR ? vShiftMGR->a_vCtrl().TryLock() : nullptr) {
        vShift->DoNextStep(false);
        return;
    }
    if (auto vShopResult = m_vShopResultCtrl.TryLock()) {
        vShopResult->CheckShowPopup();
        return;
    }
    if (auto vTally = m_vContinuityExploreResultCTRL.TryLock()) {
        vTally->ResetResultData();
        DestroyUI(vTally->GetObject());
        return;
    }
    if (CloseTopPopupOnBack()) {
        return;
    }
    if (auto vPanel = m_vConsecutively.TryLock(); vPanel && vPanel->IsActiveSelf()) {
        CancelConsecutivelyExplore();
        CheckContinuityExploreRsult();
        vPanel->SetActive(false);
        return;
    }
    BackOnPrepareWindow();
}

bool JQ_StageUI::BackOnPrepareWindow()
{
    auto vWindow = m_vPrepareWindow.TryLock();
    if (!vWindow || !vWindow->GetObject()->IsActiveSelf()) {
        m_vBackLoader->LoadScene();
        return true;
    }
    if (auto vAutoSell = m_vSuppressionAutoSellSetCTRL.TryLock();
        vAutoSell && vAutoSell->GetObject()->IsActiveSelf()) {
        CloseSuppressionAutoSellSetPopupUI();
        return true;
    }
    if (auto vResult = vWindow->a_vSuppressResult().TryLock();
        vResult && vResult->GetObject()->IsActiveSelf()) {
        // While a sweep is worked out and reported, its items are not yet collected.
        if (!vResult->a_bLocked()) {
            vResult->ResetResultLabel();
            vResult->GetObject()->SetActive(false);
        }
        // The press is used up even while the result is locked, so the window behind it stays
        // open.
        return true;
    }
    if (!vWindow->SetLinkPopupActiveState()) {
        ClosePrepare();
    }
    return true;
}
