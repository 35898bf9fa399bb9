// Item rows, the item record and its options: core levels and stat sums worked out by
// hand, the record and wire forms, option draws against a mirror of the shared
// sequence, and records that name a stat twice or an option without a stat.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_ActiveSkill.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Util.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;
using solvane::testing::ChartSheet;

namespace {

constexpr int iSeed = 4242;

// The stat formulas give basic x rate x LC, and the core level k has LC k.
std::vector<ChartSheet> ClassChart()
{
    std::vector<ChartRow> vCoreLevels;
    for (int k = 1; k <= 40; ++k) {
        vCoreLevels.push_back({{"iID", std::to_string(k)}, {"fLC", std::to_string(k)}});
    }
    auto Stat = [](JQ_StatType eType) {
        const auto strID = std::to_string(static_cast<int>(eType) + 1);
        return ChartRow{{"iID", strID},       {"iParamCount", "2"},    {"fParam0", "0"},
                        {"fParam1", "1"},     {"btBasicStat", strID},  {"fEquipRate0", "1"},
                        {"fEquipRate1", "2"}, {"fOptionRate0", "0.5"}, {"fOptionRate1", "0.25"}};
    };
    return {
        {"JQ_CLASS_CHART",
         {{{"iID", "1"}, {"strNameKey", "name_burster"}},
          {{"iID", "2"}, {"strNameKey", "name_saber"}},
          {{"iID", "3"}, {"strNameKey", "name_blade"}}}},
        {"JQ_FORMULA_CHART",
         {Stat(JQ_StatType::AP),
          Stat(JQ_StatType::DP),
          Stat(JQ_StatType::HP),
          {{"iID", "125"}, {"iParamCount", "3"}, {"fParam0", "0.1"}, {"fParam1", "0.2"}, {"fParam2", "0.6"}},
          {{"iID", "40"}, {"iParamCount", "1"}, {"fParam0", "5"}},
          {{"iID", "126"}, {"iParamCount", "2"}, {"fParam0", "0.3"}, {"fParam1", "0.9"}}}},
        {"JQ_CORE_LEVEL_CHART", vCoreLevels},
    };
}

ChartRow Option(int iID, const std::string& strStat, int iGroup, int iClassCode = 7)
{
    ChartRow vRow = {{"iID", std::to_string(iID)},
                     {"iGroupID", std::to_string(iGroup)},
                     {"fRate", "2"},
                     {"iClassCode", std::to_string(iClassCode)},
                     {"iItemKindCode", "513"}};
    if (!strStat.empty()) {
        vRow.emplace_back("btStatID", strStat);
    }
    return vRow;
}

// Weapon 100 (AP and HP, worn by every class, item skill 5000), armor 101 with a
// first use-stat column of 0, a row without a type, and the options: groups 1 to 3
// give AP, HP and DP; 204 has no stat; 205 is a second AP row in group 5.
std::vector<ChartSheet> ItemChart(std::vector<ChartRow> vOptions)
{
    return {
        {"JQ_ITEM_CHART",
         {{{"iID", "100"},
           {"btType", "0"},
           {"btKind", "0"},
           {"btEquipPartID", "0"},
           {"btUseStat0", "1"},
           {"btUseStat1", "3"},
           {"fStat0", "10"},
           {"fStat2", "20"},
           {"iCoreLevel", "2"},
           {"iClass", "1"},
           {"btElementType", "1"},
           {"iSkillID", "5000"},
           {"btBook", "1"}},
          {{"iID", "101"},
           {"btType", "0"},
           {"btKind", "1"},
           {"btEquipPartID", "1"},
           {"btUseStat0", "0"},
           {"btUseStat1", "3"},
           {"fStat2", "20"},
           {"iClass", "7"}},
          {{"iID", "102"}, {"btKind", "0"}},
          {{"iID", "103"}, {"btType", "0"}, {"iClass", "3"}},
          {{"iID", "104"}, {"btType", "0"}}}},
        {"JQ_COSTUME_CHART", {{{"iID", "800"}}}},
        {"JQ_ITEM_GRADE_CHART",
         {{{"iID", "1"}, {"iCoreLevel", "1"}, {"fCoreINC", "0.5"}, {"iStatCount", "1"}},
          {{"iID", "5"}, {"iCoreLevel", "3"}, {"fCoreINC", "1"}, {"iStatCount", "2"}},
          {{"iID", "6"}, {"iCoreLevel", "5"}, {"fCoreINC", "1.5"}, {"iStatCount", "2"}}}},
        {"JQ_ITEM_OPTION_CHART", std::move(vOptions)},
        {"JQ_ITEM_GROUP_CHART",
         {{{"iID", "9000"}, {"fStat0", "50"}, {"fStat1", "60"}, {"fStat2", "70"}, {"btCategoryID", "2"}},
          {{"iID", "10001"}, {"btSetStat1", "4"}}}},
        {"JQ_ITEM_CHEMI_CHART",
         {{{"iID", "1"}, {"iPartOne", "0"}, {"iPartTwo", "3"}},
          {{"iID", "2"}, {"iPartOne", "0"}, {"iPartTwo", "12"}},
          {{"iID", "4"}, {"iPartOne", "0"}, {"iPartTwo", "1"}},
          {{"iID", "5"}, {"iPartOne", "2"}, {"iPartTwo", "0"}}}},
        {"JQ_REINFORCE_CHART", {{{"iID", "7"}, {"btLevelInc", "2"}, {"btMinGrade", "1"}}}},
    };
}

std::vector<ChartRow> PlainOptions()
{
    return {Option(201, "1", 1), Option(202, "3", 2), Option(203, "2", 3), Option(204, "", 4)};
}

// The item skill 5000, the ancient final passive and an active ancient skill.
ChartSheet SkillSheet()
{
    return {"JQ_CHARSKILL_CHART",
            {{{"iID", "5000"},
              {"btType", "2"},
              {"iStatCount", "1"},
              {"btUseStat0", "1"},
              {"fStatRate0", "1"},
              {"fStat0", "100"}},
             {{"iID", "1000005"}, {"iStatCount", "1"}, {"btUseStat0", "40"}},
             {{"iID", "2000"},
              {"btType", "1"},
              {"btGroupType", "10"},
              {"fReuseTime", "30"},
              {"fOverForceTime", "30"}}}};
}

engine::Json Record(std::initializer_list<std::pair<const char*, const char*>> vValues)
{
    auto vDATA = engine::Json::Object();
    for (const auto& [strKey, strValue] : vValues) {
        JQ_JSONCtrl::SetData(vDATA, strKey, strValue);
    }
    return vDATA;
}

std::string Plain(const engine::Json& vDATA, const char* strKey)
{
    return vDATA[strKey].Text();
}

std::string Decoded(const engine::Json& vDATA, const char* strKey)
{
    return JQ_JSONCtrl::GetData(vDATA, strKey).value_or("<missing>");
}

class ItemTest : public solvane::testing::ChartTest {
protected:
    void Load(std::vector<ChartRow> vOptions)
    {
        WritePatched("jq_class_chart", ClassChart());
        WritePatched("jq_item_chart", ItemChart(std::move(vOptions)));
        WritePatched("jq_skill_chart", {SkillSheet()});
        ASSERT_TRUE(LoadAll());
    }

