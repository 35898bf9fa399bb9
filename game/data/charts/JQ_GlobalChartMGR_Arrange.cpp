/*
 * Turns loaded chart tables into the form the game looks things up in. Some steps hand child rows
 * to their parents, such as levels to skills or bots to stages; others fill static registries on
 * the row classes, such as messages by ID or options by class, item kind and group. The steps
 * fetch their tables by chart type and pick out rows of the expected class through RowsOf, so they
 * must run after the load. The static registries outlive a load and are therefore emptied or
 * replaced before they are filled again.
 */
#include <algorithm>

#include "engine/core/Sort.h"

#include "game/data/charts/JQ_1vs1ArenaRewardData.h"
#include "game/data/charts/JQ_BattleFieldData.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_CharSkillLevelData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemExtData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/charts/JQ_MessageData.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_ItemKind.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildSymbolPartType.h"
#include "game/inventory/JQ_ReinforceData.h"
#include "game/pvp/JQ_RaidHelperData.h"
#include "game/stage/JQ_TutorialData.h"

namespace {

// Bounds the kind loop in ArrangeItemOption, which casts 0 to 9 to JQ_ItemKind; a kind numbered 10
// or higher would get no option groups there.
constexpr int iItemKindCount = 10;

// Every row of the table that is a T, in table order.
template <class T> std::vector<Shared<T>> RowsOf(const Shared<JQ_ChartDB>& vDB)
{
    std::vector<Shared<T>> vRows;
    // A missing table reads as an empty one, so a caller can pass GetChartDB's result straight in
    // without a check of its own.
    if (!vDB) {
        return vRows;
    }
    for (const auto& [iID, vRow] : vDB->GetDIC()) {
        // A row of another type fails the cast and is left out without ending the walk.
        if (auto vTyped = vRow.template As<T>()) {
            vRows.push_back(vTyped);
        }
    }
    return vRows;
}

// Chemistry groups are listed under no category as well.
bool IsChemiGroup(int iID)
{
    return iID == 10001 || iID == 10002 || iID == 10003;
}

} // namespace

void JQ_GlobalChartMGR::ArrangeClassData()
{
    for (const auto& vClass : RowsOf<JQ_ClassData>(GetChartDB(JQ_ChartType::Class))) {
        vClass->ArrangeData();
    }
}

void JQ_GlobalChartMGR::ArrangeItemGroup()
{
    auto vGroupDB = GetChartDB(JQ_ChartType::ItemGroup);
    if (!vGroupDB) {
        return;
    }
    // Rows are gathered by group first because a group row takes its list in one piece, by move,
    // at the end.
    engine::OrderedMap<int, std::vector<Shared<JQ_ItemExtData>>> dicGroups;
    for (const auto& vExt : RowsOf<JQ_ItemExtData>(GetChartDB(JQ_ChartType::ItemExt))) {
        // The entry is made before the row is tested, so a group whose rows are all refused by
        // ResetItemData ends with an empty list. The second loop then passes over that group and
        // leaves the list it already has.
        auto& vList = dicGroups[vExt->a_iGroupID()];
        if (vExt->ResetItemData()) {
            vList.push_back(vExt);
        }
    }
    for (auto& [iGroupID, vList] : dicGroups) {
        auto vGroup = vGroupDB->GetData<JQ_ItemGroupData>(iGroupID);
        if (vGroup && !vList.empty()) {
            vGroup->a_vItemExtData(std::move(vList));
        }
    }
}

void JQ_GlobalChartMGR::ArrangeStageItem()
{
    for (const auto& vStage : RowsOf<JQ_StageData>(GetChartDB(JQ_ChartType::Stage))) {
        vStage->ArrangeData();
    }
}

void JQ_GlobalChartMGR::ArrangeStageBot()
{
    auto vStageDB = GetChartDB(JQ_ChartType::Stage);
    auto vBotDB = GetChartDB(JQ_ChartType::BotData);
    if (!vStageDB || !vBotDB) {
        return;
    }
    // Collected once, outside the stage loop, because the whole list is walked again for each
    // stage: 3 stages and 10 bots make 30 comparisons. A bot whose stage ID matches no stage row
    // is attached nowhere.
    const auto vBots = RowsOf<JQ_StageBotData>(vBotDB);
    for (const auto& vStage : RowsOf<JQ_StageData>(vStageDB)) {
        for (const auto& vBot : vBots) {
            if (vBot->a_iStageID() == vStage->a_iID()) {
                vStage->EntryBotData(vBot);
            }
        }
    }
}

