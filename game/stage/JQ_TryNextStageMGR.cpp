/*
 * Offers the character its next uncleared story stage when its stats are good enough. CheckStage
 * finds the stage, compares AP, DP and HP with the bounds of the stage's core level and has
 * MakeMsg word the question. PushMsg shows it as a two-button box, but only while the hub is the
 * current UI and has a goal unit. OK runs the hub's MoveMAIN and DoApply, which takes the stage id
 * from m_iTryStageID, so CheckStage must have set that field before the box opens.
 */
#include "game/stage/JQ_TryNextStageMGR.h"

#include <bit>

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_AnimatableUnit.h"

// DoApply is registered because PushMsg binds it by its name as a string; a rename has to change
// both places.
ENGINE_DESCRIBE(JQ_TryNextStageMGR, METHOD(DoApply))

namespace {

// The hub's scene unit that the character walks to.
constexpr std::size_t kGoalUnitIndex = 1;

// The first story stage the character has not cleared; none when every one is cleared.
Shared<JQ_StageDB> FirstUnclearedStage(const Shared<JQ_CharacterDB>& vCharDB, JQ_GlobalChartMGR& vChartMGR)
{
    const auto& dicSTAGEs = vCharDB->a_dicSTAGEs();
    for (int iID = JQ_TryNextStageMGR::kFirstStageID; iID <= JQ_TryNextStageMGR::kLastStageID;
         iID += JQ_TryNextStageMGR::kStageIDInterval) {
        auto at = dicSTAGEs.find(iID);
        if (at == dicSTAGEs.end()) {
            // Story ids leave gaps between chapters; an id without a row is passed over.
            auto vRow = vChartMGR.GetData<JQ_StageData>(JQ_ChartType::Stage, iID);
            if (!vRow) {
                continue;
            }
            // A stage without a record counts as uncleared. The record made here from the row is
            // returned but not added to the character's table.
            return JQ_StageDB::CreateStageDB(vRow);
        }
        const auto& vStageDB = at->second;
        if (!vStageDB) {
            continue;
        }
        // MinValue is read as never cleared; a stage with any other time is passed over.
        if (vStageDB->a_timeLastClear() != engine::DateTime::MinValue()) {
            continue;
        }
        return vStageDB;
    }
    return nullptr;
}

} // namespace

void JQ_TryNextStageMGR::CheckStage()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst().TryLock();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCharDB) {
        return;
    }
    auto vStageDB = FirstUnclearedStage(vCharDB, *vChartMGR);
    auto vRow = vStageDB ? vStageDB->a_vStageData() : nullptr;
    auto vCoreLevel = vRow ? JQ_CoreLevelData::GetCoreLevelData(vRow->a_iCoreLevel()) : nullptr;
    if (!vCoreLevel) {
        return;
    }
    // Stored before the stats are compared, so it can change even when no question follows.
    m_iTryStageID = vRow->a_iID();
    int eFlag = none;
    if (static_cast<std::int64_t>(vCharDB->GetSTAT(JQ_StatType::AP)) >= vCoreLevel->a_lSearchAP()) {
        eFlag |= ap;
    }
    if (static_cast<std::int64_t>(vCharDB->GetSTAT(JQ_StatType::DP)) >= vCoreLevel->a_lSearchDP()) {
        eFlag |= dp;
    }
    if (static_cast<std::int64_t>(vCharDB->GetSTAT(JQ_StatType::HP)) >= vCoreLevel->a_lSearchHP()) {
        eFlag |= hp;
    }
    // One stat at or above its bound is enough to ask; with none the player sees nothing.
    if (eFlag == none) {
        return;
    }
    PushMsg(MakeMsg(eFlag, engine::Localization::Get(vRow->a_strNameKey())));
}

std::string JQ_TryNextStageMGR::MakeMsg(int eFlag, const std::string& strStageNameKey)
{
    // Zero, or a value above all three flags together, gives an empty text, which PushMsg ignores.
    if (eFlag <= none || eFlag > (ap | dp | hp)) {
        return {};
    }
    const char* strFormatKEY = nullptr;
    // Only the number of flags matters: ap with hp gives 2 and picks message 002, just as dp with
    // hp does, while a single flag lands in the default case and picks 003.
    switch (std::popcount(static_cast<unsigned>(eFlag))) {
    case 3:
        strFormatKEY = "text_key_ui_try_ask_next_stage_msg_001";
        break;
    case 2:
        strFormatKEY = "text_key_ui_try_ask_next_stage_msg_002";
        break;
    default:
        strFormatKEY = "text_key_ui_try_ask_next_stage_msg_003";
        break;
    }
    // CheckStage passes the name already localized, so only the format text is looked up here.
    return engine::Format(engine::Localization::Get(strFormatKEY), strStageNameKey);
}

void JQ_TryNextStageMGR::PushMsg(std::string strMSG)
{
    if (strMSG.empty()) {
        return;
    }
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    const auto& vUnits = vHub->a_vSceneUNITs();
    // The goal has index 1, so the hub needs at least two scene units; with fewer, no box appears.
    if (vUnits.size() <= kGoalUnitIndex) {
        return;
    }
    auto vGoal = vUnits[kGoalUnitIndex].As<JQ_AnimatableUnit>();
    if (!vGoal) {
        return;
    }
    // Both callbacks belong to OK, with the goal unit bound as the argument of MoveMAIN; cancel
    // gets the empty list below.
    CallbackList vOnOK = {CreateEventDelegate(Self(), "DoApply"),
                          CreateEventDelegate(Ref<engine::Component>(vHub), "MoveMAIN",
                                              {Value(Ref<engine::Component>(vGoal))})};
    vHub->MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"}, {vOnOK, {}},
                     true);
}

void JQ_TryNextStageMGR::DoApply()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_iCurrentStageID(m_iTryStageID);
    }
}