    Shared<JQ_ItemData> ItemRow(int iID)
    {
        return m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iID);
    }

    Shared<JQ_GearItem> Weapon()
    {
        auto vItem = JQ_ItemBase::CreateItem<JQ_GearItem>(ItemRow(100));
        EXPECT_TRUE(vItem);
        return vItem;
    }
};

TEST_F(ItemTest, RowsReadTheirColumnsAndTheArrangedLists)
{
    Load(PlainOptions());

    auto vArmor = ItemRow(101);
    ASSERT_TRUE(vArmor);
    EXPECT_EQ(vArmor->a_vUseSTATs(), std::vector<JQ_StatType>{JQ_StatType::HP});
    EXPECT_FLOAT_EQ(vArmor->a_fCostRate(), 1.0f);
    EXPECT_EQ(vArmor->a_eTabType(), JQ_ItemTabType::count);
    // A row without a type makes no item.
    ASSERT_TRUE(ItemRow(102));
    EXPECT_EQ(ItemRow(102)->a_eType(), JQ_ItemType::none);
    EXPECT_FALSE(JQ_ItemBase::CreateItem<JQ_ItemBase>(ItemRow(102)));
    EXPECT_EQ(JQ_ItemData::a_vBookItemData(), std::vector<Shared<JQ_ItemData>>{ItemRow(100)});

    auto vNoStat = m_vChartMGR->GetOption(204);
    ASSERT_TRUE(vNoStat);
    EXPECT_EQ(static_cast<int>(vNoStat->a_eStatType()), 254);
    EXPECT_TRUE(vNoStat->CheckItemKind(JQ_ItemKind::ring));
    EXPECT_TRUE(vNoStat->CheckItemKind(JQ_ItemKind::weapon));
    EXPECT_FALSE(vNoStat->CheckItemKind(JQ_ItemKind::armor));

    // Row 9000 carries the option basics and nothing else; a group without "iElement"
    // is Fire, and a set stat column holds the stat + 1.
    EXPECT_EQ(JQ_ItemGroupData::a_vOptionBasicSTATs()[2], 70.0f);
    auto vBasics = m_vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, 9000);
    ASSERT_TRUE(vBasics);
    EXPECT_EQ(vBasics->a_eCategoryID(), JQ_InfluenceType::None);
    auto vGroup = m_vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, 10001);
    ASSERT_TRUE(vGroup);
    EXPECT_EQ(vGroup->a_eElement(), JQ_ElementType::Fire);
    EXPECT_EQ(vGroup->a_eSetStat1(), JQ_StatType::AL);
    EXPECT_EQ(static_cast<int>(vGroup->a_eSetStat2()), 254);

    ASSERT_TRUE(JQ_ItemGradeData::GetItemGradeData(JQ_ItemGradeType::legend));
    EXPECT_EQ(JQ_ItemGradeData::GetItemGradeData(JQ_ItemGradeType::legend)->a_iCoreLevel(), 5);
    EXPECT_FALSE(JQ_ItemGradeData::GetItemGradeData(JQ_ItemGradeType::rare));

    // Chemistry lines in row-id order; the gap at id 3 and the partner 12, which is no
    // part, make no line.
    using P = JQ_EquipPart;
    EXPECT_EQ(JQ_ItemChemiData::GetChemiData(P::weapon), (std::vector<P>{P::weapon, P::shoulder, P::armor}));
    EXPECT_EQ(JQ_ItemChemiData::GetChemiData(P::helmet), (std::vector<P>{P::helmet, P::weapon}));
    EXPECT_EQ(JQ_ItemChemiData::GetChemiData(P::ring), std::vector<P>{P::ring});
    EXPECT_TRUE(JQ_ItemChemiData::GetChemiData(P::none).empty());
}

