// The stage calls: admission to a stage and its costs, and the reports of its end
// with the items it gave.

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/data/charts/JQ_BoostData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_StageUI.h"
#include "game/hub/JQ_SuppressResultCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using ValueSet = engine::OrderedMap<JQ_MissionConditionType, int>;

// Runs the requests around a stage: admission with its costs, the report of the end, and the
// upload and commit of the items won. A DoAPI routine prepares the character's record, waits for
// APIUpdate, and judges the outcome by m_bDBSync and m_bAPIResultFail, which the reply handlers
// influence. The handlers apply the tables and choose the next step; a stage report leads on to
// the item upload and its commit before the road ends. Between start and end the record carries
// the run's items, rates and EXP offset, so the start clears what an earlier run left.
constexpr const char* kConnectErrorKEY = "text_key_error_connect";
constexpr const char* kResultKEY = "Result";

// Reads that cannot throw: a damaged value (not Base64) gives the default, and the
// whole reply is checked before anything is applied.
int SafeINT(const engine::Json& vRow, std::string_view strKey, int iDefault)
{
    try {
        // The default must be chosen with damage in mind: a result read with -1 falls to the
        // default case of the switches below, where no refusal is announced.
        return JQ_JSONCtrl::GetINT(vRow, strKey, iDefault);
    } catch (const std::exception&) {
        return iDefault;
    }
}

std::int64_t SafeLONG(const engine::Json& vRow, std::string_view strKey, std::int64_t lDefault)
{
    try {
        return JQ_JSONCtrl::GetLONG(vRow, strKey, lDefault);
    } catch (const std::exception&) {
        return lDefault;
    }
}

// Keeps how far the record's EXP runs ahead of the server's, as the stage start row
// names it; the stage end adds it to the EXP it reports. It wraps at 32 bits.
void KeepRevEXP(JQ_CharacterDB& vCHAR, const engine::Json& vRow)
{
    // A missing or damaged EXP falls back to the record's own value and so gives an offset of 0.
    // With 1500 in the record and 1200 in the row the offset is 300; with 1700 in the row it is
    // -200. The subtraction is unsigned because signed overflow would be undefined.
    const std::int64_t lServerEXP = SafeLONG(vRow, JQ_AccountCtrl::m_strExpKEY, vCHAR.a_lEXP());
    vCHAR.a_iRevEXP(static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(vCHAR.a_lEXP()) -
                                                                static_cast<std::uint64_t>(lServerEXP))));
}

// The list under key 0, or none: gaps in the keys are allowed.
const JQ_CharacterDB::ItemList* FirstStageItems(const JQ_CharacterDB& vCHAR)
{
    // The pointer leads into the character's own map, so it holds only until that map is cleared
    // or its entry removed.
    const auto vFound = vCHAR.a_vStageITEMs().find(0);
    return vFound == vCHAR.a_vStageITEMs().end() ? nullptr : &vFound->second;
}

// Gives an item built from its chart row only, or null when there is no such item; callers test
// for null and then fill in the rest with FromJSON.
Shared<JQ_ItemBase> MakeItem(int iItemID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vRow = vChartMGR ? vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID) : nullptr;
    return JQ_ItemBase::CreateItem<JQ_ItemBase>(vRow);
}

// The day dungeon's and the tower's drops are the run's own, kept on the client as a
// story stage keeps them: their report hands them on through the same item upload.
bool KeepsStageItems(int iStageID)
{
    // A stage without a chart row counts as one that keeps nothing. The answer decides both
    // whether a lost run's drops are dropped and whether the result goes on to the item upload, so
    // the two uses must keep the same rule.
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vRow = vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iStageID) : nullptr;
    return vRow && (vRow->a_eType() == JQ_StageType::daily || vRow->a_eType() == JQ_StageType::kaya);
}

// Gives 0 for a character without class data, so the missions still get a class condition.
int ClassID(const JQ_CharacterDB& vCHAR)
{
    return vCHAR.a_vClassData() ? vCHAR.a_vClassData()->a_iID() : 0;
}

// Level and class go in one set, so that a mission bound to a class can be matched against both at
// once. The values are only added; the callers run ProgressMission afterwards.
void ReportLevel(JQ_MissionMGR& vMissionMGR, const JQ_CharacterDB& vCHAR)
{
    ValueSet vSet;
    vSet.insert_or_assign(JQ_MissionConditionType::char_levelup, vCHAR.a_iLevel());
    vSet.insert_or_assign(JQ_MissionConditionType::condition_class, ClassID(vCHAR));
    vMissionMGR.AddMissionValue(vSet);
}

