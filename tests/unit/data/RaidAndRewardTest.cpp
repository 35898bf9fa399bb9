// Raid set-up and helper rows, the arena reward order, and the chemistry package and
// auto-sell rows.

#include <set>

#include "engine/core/Sort.h"
#include "game/data/charts/JQ_1vs1ArenaRewardData.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/inventory/JQ_AutoSellData.h"
#include "game/inventory/JQ_ChemiPackage.h"
#include "game/pvp/JQ_RaidAlong.h"
#include "game/pvp/JQ_RaidConfig.h"
#include "game/pvp/JQ_RaidHelperData.h"
#include "game/pvp/RewardSort.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// Tests that need sheets write them first and then call LoadAll, after which rows are looked up by
// id through the chart manager. The sort and set-up tests build their objects directly.
class RaidAndRewardTest : public solvane::testing::ChartTest {};

// Makes a row from an id and a grade alone. The id plays no part in the sort and serves to
// recognise the row afterwards.
Shared<JQ_1vs1ArenaRewardData> Reward(int iID, int iGrade)
{
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(iID));
    JQ_JSONCtrl::SetData(vNode, "btGrade", std::to_string(iGrade));
    auto vRow = Shared<JQ_1vs1ArenaRewardData>::Make();
    vRow->Load(vNode);
    return vRow;
}

// Reduces the rows to their ids, so one comparison checks the whole order and a failure prints it.
std::vector<int> Ids(const std::vector<Shared<JQ_1vs1ArenaRewardData>>& vRows)
{
    std::vector<int> vIDs;
    for (const auto& vRow : vRows) {
        vIDs.push_back(vRow->a_iID());
    }
    return vIDs;
}

TEST_F(RaidAndRewardTest, RewardRowsSortByGradeAsUnsignedBytesAndKeepTiesInOrder)
{
    std::vector<Shared<JQ_1vs1ArenaRewardData>> vRows = {Reward(1, 200), Reward(2, 3), Reward(3, 0),
                                                         Reward(4, 3), Reward(5, 9)};
    // By grade the rows go 0, 3, 3, 9, 200, which is ids 3, 2, 4, 5, 1. Read as a signed byte, 200
    // would be -56 and row 1 would come first. Rows 2 and 4 share grade 3, and the stable sort
    // keeps 2 ahead of 4 as they were given.
    engine::StableSort(vRows, RewardSort());
    EXPECT_EQ(Ids(vRows), (std::vector<int>{3, 2, 4, 5, 1}));

    const RewardSort vSort;
    // Just the sign of the result matters: below zero puts the first row ahead, and zero is a tie.
    // The 255 in the next check would be -1 as a signed byte and would turn that answer round.
    EXPECT_LT(vSort.Compare(Reward(6, 1), Reward(7, 2)), 0);
    EXPECT_GT(vSort.Compare(Reward(6, 255), Reward(7, 2)), 0);
    EXPECT_EQ(vSort.Compare(Reward(6, 4), Reward(7, 4)), 0);
    // The untyped form takes chart rows and gives the same answers.
    const Shared<JQ_ChartData> vLow = Reward(8, 1);
    const Shared<JQ_ChartData> vHigh = Reward(9, 250);
    EXPECT_LT(vSort.Compare(vLow, vHigh), 0);
    EXPECT_GT(vSort.Compare(vHigh, vLow), 0);
}

