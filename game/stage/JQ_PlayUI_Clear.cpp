/*
 * Decides what a cleared story stage does to its tutorial, and reports the end of a run to the
 * missions and the local config. The void CheckTutorialConfig looks the stage up in kClearStages,
 * asks the two-argument overload whether the tutorial is still open, and writes the opposite
 * answer into the stage's history flag on JQ_TutorialMGR. CheckClearHistory reads that history
 * back by slot, so the table and the switch in SetClearHistory must agree on slot numbers.
 * ProgressMission adds its values to JQ_MissionMGR first and asks it to progress last.
 */
#include "game/stage/JQ_PlayUI.h"

#include <array>

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/stage/JQ_TutorialData.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

using T = JQ_TutorialTYPE;

// The story stages that carry a first-clear tutorial: their clear-history slot and the
// tutorial tested when they are cleared. The names of some slots do not match their
// stages; the slots are what the hub and the result window read.
struct ClearStage {
    int iStageID;
    int iSlot;
    JQ_TutorialTYPE eType;
};

constexpr std::array<ClearStage, 10> kClearStages{{
    {10500, 0, T::StageClear1_5},
    {10700, 1, T::StageClear1_7},
    {11200, 2, T::StageClear1_12},
    {20300, 3, T::StageClear2_3},
    {41200, 4, T::StageClear5_12},
    {31200, 5, T::StageClear3_12},
    {30500, 6, T::StageClear3_5},
    {10200, 7, T::StageBasic1_2},
    {21200, 8, T::StageClear2_12},
    {10100, 9, T::Game_Intro},
}};

// Returns a pointer into the constant table, so it stays valid for the whole program; null means
// the stage carries no first-clear tutorial. For example 20300 yields slot 3 with StageClear2_3.
const ClearStage* FindClearStage(int iStageID)
{
    for (const auto& vStage : kClearStages) {
        if (vStage.iStageID == iStageID) {
            return &vStage;
        }
    }
    return nullptr;
}

// A tutorial type maps to a list of rows, and its front row stands for the whole tutorial. A type
// that is absent or has an empty list gives null, which callers must test.
Shared<JQ_TutorialData> FirstRow(JQ_TutorialTYPE eType)
{
    const auto& dicTutorial = JQ_TutorialData::a_dicTutorial();
    const auto vFound = dicTutorial.find(eType);
    return vFound == dicTutorial.end() || vFound->second.empty() ? nullptr : vFound->second.front();
}

// The slot number picks the setter, and the setter names are no guide: slot 5, used by stage
// 31200, goes to a_vFirstClear3_3. A new table row needs its own case here, since an unknown slot
// is silently ignored.
void SetClearHistory(JQ_TutorialMGR& vMGR, int iSlot, bool bValue)
{
    switch (iSlot) {
    case 0:
        vMGR.a_vFirstClear1_5(bValue);
        break;
    case 1:
        vMGR.a_vFirstClear1_7(bValue);
        break;
    case 2:
        vMGR.a_vFirstClear1_12(bValue);
        break;
    case 3:
        vMGR.a_vFirstClear2_3(bValue);
        break;
    case 4:
        vMGR.a_vFirstClear5_12(bValue);
        break;
    case 5:
        vMGR.a_vFirstClear3_3(bValue);
        break;
    case 6:
        vMGR.a_vFirstClear3_5(bValue);
        break;
    case 7:
        vMGR.a_vFirstClear1_2(bValue);
        break;
    case 8:
        vMGR.a_vFirstClear2_12(bValue);
        break;
    case 9:
        vMGR.a_vIntroClear(bValue);
        break;
    default:
        break;
    }
}

} // namespace

bool JQ_PlayUI::CheckClearHistory(int iSTATEID)
{
    auto vMGR = JQ_TutorialMGR::a_inst();
    if (!vMGR) {
        return false;
    }
    // A stage outside the table reads slot 0, the one it shares with stage 10500.
    const auto* vStage = FindClearStage(iSTATEID);
    return vMGR->a_vClearHistorys()[vStage ? vStage->iSlot : 0];
}