// The tries of a PVE run the missions count, by stage kind.
JQ_MissionConditionType TryCondition(JQ_StageType eType)
{
    switch (eType) {
    case JQ_StageType::raid:
        return JQ_MissionConditionType::raid_try;
    case JQ_StageType::kaya:
        return JQ_MissionConditionType::kaya_try;
    case JQ_StageType::daily:
        return JQ_MissionConditionType::daydungeon_try;
    default:
        // Here count is the mark for a kind whose tries are not counted, and the caller must test
        // for it before adding a value.
        return JQ_MissionConditionType::count;
    }
}

// Whether the stage screen shows its preparation window with the sweep results.
bool IsSweepResultShown()
{
    // Each link may be absent: another screen, no preparation window, or no sweep results in it.
    // Both windows must also be active in the hierarchy, so a window that exists but is hidden
    // gives false.
    auto vStageUI = JQ_UIBase::a_vCurrentUI().As<JQ_StageUI>();
    auto vPrepare = vStageUI ? vStageUI->a_vPrepareWindow() : nullptr;
    if (!vPrepare || !vPrepare->GetObject() || !vPrepare->GetObject()->IsActiveInHierarchy()) {
        return false;
    }
    auto vSweep = vPrepare->a_vSuppressResult();
    return vSweep && vSweep->GetObject() && vSweep->GetObject()->IsActiveInHierarchy();
}

} // namespace

// Registers the reply handlers under their names. The item upload and commit need entries of their
// own, as they are later steps of the same road.
void JQ_AccountCtrl::DescribeStage(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_STAGE_START);
    METHOD(OnAPI_PVE_STAGE_START);
    METHOD(OnAPI_STAGE_RESULT);
    METHOD(OnAPI_STAGE_RESULT_ITEM);
    METHOD(OnAPI_STAGE_RESULT_ITEM_COMMIT);
    METHOD(OnAPI_SAVE_STAGERESOURCE_RESULT);
    METHOD(OnAPI_PVE_STAGE_RESULT);
}

// Stops the road for a refusal the player has to read. The failure flag keeps the waiting start
// routine from calling onFinish, and the Wait step holds the road until the box's only button
// calls RoadSkip.
void JQ_AccountCtrl::HoldRefusal(const char* strKEY, bool bTimer)
{
    m_bAPIResultFail = true;
    m_eSTEP = STEP::Wait;
    EnableScreenInput();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vBox = vScreen ? vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY),
                                              {"text_key_ui_ok"}, {{RoadSkip()}}, bTimer)
                        : nullptr;
    if (!vBox) {
        // Nothing could release the road: it ends as failed.
        m_eSTEP = STEP::Completed;
        return;
    }
    // The box is remembered together with the open flag only when it really exists, so the flag
    // never stands for a missing box.
    m_vRoadBox = vBox;
    m_bRoadBoxOpen = true;
}