TEST_F(ItemTest, CoreLevelAndStatsAddTheOptionsOfRealStats)
{
    Load(PlainOptions());
    auto vItem = Weapon();
    ASSERT_TRUE(vItem);
    // The example of the rules: 10 + 5 + 3 x 1.5 + 2 = 21.5.
    EXPECT_EQ(vItem->GetCoreLevel(JQ_ItemGradeType::legend, 4, 10, 1), 21);
    // No grade row: the base core level, and every stat 0.
    EXPECT_EQ(vItem->GetCoreLevel(JQ_ItemGradeType::rare, 4, 10, 1), 1);

    vItem->FromJSON(Record({{"Upgrade", "3"}, {"OptionID0", "201"}, {"OptionRateID0", "0.5"}}));
    vItem->UpdateSTATs();
    // Core (2 + 1) + 2 x 0.5 = 4; only the first used stat counts at this grade.
    EXPECT_EQ(vItem->GetCoreLevel(), 4);
    EXPECT_EQ(vItem->a_iPureMainSTAT(), 40);
    EXPECT_EQ(vItem->GetPureSTAT(JQ_StatType::AP), 40);
    EXPECT_EQ(vItem->GetPureSTAT(JQ_StatType::HP), 0);
    // The option: basic 50 x (option rate 0.5 x row rate 2 x rating 0.5) x LC 4 = 100.
    EXPECT_EQ(vItem->GetSTAT(JQ_StatType::AP), 140);
    EXPECT_EQ(vItem->GetSTAT(JQ_StatType::HP), 0);
    // A preview with reinforce 1 adds its two levels; legend counts only the own grade.
    EXPECT_EQ(vItem->GetItemVirtualSTAT(JQ_StatType::AP, JQ_ItemGradeType::normal, 3, 1), 60);
    EXPECT_EQ(vItem->GetItemVirtualSTAT(JQ_StatType::HP, JQ_ItemGradeType::legend, 3, 0), 0);
    EXPECT_EQ(vItem->GetItemCoreLevel(false), 3);
    // The next reinforce step asks transcendence + reinforce of at least 1; there is
    // no second step.
    EXPECT_FALSE(vItem->GetReinforceEnableState());
    vItem->a_iTranscendence(1);
    EXPECT_TRUE(vItem->GetReinforceEnableState());
    vItem->a_iReinforce(1);
    EXPECT_FALSE(vItem->GetReinforceEnableState());

    // The same option on an armor row (core 1 + 2 x 0.5 = 2) counts that part's rates:
    // HP 20 x 2 x 2, and the option 50 x (0.25 x 2 x 0.5) x 2.
    auto vArmor = JQ_ItemBase::CreateItem<JQ_ItemBase>(ItemRow(101));
    ASSERT_TRUE(vArmor);
    vArmor->FromJSON(Record({{"Upgrade", "3"}, {"OptionID0", "201"}, {"OptionRateID0", "0.5"}}));
    vArmor->UpdateSTATs();
    EXPECT_EQ(vArmor->GetSTAT(JQ_StatType::AP), 25);
    EXPECT_EQ(vArmor->GetSTAT(JQ_StatType::HP), 80);
}