TEST_F(RaidAndRewardTest, RaidSetUpKeepsTheLastStartAndGivesNoCompanionsWhenEmpty)
{
    JQ_RaidConfig vConfig;
    // Before the first set-up the companions are an unset optional, not an empty list, and both
    // choices stand at count, which is no real choice.
    EXPECT_FALSE(vConfig.a_vALONGs().has_value());
    EXPECT_EQ(vConfig.a_iGambleGroupID(), 0);
    EXPECT_EQ(vConfig.a_eDifficulty(), JQ_RaidStageDifficulty::count);
    EXPECT_EQ(vConfig.a_eRewardSelect(), JQ_RaidRewardKindType::count);

    // This companion carries a distinct value in each plain field, for the checks at the end. The
    // symbol id 258 would not fit a byte.
    auto vFirst = Shared<JQ_RaidAlong>::Make(
        std::vector<Shared<JQ_GearItem>>{}, std::vector<Shared<JQ_CharSkillBase>>{},
        std::vector<Shared<JQ_CostumeItem>>{}, std::vector<Shared<JQ_AncientForce>>{}, 5000,
        JQ_GearSetType::set_1, JQ_ClassType::blade, "Wren", "Moss", 258);
    auto vSecond = Shared<JQ_RaidAlong>::Make(
        std::vector<Shared<JQ_GearItem>>{}, std::vector<Shared<JQ_CharSkillBase>>{},
        std::vector<Shared<JQ_CostumeItem>>{}, std::vector<Shared<JQ_AncientForce>>{}, 0,
        JQ_GearSetType::set_0, JQ_ClassType::saber, "Bram", "", -1);
    // Two set-ups in a row with nothing read in between. The second replaces each value and the
    // list: one companion remains, not two or three.
    vConfig.ResetConfig(JQ_RaidRewardKindType::armor, 7001, JQ_RaidStageDifficulty::hard, {vFirst, vSecond});
    vConfig.ResetConfig(JQ_RaidRewardKindType::accessories, 7004, JQ_RaidStageDifficulty::easy, {vSecond});
    EXPECT_EQ(vConfig.a_eRewardSelect(), JQ_RaidRewardKindType::accessories);
    EXPECT_EQ(vConfig.a_iGambleGroupID(), 7004);
    EXPECT_EQ(vConfig.a_eDifficulty(), JQ_RaidStageDifficulty::easy);
    auto vALONGs = vConfig.a_vALONGs();
    ASSERT_TRUE(vALONGs.has_value());
    ASSERT_EQ(vALONGs->size(), 1u);
    // Shared, not copied.
    EXPECT_EQ((*vALONGs)[0], vSecond);
    // An empty list is turned back into an unset optional, so callers test has_value and need not
    // handle an empty list as a second case. It also clears the companion left by the call before.
    vConfig.ResetConfig(JQ_RaidRewardKindType::weapon, 0, JQ_RaidStageDifficulty::normal, {});
    EXPECT_FALSE(vConfig.a_vALONGs().has_value());

    EXPECT_EQ(vFirst->a_lExp(), 5000);
    EXPECT_EQ(vFirst->a_eGearSet(), JQ_GearSetType::set_1);
    EXPECT_EQ(vFirst->a_eClassType(), JQ_ClassType::blade);
    EXPECT_EQ(vFirst->a_strNickName(), "Wren");
    EXPECT_EQ(vFirst->a_strGuildName(), "Moss");
    EXPECT_EQ(vFirst->a_iGuildSymbolID(), 258);
    // Relation, range and account number are not among the constructor's arguments and stay at
    // their neutral values.
    EXPECT_EQ(vFirst->a_eRelationType(), JQ_RelationType::none);
    EXPECT_EQ(vFirst->a_fRange(), 0.0f);
    EXPECT_EQ(vFirst->a_lAccNo(), 0);
}