engine::Routine JQ_AccountCtrl::DoAPI_STAGE_START(int iStageID, bool bGoldBoost, bool bEXPBoost,
                                                  bool bItemBoost, int iSuppBoost, int iHPCost, int iAPCost,
                                                  int iDPCost, bool bTutorial,
                                                  engine::Shared<engine::Callback> onFinish)
{
    auto vCHAR = GetCharacterDB();
    // Rates, gold and EXP of an earlier run go before the request, because the reply appends to
    // the rate lists and would otherwise mix two runs.
    if (vCHAR) {
        vCHAR->a_vStageItemRates().clear();
        vCHAR->a_vStageGOLDs().clear();
        vCHAR->a_vStageEXPs().clear();
    }
    m_iUsedBoostGold = 0;
    m_iUsedBoostEXP = 0;
    m_iUsedBoostItem = 0;

    float fDropRate = 1.0f;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vBoost = vChartMGR ? vChartMGR->GetData<JQ_BoostData>(JQ_ChartType::Boost, 3) : nullptr;
    // The rate of boost row 3 is added to 1 only when the item boost is used; without the boost or
    // its chart row the drops count unscaled.
    if (vBoost && bItemBoost) {
        fDropRate += vBoost->a_fRate();
    }
    // Values below 2 count as a single run. With a rate of 1.5, a drop maximum of 4 and iSuppBoost
    // 10, room is asked for 1.5 * 40 = 60 items.
    const int iTimes = iSuppBoost >= 2 ? iSuppBoost : 1;
    auto vStage = vCHAR ? vCHAR->GetStageDB(iStageID) : nullptr;
    if (vStage && vStage->a_vStageData()) {
        const float fDrops = fDropRate * static_cast<float>(vStage->a_vStageData()->a_iDropMAX() * iTimes);
        // Checked before anything is sent, so a full inventory costs the player nothing. The
        // routine then ends without calling onFinish; the lists above are already cleared.
        if (vCHAR->IsFullInventory(engine::TruncToInt(fDrops))) {
            PopupFullInventory();
            co_return;
        }
    }

    const std::int64_t lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    co_await APIUpdate(STEP::API_STAGE_START, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo, iStageID,
                        bGoldBoost ? 1 : 0, bEXPBoost ? 1 : 0, bItemBoost ? 1 : 0, iSuppBoost, iHPCost,
                        iAPCost, iDPCost, bTutorial ? 1 : 0});
    // A failed or refused start does not call onFinish, so the caller must not count on it for
    // cleaning up.
    if (onFinish && m_bDBSync && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

// Checks the reply twice. The transport check comes first so that the shortage codes in table0 can
// have their own messages; the full check follows once they are ruled out, and only then are
// resources and rates applied.
void JQ_AccountCtrl::OnAPI_STAGE_START(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    auto vCHAR = GetCharacterDB();
    if (vCHAR) {
        // Cleared first, so that a refused start cannot leave the offset of an earlier run behind.
        vCHAR->a_iRevEXP(0);
    }
    const auto& vREPLY = *vRESULT;
    if (vREPLY.Contains("table0")) {
        const auto& vRow = vREPLY["table0"][0];
        switch (JQ_StageStartResult{SafeINT(vRow, kResultKEY, -1)}) {
        case JQ_StageStartResult::SuppressBoostShortage:
            HoldRefusal("text_key_error_suppressboost_shortage", true);
            return;
        case JQ_StageStartResult::GoldShortage:
            HoldRefusal("text_key_error_gold_shortage", true);
            return;
        case JQ_StageStartResult::AdventurePointShortage:
            HoldRefusal("text_key_error_advpoint_shortage", false);
            // This shortage alone also clears the consecutive flag; the other two leave it as it
            // was.
            JQ_GameMGR::a_bConsecutivelyFlag(false);
            return;
        default:
            if (vCHAR) {
                KeepRevEXP(*vCHAR, vRow);
            }
            break;
        }
    }
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    OnAPI_RESOURCE_UPDATE(vREPLY["table1"], false, {}, false);
    if (vCHAR) {
        for (const auto& vRow : vREPLY["table2"].Items()) {
            // Grades are grouped by time index in the order of the rows: (1, 3), (1, 5), (2, 4)
            // become 1: [3, 5] and 2: [4].
            const auto btTime = JQ_JSONCtrl::GetBYTE(vRow, "Time Index", 0);
            vCHAR->a_vStageItemRates()[btTime].push_back(JQ_JSONCtrl::GetBYTE(vRow, "Item Grade", 0));
        }
    }
    if (JQ_JSONCtrl::HasRows(vREPLY["table3"])) {
        const auto& vRow = vREPLY["table3"][0];
        m_iUsedBoostGold = JQ_JSONCtrl::GetINT(vRow, "Used Gold Boost", 0);
        m_iUsedBoostEXP = JQ_JSONCtrl::GetINT(vRow, "Used Exp Boost", 0);
        m_iUsedBoostItem = JQ_JSONCtrl::GetINT(vRow, "Used Item Boost", 0);
    }
    for (const auto& vRow : vREPLY["table4"].Items()) {
        const int iIndex = JQ_JSONCtrl::GetINT(vRow, "Index", 0);
        // The index comes from the reply and the rate table has a fixed extent here, so an index
        // outside it is passed over and the other rows still count.
        if (iIndex >= 0 && iIndex < static_cast<int>(m_fPartyShareRate.size())) {
            m_fPartyShareRate[static_cast<std::size_t>(iIndex)] = JQ_JSONCtrl::GetFLOAT(vRow, "Rate", 0.0f);
        }
    }
    if (auto vMissionMGR = JQ_MissionMGR::a_inst(); vMissionMGR && vCHAR) {
        // Recorded at admission, before the run's EXP can change the level.
        vMissionMGR->a_iStageStartPrevCharLv(vCHAR->a_iLevel());
    }
    m_eSTEP = STEP::Next;
}

engine::Routine JQ_AccountCtrl::DoAPI_PVE_STAGE_START(int iStageID, JQ_ShopGoodsType eType, int iRate,
                                                      bool bTutorial,
                                                      engine::Shared<engine::Callback> onFinish)
{
    auto vCHAR = GetCharacterDB();
    if (vCHAR) {
        // Unlike the other start, this one also empties the item list, since the reply brings the
        // run's items and appends them to it.
        vCHAR->a_vStageITEMs().clear();
        vCHAR->a_vStageItemRates().clear();
        vCHAR->a_vStageAddRewards().clear();
    }
    const std::int64_t lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    co_await APIUpdate(STEP::API_PVE_STAGE_START, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo, iStageID,
                        static_cast<int>(eType), iRate, bTutorial ? 1 : 0});
    // Without a callback the routine ends here, and the try is then not counted for the missions
    // either.
    if (!onFinish || !m_bDBSync || m_bAPIResultFail) {
        co_return;
    }
    // The record is fetched again because the wait may have changed which one is current; the
    // pointer from before it is not relied on.
    vCHAR = GetCharacterDB();
    auto vStage = vCHAR ? vCHAR->GetStageDB(iStageID) : nullptr;
    if (vStage && vStage->a_vStageData()) {
        if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
            const auto eCondition = TryCondition(vStage->a_vStageData()->a_eType());
            // A kind without a try condition adds no value, but the missions are still progressed
            // and sent.
            if (eCondition != JQ_MissionConditionType::count) {
                vMissionMGR->AddMissionValue(eCondition, 1);
            }
            vMissionMGR->ProgressMission();
        }
        co_await DoAPI_MISSIONS_UPDATE(nullptr);
    }
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_PVE_STAGE_START(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    auto vCHAR = GetCharacterDB();
    if (vCHAR) {
        vCHAR->a_iRevEXP(0);
    }
    const auto& vREPLY = *vRESULT;
    const auto& vRow = vREPLY["table0"][0];
    // Read after the transport check alone, so that the two shortages get their own boxes before
    // the stricter checks see the reply.
    switch (JQ_PveStageStartResult{SafeINT(vRow, kResultKEY, -1)}) {
    case JQ_PveStageStartResult::ZiroShortage:
        HoldRefusal("text_key_error_ziro_shortage", true);
        return;
    case JQ_PveStageStartResult::KeyShortage:
        HoldRefusal("text_key_ui_warning_need_key", true);
        return;
    default:
        if (vCHAR) {
            KeepRevEXP(*vCHAR, vRow);
        }
        break;
    }
    // The full set of tables is required before any is applied. table1 needs rows, while table2
    // and table3 need only be present: a run without items or extra rewards is valid.
    if (!JQ_JSONCtrl::HasRows(vREPLY["table1"]) || !vREPLY.Contains("table2") || !vREPLY.Contains("table3")) {
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    OnAPI_RESOURCE_UPDATE(vREPLY["table1"], false, {}, false);
    if (vCHAR) {
        for (const auto& vItemRow : vREPLY["table2"].Items()) {
            auto vITEM = MakeItem(JQ_JSONCtrl::GetINT(vItemRow, m_strItemIDKEY, 0));
            if (vITEM) {
                vITEM->FromJSON(vItemRow);
                // Key 0 is the list that FirstStageItems reads at the end of a run. An item ID
                // without a chart row is left out.
                vCHAR->a_vStageITEMs()[0].push_back(vITEM);
            }
        }
        for (const auto& vRewardRow : vREPLY["table3"].Items()) {
            const JQ_ShopGoodsType eGoods{JQ_JSONCtrl::GetBYTE(vRewardRow, "GoodsType", 0)};
            // Counts are collected by goods type, so two rows of one type with 5 and 10 stay as
            // [5, 10] and are not summed.
            vCHAR->a_vStageAddRewards()[eGoods].push_back(JQ_JSONCtrl::GetINT(vRewardRow, "Count", 0));
        }
    }
    m_eSTEP = STEP::Next;
}

engine::Routine JQ_AccountCtrl::DoAPI_STAGE_RESULT(bool bSubjugateType, bool bSuccess, int iStageID,
                                                   int iRepeatCount, int iSecond, std::int64_t lGold,
                                                   std::int64_t lEXP, bool bTutorial,
                                                   engine::Shared<engine::Callback> onFinish)
{
    // A second report while one is running returns at once, without calling its onFinish. This
    // keeps one stage end from being credited twice.
    if (m_bAPI_STAGE_RESULT) {
        co_return;
    }
    m_bAPI_STAGE_RESULT = true;
    auto vCHAR = GetCharacterDB();
    if (vCHAR && !bSubjugateType && !bSuccess) {
        // A failed stage that is no subjugation keeps none of its items.
        vCHAR->a_vStageITEMs().clear();
    }
    const std::int64_t lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    // The server is told the run's EXP plus the offset kept at the start: 500 earned with an
    // offset of 300 sends 800. An offset of 0 leaves the sum alone.
    const std::int64_t lSentEXP = lEXP + (vCHAR ? vCHAR->a_iRevEXP() : 0);
    // Set by the report's handler: after that the server has credited the experience,
    // whatever becomes of the item upload that follows.
    m_bStageReportAccepted = false;
    co_await APIUpdate(STEP::API_STAGE_RESULT, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo, iStageID,
                        bSuccess ? 1 : 0, iSecond, lGold, lSentEXP,
                        JQ_FormulaData::GetRewardRATE(JQ_StageResult::Perfect),
                        JQ_FormulaData::GetRewardRATE(JQ_StageResult::Good),
                        JQ_FormulaData::GetRewardRATE(JQ_StageResult::NotBad), iRepeatCount,
                        bTutorial ? 1 : 0, m_iUsePotionCount, std::int64_t{0}});
    // The boosts belong to the run just reported and are cleared whatever the outcome was.
    m_iUsedBoostGold = 0;
    m_iUsedBoostEXP = 0;
    m_iUsedBoostItem = 0;
    vCHAR = GetCharacterDB();
    if (m_bDBSync && !m_bAPIResultFail) {
        if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
            vMissionMGR->ProgressMission();
        }
        // Missions are sent only when the road ended in step and without a failure, item commit
        // included.
        co_await DoAPI_MISSIONS_UPDATE(nullptr);
    } else if (vCHAR && !m_bStageReportAccepted) {
        // Takes the run's EXP back out of the record only when the server never accepted the
        // report. Testing the outcome alone would also remove it after a failed item upload, when
        // it has been credited already.
        vCHAR->a_lEXP(vCHAR->a_lEXP() - lEXP);
    }
    // Called after a failure too, unlike at the start. The offset and the guard are released after
    // it, so a report begun inside the callback is still turned away.
    ExecDelegate(onFinish);
    if (vCHAR) {
        vCHAR->a_iRevEXP(0);
    }
    m_bAPI_STAGE_RESULT = false;
}