void JQ_GlobalChartMGR::ArrangeStageBattleField()
{
    auto vStageDB = GetChartDB(JQ_ChartType::Stage);
    auto vFieldDB = GetChartDB(JQ_ChartType::BattleFieldData);
    if (!vStageDB || !vFieldDB) {
        return;
    }
    // The same join as for the bots: fields reach a stage in table order, and a stage may receive
    // several or none.
    const auto vFields = RowsOf<JQ_BattleFieldData>(vFieldDB);
    for (const auto& vStage : RowsOf<JQ_StageData>(vStageDB)) {
        for (const auto& vField : vFields) {
            if (vField->a_iStageID() == vStage->a_iID()) {
                vStage->EntryBattleFieldData(vField);
            }
        }
    }
}

void JQ_GlobalChartMGR::ArrangeSkillLevel()
{
    auto vSkillDB = GetChartDB(JQ_ChartType::CharSkill);
    if (!vSkillDB) {
        return;
    }
    engine::OrderedMap<int, std::vector<Shared<JQ_CharSkillLevelData>>> dicLevels;
    for (const auto& vLevel : RowsOf<JQ_CharSkillLevelData>(GetChartDB(JQ_ChartType::CharSkillLevel))) {
        dicLevels[vLevel->a_iSkillID()].push_back(vLevel);
    }
    for (auto& [iSkillID, vLevels] : dicLevels) {
        auto vSkill = vSkillDB->GetData<JQ_CharSkillData>(iSkillID);
        // Levels that name a skill absent from the table are dropped.
        if (!vSkill) {
            continue;
        }
        // The table may list levels in any order: rows with levels 3, 1, 2 are handed over as 1,
        // 2, 3. The sort is stable, so two rows with the same level keep their table order.
        engine::StableSort(vLevels,
                           [](const auto& vA, const auto& vB) { return vA->a_iLevel() < vB->a_iLevel(); });
        vSkill->a_vSkillLevelData(std::move(vLevels));
    }
}

void JQ_GlobalChartMGR::ArrangeMissionData()
{
    auto vMissionDB = GetChartDB(JQ_ChartType::Mission);
    auto vConditionDB = GetChartDB(JQ_ChartType::MissionCondition);
    if (!vMissionDB || !vConditionDB) {
        return;
    }
    // The index by mission type is emptied only once both tables are known to exist; with either
    // one missing, the earlier index stays as it was.
    auto& dicMissionData = JQ_MissionData::a_dicMissionData();
    dicMissionData.clear();
    const auto vMissions = RowsOf<JQ_MissionData>(vMissionDB);
    // A mission file that failed to reload keeps its rows; their conditions come again.
    for (const auto& vMission : vMissions) {
        vMission->a_vCondition().clear();
    }
    for (const auto& vCondition : RowsOf<JQ_MissionConditionData>(vConditionDB)) {
        // A condition whose mission ID has no row is skipped.
        if (auto vMission = vMissionDB->GetData<JQ_MissionData>(vCondition->a_iMissionID())) {
            vMission->a_vCondition().push_back(vCondition);
        }
    }
    // Missions without conditions are indexed too, in table order within their type.
    for (const auto& vMission : vMissions) {
        dicMissionData[vMission->a_eMissionType()].push_back(vMission);
    }
}

void JQ_GlobalChartMGR::ArrangeItemOption()
{
    auto& dicBundle = JQ_ItemOptionData::a_dicOptionBundle();
    // Groups that left the chart must not survive a reload with rows of the old load.
    dicBundle.clear();
    auto vOptionDB = GetChartDB(JQ_ChartType::ItemOption);
    auto vClassDB = GetChartDB(JQ_ChartType::Class);
    // The bundle is already empty here, so a missing table or an option chart without rows leaves
    // no option groups at all. The message and book steps differ: they return before clearing and
    // keep their earlier registry.
    if (!vOptionDB || !vClassDB || vOptionDB->GetDIC().empty()) {
        return;
    }
    // Classes are walked as consecutive numbers, both ends included, and the number doubles as the
    // row ID in the class table. A class without a row gets no entry in the bundle.
    for (int n = static_cast<int>(JQ_ClassType::burster); n <= static_cast<int>(JQ_ClassType::blade); ++n) {
        auto vClass = vClassDB->GetData<JQ_ClassData>(n);
        if (!vClass) {
            continue;
        }
        auto& vKinds = dicBundle[static_cast<JQ_ClassType>(n)];
        for (int k = 0; k < iItemKindCount; ++k) {
            JQ_ItemOptionData::GroupMap dicGroups;
            for (const auto& vOption : RowsOf<JQ_ItemOptionData>(vOptionDB)) {
                // A row must fit both the item kind and the class, so one option row can appear
                // under several kinds and classes. Say rows A and B of group 5 and row C of group
                // 7 fit kind 2, but only A and C pass the class check: kind 2 then holds group 5
                // with A and group 7 with C.
                if (!vOption->CheckItemKind(static_cast<JQ_ItemKind>(k)) ||
                    !vClass->CheckClassCode(vOption->a_iClassCode())) {
                    continue;
                }
                dicGroups[vOption->a_iGroupID()].push_back(vOption);
            }
            for (auto& [iGroupID, vRows] : dicGroups) {
                vKinds[static_cast<std::size_t>(k)].insert_or_assign(iGroupID, std::move(vRows));
            }
        }
    }
}