TEST_F(RaidAndRewardTest, HelperRowsReadTheirGearAndDrawANameOfTheirClass)
{
    // The experience is above the 32-bit range, so a narrower read would change it.
    ChartRow vSaber = {{"iID", "2"}, {"lExp", "123456789012"}};
    // Part 4 gets id 0 to show that an empty slot keeps its place in the list. The grade is the
    // part number modulo 8: part 3 has 3, hero, and part 9 wraps to 1, advanced.
    for (int iPart = 0; iPart < 10; ++iPart) {
        vSaber.emplace_back("iPart" + std::to_string(iPart), std::to_string(iPart == 4 ? 0 : 1000 + iPart));
        vSaber.emplace_back("btGrade" + std::to_string(iPart), std::to_string(iPart % 8));
    }
    // Rows 1, 3 and 7 have nothing but an id. They show the defaults and, since the id is also the
    // class, which names a class draws from.
    WritePatched("jq_class_chart",
                 {{"JQ_RAID_HELPER", {{{"iID", "1"}}, vSaber, {{"iID", "3"}}, {{"iID", "7"}}}}});
    ASSERT_TRUE(LoadAll());

    auto vHelper = m_vChartMGR->GetData<JQ_RaidHelperData>(JQ_ChartType::RaidHelper, 2);
    ASSERT_TRUE(vHelper);
    EXPECT_EQ(vHelper->a_lExp(), 123456789012);
    ASSERT_EQ(vHelper->a_iGEARIDs().size(), 10u);
    EXPECT_EQ(vHelper->a_iGEARIDs()[0], 1000);
    EXPECT_EQ(vHelper->a_iGEARIDs()[4], 0);
    EXPECT_EQ(vHelper->a_iGEARIDs()[9], 1009);
    ASSERT_EQ(vHelper->a_eGEARGRADEs().size(), 10u);
    EXPECT_EQ(vHelper->a_eGEARGRADEs()[3], JQ_ItemGradeType::hero);
    EXPECT_EQ(vHelper->a_eGEARGRADEs()[9], JQ_ItemGradeType::advanced);
    // No item rows behind the ids and no skills: both lists are none.
    EXPECT_FALSE(vHelper->a_vITEMs().has_value());
    // Both lists are unset optionals rather than empty ones, so has_value is the check to make
    // before using them.
    EXPECT_FALSE(vHelper->a_vSKILLs().has_value());

    // Class 2 draws from four keys, classes 1 and 3 from eight; other ids get none.
    const std::set<std::string> vFour = {"text_key_raid_bot_name_000", "text_key_raid_bot_name_001",
                                         "text_key_raid_bot_name_002", "text_key_raid_bot_name_003"};
    // These keys end in two digits, 00 to 07, while the four above end in three. The two sets have
    // no key in common.
    std::set<std::string> vEight;
    for (int i = 0; i < 8; ++i) {
        vEight.insert("text_key_raid_bot_name_0" + std::to_string(i));
    }
    std::set<std::string> vDrawn;
    // Each pass loads a new row and notes the name it drew. Comparing the whole set then shows
    // both that no foreign key appears and that each of the four turns up. With even draws, one
    // given key is missed with a chance of (3/4) to the power of 200, far too small to make the
    // test flicker.
    for (int i = 0; i < 200; ++i) {
        JQ_RaidHelperData vRow;
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", "2");
        vRow.Load(vNode);
        vDrawn.insert(vRow.a_strNickNameKEY());
    }
    EXPECT_EQ(vDrawn, vFour);
    // Here one draw per class is checked for membership alone, as a single draw cannot show the
    // whole set.
    for (int iClass : {1, 3}) {
        auto vRow = m_vChartMGR->GetData<JQ_RaidHelperData>(JQ_ChartType::RaidHelper, iClass);
        ASSERT_TRUE(vRow);
        EXPECT_TRUE(vEight.count(vRow->a_strNickNameKEY())) << vRow->a_strNickNameKEY();
        EXPECT_EQ(vRow->a_lExp(), 0);
        // Missing gear columns still give ten entries, one 0 per part, so the list can be indexed
        // by part in any row.
        EXPECT_EQ(vRow->a_iGEARIDs(), std::vector<int>(10, 0));
    }
    auto vOutside = m_vChartMGR->GetData<JQ_RaidHelperData>(JQ_ChartType::RaidHelper, 7);
    ASSERT_TRUE(vOutside);
    EXPECT_EQ(vOutside->a_strNickNameKEY(), "");
}