void JQ_AccountCtrl::OnAPI_STAGE_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    const auto& vREPLY = *vRESULT;
    // Set before anything is applied, because from here on the EXP must not be taken back even if
    // a later step fails.
    m_bStageReportAccepted = true;
    OnAPI_RESOURCE_UPDATE(vREPLY["table1"], false, {}, false);
    auto vCHAR = GetCharacterDB();
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (vCHAR && vREPLY.Contains("table2")) {
        // The server's total replaces the record's EXP; a row without the value keeps what the
        // record has.
        vCHAR->a_lEXP(
            JQ_JSONCtrl::GetLONG(vREPLY["table2"][0], JQ_CharacterDB::m_strExpKEY, vCHAR->a_lEXP()));
    }
    if (vCHAR && JQ_JSONCtrl::HasRows(vREPLY["table3"])) {
        const auto& vRow = vREPLY["table3"][0];
        auto vStage = vCHAR->GetStageDB(JQ_JSONCtrl::GetINT(vRow, m_strStageIDKEY, 0));
        if (vStage) {
            // The row has to be in the stage record before the chapter's stars are totalled below,
            // so that this run's stars are counted.
            vStage->FromJSON(vRow);
            const int iChapter = vStage->a_vStageData() ? vStage->a_vStageData()->a_iChapter() : 0;
            if (vMissionMGR) {
                ValueSet vSet;
                vSet.insert_or_assign(JQ_MissionConditionType::earn_star,
                                      vCHAR->GetChapterTotalStarCnt(iChapter));
                vSet.insert_or_assign(JQ_MissionConditionType::condition_chapter, iChapter);
                vSet.insert_or_assign(JQ_MissionConditionType::condition_class, ClassID(*vCHAR));
                vMissionMGR->AddMissionValue(vSet);
            }
        }
    }
    if (vREPLY.Contains("table4")) {
        m_iLevelupMail = JQ_JSONCtrl::GetINT(vREPLY["table4"][0], "Levelup Mail", 0);
    }
    auto vTutorialMGR = JQ_TutorialMGR::a_inst().TryLock();
    if (vTutorialMGR) {
        // Emptied on each accepted report, so that a reply without table5 does not leave the item
        // of an earlier one.
        vTutorialMGR->a_vPresentITEM(nullptr);
    }
    if (vCHAR && vREPLY.Contains("table5")) {
        const auto& vRow = vREPLY["table5"][0];
        if (auto vITEM = MakeItem(JQ_JSONCtrl::GetINT(vRow, m_strItemIDKEY, 0))) {
            vCHAR->AddITEM(vITEM, false);
            vITEM->FromJSON(vRow);
            if (vTutorialMGR) {
                vTutorialMGR->a_vPresentITEM(vITEM);
            }
        }
    }
    if (vMissionMGR && vCHAR) {
        // Comes after the resources and the EXP are in, so the level reported is the one reached
        // with this run.
        ReportLevel(*vMissionMGR.TryLock(), *vCHAR);
        vMissionMGR->ProgressMission();
    }
    // Reset only on an accepted report: after a failed one the potions used are still counted and
    // go with the next.
    m_iUsePotionCount = 0;
    // The road is not over: the items the run gave are uploaded next and then committed.
    m_eSTEP = STEP::API_STAGE_RESULT_ITEM;
}