TEST_F(ItemTest, RecordAndWireFormsAreExact)
{
    Load(PlainOptions());
    auto vItem = Weapon();
    ASSERT_TRUE(vItem);
    vItem->FromJSON(Record({{"GUID", "9000000001"},
                            {"Grade", "5"},
                            {"EXP", "77"},
                            {"Transcendence", "2"},
                            {"Reinforce", "1"},
                            {"Lock", "2"},
                            {"OptionID0", "202"},
                            {"OptionRateID0", "0.5"},
                            {"OptionID1", "999"},
                            {"OptionID2", "201"},
                            {"OptionRateID2", "0.25"}}));
    EXPECT_FALSE(vItem->a_bLock());
    EXPECT_EQ(vItem->a_iUpgrade(), 0);
    EXPECT_EQ(vItem->a_iMaxUpgrade(), 24);
    EXPECT_EQ(vItem->a_dicItemOptions().Keys(), (std::vector<JQ_StatType>{JQ_StatType::HP, JQ_StatType::AP}));

    const auto vAPI = vItem->ToAPI();
    EXPECT_EQ(Plain(vAPI, "v5"), "9000000001");
    EXPECT_EQ(Plain(vAPI, "v6"), "100");
    EXPECT_EQ(Plain(vAPI, "v7"), "77");
    EXPECT_EQ(Plain(vAPI, "v8"), "5");
    EXPECT_EQ(Plain(vAPI, "v9"), "0");
    EXPECT_EQ(Plain(vAPI, "v10"), "2");
    EXPECT_EQ(Plain(vAPI, "v11"), "1");
    EXPECT_EQ(Plain(vAPI, "v12"), "0");
    // Row id + truncated(rating x 1000) x 1000.
    EXPECT_EQ(Plain(vAPI, "v16"), "500202");
    EXPECT_EQ(Plain(vAPI, "v17"), "250201");
    EXPECT_EQ(Plain(vAPI, "v18"), "0");

    const auto vJSON = vItem->ToJSON();
    EXPECT_EQ(Decoded(vJSON, "GUID"), "9000000001");
    EXPECT_EQ(Decoded(vJSON, "Lock"), "0");
    EXPECT_EQ(Decoded(vJSON, "OptionID0"), "202");
    EXPECT_EQ(Decoded(vJSON, "OptionRateID1"), "0.25");
    EXPECT_EQ(Decoded(vJSON, "OptionID2"), "0");
    EXPECT_EQ(Decoded(vJSON, "OptionRateID2"), "0");

    const auto vUpdate = vItem->ToAPIOption(engine::Json::Object(), 9);
    EXPECT_EQ(Plain(vUpdate, "v9"), "202");
    EXPECT_EQ(Plain(vUpdate, "v10"), "0.5");
    EXPECT_EQ(Plain(vUpdate, "v11"), "201");
    EXPECT_EQ(Plain(vUpdate, "v12"), "0.25");
    EXPECT_EQ(Plain(vUpdate, "v13"), "0");
    EXPECT_EQ(Plain(vUpdate, "v14"), "0");

    // A locked item without options.
    auto vBare = Weapon();
    vBare->FromJSON(Record({{"Lock", "1"}}));
    const auto vBareAPI = vBare->ToAPI();
    EXPECT_EQ(Plain(vBareAPI, "v12"), "1");
    for (const char* strKey : {"v16", "v17", "v18"}) {
        EXPECT_EQ(Plain(vBareAPI, strKey), "0") << strKey;
    }
    EXPECT_TRUE(JQ_ItemBase().ToAPI().IsEmpty());
    EXPECT_TRUE(JQ_ItemBase().ToJSON().IsEmpty());
}

