// The character record: a character read from server records with gear, an option, a
// passive skill and stage records, against level, stats, rating and stars worked out
// by hand from the formulas; equipping, gear-set switches and chemistry; the record
// forms; experience and levels; drops and stage resets.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/charts/JQ_MeshPart.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// A screen that keeps the gains reported to it.
class JQ_TestGainScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_TestGainScreen, JQ_UIBase)
public:
    void OnAddGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) override
    {
        Keep("AddGold", vHostDB, lValue);
    }
    void OnEventGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) override
    {
        Keep("EventGold", vHostDB, lValue);
    }
    void OnAddEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) override
    {
        Keep("AddEXP", vHostDB, lValue);
    }
    void OnRewardEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) override
    {
        Keep("RewardEXP", vHostDB, lValue);
    }
    void OnAddDropITEM(Shared<JQ_UnitBaseDB> vHostDB, Shared<JQ_ItemBase> vITEM) override
    {
        Keep("AddDropITEM", vHostDB, vITEM ? 1 : 0);
    }

    std::vector<std::pair<std::string, std::int64_t>> m_vReports;
    Shared<JQ_UnitBaseDB> m_vHost;

private:
    void Keep(const char* strName, const Shared<JQ_UnitBaseDB>& vHostDB, std::int64_t lValue)
    {
        m_vReports.emplace_back(strName, lValue);
        m_vHost = vHostDB;
    }
};

} // namespace

ENGINE_DESCRIBE(JQ_TestGainScreen)

namespace {

// A server record: every value stored as the server stores it.
engine::Json Record(const std::vector<std::pair<std::string, std::string>>& vValues)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vValues) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// A stat formula row: basic x rate x LC with p0 0 and p1 1, plus its rates.
ChartRow Formula(JQ_StatType eType, JQ_StatType eBasic, ChartRow vRates)
{
    ChartRow vRow = {{"iID", std::to_string(static_cast<int>(eType) + 1)},
                     {"iParamCount", "2"},
                     {"fParam0", "0"},
                     {"fParam1", "1"},
                     {"btBasicStat", std::to_string(static_cast<int>(eBasic) + 1)}};
    vRow.insert(vRow.end(), vRates.begin(), vRates.end());
    return vRow;
}

ChartRow Level(int iLevel, int iEXP, int iCoreLevel)
{
    return {{"iID", std::to_string(iLevel)},
            {"lEXP", std::to_string(iEXP)},
            {"iCoreLevel", std::to_string(iCoreLevel)}};
}

ChartRow CoreLevel(int iID, int iAP, int iDP, int iHP)
{
    return {{"iID", std::to_string(iID)},       {"fLC", std::to_string(iID)},
            {"lSearchAP", std::to_string(iAP)}, {"lSearchDP", std::to_string(iDP)},
            {"lSearchHP", std::to_string(iHP)}, {"strRatingKey", "text_key_rating_" + std::to_string(iID)}};
}

// A gear row of core level 2 whose one used stat has the basic value 100.
ChartRow Gear(int iID, JQ_EquipPart ePart, JQ_StatType eStat, int iElement, int iSetGroup)
{
    return {{"iID", std::to_string(iID)},
            {"btType", "0"},
            {"btEquipPartID", std::to_string(static_cast<int>(ePart))},
            {"btMeshPartID", std::to_string(static_cast<int>(ePart))},
            {"btUseStat0", std::to_string(static_cast<int>(eStat) + 1)},
            {"fStat" + std::to_string(static_cast<int>(eStat)), "100"},
            {"btElementType", std::to_string(iElement)},
            {"iCoreLevel", "2"},
            {"iSetGroup", std::to_string(iSetGroup)}};
}

ChartRow Stage(int iID, int iType, int iChapter)
{
    return {{"iID", std::to_string(iID)},
            {"btType", std::to_string(iType)},
            {"iChapter", std::to_string(iChapter)},
            {"iDropMAX", "2"},
            {"lEXPinfo", "500"}};
}

ChartRow Group(int iID, ChartRow vColumns)
{
    vColumns.insert(vColumns.begin(), {"iID", std::to_string(iID)});
    return vColumns;
}

constexpr int iWeaponID = 1001;
constexpr int iArmorID = 1002;
constexpr int iIceHelmetID = 1003;
constexpr int iFireHelmetID = 1004;
constexpr int iNoElementRingID = 1005;
constexpr int iNoElementEarringID = 1006;
constexpr int iOptionID = 5001;
constexpr int iPassiveID = 2000001;
constexpr int iCostumeID = 7001;
constexpr int iSetPartID = 1100;
constexpr int iAncientSkillID = 5000;

// Chemistry grades for gear ratings 0 to 8, all computed at level 1.
std::vector<ChartRow> ChemiGrades()
{
    std::vector<ChartRow> vRows;
    for (int i = 1; i <= 9; ++i) {
        vRows.push_back({{"iID", std::to_string(i)}, {"iPerformLevel", "1"}});
    }
    return vRows;
}

using T = JQ_StatType;

class CharacterTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Own stats: class basic x char rate x LC. Items: basic 100 x equip rate 0.2 x
        // LC 2. Chemistry: group basic x chemi rate x chemi row rate at perform level 1.
        WritePatched(
            "jq_class_chart",
            {{"JQ_CLASS_CHART",
              {{{"iID", "1"},
                {"fStat0", "100"},
                {"fStat1", "50"},
                {"fStat2", "200"},
                {"fLowHP", "0.3"},
                {"iPart0", std::to_string(iWeaponID)},
                {"iPart2", std::to_string(iFireHelmetID)},
                {"iSkillCount", "1"},
                {"iSkill0", std::to_string(iPassiveID)}},
               {{"iID", "2"}},
               {{"iID", "3"}},
               {{"iID", "4"}, {"fStat0", "100"}}}},
             {"JQ_FORMULA_CHART",
              {Formula(T::AP, T::AP, {{"fCharRate", "0.1"}, {"fEquipRate0", "0.2"}, {"fChemiRate", "0.5"}}),
               Formula(T::DP, T::DP, {{"fCharRate", "0.1"}, {"fEquipRate1", "0.2"}, {"fChemiRate", "0.5"}}),
               Formula(T::HP, T::HP, {{"fCharRate", "1"}, {"fEquipRate2", "0.2"}, {"fOptionRate0", "0.4"}}),
               Formula(T::ElementAP, T::AP, {{"fCharRate", "0.01"}, {"fChemiRate", "0.2"}}),
               {{"iID", "128"}, {"iParamCount", "1"}, {"fParam0", "30"}},
               // The ancient force raises chemistry by half.
               {{"iID", "148"}, {"iParamCount", "2"}, {"fParam0", "0"}, {"fParam1", "0.5"}},
               // Costume rate 0.5; at most one selected costume per gear set.
               {{"iID", "140"},
                {"iParamCount", "3"},
                {"fParam0", "0.5"},
                {"fParam1", "0"},
                {"fParam2", "1"}}}},
             {"JQ_LEVEL_CHART", {Level(1, 100, 1), Level(2, 200, 2), Level(3, 300, 3)}},
             {"JQ_CORE_LEVEL_CHART",
              {CoreLevel(1, 50, 50, 500), CoreLevel(2, 100, 110, 600), CoreLevel(3, 150, 150, 700),
               CoreLevel(4, 1000, 1000, 5000), CoreLevel(5, 2000, 2000, 9000)}}});
        WritePatched(
            "jq_item_chart",
            {{"JQ_ITEM_CHART",
              {Gear(iWeaponID, JQ_EquipPart::weapon, T::AP, 0, 500),
               Gear(iArmorID, JQ_EquipPart::armor, T::DP, 0, 500),
               Gear(iIceHelmetID, JQ_EquipPart::helmet, T::HP, 1, 600),
               Gear(iFireHelmetID, JQ_EquipPart::helmet, T::HP, 0, 600),
               Gear(iNoElementRingID, JQ_EquipPart::ring, T::HP, 255, 700),
               Gear(iNoElementEarringID, JQ_EquipPart::earring, T::HP, 255, 700),
               // The rest of a full Fire set 500 for the ancient force.
               Gear(iSetPartID + 2, JQ_EquipPart::helmet, T::HP, 0, 500),
               Gear(iSetPartID + 3, JQ_EquipPart::shoulder, T::HP, 0, 500),
               Gear(iSetPartID + 4, JQ_EquipPart::cape, T::HP, 0, 500),
               Gear(iSetPartID + 5, JQ_EquipPart::gauntlet, T::HP, 0, 500),
               Gear(iSetPartID + 6, JQ_EquipPart::shoes, T::HP, 0, 500),
               Gear(iSetPartID + 7, JQ_EquipPart::amulet, T::HP, 0, 500),
               Gear(iSetPartID + 8, JQ_EquipPart::earring, T::HP, 0, 500),
               Gear(iSetPartID + 9, JQ_EquipPart::ring, T::HP, 0, 500)}},
             {"JQ_COSTUME_CHART",
              {{{"iID", std::to_string(iCostumeID)},
                {"btEquipPartID", "0"},
                {"btHide1", "1"},
                {"iCoreLevel", "2"},
                {"iSetGroup", "600"}}}},
             {"JQ_ITEM_GRADE_CHART",
              {{{"iID", "1"}, {"iCoreLevel", "0"}, {"iStatCount", "1"}},
               {{"iID", "8"}, {"iCoreLevel", "0"}, {"iStatCount", "1"}}}},
             {"JQ_ITEM_OPTION_CHART",
              {{{"iID", std::to_string(iOptionID)},
                {"btStatID", "3"},
                {"fRate", "1"},
                {"iGroupID", "1"},
                {"iClassCode", "7"},
                {"iItemKindCode", "1023"}}}},
             {"JQ_ITEM_GROUP_CHART",
              {Group(9000, {{"fStat2", "100"}}),
               Group(500, {{"btSetStat1", "1"},
                           {"btSetStat2", "2"},
                           {"fStat0", "100"},
                           {"fStat1", "100"},
                           {"iElement", "0"}}),
               Group(600, {{"btSetStat1", "3"}, {"fStat2", "100"}, {"iElement", "1"}}),
               Group(700, {{"btSetStat1", "3"}, {"fStat2", "100"}}), Group(10001, {{"fStat0", "50"}})}},
             {"JQ_ITEM_CHEMI_CHART",
              {{{"iID", "1"}, {"iPartOne", "0"}, {"iPartTwo", "1"}, {"fChemiRate", "1"}},
               {{"iID", "2"}, {"iPartOne", "1"}, {"iPartTwo", "2"}, {"fChemiRate", "2"}},
               {{"iID", "3"}, {"iPartOne", "8"}, {"iPartTwo", "9"}, {"fChemiRate", "1"}}}},
             {"JQ_CHEMI_GRADE_CHART", ChemiGrades()},
             {"JQ_BOOST_CHART", {{{"iID", "3"}, {"fRate", "1"}}}}});
        WritePatched("jq_skill_chart", {{"JQ_CHARSKILL_CHART",
                                         {{{"iID", std::to_string(iPassiveID)},
                                           {"btType", "0"},
                                           {"btGroupType", "11"},
                                           {"iStatCount", "1"},
                                           {"btUseStat0", "3"},
                                           {"fStat2", "100"},
                                           {"fStatRate0", "0.5"},
                                           {"iCoreLevel", "2"},
                                           {"IsLearning", "1"},
                                           {"iCanLearnLevel", "1"}},
                                          {{"iID", "3000001"},
                                           {"btType", "1"},
                                           {"btGroupType", "0"},
                                           {"iNextID", "3000002"},
                                           {"iRate", "1"},
                                           {"IsLearning", "1"}},
                                          {{"iID", "3000003"},
                                           {"btType", "1"},
                                           {"btGroupType", "1"},
                                           {"iNextID", "3000002"},
                                           {"iRate", "1"},
                                           {"IsLearning", "1"}},
                                          {{"iID", "3000002"}, {"btType", "3"}, {"btGroupType", "0"}},
                                          {{"iID", "3000004"},
                                           {"btType", "1"},
                                           {"btGroupType", "1"},
                                           {"fReuseTime", "5"},
                                           {"iRate", "1"},
                                           {"IsLearning", "1"}},
                                          {{"iID", "3000005"},
                                           {"btType", "1"},
                                           {"btGroupType", "2"},
                                           {"fReuseTime", "2"},
                                           {"iRate", "1"},
                                           {"IsLearning", "1"}},
                                          {{"iID", "3000006"},
                                           {"btType", "1"},
                                           {"btGroupType", "3"},
                                           {"fReuseTime", "2"},
                                           {"iRate", "1"},
                                           {"IsLearning", "1"}},
                                          {{"iID", std::to_string(iAncientSkillID)},
                                           {"btType", "1"},
                                           {"btGroupType", "10"},
                                           {"IsLearning", "1"}}}}});
        WritePatched("jq_stage_chart",
                     {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}},
                      {"JQ_STAGE_CHART",
                       {Stage(10101, 0, 1), Stage(10102, 0, 1), Stage(10103, 0, 2), Stage(10104, 0, 2),
                        Stage(30101, 3, 1), Stage(50101, 5, 1)}}});
        ASSERT_TRUE(LoadAll());
    }

    Shared<JQ_CharacterDB> NewCharacter(int iClassID = 1)
    {
        return JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(
            m_vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, iClassID));
    }

    // An item from its server record, as the account load makes one.
    Shared<JQ_GearItem> Item(int iItemID, ChartRow vRecord = {})
    {
        auto vItem = JQ_ItemBase::CreateItem<JQ_GearItem>(
            m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID));
        EXPECT_TRUE(vItem);
        vRecord.insert(vRecord.begin(), {{"GUID", std::to_string(iItemID * 10)}, {"Upgrade", "1"}});
        vItem->FromJSON(Record(vRecord));
        vItem->CreateItemSkill();
        vItem->UpdateSTATs();
        return vItem;
    }

    // A body costume granting HP, selected for gear set 0.
    Shared<JQ_CostumeItem> Costume(int iGUID)
    {
        auto vCostume = JQ_CostumeItem::CreateCostume(
            m_vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, iCostumeID));
        EXPECT_TRUE(vCostume);
        vCostume->Parse(Record(
            {{"GUID", std::to_string(iGUID)}, {"Upgrade", "1"}, {"Selected1", "1"}, {"StatID1", "3"}}));
        vCostume->a_iUseSTATs(1);
        vCostume->UpdateSTATs();
        return vCostume;
    }

    Shared<JQ_CharSkillBase> Skill(int iSkillID)
    {
        auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(
            m_vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iSkillID));
        EXPECT_TRUE(vSkill);
        vSkill->FromJSON(Record({{"StatLevel0", "1"}, {"Learning", "1"}}));
        vSkill->UpdateSTATs();
        return vSkill;
    }

    void AddStage(const Shared<JQ_CharacterDB>& vChar, int iStageID, ChartRow vCounts)
    {
        auto vStage = vChar->GetStageDB(iStageID);
        ASSERT_TRUE(vStage) << iStageID;
        vStage->FromJSON(Record(vCounts));
    }

    // The character of the worked example: level 3 (core level 3), a Fire weapon and a
    // Fire armor of set 500 linked by chemistry row 1, an HP option on the weapon and a
    // learned passive HP skill.
    Shared<JQ_CharacterDB> WorkedCharacter()
    {
        auto vChar = NewCharacter();
        vChar->FromJSON(
            Record({{"Serial No", "77"}, {"EXP", "350"}, {"Gear SET", "0"}, {"Chapter ID", "2"}}));
        auto vWeapon = Item(iWeaponID, {{"OptionID0", std::to_string(iOptionID)}, {"OptionRateID0", "0.5"}});
        auto vArmor = Item(iArmorID);
        vChar->AddITEM(vWeapon, false);
        vChar->AddITEM(vArmor, false);
        vChar->EquipGEAR(vWeapon);
        vChar->EquipGEAR(vArmor);
        EXPECT_TRUE(vChar->AddSKILL(Skill(iPassiveID), false));
        vChar->UpdateSTATs();
        return vChar;
    }
};