void JQ_AccountCtrl::OnAPI_STAGE_RESULT_ITEM(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR)
{
    // A null reply is replaced by an empty value, because the shared handler takes a reference. It
    // is given the upload's own step and the commit as the step that follows.
    OnAPI_SAVE_JSON(vRESULT ? *vRESULT : engine::Json::None(), bERROR, strERROR, STEP::API_STAGE_RESULT_ITEM,
                    STEP::API_STAGE_RESULT_ITEM_COMMIT);
}

void JQ_AccountCtrl::OnAPI_STAGE_RESULT_ITEM_COMMIT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR)
{
    if (!JQ_APIReply::PassesReply(vRESULT, bERROR, JQ_ReplyCheck::ResultAndRows, [&] {
            // The retry names the commit step, not the beginning of an update, because the stage
            // report before it has been accepted and must not be repeated.
            RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_STAGE_RESULT_ITEM_COMMIT,
                        nullptr);
        })) {
        return;
    }
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    if (vShiftMGR) {
        // The cache and the screen's sweep list are emptied before the rows are read, so that both
        // end up with this commit's items alone.
        vShiftMGR->ClearCache();
    }
    auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock();
    if (vScreen) {
        vScreen->a_vSuppressionResultITEMs().clear();
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    auto vResMGR = JQ_ResMGR::a_inst();
    for (const auto& vRow : (*vRESULT)["table1"].Items()) {
        // A row without a slot asks for the slot count itself instead of an existing character.
        // Rows whose character or item cannot be found are passed over and do not fail the commit.
        auto vCHAR = GetCharDB(JQ_JSONCtrl::GetBYTE(vRow, m_strSlotIndex, m_btSlotCount));
        if (!vCHAR) {
            continue;
        }
        auto vITEM = MakeItem(JQ_JSONCtrl::GetINT(vRow, m_strItemIDKEY, 0));
        if (!vITEM) {
            continue;
        }
        vCHAR->AddITEM(vITEM, true);
        vITEM->FromJSON(vRow);
        JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, SHOW_ACTION_TYPE::None,
                                  static_cast<int>(vITEM->a_eGrade()), vITEM);
        auto vGEAR = vITEM.As<JQ_GearItem>();
        for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
            // One flag for each gear set, its key ending in the set's number from 0 upwards. An
            // item may be equipped in several sets at once; for an item that is no gear the cast
            // gave null and nothing is equipped.
            if (vGEAR && JQ_JSONCtrl::GetBYTE(vRow, m_strGearSetKEY + std::to_string(iSet), 0) == 1) {
                vCHAR->EquipGEAR(vGEAR, JQ_GearSetType{static_cast<std::uint8_t>(iSet)});
            }
        }
        vITEM->CreateItemSkill();
        vITEM->UpdateSTATs();
        // Only gear is listed, and only while the sweep results are on view.
        if (vGEAR && vScreen && IsSweepResultShown()) {
            vScreen->a_vSuppressionResultITEMs().push_back(vGEAR);
        }
        if (vMissionMGR) {
            // The stage kind comes from the selected character's current stage, not from the row's
            // character. If it cannot be found the item still counts, only without a kind.
            auto vSelected = GetCharDB(m_btSlotIndex);
            auto vStage =
                vSelected && vResMGR ? vSelected->GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
            if (vStage && vStage->a_vStageData()) {
                vMissionMGR->AddMissionValue(vITEM, vStage->a_vStageData()->a_eType());
            } else {
                vMissionMGR->AddMissionValue(vITEM);
            }
        }
        if (vShiftMGR && vGEAR) {
            vShiftMGR->AddShiftITEM(vGEAR);
        }
    }
    m_eSTEP = STEP::Next;
}