TEST_F(ItemTest, TwoOptionsOfOneStatKeepTheFirstInEveryReader)
{
    Load({Option(201, "1", 1), Option(202, "3", 2), Option(205, "1", 5)});
    auto vItem = Weapon();
    const auto vRecord = Record({{"OptionID0", "201"},
                                 {"OptionRateID0", "0.5"},
                                 {"OptionID1", "205"},
                                 {"OptionRateID1", "0.75"},
                                 {"OptionID2", "202"},
                                 {"OptionRateID2", "0.25"}});
    vItem->FromJSON(vRecord);
    ASSERT_EQ(vItem->a_dicItemOptions().size(), 2u);
    EXPECT_EQ(vItem->a_dicItemOptions().at(JQ_StatType::AP)->a_vItemOptionData()->a_iID(), 201);
    EXPECT_FLOAT_EQ(vItem->a_dicItemOptions().at(JQ_StatType::AP)->a_fOptionRating(), 0.5f);
    EXPECT_FLOAT_EQ(vItem->a_dicItemOptions().at(JQ_StatType::HP)->a_fOptionRating(), 0.25f);

    // Another player's item: the given ratings, no draw of the shared sequence, and a
    // second reading adds nothing.
    JQ_Util::RandomSeed(iSeed);
    auto vOther = Weapon();
    vOther->Parse(vRecord);
    vOther->Parse(vRecord);
    EXPECT_EQ(JQ_Util::Random(), engine::Random(iSeed).Next());
    ASSERT_EQ(vOther->a_dicItemOptions().size(), 2u);
    EXPECT_FLOAT_EQ(vOther->a_dicItemOptions().at(JQ_StatType::AP)->a_fOptionRating(), 0.5f);
    // No "Upgrade": core 3 - 0.5, so 2; the row gives 20 and the option 50 x 0.5 x 2.
    EXPECT_EQ(vOther->GetSTAT(JQ_StatType::AP), 70);
}

TEST_F(ItemTest, AnOptionWithoutAStatAddsNothing)
{
    Load(PlainOptions());
    auto vItem = Weapon();
    vItem->FromJSON(Record({{"Upgrade", "1"}, {"OptionID0", "204"}, {"OptionRateID0", "0.5"}}));
    ASSERT_EQ(vItem->a_dicItemOptions().size(), 1u);
    vItem->UpdateSTATs();
    // Core 3: the row's AP alone.
    EXPECT_EQ(vItem->GetSTAT(JQ_StatType::AP), 30);
    for (int i = 1; i < static_cast<int>(JQ_StatType::Count); ++i) {
        EXPECT_EQ(vItem->GetSTAT(static_cast<JQ_StatType>(i)), 0) << i;
    }
}