TEST_F(CharacterTest, RecordGivesLevelStatsRatingAndStarsWorkedByHand)
{
    auto vChar = WorkedCharacter();

    // EXP 350: totals 100, 300, 600, so level 3 with core level 3 (LC 3); 50 into it.
    EXPECT_EQ(vChar->a_iLevel(), 3);
    EXPECT_EQ(vChar->GetCoreLevel(), 3);
    EXPECT_EQ(vChar->a_lLevelEXP(), 50);
    EXPECT_EQ(vChar->a_lMaxEXP(), 300);

    // Own: AP 100 x 0.1 x 3 = 30, DP 50 x 0.1 x 3 = 15, HP 200 x 1 x 3 = 600.
    EXPECT_EQ(vChar->GetCharSTAT(T::AP), 30);
    EXPECT_EQ(vChar->GetCharSTAT(T::DP), 15);
    EXPECT_EQ(vChar->GetCharSTAT(T::HP), 600);
    // Items: 100 x 0.2 x LC 2 = 40 each; the weapon's option HP 100 x (0.4 x 1 x 0.5) x 2
    // = 40. Chemistry set 500 with one line: 100 x 0.5 x 1 x LC 1 = 50 on AP and DP.
    EXPECT_EQ(vChar->GetCharChemiSetSTAT(T::AP), 50);
    EXPECT_EQ(vChar->GetItemSTAT(T::AP), 90);
    EXPECT_EQ(vChar->GetItemSTAT(T::DP), 90);
    EXPECT_EQ(vChar->GetItemSTAT(T::HP), 40);
    // Passive skill: 100 x 0.5 x LC 2 = 100 HP.
    EXPECT_EQ(vChar->GetCharSkillSTAT(T::HP), 100);
    EXPECT_EQ(vChar->GetSTAT(T::AP), 120);
    EXPECT_EQ(vChar->GetSTAT(T::DP), 105);
    EXPECT_EQ(vChar->GetSTAT(T::HP), 740);

    // Element AP: own 100 x 0.01 x 3 = 3 in every element; Fire adds the line (group
    // 10001: 50 x 0.2 x 1 = 10) and set 500's share (100 x 0.2 x 1 = 20).
    EXPECT_EQ(vChar->GetElementAP(JQ_ElementType::Fire), 33);
    EXPECT_EQ(vChar->GetElementAP(JQ_ElementType::Ice), 3);
    EXPECT_EQ(vChar->GetElementAP(JQ_ElementType::None), 0);
    EXPECT_EQ(vChar->a_vChemiLines()[0], 1);

    // Rating: AP 120 < 150 (row 3) rates 2, DP 105 < 110 (row 2) rates 1, HP 740 < 5000
    // (row 4) rates 3; (2 + 1 + 3) / 3 = core level 2. Two normal items rate 0.
    ASSERT_TRUE(vChar->a_vAverageRating());
    EXPECT_EQ(vChar->a_vAverageRating()->a_iID(), 2);
    EXPECT_EQ(vChar->a_iItemRating(), 0);

    // Stars: Perfect 3, Good 2, NotBad 1; a failure and another kind count nothing.
    AddStage(vChar, 10101, {{"Perfect", "1"}, {"Good", "2"}});
    AddStage(vChar, 10102, {{"Good", "1"}});
    AddStage(vChar, 10103, {{"NotBad", "1"}});
    AddStage(vChar, 10104, {{"Failed", "3"}});
    AddStage(vChar, 30101, {{"Perfect", "1"}});
    EXPECT_EQ(vChar->GetChapterTotalStarCnt(1), 5);
    EXPECT_EQ(vChar->GetChapterTotalStarCnt(2), 1);
    EXPECT_EQ(vChar->GetFinalClearStageID(), 10103);
    EXPECT_EQ(vChar->GetFinalClearStageDB(), vChar->GetStageDB(10103));
    // A stage without a row has no record and leaves the map alone.
    EXPECT_FALSE(vChar->GetStageDB(99999));
    EXPECT_FALSE(vChar->a_dicSTAGEs().contains(99999));
}