engine::Routine JQ_AccountCtrl::DoAPI_STAGE_RESULT_MISSION(int iStageID, int iSecond, std::int64_t lExp,
                                                           std::int64_t lGold,
                                                           engine::Shared<engine::Callback> onFinish)
{
    // A guard of its own, separate from that of the ordinary report, so the two kinds do not block
    // each other.
    if (m_bAPI_STAGE_RESULT_MISSION) {
        co_return;
    }
    m_bAPI_STAGE_RESULT_MISSION = true;
    auto vCHAR = GetCharacterDB();
    // A won battlefield's reward is saved with the gold of the fight.
    const std::int64_t lStageGold = vCHAR ? vCHAR->GetTotalStageGold() + vCHAR->a_lRewardGold() : 0;
    // Kept across the wait because the reply's handling may change the record's EXP; the value
    // sent is put back afterwards.
    const std::int64_t lKeptEXP = vCHAR ? vCHAR->a_lEXP() : 0;
    // Sends totals, not gains: with 10000 gold held, 700 from the stage and 300 as reward, the
    // request carries 11000.
    co_await APIUpdate(STEP::API_SAVE_STAGERESOURCE, nullptr,
                       {a_strGameDB(), a_lSerialNO(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0},
                        lKeptEXP, a_lGold() + lStageGold, 0});
    vCHAR = GetCharacterDB();
    if (vCHAR && vCHAR->a_lEXP() != lKeptEXP) {
        vCHAR->a_lEXP(lKeptEXP);
    }
    // The same sum that was sent is added to the gold held, before the outcome is looked at.
    a_lGold(a_lGold() + lStageGold);
    const auto* vStageItems = vCHAR ? FirstStageItems(*vCHAR) : nullptr;
    if (vStageItems) {
        for (const auto& vITEM : *vStageItems) {
            // An item with GUID 0 is not added to the inventory, though it stays in the list the
            // missions are given below.
            if (vITEM && vITEM->a_lGUID() != 0) {
                vCHAR->AddITEM(vITEM, true);
            }
        }
    }
    if (m_bDBSync) {
        auto vMissionMGR = JQ_MissionMGR::a_inst();
        auto vStage = vCHAR ? vCHAR->GetStageDB(iStageID) : nullptr;
        if (vStage && vStage->a_vStageData()) {
            if (auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>()) {
                vPlayUI->AddMissionWartime();
            }
            if (vMissionMGR && vStageItems && !vStageItems->empty()) {
                vMissionMGR->AddMissionValue(*vStageItems, vStage->a_vStageData()->a_eType());
            }
        }
        if (vMissionMGR && vCHAR) {
            // The cast keeps the low 32 bits, so a stage gold beyond that range wraps.
            vMissionMGR->AddMissionValue(JQ_MissionConditionType::earn_gold,
                                         static_cast<int>(static_cast<std::uint32_t>(vCHAR->a_lStageGold())));
            ReportLevel(*vMissionMGR.TryLock(), *vCHAR);
            vMissionMGR->ProgressMission();
        }
        co_await DoAPI_MISSIONS_UPDATE(nullptr);
    } else {
        if (vCHAR) {
            // Out of step with the server, the run's EXP and the lGold passed by the caller are
            // taken off again.
            vCHAR->a_lEXP(vCHAR->a_lEXP() - lExp);
        }
        a_lGold(a_lGold() - lGold);
    }
    ExecDelegate(onFinish);
    m_bAPI_STAGE_RESULT_MISSION = false;
}