TEST_F(ItemTest, NewOptionsFollowTheSharedSequence)
{
    Load({Option(201, "1", 1), Option(202, "3", 2), Option(203, "2", 3)});
    for (int iRun = 0; iRun < 8; ++iRun) {
        const int iRunSeed = iSeed + iRun;
        JQ_Util::RandomSeed(iRunSeed);
        auto vItem = Weapon();
        vItem->CreateOption();

        // The same draws made by hand: group count, distinct groups 1 to 3 of the
        // bundle, one option row each (a group of one row still draws), then a rating
        // between 0.3 and the limit 0.6, or 0.9 in 3 cases of 100.
        engine::Random vMirror(iRunSeed);
        const std::size_t iWanted = vMirror.Next(100) < 10 ? 3 : 2;
        const std::vector<JQ_StatType> vGroupStats = {JQ_StatType::AP, JQ_StatType::HP, JQ_StatType::DP};
        std::vector<int> vGroups;
        while (vGroups.size() < iWanted) {
            const int iGroup = vMirror.Next(3);
            if (std::find(vGroups.begin(), vGroups.end(), iGroup) == vGroups.end()) {
                vGroups.push_back(iGroup);
            }
        }
        ASSERT_EQ(vItem->a_dicItemOptions().size(), iWanted) << iRun;
        std::size_t k = 0;
        for (const auto& [eStat, vOption] : vItem->a_dicItemOptions()) {
            vMirror.Next(1);
            const int iHigh = vMirror.Next(0, 100) < 3 ? 9000 : 6000;
            const float fRating = static_cast<float>(vMirror.Next(3000, iHigh + 1)) / 10000.0f;
            EXPECT_EQ(eStat, vGroupStats[static_cast<std::size_t>(vGroups[k])]) << iRun;
            EXPECT_EQ(vOption->a_fOptionRating(), fRating) << iRun;
            ++k;
        }
        EXPECT_EQ(JQ_Util::Random(), vMirror.Next()) << iRun;
    }
}

TEST_F(ItemTest, GroupsOfStatsTheItemHasEndAfterABoundedNumberOfDraws)
{
    // Both groups offer only AP, which the item already has.
    Load({Option(201, "1", 1), Option(205, "1", 5)});
    auto vItem = Weapon();
    vItem->FromJSON(Record({{"OptionID0", "201"}, {"OptionRateID0", "0.5"}}));

    JQ_Util::RandomSeed(iSeed);
    vItem->CreateOption();
    ASSERT_EQ(vItem->a_dicItemOptions().size(), 1u);
    EXPECT_FLOAT_EQ(vItem->a_dicItemOptions().at(JQ_StatType::AP)->a_fOptionRating(), 0.5f);

    engine::Random vMirror(iSeed);
    vMirror.Next(100);
    std::vector<int> vGroups;
    while (vGroups.size() < 2) {
        const int iGroup = vMirror.Next(2);
        if (std::find(vGroups.begin(), vGroups.end(), iGroup) == vGroups.end()) {
            vGroups.push_back(iGroup);
        }
    }
    for (int i = 0; i < JQ_ItemBase::m_iOptionDrawMAX; ++i) {
        vMirror.Next(1);
    }
    EXPECT_EQ(JQ_Util::Random(), vMirror.Next());
}

TEST_F(ItemTest, ItemSkillComesFromGradeLegendOn)
{
    Load(PlainOptions());
    auto vItem = Weapon();
    vItem->a_eGrade(JQ_ItemGradeType::ancient);
    vItem->CreateItemSkill();
    EXPECT_FALSE(vItem->a_vItemSkill());

    vItem->a_eGrade(JQ_ItemGradeType::legend);
    vItem->a_iUpgrade(2);
    vItem->CreateItemSkill();
    ASSERT_TRUE(vItem->a_vItemSkill());
    vItem->UpdateSTATs();
    // Core (2 + 5) + 1.5 = 8.5, so 8; the skill's stats stay its own.
    EXPECT_EQ(vItem->a_vItemSkill()->a_iItemCoreLevel(), 8);
    EXPECT_EQ(vItem->a_vItemSkill()->GetSTAT(JQ_StatType::AP), 800);
    EXPECT_EQ(vItem->GetSTAT(JQ_StatType::AP), 80);
    EXPECT_EQ(vItem->GetSTAT(JQ_StatType::HP), 160);
}