TEST_F(CharacterTest, EquippingReleasingAndChemistryMoveTheStats)
{
    auto vChar = WorkedCharacter();
    auto vArmor = vChar->GetGearItem(JQ_EquipPart::armor);
    ASSERT_TRUE(vArmor);

    // Without the armor the line and the set bonus go: AP 30 + 40.
    vChar->ReleaseGEAR(JQ_EquipPart::armor);
    EXPECT_EQ(vChar->GetSTAT(T::AP), 70);
    EXPECT_EQ(vChar->GetSTAT(T::DP), 15);
    EXPECT_EQ(vChar->a_vChemiLines()[0], 0);
    EXPECT_FALSE(vChar->IsEquipped(vArmor));
    // The owned list keeps it.
    EXPECT_EQ(vChar->a_vITEMs().size(), 2u);

    // An Ice helmet links to nothing; a Fire helmet and the armor make a second line
    // (row 2, rate 2) of different set groups: line bonus only, at chemi rate 2.
    vChar->EquipGEAR(vArmor);
    vChar->EquipGEAR(Item(iIceHelmetID));
    EXPECT_EQ(vChar->a_vChemiLines()[0], 1);
    EXPECT_EQ(vChar->GetElementAP(JQ_ElementType::Fire), 33);
    vChar->EquipGEAR(Item(iFireHelmetID));
    EXPECT_EQ(vChar->a_vChemiLines()[0], 2);
    // Line: 50 x 0.2 x 2 = 20; set 500 still has one line: 20. 3 + 20 + 20.
    EXPECT_EQ(vChar->GetElementAP(JQ_ElementType::Fire), 43);
    EXPECT_EQ(vChar->GetSTAT(T::AP), 120);

    // Two items without an element never form a line.
    vChar->EquipGEAR(Item(iNoElementRingID));
    vChar->EquipGEAR(Item(iNoElementEarringID));
    EXPECT_EQ(vChar->a_vChemiLines()[0], 2);
    EXPECT_EQ(vChar->GetCharChemiSetSTAT(T::HP), 0);

    // A class without a standard chemistry group gets the set share but no line bonus.
    auto vOther = NewCharacter(4);
    vOther->FromJSON(Record({{"EXP", "350"}}));
    vOther->EquipGEAR(Item(iWeaponID));
    vOther->EquipGEAR(Item(iArmorID));
    vOther->UpdateSTATs();
    EXPECT_EQ(vOther->GetElementAP(JQ_ElementType::Fire), 3 + 20);

    // An empty visible part shows the class default; the equip-part lookup does not.
    vChar->ReleaseGEAR(JQ_EquipPart::helmet);
    EXPECT_FALSE(vChar->GetGearItem(JQ_EquipPart::helmet));
    auto vDefault = vChar->GetGearItem(JQ_MeshPart::helmet);
    ASSERT_TRUE(vDefault);
    EXPECT_EQ(vDefault->a_vItemData()->a_iID(), iFireHelmetID);
}

TEST_F(CharacterTest, GearSetSwitchIsStaleUntilTheNextUpdate)
{
    auto vChar = WorkedCharacter();
    vChar->a_eGearSetID(JQ_GearSetType::set_1);
    // The new set was never computed: no items, no chemistry.
    EXPECT_EQ(vChar->GetSTAT(T::AP), 30);
    vChar->EquipGEAR(vChar->a_vITEMs()[0].As<JQ_GearItem>());
    vChar->UpdateSTATs();
    EXPECT_EQ(vChar->GetSTAT(T::AP), 70);
    EXPECT_EQ(vChar->GetItemSTAT(T::AP, JQ_GearSetType::set_0), 90);

    // A gear set beyond the three (a damaged record) indexes nothing.
    vChar->FromJSON(Record({{"Gear SET", "7"}}));
    EXPECT_EQ(vChar->a_eGearSetID(), static_cast<JQ_GearSetType>(7));
    vChar->UpdateSTATs();
    EXPECT_EQ(vChar->GetSTAT(T::AP), 30);
    EXPECT_EQ(vChar->GetElementAP(JQ_ElementType::Fire), 0);
    EXPECT_FALSE(vChar->GetGearItem(JQ_EquipPart::weapon));
    EXPECT_FALSE(vChar->CheckHideMesh(JQ_MeshPart::armor));
    EXPECT_EQ(vChar->GetGearIndex(JQ_GearSetType::none, 0), -1);
    EXPECT_EQ(vChar->GetItemStatIndex(JQ_GearSetType::set_2, T::Count), -1);
    EXPECT_EQ(vChar->GetItemStatIndex(JQ_GearSetType::set_2, T::AncientFinalPassive), 119);
}

TEST_F(CharacterTest, RecordFormsAndDefaults)
{
    auto vChar = WorkedCharacter();
    vChar->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(5));
    vChar->FromJSON(Record({{"Inven MAX", "40"}, {"Ancient Passive", "9"}}));
    // Chapter kept; "Ancient Passive" read as given.
    EXPECT_EQ(vChar->a_iChapterID(), 2);
    EXPECT_EQ(static_cast<int>(vChar->a_eAncientPassive()), 9);
    // A record without "Ancient Passive" clears it; a chapter past the table is clamped.
    vChar->FromJSON(Record({{"Chapter ID", "9"}}));
    EXPECT_EQ(static_cast<int>(vChar->a_eAncientPassive()), 0);
    EXPECT_EQ(vChar->a_iChapterID(), 3);
    vChar->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(9));

    const auto vAPI = vChar->ToAPI();
    const std::vector<std::pair<std::string, std::string>> vWire = {{"v5", "77"}, {"v6", "1"}, {"v7", "350"},
                                                                    {"v8", "0"},  {"v9", "3"}, {"v10", "9"}};
    ASSERT_EQ(vAPI.Members().size(), vWire.size());
    std::size_t i = 0;
    for (const auto& [strKey, vValue] : vAPI.Members()) {
        EXPECT_EQ(strKey, vWire[i].first);
        EXPECT_EQ(vValue.Text(), vWire[i].second) << strKey;
        ++i;
    }

    const auto vSnapshot = vChar->ToJSON();
    EXPECT_EQ(vSnapshot.Members().Keys(),
              (std::vector<std::string>{"Serial No", "EXP", "Gear SET", "Chapter ID", "Inven MAX",
                                        "Inven Need Ziro", "Inven Next Count", "Ancient Passive"}));
    EXPECT_EQ(JQ_JSONCtrl::GetData(vSnapshot, "Inven MAX"), "40");
    auto vCopy = NewCharacter();
    vCopy->FromJSON(vSnapshot);
    EXPECT_EQ(vCopy->ToJSON(), vSnapshot);

    // Without a class row neither form exists and the chapter is not clamped.
    auto vNoClass = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(nullptr);
    vNoClass->a_iChapterID(9);
    EXPECT_TRUE(vNoClass->ToAPI().IsEmpty());
    EXPECT_TRUE(vNoClass->ToJSON().IsEmpty());
    EXPECT_EQ(vNoClass->a_iChapterID(), 9);
    EXPECT_EQ(vNoClass->a_iID(), 0);
    EXPECT_EQ(vNoClass->a_iLevel(), 1);
    EXPECT_EQ(vNoClass->GetRecoverDelay(), -1.0f);
    EXPECT_EQ(vNoClass->GetSCALE(), 1.0f);
    EXPECT_TRUE(vNoClass->a_strModel().empty());
    vNoClass->UpdateSTATs();
    // Basic value 100 for every stat: AP 100 x 0.1 x LC 1.
    EXPECT_EQ(vNoClass->GetSTAT(T::AP), 10);
}