void JQ_AccountCtrl::OnAPI_SAVE_STAGERESOURCE_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                     std::string strERROR)
{
    // Only the result is checked, since table1 may be empty here; without rows the mail count and
    // the potion count stay as they are.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Result)) {
        return;
    }
    const auto& vRows = (*vRESULT)["table1"];
    if (JQ_JSONCtrl::HasRows(vRows)) {
        m_iLevelupMail = SafeINT(vRows[0], "Levelup Mail", 0);
        m_iUsePotionCount = 0;
    }
    m_eSTEP = STEP::Next;
}

engine::Routine JQ_AccountCtrl::DoAPI_PVE_STAGE_RESULT(int iStageID, bool bSuccess,
                                                       engine::Shared<engine::Callback> onFinish)
{
    if (m_bAPI_PVE_STAGE_RESULT) {
        co_return;
    }
    m_bAPI_PVE_STAGE_RESULT = true;
    auto vCHAR = GetCharacterDB();
    // Limited to the kinds whose drops are kept on the client. This must happen before the
    // request, as the upload follows within the same road and would otherwise send the lost drops.
    if (vCHAR && !bSuccess && KeepsStageItems(iStageID)) {
        // A run left or lost keeps none of its drops.
        vCHAR->a_vStageITEMs().clear();
    }
    co_await APIUpdate(STEP::API_PVE_STAGE_RESULT, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(),
                        vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, iStageID, bSuccess ? 1 : 0,
                        m_iUsePotionCount, std::int64_t{0}});
    // Here a failed report does not call onFinish, and without a callback the missions are not
    // sent from here either.
    if (onFinish && m_bDBSync && !m_bAPIResultFail) {
        co_await DoAPI_MISSIONS_UPDATE(nullptr);
        ExecDelegate(onFinish);
    }
    if (auto vNow = GetCharacterDB()) {
        vNow->a_iRevEXP(0);
    }
    m_bAPI_PVE_STAGE_RESULT = false;
}