TEST_F(ItemTest, QuestionsAboutTheWearer)
{
    Load(PlainOptions());
    auto vAccount = m_vChartMGR->a_vAccountCtrl();
    ASSERT_TRUE(vAccount);
    ASSERT_TRUE(vAccount->ResetSlotIndex(0));
    auto vChar = vAccount->GetCharacterDB();
    ASSERT_TRUE(vChar);

    // Worn in sets 0 and 2 while 2 is current; then seen from set 1.
    auto vWeapon = Weapon();
    vChar->AddITEM(vWeapon, false);
    vChar->EquipGEAR(vWeapon, JQ_GearSetType::set_0);
    vChar->EquipGEAR(vWeapon, JQ_GearSetType::set_2);
    vChar->a_eGearSetID(JQ_GearSetType::set_2);
    EXPECT_EQ(vWeapon->IsEquipped(vChar), JQ_EquipType::currentslot);
    vChar->a_eGearSetID(JQ_GearSetType::set_1);
    EXPECT_EQ(vWeapon->a_bEquip(), JQ_EquipType::anotherslot);
    EXPECT_EQ(Weapon()->IsEquipped(vChar), JQ_EquipType::none);
    EXPECT_EQ(vWeapon->IsEquipped(nullptr), JQ_EquipType::none);

    using engine::Localization;
    EXPECT_EQ(vWeapon->GetWearableClass(), Localization::Get("name_burster"));
    auto Wearers = [this](int iID) {
        return JQ_ItemBase::CreateItem<JQ_ItemBase>(ItemRow(iID))->GetWearableClass();
    };
    EXPECT_EQ(Wearers(103), Localization::Get("name_burster") + "," + Localization::Get("name_saber"));
    EXPECT_EQ(Wearers(101), Localization::Get("text_key_ui_allclass"));
    EXPECT_EQ(Wearers(104), Localization::Get("text_key_ui_notclass"));

    // A Poison costume for the weapon part, its element applied in set 0.
    auto vCostume = JQ_CostumeItem::CreateCostume(
        m_vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, 800));
    ASSERT_TRUE(vCostume);
    vCostume->Parse(
        Record({{"Element", "3"}, {"PartID1", "0"}, {"Gear SET0", "1"}, {"Equip Element1", "1"}}));
    vChar->EquipElementCOSTUME(vCostume, JQ_GearSetType::set_0);
    vChar->a_eGearSetID(JQ_GearSetType::set_0);
    EXPECT_EQ(vWeapon->GetElementType(true, vChar), JQ_ElementType::Poison);
    EXPECT_EQ(vWeapon->GetElementType(true, nullptr), JQ_ElementType::Poison);
    EXPECT_EQ(vWeapon->GetElementType(false, vChar), JQ_ElementType::Ice);
    // A gear set beyond the three (a damaged record) has no element costume.
    vChar->a_eGearSetID(static_cast<JQ_GearSetType>(7));
    EXPECT_EQ(vWeapon->GetElementType(true, vChar), JQ_ElementType::Ice);
    vChar->a_eGearSetID(JQ_GearSetType::set_0);

    // The learned ancient final passive at level 2 cuts 2 x 5 per cent off an active
    // ancient skill: 30 + 2 x 5 x (30 / -100).
    auto vAncient = JQ_CharSkillBase::CreateSkill<JQ_ActiveSkill>(
        m_vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, 2000));
    ASSERT_TRUE(vAncient);
    EXPECT_EQ(vAncient->GetReuseTime(), 30.0f);
    auto vPassive = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(m_vChartMGR->GetData<JQ_CharSkillData>(
        JQ_ChartType::CharSkill, JQ_CharSkillBase::m_iAncientFinalPassiveID));
    ASSERT_TRUE(vPassive);
    vPassive->FromJSON(Record({{"StatLevel0", "2"}, {"Learning", "0"}}));
    vChar->AddSKILL(vPassive, true);
    EXPECT_EQ(vAncient->GetReuseTime(), 30.0f);
    vPassive->a_IsLearning(true);
    EXPECT_FLOAT_EQ(vAncient->GetReuseTime(), 27.0f);
    EXPECT_FLOAT_EQ(vAncient->GetOverforceChargingTime(), 27.0f);

    // Charge left while the cut takes the whole charging time (20 levels x 5 per
    // cent): nothing counts as charged, so the rate is 1.
    vAncient->ResetOverforceCoolTime();
    vPassive->a_iSkillLevel({20});
    EXPECT_NEAR(vAncient->GetOverforceChargingTime(), 0.0f, 1e-5f);
    EXPECT_EQ(vAncient->GetOverforceRate(), 1.0f);

    // A cut past the whole reuse time leaves a negative cool-down, which ends on the
    // next frame.
    vPassive->a_iSkillLevel({30});
    vAncient->Invoke();
    EXPECT_FLOAT_EQ(vAncient->a_fReuseTime(), -15.0f);
    EXPECT_TRUE(vAncient->IsReady());
    Frames(1, 0.5f);
    vAncient->Update();
    EXPECT_EQ(vAncient->a_fReuseTime(), 0.0f);
}

} // namespace