TEST_F(CharacterTest, ClassRowsLevelsAndRatings)
{
    auto vBurster = JQ_ClassData::GetClassData(JQ_ClassType::burster);
    auto vSaber = JQ_ClassData::GetClassData(JQ_ClassType::saber);
    auto vBlade = JQ_ClassData::GetClassData(JQ_ClassType::blade);
    ASSERT_TRUE(vBurster && vSaber && vBlade);
    EXPECT_EQ(vSaber->a_iClassCode(), 2);
    EXPECT_EQ(vBlade->a_iClassCode(), 4);
    EXPECT_FALSE(vBurster->CheckClassCode(6));
    EXPECT_TRUE(vSaber->CheckClassCode(6));
    EXPECT_TRUE(vBlade->CheckClassCode(6));
    EXPECT_EQ(vBurster->a_fLowHP(), 0.3f);
    ASSERT_EQ(vBurster->a_vSKILLs().size(), 1u);
    EXPECT_TRUE(vSaber->a_vSKILLs().empty());

    EXPECT_EQ(JQ_LevelData::ExpToLevelData(99)->a_iLevel(), 1);
    EXPECT_EQ(JQ_LevelData::ExpToLevelData(100)->a_iLevel(), 2);
    EXPECT_EQ(JQ_LevelData::ExpToLevelData(600)->a_iLevel(), 3);
    EXPECT_EQ(JQ_LevelData::ExpToLevelData(1'000'000)->a_iLevel(), 3);
    EXPECT_EQ(JQ_LevelData::GetLevelData(99)->a_iLevel(), 3);
    EXPECT_EQ(JQ_CoreLevelData::GetCoreLevelData(9)->a_iID(), 5);
    EXPECT_FALSE(JQ_CoreLevelData::GetCoreLevelData(0));

    struct Case {
        std::int64_t lAP, lDP, lHP;
        int iExpected;
    };
    // Below row 1 rates 1; a stat past every threshold rates as the top core level, so
    // the strongest are rated highest, not unrated.
    for (const auto& vCase : std::vector<Case>{{10, 10, 10, 1},
                                               {120, 105, 740, 2},
                                               {5000, 5000, 20000, 5},
                                               {10, 10, 20000, 2},
                                               {1500, 1500, 6000, 4}}) {
        auto vRating = JQ_CoreLevelData::GetStatAverage(vCase.lAP, vCase.lDP, vCase.lHP);
        ASSERT_TRUE(vRating) << vCase.lAP;
        EXPECT_EQ(vRating->a_iID(), vCase.iExpected) << vCase.lAP << " " << vCase.lDP << " " << vCase.lHP;
    }
}

TEST_F(CharacterTest, ExperienceLevelsAndTheTopLevel)
{
    auto vChar = NewCharacter();
    vChar->UpdateSTATs();
    EXPECT_EQ(vChar->a_iLevel(), 1);

    // Landing exactly on the level's total gains the level.
    EXPECT_TRUE(vChar->AddCharEXP(100));
    EXPECT_EQ(vChar->a_iLevel(), 2);
    EXPECT_EQ(vChar->GetCharSTAT(T::AP), 20);

    // Fractions carry: three awards of 0.4 give one point on the third, 0.2 kept.
    EXPECT_FALSE(vChar->AddEXP(0.4f, 0.0f));
    EXPECT_FALSE(vChar->AddEXP(0.4f, 0.0f));
    EXPECT_FALSE(vChar->AddEXP(0.4f, 0.0f));
    EXPECT_EQ(vChar->a_lStageEXP(), 1);
    EXPECT_EQ(vChar->a_lEXP(), 101);
    EXPECT_NEAR(vChar->a_fEXP(), 0.2f, 1e-6f);
    EXPECT_FALSE(vChar->AddEXP(0.0f, 0.0f));

    // With no event running the bonus is 0; the question changes nothing.
    EXPECT_EQ(vChar->EventEXP(1000.0f), 0.0f);
    EXPECT_EQ(vChar->a_lEXP(), 101);
    EXPECT_EQ(vChar->a_lEventEXP(), 0);
    EXPECT_EQ(vChar->CanLevelup(10.0f), 0);
    EXPECT_EQ(vChar->CanLevelup(199.0f), 200);
    EXPECT_EQ(vChar->a_lEXP(), 101);

    EXPECT_TRUE(vChar->RewardEXP(499));
    EXPECT_EQ(vChar->a_iLevel(), 3);
    EXPECT_EQ(vChar->a_lRewardEXP(), 499);
    // At and past the top level's total no award is a level gain any more.
    EXPECT_FALSE(vChar->RewardEXP(1000));
    EXPECT_FALSE(vChar->AddEXP(50.0f, 0.0f));
    EXPECT_EQ(vChar->a_iLevel(), 3);
    EXPECT_EQ(vChar->CanLevelup(1'000'000.0f), 0);
    EXPECT_EQ(vChar->a_lEXP(), 1650);
}

TEST_F(CharacterTest, AKillsBlowsGiveItsWholeDropExperienceHoweverTheySplitItsHP)
{
    // Shares of a 3-point kill over 10 HP: the float sum of 0.9 + 0.9 + 0.9 + 0.3 is
    // 0.99999994 short of the third point, which must still be counted.
    struct Case {
        std::vector<int> vBlows;
        std::int64_t lExpected;
    };
    for (const Case& vCase : {Case{{3, 3, 3, 1}, 3}, Case{{10}, 3}, Case{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3},
                              Case{{3, 3, 3}, 2}}) {
        auto vChar = NewCharacter();
        vChar->UpdateSTATs();
        for (int iBlow : vCase.vBlows) {
            vChar->AddEXP(3.0f * static_cast<float>(iBlow) / 10.0f, 0.0f);
        }
        EXPECT_EQ(vChar->a_lStageEXP(), vCase.lExpected) << vCase.vBlows.size();
        EXPECT_EQ(vChar->a_lEXP(), vCase.lExpected) << vCase.vBlows.size();
        EXPECT_GE(vChar->a_fEXP(), 0.0f);
        EXPECT_LT(vChar->a_fEXP(), 1.0f);
    }
}