// True means the tutorial stays open, false that it is settled. Both false paths save through
// JQ_ResMGR if it exists, so this is more than a query; a missing manager skips the save but
// leaves the answer unchanged.
bool JQ_PlayUI::CheckTutorialConfig(JQ_TutorialTYPE eTYPE, int iStageID)
{
    auto vRow = FirstRow(eTYPE);
    if (!vRow) {
        return true;
    }
    const auto eRequired = vRow->a_eRequiredT();
    // GotoLobby and None stand for no prerequisite. With another type, a prerequisite whose row is
    // missing or not in use ends the check with true before anything is saved.
    if (eRequired != T::GotoLobby && eRequired != T::None) {
        auto vRequired = FirstRow(eRequired);
        if (!vRequired || !vRequired->a_USE()) {
            return true;
        }
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    // The history is tested before the row's own a_USE, so a stage already marked as cleared saves
    // the whole tutorial group, not just the single tutorial.
    if (CheckClearHistory(iStageID)) {
        if (vResMGR) {
            vResMGR->SaveTutorialGroup(eTYPE);
        }
        return false;
    }
    if (!vRow->a_USE()) {
        if (vResMGR) {
            vResMGR->SaveTutorial(eTYPE);
        }
        return false;
    }
    return true;
}

void JQ_PlayUI::CheckTutorialConfig(int iStageID)
{
    auto vMGR = JQ_TutorialMGR::a_inst();
    const auto* vStage = FindClearStage(iStageID);
    if (!vMGR || !vStage) {
        return;
    }
    if (vStage->eType == T::Game_Intro) {
        // The intro counts as cleared whatever the check says. Its flag is set first and the
        // returned bool is dropped; the call is made for the saves it can trigger.
        vMGR->a_vIntroClear(true);
        CheckTutorialConfig(T::Game_Intro, iStageID);
        return;
    }
    // The check runs while the argument is evaluated, so it still reads the flag as it was before
    // this write.
    SetClearHistory(*vMGR.TryLock(), vStage->iSlot, !CheckTutorialConfig(vStage->eType, iStageID));
}

void JQ_PlayUI::ProgressMission(bool bSuccess)
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    auto vRow = StageRow();
    if (!vMissionMGR || !vRow) {
        return;
    }
    if (bSuccess) {
        // Class 0 is what the missions receive when the account, its character or the class row is
        // missing.
        int iClassID = 0;
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
        auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
        if (vCharDB && vCharDB->a_vClassData()) {
            iClassID = vCharDB->a_vClassData()->a_iID();
        }
        auto vNext = vRow->a_vNext();
        // A chapter is complete when the next stage belongs to another one: a chapter 1 stage
        // followed by a chapter 2 stage reports chapter 1. A stage without a next one reports no
        // chapter. The chapter set goes out apart from the stage set, so it carries no stage
        // condition.
        if (vNext && vNext->a_iChapter() != vRow->a_iChapter()) {
            JQ_MissionMGR::ValueSet vChapter;
            vChapter[JQ_MissionConditionType::chapter_complete] = 1;
            vChapter[JQ_MissionConditionType::condition_chapter] = vRow->a_iChapter();
            vChapter[JQ_MissionConditionType::condition_class] = iClassID;
            vMissionMGR->AddMissionValue(vChapter);
        }
        JQ_MissionMGR::ValueSet vStage;
        vStage[JQ_MissionConditionType::adv_complete] = 1;
        vStage[JQ_MissionConditionType::condition_chapter] = vRow->a_iChapter();
        vStage[JQ_MissionConditionType::condition_stage] = vRow->a_iMission();
        vStage[JQ_MissionConditionType::condition_class] = iClassID;
        vMissionMGR->AddMissionValue(vStage);
    }
    // A run is one try, however many result windows it shows (a death, then the end).
    if (!m_bMissionTryCounted) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::adv_try, 1);
    }
    vMissionMGR->ProgressMission();
}

void JQ_PlayUI::OnFinishSTATE(JQ_StageResult eResult, bool bSuccess)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    // Both arguments are ignored: success and failure save alike, provided the main character's
    // data and the stage data are still there.
    if (vResMGR && MainCharDB() && m_vStageDB) {
        vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    }
}