void JQ_AccountCtrl::OnAPI_PVE_STAGE_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    const auto& vREPLY = *vRESULT;
    OnAPI_RESOURCE_UPDATE(vREPLY["table1"], false, {}, false);
    auto vCHAR = GetCharacterDB();
    Shared<JQ_StageDB> vCleared;
    if (vCHAR && JQ_JSONCtrl::HasRows(vREPLY["table2"])) {
        const auto& vRow = vREPLY["table2"][0];
        if (auto vStage = vCHAR->GetStageDB(JQ_JSONCtrl::GetINT(vRow, m_strStageIDKEY, 0))) {
            // The failure count is read before the row overwrites it, as the comparison is how a
            // cleared run is recognised: 2 before and 2 after means cleared, 2 before and 3 after
            // means lost.
            const int iFailed = vStage->a_iFailed();
            vStage->FromJSON(vRow);
            if (vStage->a_iFailed() == iFailed) {
                vCleared = vStage;
            }
        }
    }
    if (JQ_JSONCtrl::HasRows(vREPLY["table3"])) {
        // The run is granted: a bad reward row leaves its retry box, but the road still
        // ends, so that box only closes and never sends the result again.
        OnAPI_ITEM_ADD(vREPLY["table3"], false, {});
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    // vCleared is set only from an existing character, so vCHAR needs no further test inside.
    if (vCleared && vCleared->a_vStageData() && vMissionMGR) {
        const auto& vData = vCleared->a_vStageData();
        if (vData->a_eType() == JQ_StageType::kaya) {
            ValueSet vSet;
            vSet.insert_or_assign(JQ_MissionConditionType::kaya_complete, 1);
            // The tower's completion carries the stage's mission number and the class as
            // conditions; the day dungeon's is a plain count of one.
            vSet.insert_or_assign(JQ_MissionConditionType::condition_stage, vData->a_iMission());
            vSet.insert_or_assign(JQ_MissionConditionType::condition_class, ClassID(*vCHAR));
            vMissionMGR->AddMissionValue(vSet);
        } else if (vData->a_eType() == JQ_StageType::daily) {
            vMissionMGR->AddMissionValue(JQ_MissionConditionType::daydungeon_complete, 1);
        }
        vMissionMGR->ProgressMission();
    }
    m_iUsePotionCount = 0;
    // The drops shown on the run's cards go up and are committed as a story stage's are;
    // with none the road ends at once.
    m_eSTEP = KeepsStageItems(CurrentStageID()) ? STEP::API_STAGE_RESULT_ITEM : STEP::Next;
}