TEST_F(CharacterTest, DropsTakeGrantedGradesAndStageResetsKeepWhatTheyShould)
{
    auto vChar = WorkedCharacter();
    vChar->ResetSTAGE(10101);
    EXPECT_EQ(vChar->a_iStageItemMAX(), 2);
    vChar->AddGold(120);
    vChar->RewardGold(30);
    EXPECT_EQ(vChar->GetTotalStageGold(), 120);
    EXPECT_EQ(vChar->a_lRewardGold(), 30);

    // Without granted grades a drop keeps its own grade.
    vChar->AddDropITEM(Shared<JQ_ItemBase>(Item(iArmorID)), 0);
    vChar->a_vStageItemRates()[1] = {static_cast<std::uint8_t>(JQ_ItemGradeType::imperishability)};
    vChar->AddDropITEM(Shared<JQ_ItemBase>(Item(iArmorID)), 1);
    vChar->AddDropITEM(Shared<JQ_ItemBase>(Item(iArmorID)), 1);
    ASSERT_EQ(vChar->a_vStageITEMs().at(0).size(), 1u);
    EXPECT_EQ(vChar->a_vStageITEMs().at(0)[0]->a_eGrade(), JQ_ItemGradeType::normal);
    ASSERT_EQ(vChar->a_vStageITEMs().at(1).size(), 2u);
    EXPECT_EQ(vChar->a_vStageITEMs().at(1)[0]->a_eGrade(), JQ_ItemGradeType::imperishability);
    EXPECT_EQ(vChar->a_vStageITEMs().at(1)[1]->a_eGrade(), JQ_ItemGradeType::normal);

    // A repeat bought with an item boost (rate 1) copies each drop once; each pair
    // shares the granted grade of its position.
    auto vAccount = m_vChartMGR->a_vAccountCtrl().TryLock();
    ASSERT_TRUE(vAccount);
    vAccount->a_iUsedBoostItem(3);
    vChar->a_vStageItemRates()[2] = {static_cast<std::uint8_t>(JQ_ItemGradeType::hero),
                                     static_cast<std::uint8_t>(JQ_ItemGradeType::legend)};
    vChar->AddDropITEM(Shared<JQ_ItemBase>(Item(iArmorID)), 2);
    vChar->AddDropITEM(Shared<JQ_ItemBase>(Item(iArmorID)), 2);
    const auto& vBoosted = vChar->a_vStageITEMs().at(2);
    ASSERT_EQ(vBoosted.size(), 4u);
    EXPECT_EQ(vBoosted[0]->a_eGrade(), JQ_ItemGradeType::hero);
    EXPECT_EQ(vBoosted[1]->a_eGrade(), JQ_ItemGradeType::hero);
    EXPECT_EQ(vBoosted[2]->a_eGrade(), JQ_ItemGradeType::legend);
    EXPECT_EQ(vBoosted[3]->a_eGrade(), JQ_ItemGradeType::legend);
    vAccount->a_iUsedBoostItem(0);

    // A raid keeps the drops of the previous play; a mission starts empty.
    vChar->ResetSTAGE(50101);
    EXPECT_EQ(vChar->a_lStageGold(), 0);
    EXPECT_EQ(vChar->a_vStageITEMs().size(), 3u);
    vChar->ResetSTAGE(10102);
    EXPECT_TRUE(vChar->a_vStageITEMs().empty());
    // A stage without a row changes nothing.
    vChar->AddGold(5);
    vChar->ResetSTAGE(99999);
    EXPECT_EQ(vChar->a_lStageGold(), 5);
}

TEST_F(CharacterTest, InventorySkillsAndAncientForce)
{
    auto vChar = WorkedCharacter();
    EXPECT_EQ(vChar->GetInventoryMaxCount(), 30);
    EXPECT_FALSE(vChar->IsFullInventory());
    EXPECT_TRUE(vChar->IsFullInventory(29));

    // A passive skill has no slot; the slots stay empty.
    auto vPassive = vChar->a_dicSKILLs().at(iPassiveID);
    vChar->EquipSkill(vPassive);
    EXPECT_FALSE(vChar->IsEquippedSkills(vPassive));
    EXPECT_FALSE(vChar->AddSKILL(Skill(iPassiveID), false));
    EXPECT_EQ(vChar->FindSKILL(iPassiveID), Shared<JQ_SkillBase>(vPassive));
    // Learned at skill level 1 with no level rows: nothing to raise. Unlearned at level
    // 3 with learn level 1: something to learn, opened by a rise from below 1 only; an
    // unlearned passive gives no stats.
    EXPECT_FALSE(vChar->CheckNewSkill());
    vPassive->a_IsLearning(false);
    EXPECT_TRUE(vChar->CheckNewSkill());
    EXPECT_FALSE(vChar->CheckNewSkillAtOnce(3));
    EXPECT_FALSE(vChar->CheckNewSkillAtOnce(2));
    EXPECT_TRUE(vChar->CheckNewSkillAtOnce(0));
    vChar->UpdateSTATs();
    EXPECT_EQ(vChar->GetSTAT(T::HP), 640);

    vChar->EquipSkill(vPassive, JQ_SkillSLOT::basic_attack);
    vChar->a_eAutoType(JQ_AutoPlayType::onlybasic);
    EXPECT_EQ(vChar->GetAutoSKILLs().size(), 1u);
    EXPECT_EQ(vChar->PickSkill(), Shared<JQ_SkillBase>(vPassive));
    vChar->ClearCharSkill();
    EXPECT_FALSE(vChar->GetSKILL(JQ_SkillSLOT::basic_attack));
    EXPECT_TRUE(vChar->a_dicSKILLs().empty());

    // Rows of another character are ignored; the system switched off hides them all.
    vChar->ParseAncientForceData(Record({{"Serial No", "78"}, {"SetGroupID", "500"}, {"Applying", "1"}}));
    vChar->ParseAncientForceData(Record({{"Serial No", "77"}, {"SetGroupID", "500"}, {"Applying", "0"}}));
    vChar->ParseAncientForceData(Record({{"Serial No", "77"}, {"SetGroupID", "500"}, {"Applying", "1"}}));
    ASSERT_TRUE(JQ_ResMGR::a_UsingAncientForce());
    ASSERT_TRUE(vChar->a_dicAncientForce());
    EXPECT_EQ(vChar->a_dicAncientForce()->size(), 1u);
    ASSERT_TRUE(vChar->a_vAncientForce());
    EXPECT_EQ(vChar->GetAncientByGroupID(500), vChar->a_vAncientForce());
    EXPECT_FALSE(vChar->GetAncientByGroupID(600));
    vChar->ClearAncient();
    EXPECT_FALSE(vChar->a_vAncientForce());
}

TEST_F(CharacterTest, OnlySelectedCostumesGiveStatsUpToTheMaximum)
{
    auto vChar = WorkedCharacter();
    auto vFirst = Costume(900);
    auto vSecond = Costume(901);
    vChar->AddCOSTUME(vFirst, true);
    vChar->AddCOSTUME(vSecond, false);
    EXPECT_EQ(vChar->a_vCOSTUMEITEMs().size(), 2u);
    EXPECT_FALSE(vChar->a_bNewItem());
    const auto& dicSelect = vChar->a_dicSelectCOSTUMEs()[0];
    ASSERT_EQ(dicSelect.size(), 1u);
    EXPECT_TRUE(dicSelect.contains(900));
    EXPECT_TRUE(vChar->a_dicSelectCOSTUMEs()[1].empty());

    // Wearing changes the look, not the stats.
    EXPECT_TRUE(vChar->canEquipCostume(vFirst));
    vChar->EquipCOSTUME(vFirst);
    EXPECT_FALSE(vChar->canEquipCostume(vFirst));
    EXPECT_TRUE(vChar->IsCostumeEquipped(vFirst));
    EXPECT_TRUE(vChar->CheckHideMesh(JQ_MeshPart::armor));
    EXPECT_FALSE(vChar->CheckHideMesh(JQ_MeshPart::helmet));
    EXPECT_EQ(vChar->GetCostumeSTAT(T::HP), 0);
    // The selection gives HP: group 600 basic 100 x costume rate 0.5 x LC 2.
    vChar->UpdateCostumeSTATs();
    EXPECT_EQ(vChar->GetCostumeSTAT(T::HP), 100);
    EXPECT_EQ(vChar->GetSTAT(T::HP), 840);
    EXPECT_EQ(vChar->GetCostumeSTAT(T::HP, JQ_GearSetType::set_1), 0);

    vChar->ReleaseCOSTUME(JQ_CostumePart::body);
    EXPECT_FALSE(vChar->GetCostumeItem(JQ_CostumePart::body));
    vChar->ClearCostume();
    EXPECT_TRUE(vChar->a_vCOSTUMEITEMs().empty());
    vChar->UpdateCostumeSTATs();
    EXPECT_EQ(vChar->GetCostumeSTAT(T::HP), 0);
}