void JQ_GlobalChartMGR::ArrangeBookData()
{
    auto vGroupDB = GetChartDB(JQ_ChartType::ItemGroup);
    if (!vGroupDB) {
        return;
    }
    auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    dicCategory.clear();
    for (const auto& vGroup : RowsOf<JQ_ItemGroupData>(vGroupDB)) {
        const auto eCategory = vGroup->a_eCategoryID();
        // Looking the list up before the filter creates the None entry even when nothing is put in
        // it. A None group with ID 500 is skipped, while 10002 passes IsChemiGroup and is listed.
        auto& vList = dicCategory[eCategory];
        if (eCategory == JQ_InfluenceType::None && !IsChemiGroup(vGroup->a_iID())) {
            continue;
        }
        if (std::find(vList.begin(), vList.end(), vGroup) == vList.end()) {
            vList.push_back(vGroup);
        }
    }
}

void JQ_GlobalChartMGR::ArrangeItemData()
{
    auto vItemDB = GetChartDB(JQ_ChartType::Item);
    if (!vItemDB) {
        return;
    }
    auto& vBook = JQ_ItemData::a_vBookItemData();
    auto& vSpecial = JQ_ItemData::a_vSpecialItemData();
    vBook.clear();
    vSpecial.clear();
    // A row goes into exactly one of the two lists, chosen by its book flag, and keeps its table
    // order there.
    for (const auto& vItem : RowsOf<JQ_ItemData>(vItemDB)) {
        (vItem->a_bBook() ? vBook : vSpecial).push_back(vItem);
    }
}

void JQ_GlobalChartMGR::ArrangeReinforceInfoData()
{
    auto vReinforceDB = GetChartDB(JQ_ChartType::Reinforce);
    if (!vReinforceDB) {
        return;
    }
    // Assigning replaces the whole list, so no clear is needed and a table without rows empties
    // it.
    JQ_ReinforceData::a_vDATA() = RowsOf<JQ_ReinforceData>(vReinforceDB);
}

void JQ_GlobalChartMGR::ArrangeMessageData()
{
    auto vMessageDB = GetChartDB(JQ_ChartType::Message);
    if (!vMessageDB) {
        return;
    }
    auto& dicMessages = JQ_MessageData::a_dicMessageDATA();
    dicMessages.clear();
    for (const auto& vMessage : RowsOf<JQ_MessageData>(vMessageDB)) {
        // Several rows may share one message ID; they stay together in table order.
        dicMessages[vMessage->a_iMessageID()].push_back(vMessage);
    }
    // Called only after the messages are regrouped, and skipped while there is no resource
    // manager.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadMessageReuse();
    }
}

void JQ_GlobalChartMGR::ArrangeShowoffData()
{
    auto vShowoffDB = GetChartDB(JQ_ChartType::Showoff);
    if (!vShowoffDB) {
        return;
    }
    JQ_ShowoffData::ClearShowOffData();
    for (const auto& vShowoff : RowsOf<JQ_ShowoffData>(vShowoffDB)) {
        JQ_ShowoffData::Add(vShowoff);
    }
}

void JQ_GlobalChartMGR::ArrangeWeeklyRewardData()
{
    auto vRewardDB = GetChartDB(JQ_ChartType::ArenaReward);
    if (!vRewardDB) {
        return;
    }
    JQ_1vs1ArenaRewardData::a_dicArenaWeeklyRewarDATA().clear();
    for (const auto& vReward : RowsOf<JQ_1vs1ArenaRewardData>(vRewardDB)) {
        JQ_1vs1ArenaRewardData::EntryDATA(vReward);
    }
    // Sorting waits until the last row is entered, so it runs once over the complete set.
    JQ_1vs1ArenaRewardData::Sort();
}