TEST_F(RaidAndRewardTest, HelpersLearnTheSkillLevelsTheirLevelAllowsAndWearTheirGear)
{
    // Levels: 100 experience each, so 150 is level 2.
    const ChartRow vHelperRow = {{"iID", "2"},       {"lExp", "150"},    {"iPart0", "5001"},
                                 {"btGrade0", "3"},  {"iPart1", "5002"}, {"iPart2", "9999"},
                                 {"iPart6", "5003"}, {"btGrade6", "5"}};
    const std::vector<ChartRow> vLevelRows = {
        {{"iID", "1"}, {"lEXP", "100"}}, {{"iID", "2"}, {"lEXP", "100"}}, {{"iID", "3"}, {"lEXP", "100"}}};
    // The helper's 150 experience goes past the first 100 but not past the second, which makes it
    // level 2. The skill and gear checks below rest on that level.
    WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "2"}}}},
                                    {"JQ_LEVEL_CHART", vLevelRows},
                                    {"JQ_RAID_HELPER", {vHelperRow}}});
    // The stats are numbered from 1, so a count of 2 lists stats 1 and 2. The count also decides
    // how many levels a skill keeps, as the expected lists show.
    auto Skill = [](int iID, int iClassCode, bool bLearned, int iStatCount) {
        ChartRow vRow = {{"iID", std::to_string(iID)},
                         {"iClass", std::to_string(iClassCode)},
                         {"IsLearning", bLearned ? "1" : "0"},
                         {"btType", "0"},
                         {"iStatCount", std::to_string(iStatCount)}};
        for (int i = 0; i < iStatCount; ++i) {
            vRow.emplace_back("btUseStat" + std::to_string(i), std::to_string(i + 1));
        }
        return vRow;
    };
    // The row id is the skill id times ten plus the level, so skill 101 at level 2 is row 1012.
    // This stays unique while levels are below ten.
    auto Level = [](int iSkillID, int iLevel, int iNeedLevel) {
        return ChartRow{{"iID", std::to_string(iSkillID * 10 + iLevel)},
                        {"iSkillID", std::to_string(iSkillID)},
                        {"iLevel", std::to_string(iLevel)},
                        {"iNeedLevel", std::to_string(iNeedLevel)}};
    };
    // The class code is matched by bits: 6 is 2 plus 4, so skill 104 suits this helper of class 2,
    // while 103 with 4 alone does not. Skill 102 has the right class but is not marked as learned.
    WritePatched("jq_skill_chart", {{"JQ_CHARSKILL_CHART",
                                     {Skill(101, 2, true, 2), Skill(102, 2, false, 1), Skill(103, 4, true, 1),
                                      Skill(104, 6, true, 1), Skill(105, 2, true, 1)}},
                                    {"JQ_CHARSKILL_LEVEL_CHART",
                                     {Level(101, 1, 1), Level(101, 2, 2), Level(101, 3, 5), Level(105, 4, 3),
                                      Level(105, 5, 4)}}});
    // Of the three items, 5002 has a different type from the other two, and 9999, which the helper
    // also names, is left out of the sheet.
    WritePatched("jq_item_chart", {{"JQ_ITEM_CHART",
                                    {{{"iID", "5001"}, {"btType", "0"}},
                                     {{"iID", "5002"}, {"btType", "1"}},
                                     {{"iID", "5003"}, {"btType", "0"}}}}});
    ASSERT_TRUE(LoadAll());

    auto vHelper = m_vChartMGR->GetData<JQ_RaidHelperData>(JQ_ChartType::RaidHelper, 2);
    ASSERT_TRUE(vHelper);
    auto vSkills = vHelper->a_vSKILLs();
    // The lists are dereferenced below, so an unset one has to end the test here.
    ASSERT_TRUE(vSkills.has_value());
    // Pairs each skill id with its list of levels, so that one comparison covers which skills
    // came, in what order and at what levels.
    std::vector<std::pair<int, std::vector<int>>> vLevels;
    for (const auto& vSkill : *vSkills) {
        vLevels.emplace_back(vSkill->a_vCharSkillData()->a_iID(), vSkill->a_iSkillLevel());
    }
    // 102 is not learned and 103 belongs to another class. Level 2 allows skill level 2
    // of 101; 105 needs level 3 from its first row on, so it stays at 1; 104 has no
    // level rows and keeps its levels as made.
    const std::vector<std::pair<int, std::vector<int>>> vExpected = {{101, {2, 2}}, {104, {1}}, {105, {1}}};
    // Skill 101 needs helper levels 1, 2 and 5 for its three levels, so a helper of level 2 stops
    // at skill level 2. It has two stats and holds the 2 twice.
    EXPECT_EQ(vLevels, vExpected);

    // Part 1 names no gear row and part 2 no row at all: two items of ten.
    auto vItems = vHelper->a_vITEMs();
    ASSERT_TRUE(vItems.has_value());
    ASSERT_EQ(vItems->size(), 2u);
    EXPECT_EQ((*vItems)[0]->a_eGrade(), JQ_ItemGradeType::hero);
    // The item list is packed: the item of part 6 sits at index 1, not 6. Its grade still comes
    // from the column of part 6, where 5 is legend, so a place in this list must not be taken for
    // a part number.
    EXPECT_EQ((*vItems)[1]->a_eGrade(), JQ_ItemGradeType::legend);
}