TEST_F(CharacterTest, TablesThatFailedToLoadGiveZeroNotACrash)
{
    // A class file without formulas, levels or core levels, as after a failed load.
    WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}, {"fStat0", "100"}}}}});
    ASSERT_TRUE(LoadAll());
    auto vChar = NewCharacter();
    EXPECT_EQ(vChar->GetInventoryMaxCount(), 0);
    EXPECT_EQ(vChar->GetInventoryMaxCount(), 0);
    vChar->EquipGEAR(Item(iWeaponID));
    vChar->EquipGEAR(Item(iArmorID));
    vChar->UpdateSTATs();
    EXPECT_EQ(vChar->GetCharChemiSetSTAT(T::AP), 0);
    EXPECT_EQ(vChar->GetSTAT(T::AP), 0);
    EXPECT_FALSE(vChar->a_vAverageRating());
    EXPECT_FALSE(JQ_LevelData::ExpToLevelData(0));
    EXPECT_EQ(vChar->a_iLevel(), 1);
}

TEST_F(CharacterTest, LevelTableWithAGapAndAShorterReload)
{
    WritePatched("jq_class_chart", {{"JQ_LEVEL_CHART", {Level(1, 100, 1), Level(3, 300, 3)}}});
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(JQ_LevelData::a_iLevelMAX(), 3);
    EXPECT_EQ(JQ_LevelData::GetLevelData(2)->a_iLevel(), 3);
    EXPECT_EQ(JQ_LevelData::GetLevelData(3)->a_lTotalEXP(), 400);
    EXPECT_EQ(JQ_LevelData::ExpToLevelData(150)->a_iLevel(), 3);

    // Two levels after three: the top is level 2, not an empty third entry.
    WritePatched("jq_class_chart", {{"JQ_LEVEL_CHART", {Level(1, 100, 1), Level(2, 200, 2)}}});
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(JQ_LevelData::a_iLevelMAX(), 2);
    auto vTop = JQ_LevelData::ExpToLevelData(5000);
    ASSERT_TRUE(vTop);
    EXPECT_EQ(vTop->a_iLevel(), 2);
}

TEST_F(CharacterTest, FullAncientSetRaisesChemistryAndSlotsTheAncientSkill)
{
    auto vChar = NewCharacter();
    vChar->FromJSON(Record({{"Serial No", "77"}, {"EXP", "350"}}));
    vChar->ParseAncientForceData(
        Record({{"Serial No", "77"}, {"SetGroupID", "500"}, {"Applying", "1"}, {"Liberate", "1"}}));
    ASSERT_TRUE(vChar->AddSKILL(Skill(iAncientSkillID), false));
    const ChartRow vTop = {{"Grade", "7"}, {"Transcendence", "1"}};
    std::vector<Shared<JQ_GearItem>> vSet = {Item(iWeaponID, vTop), Item(iArmorID, vTop)};
    for (int p = 2; p <= 9; ++p) {
        vSet.push_back(Item(iSetPartID + p, vTop));
    }
    for (const auto& vItem : vSet) {
        vChar->EquipGEAR(vItem);
    }
    vChar->UpdateSTATs();

    // Ten transcended imperishability items rate 8. Lines 0-1, 1-2 and 8-9 all in set
    // 500: chemi row 3 (rate 1) gives 50 on AP and DP, raised by half to 75.
    EXPECT_EQ(vChar->a_iItemRating(), 8);
    EXPECT_EQ(vChar->a_vChemiLines()[0], 3);
    EXPECT_TRUE(vChar->AncientForceCheck(vChar));
    EXPECT_EQ(vChar->GetCharChemiSetSTAT(T::AP), 75);
    EXPECT_EQ(vChar->GetSTAT(T::AP), 30 + 40 + 75);
    EXPECT_EQ(vChar->GetSTAT(T::DP), 15 + 40 + 75);
    // Element: own 3, line 10 and set 20 raised by half: 3 + 45.
    EXPECT_EQ(vChar->GetElementAP(JQ_ElementType::Fire), 48);

    auto vSkill = vChar->AncientActiveCheck(vChar);
    ASSERT_TRUE(vSkill);
    EXPECT_EQ(vSkill->a_iID(), iAncientSkillID);
    EXPECT_EQ(vChar->GetSKILL(JQ_SkillSLOT::ancient_Active), Shared<JQ_SkillBase>(vSkill));

    // One item of another grade: no ancient skill, the slot empties.
    vSet[9]->a_eGrade(JQ_ItemGradeType::mythology);
    EXPECT_FALSE(vChar->AncientForceItemCheck(vChar));
    EXPECT_FALSE(vChar->AncientActiveCheck(vChar));
    EXPECT_FALSE(vChar->GetSKILL(JQ_SkillSLOT::ancient_Active));

    // Nine of ten: no boost. Lines 0-1 and 1-2: chemi row 2 (rate 2), 100 on AP.
    vChar->ReleaseGEAR(JQ_EquipPart::ring);
    EXPECT_FALSE(vChar->AncientForceCheck(vChar));
    EXPECT_EQ(vChar->GetCharChemiSetSTAT(T::AP), 100);
    EXPECT_EQ(vChar->GetSTAT(T::AP), 30 + 40 + 100);
}

TEST_F(CharacterTest, SkillsBringTheirSeriesAndFillTheirSlots)
{
    auto vChar = NewCharacter();
    auto vBasic = Skill(3000001);
    ASSERT_TRUE(vChar->AddSKILL(vBasic, false));
    auto vSeries = vChar->FindSKILL(3000002);
    ASSERT_TRUE(vSeries);
    EXPECT_EQ(vSeries->a_iID(), 3000002);
    EXPECT_FALSE(vChar->FindSKILL(999));

    // Another host of the same series keeps the first unless it overwrites.
    ASSERT_TRUE(vChar->AddSKILL(Skill(3000003), false));
    EXPECT_EQ(vChar->FindSKILL(3000002), vSeries);
    ASSERT_TRUE(vChar->AddSKILL(Skill(3000003), true));
    EXPECT_NE(vChar->FindSKILL(3000002), vSeries);

    // Groups pick the slots; the only ready skill with a rate is the one picked.
    vChar->EquipSkill(vBasic);
    vChar->EquipSkill(vChar->a_dicSKILLs().at(3000003));
    EXPECT_EQ(vChar->GetSKILL(JQ_SkillSLOT::basic_attack), Shared<JQ_SkillBase>(vBasic));
    EXPECT_TRUE(vChar->GetSKILL(JQ_SkillSLOT::skill_TakeDown));
    EXPECT_EQ(vChar->GetBySkillGroups(JQ_SkillGroup::TakeDown).size(), 1u);
    EXPECT_TRUE(vChar->IsEquippedSkills(vBasic));
    vChar->EquipSkill(nullptr, JQ_SkillSLOT::skill_TakeDown);
    EXPECT_EQ(vChar->PickSkill(), Shared<JQ_SkillBase>(vBasic));
}

