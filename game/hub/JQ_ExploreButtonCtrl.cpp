/*
 * Drives the explore buttons: binds one to the preparation window and the current stage, checks
 * that the stage may be played, and starts it. ResetExploreButton has to run first, since the
 * later steps work on the character and stage record it stores. A single start goes through
 * StarExplore to the server and loads the scene from OnAPIComplete, while consecutive exploring
 * checks the points and leaves the rest to the stage-select screen. Both ways pass CheckNextStage
 * first.
 */
#include "game/hub/JQ_ExploreButtonCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_BoostCtrl.h"
#include "game/hub/JQ_ConsumItemCtrl.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_StageUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ExploreButtonCtrl, FIELD(m_eButtonType), FIELD(m_vSprite), FIELD(m_vCollider),
                FIELD(m_vTEXT), FIELD(m_vPoint), FIELD(m_vSceneLoader), METHOD(StarExplore),
                METHOD(ConsecutivelyExplore), METHOD(OnAPIComplete))

namespace {

// A best result below this counts as cleared.
constexpr int kClearedBelow = 3;

// Lower results are better, so 0, 1 and 2 count as cleared and 3 does not. The record must not be
// null.
int Best(const Shared<JQ_StageDB>& vStageDB)
{
    return static_cast<int>(vStageDB->GetBestRank());
}

} // namespace

Ref<JQ_AccountCtrl> JQ_ExploreButtonCtrl::a_vAccountCtrl()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

void JQ_ExploreButtonCtrl::ResetExploreButton(Ref<JQ_StagePrepareCtrl> vParent)
{
    m_vParent = std::move(vParent);
    auto vAccount = a_vAccountCtrl();
    m_vCHAR = vAccount ? vAccount->GetCharacterDB() : nullptr;
    m_vStageDB = m_vCHAR ? m_vCHAR->GetStageDB(CurrentStageID()) : nullptr;
    // The consecutive button needs its caption alone, so it returns before the point cost is
    // written.
    if (m_eButtonType == E_ExploreButtonType::Explore_Continuing) {
        ResetFormatKEY(m_vTEXT, "text_key_ui_continue_stage", {});
        return;
    }
    if (auto vText = m_vTEXT.TryLock()) {
        vText->SetText(engine::Localization::Get("text_key_ui_start_stage"));
    }
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (vRow) {
        ResetFormatKEY(m_vPoint, "text_key_ui_format_magnification_val", {vRow->a_lUseAdventurePoint()});
    }
}

// False both when there is no previous stage and when it is uncleared, so a caller that must tell
// the two apart has to look at a_vPrev itself, as CheckNextStage does.
bool JQ_ExploreButtonCtrl::CheckPrevStage()
{
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    auto vPrev = vRow ? vRow->a_vPrev() : nullptr;
    auto vPrevDB = vPrev && m_vCHAR ? m_vCHAR->GetStageDB(vPrev->a_iID()) : nullptr;
    return vPrevDB && Best(vPrevDB) < kClearedBelow;
}

bool JQ_ExploreButtonCtrl::CheckNextStage()
{
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (!vRow) {
        return false;
    }
    // One of three grounds is enough: this stage is already cleared, it has no predecessor, or the
    // predecessor is cleared. With a best of 4 here, a previous best of 2 lets the player in,
    // while a previous best of 3 leads to the message below.
    if (Best(m_vStageDB) < kClearedBelow || !vRow->a_vPrev() || CheckPrevStage()) {
        return true;
    }
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->MessageBox(JQ_MBType::OneButton,
                            engine::Localization::Get("text_key_previous_stage_noclear"), {"text_key_ui_ok"},
                            {}, true);
    }
    return false;
}

void JQ_ExploreButtonCtrl::StarExplore()
{
    if (!CheckNextStage()) {
        return;
    }
    auto vAccount = a_vAccountCtrl();
    if (!vAccount) {
        return;
    }
    using Boost = JQ_StagePrepareCtrl::E_BoostItem;
    using Consum = JQ_StagePrepareCtrl::E_ConsumItems;
    auto vParent = m_vParent.TryLock();
    // A boost counts as reserved just while its slot exists and is switched on; a window that is
    // gone yields false.
    auto bReserved = [&](Boost eSlot) {
        auto vSlot = vParent ? vParent->GetBoostItem(eSlot).TryLock() : nullptr;
        return vSlot && vSlot->a_isUse();
    };
    // Yields what the slot charges when it is in use, otherwise 0, so an unused item adds no cost
    // to the request.
    auto iCost = [&](Consum eSlot) {
        auto vSlot = vParent ? vParent->GetConsumItem(eSlot).TryLock() : nullptr;
        return vSlot && vSlot->isUse() ? vSlot->Pay() : 0;
    };
    // The call runs as a routine, and the scene is loaded from the callback rather than here.
    StartRoutine(vAccount->DoAPI_STAGE_START(
        CurrentStageID(), bReserved(Boost::Gold), bReserved(Boost::Exp), bReserved(Boost::Item), 0,
        iCost(Consum::HP), iCost(Consum::AP), iCost(Consum::DP), false,
        ENGINE_CALLBACK(SelfAs<JQ_ExploreButtonCtrl>(), JQ_ExploreButtonCtrl, OnAPIComplete)));
}

void JQ_ExploreButtonCtrl::OnAPIComplete()
{
    // Saved ahead of the checks below, so the settings are written even when no scene can be
    // loaded.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    }
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    auto vLoader = m_vSceneLoader.TryLock();
    if (!vRow || !vLoader) {
        return;
    }
    // The target, chart and start placement are handed over before LoadScene, which takes no
    // arguments of its own.
    vLoader->a_strTargetScene(vRow->a_strScenePath());
    vLoader->a_strChartData(vRow->a_strChartPath());
    vLoader->a_vStartPOS(vRow->a_vStartPOS());
    vLoader->a_vStartDIR(vRow->a_vStartROT());
    vLoader->LoadScene();
}

void JQ_ExploreButtonCtrl::ConsecutivelyExplore(Ref<JQ_StageUI> vUI)
{
    if (!CheckNextStage()) {
        return;
    }
    auto vAccount = a_vAccountCtrl();
    // Needs no null check on m_vStageDB: CheckNextStage returns true only when the record and its
    // row exist.
    auto vRow = m_vStageDB->a_vStageData();
    if (!vAccount) {
        return;
    }
    // Owning exactly the cost is enough: at a cost of 5, 5 points pass and 4 are refused. The
    // points are compared here, not spent.
    if (vAccount->GetResources(JQ_ResourceType::adv_point) < vRow->a_lUseAdventurePoint()) {
        if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
            vScreen->MessageBox(JQ_MBType::OneButton,
                                engine::Localization::Get("text_key_error_advpoint_shortage"),
                                {"text_key_ui_ok"}, {CallbackList{nullptr}}, false);
        }
        return;
    }
    if (auto vScreen = vUI.TryLock()) {
        vScreen->ResetConsecutivelyExplore();
    }
}