TEST_F(RaidAndRewardTest, ChemistryPackageAndAutoSellRowsLoadFromTheirSheets)
{
    // Row 11 fills each column that is checked, while row 12 gives just its id and group, so its
    // other columns show the defaults.
    WritePatched("jq_shop_chart", {{"JQ_CHEMI_PACKAGE",
                                    {{{"iID", "11"},
                                      {"iGroupID", "10002"},
                                      {"iClass", "2"},
                                      {"btGameble", "1"},
                                      {"iGrade", "3"},
                                      {"iPrice", "900"}},
                                     {{"iID", "12"}, {"iGroupID", "10003"}}}}});
    // The three rows cover a grade of 255, an ordinary grade and no grade at all.
    WritePatched(
        "jq_class_chart",
        {{"JQ_AUTO_SELL_CHART",
          {{{"iID", "1"}, {"btSellGrade", "255"}}, {{"iID", "2"}, {"btSellGrade", "2"}}, {{"iID", "3"}}}}});
    ASSERT_TRUE(LoadAll());

    auto vPackage = m_vChartMGR->GetData<JQ_ChemiPackage>(JQ_ChartType::ChemiPackage, 11);
    ASSERT_TRUE(vPackage);
    EXPECT_EQ(vPackage->a_iGroupID(), 10002);
    EXPECT_EQ(vPackage->a_iClass(), 2);
    EXPECT_EQ(vPackage->a_btGameble(), 1);
    EXPECT_EQ(vPackage->a_iGrade(), 3);
    EXPECT_EQ(vPackage->a_iPrice(), 900);
    auto vFixed = m_vChartMGR->GetData<JQ_ChemiPackage>(JQ_ChartType::ChemiPackage, 12);
    ASSERT_TRUE(vFixed);
    // A package without the gamble column counts as 0, and its missing grade reads 0 as well.
    EXPECT_EQ(vFixed->a_btGameble(), 0);
    EXPECT_EQ(vFixed->a_iGrade(), 0);

    // Row 3 has to be loaded too, although it has no grade: a missing column does not drop the
    // row.
    EXPECT_EQ(IdsOf(JQ_ChartType::AutoSell), (std::vector<int>{1, 2, 3}));
    auto Grade = [this](int iID) {
        return m_vChartMGR->GetData<JQ_AutoSellData>(JQ_ChartType::AutoSell, iID)->a_eSellGrade();
    };
    // 255 in the sheet means none, while 2 is an ordinary grade, rare.
    EXPECT_EQ(Grade(1), JQ_ItemGradeType::none);
    EXPECT_EQ(Grade(2), JQ_ItemGradeType::rare);
    // A row without the grade keeps none: it offers no sale rather than the lowest grade.
    EXPECT_EQ(Grade(3), JQ_ItemGradeType::none);
}

} // namespace