TEST_F(CharacterTest, WithNoSkillReadyThePickIsTheShortestCoolDown)
{
    auto vChar = NewCharacter();
    std::vector<Shared<JQ_CharSkillBase>> vSkills = {Skill(3000004), Skill(3000005), Skill(3000006)};
    for (const auto& vSkill : vSkills) {
        vChar->EquipSkill(vSkill);
        vSkill->Invoke();
        EXPECT_FALSE(vSkill->IsReady());
    }
    // Cool-downs 5, 2 and 2: the first of the two shortest.
    EXPECT_EQ(vChar->PickSkill(), Shared<JQ_SkillBase>(vSkills[1]));
    // Basic attacks only, and no basic attack slotted: nothing to use.
    vChar->a_eAutoType(JQ_AutoPlayType::onlybasic);
    EXPECT_FALSE(vChar->PickSkill());
}

TEST_F(CharacterTest, GainsCountOnTheRecordAndReportToTheCurrentScreen)
{
    auto vChar = WorkedCharacter();
    vChar->ResetSTAGE(10101);
    // Without a screen the counters still count.
    vChar->AddGold(7);
    EXPECT_EQ(vChar->a_lStageGold(), 7);

    auto vScreen = engine::Object::Create("Screen")->AddComponent<JQ_TestGainScreen>();
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == vScreen);
    vChar->AddGold(5);
    vChar->EventGold(40.0f);
    EXPECT_FALSE(vChar->AddEXP(2.5f, 0.0f));
    EXPECT_FALSE(vChar->RewardEXP(3));
    vChar->AddDropITEM(Shared<JQ_ItemBase>(Item(iArmorID)), 0);
    EXPECT_EQ(vScreen->m_vReports,
              (std::vector<std::pair<std::string, std::int64_t>>{
                  {"AddGold", 5}, {"EventGold", 0}, {"AddEXP", 2}, {"RewardEXP", 3}, {"AddDropITEM", 1}}));
    EXPECT_EQ(vScreen->m_vHost, Shared<JQ_UnitBaseDB>(vChar));
    EXPECT_EQ(vChar->a_lStageGold(), 12);
    EXPECT_EQ(vChar->a_lStageEXP(), 2);
    EXPECT_EQ(vChar->a_lRewardEXP(), 3);
    EXPECT_EQ(vChar->a_lEXP(), 355);
}

TEST_F(CharacterTest, ChartManagerDressesNewCharactersAndPreviews)
{
    // Start group 900 has eleven members, one more than the class has start grades; set
    // group 800 has book weapons and helmets in both looks, and book rings.
    ChartRow vClass = {{"iID", "1"}, {"iGroup0", "900"}, {"iGroup1", "900"}, {"iGroup2", "900"}};
    for (int i = 0; i < 10; ++i) {
        vClass.emplace_back("btGrade" + std::to_string(i), i == 2 ? "5" : "3");
    }
    std::vector<ChartRow> vExtRows;
    for (int i = 1; i <= 11; ++i) {
        vExtRows.push_back({{"iID", std::to_string(i)}, {"iGroupID", "900"}, {"iItemID", "2020"}});
    }
    auto Book = [](int iID, JQ_EquipPart ePart, int iSetID) {
        ChartRow vRow = Gear(iID, ePart, T::HP, 0, 800);
        vRow.insert(vRow.end(), {{"btBook", "1"}, {"btSetID", std::to_string(iSetID)}});
        return vRow;
    };
    WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {vClass}}});
    WritePatched("jq_item_chart", {{"JQ_ITEM_CHART",
                                    {Book(2001, JQ_EquipPart::weapon, 0), Book(2002, JQ_EquipPart::helmet, 0),
                                     Book(2003, JQ_EquipPart::ring, 0), Book(2011, JQ_EquipPart::weapon, 1),
                                     Book(2012, JQ_EquipPart::helmet, 1), Book(2013, JQ_EquipPart::ring, 1),
                                     Gear(2020, JQ_EquipPart::ring, T::HP, 0, 0)}},
                                   {"JQ_ITEM_GROUP_CHART", {Group(800, {}), Group(900, {})}},
                                   {"JQ_ITEM_EXT_CHART", vExtRows}});
    ASSERT_TRUE(LoadAll());

    // Each start item takes the grade of its position; the eleventh keeps its own.
    auto vNew = NewCharacter();
    m_vChartMGR->EquipStartPartsItem(vNew);
    const auto& vStart = vNew->a_vITEMs();
    ASSERT_EQ(vStart.size(), 11u);
    EXPECT_EQ(vStart[0]->a_eGrade(), JQ_ItemGradeType::hero);
    EXPECT_EQ(vStart[2]->a_eGrade(), JQ_ItemGradeType::legend);
    EXPECT_EQ(vStart[9]->a_eGrade(), JQ_ItemGradeType::hero);
    EXPECT_EQ(vStart[10]->a_eGrade(), JQ_ItemGradeType::normal);
    EXPECT_EQ(vNew->GetGearItem(JQ_EquipPart::ring, JQ_GearSetType::set_0), vStart[10]);

    // The preview owns only the drawn look's weapon and helmet, graded by their parts;
    // the ring it wore before stays worn, no book ring is made.
    auto vPreview = NewCharacter();
    auto vRing =
        JQ_ItemBase::CreateItem<JQ_GearItem>(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, 2020));
    vPreview->AddITEM(vRing, false);
    vPreview->EquipGEAR(vRing);
    m_vChartMGR->EquipItemForAncientforce(vPreview, 800);
    const auto& vBook = vPreview->a_vITEMs();
    ASSERT_EQ(vBook.size(), 2u);
    EXPECT_EQ(vBook[0]->a_vItemData()->a_eEquipPartID(), JQ_EquipPart::weapon);
    EXPECT_EQ(vBook[0]->a_eGrade(), JQ_ItemGradeType::hero);
    EXPECT_EQ(vBook[1]->a_vItemData()->a_eEquipPartID(), JQ_EquipPart::helmet);
    EXPECT_EQ(vBook[1]->a_eGrade(), JQ_ItemGradeType::legend);
    EXPECT_EQ(vBook[0]->a_vItemData()->a_btSetID(), vBook[1]->a_vItemData()->a_btSetID());
    EXPECT_EQ(vPreview->GetGearItem(JQ_EquipPart::ring), vRing);
    EXPECT_EQ(vPreview->GetGearItem(JQ_EquipPart::helmet), vBook[1]);

    // A record with an applied ancient force, or an unknown group, is left alone.
    vPreview->ParseAncientForceData(Record({{"Serial No", "0"}, {"SetGroupID", "800"}, {"Applying", "1"}}));
    m_vChartMGR->EquipItemForAncientforce(vPreview, 800);
    EXPECT_EQ(vPreview->a_vITEMs().size(), 2u);
    auto vOther = NewCharacter();
    m_vChartMGR->EquipItemForAncientforce(vOther, 801);
    EXPECT_TRUE(vOther->a_vITEMs().empty());
}

} // namespace