void JQ_GlobalChartMGR::ArrangeTutorialData()
{
    auto vTutorialDB = GetChartDB(JQ_ChartType::Tutorial);
    if (!vTutorialDB) {
        return;
    }
    JQ_TutorialData::ClearTutorialGroup();
    for (const auto& vTutorial : RowsOf<JQ_TutorialData>(vTutorialDB)) {
        JQ_TutorialData::EntryTutorialGroup(vTutorial);
    }
    // As with the messages, the resource manager is called only once the new groups are in place.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadTutorial();
    }
}

void JQ_GlobalChartMGR::ArrangeGuildData()
{
    using Mgr = JQ_GuildChartDataMgr;
    using Part = JQ_GuildSymbolPartType;
    using Condition = JQ_GuildRecruitCondition;
    // A table without rows is skipped, so a symbol part or recruit condition with no
    // rows gets no list at all.
    const auto Arrange = [this](JQ_ChartType eType, const auto& fArrange) {
        auto vDB = GetChartDB(eType);
        if (vDB && !vDB->GetDIC().empty()) {
            fArrange(vDB->GetDIC());
        }
    };
    const auto Symbol = [](Part ePart) {
        // The part is captured by copy because the returned lambda runs after Symbol itself has
        // returned.
        return [ePart](const Mgr::RowMap& dicRows) { Mgr::ArrangeSymbolData(ePart, dicRows); };
    };
    const auto Recruit = [](Condition eCondition) {
        return [eCondition](const Mgr::RowMap& dicRows) {
            Mgr::ArrangeRecruitConditionData(eCondition, dicRows);
        };
    };

    // Runs before any table is looked up, so it happens even when guild tables are missing.
    Mgr::ClearGuildData();
    Arrange(JQ_ChartType::GuildBasic, Mgr::ArrangeBasicData);
    // One colour table serves marks and frames.
    Arrange(JQ_ChartType::GuildSymbolMark, Symbol(Part::Mark));
    Arrange(JQ_ChartType::GuildSymbolColor, Symbol(Part::Mark_color));
    Arrange(JQ_ChartType::GuildSymbolFrame, Symbol(Part::Frame));
    Arrange(JQ_ChartType::GuildSymbolColor, Symbol(Part::Frame_color));
    Arrange(JQ_ChartType::GuildRecruitRegion, Recruit(Condition::Recruit_Region));
    Arrange(JQ_ChartType::GuildRecruitLevel, Recruit(Condition::Recruit_Level));
    Arrange(JQ_ChartType::GuildRecruitType, Recruit(Condition::Recruit_Type));
    Arrange(JQ_ChartType::GuildGrade, Mgr::ArrangeGradeData);
    Arrange(JQ_ChartType::GuildPosition, Mgr::ArrangePositionData);
    Arrange(JQ_ChartType::GuildTerritoryMap, Mgr::ArrangeTerritoryMapData);
    Arrange(JQ_ChartType::GuildSkill, Mgr::ArrageSkillData);
    Arrange(JQ_ChartType::GuildTerritoyReward, Mgr::ArrageRewardData);
    Arrange(JQ_ChartType::GuildExpMethod, Mgr::ArrageGetMethodData);
    Arrange(JQ_ChartType::GuildTerritoryBasic, Mgr::ArrageTerritoryBaiscData);
    // These last three take the table itself instead of its row map, so the test for a missing or
    // empty table in Arrange does not apply to them.
    Mgr::ArrageTierData(GetChartDB(JQ_ChartType::GuildTier));
    Mgr::ArrageBounsReinforceData(GetChartDB(JQ_ChartType::GuildBonusReinforce));
    Mgr::ArrangePlunderRewardData(GetChartDB(JQ_ChartType::GuildPlunderReward));
}

void JQ_GlobalChartMGR::ArrangeRaidHelperData()
{
    auto vHelperDB = GetChartDB(JQ_ChartType::RaidHelper);
    auto vSkillDB = GetChartDB(JQ_ChartType::CharSkill);
    if (!vHelperDB || !vSkillDB) {
        return;
    }
    // Each helper receives the complete skill row map, which is why this step needs both tables.
    for (const auto& vHelper : RowsOf<JQ_RaidHelperData>(vHelperDB)) {
        vHelper->UpdateINFO(vSkillDB->GetDIC());
    }
}
