// Raid set-up and helper rows, the arena reward order, and the chemistry package and
// auto-sell rows.

#include <set>

#include "engine/core/Sort.h"
#include "game/data/charts/JQ_1vs1ArenaRewardData.h"
#include "game/data/charts/JQ_ChartType.h"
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

class RaidAndRewardTest : public solvane::testing::ChartTest {};

Shared<JQ_1vs1ArenaRewardData> Reward(int iID, int iGrade)
{
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(iID));
    JQ_JSONCtrl::SetData(vNode, "btGrade", std::to_string(iGrade));
    auto vRow = Shared<JQ_1vs1ArenaRewardData>::Make();
    vRow->Load(vNode);
    return vRow;
}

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
    engine::StableSort(vRows, RewardSort());
    EXPECT_EQ(Ids(vRows), (std::vector<int>{3, 2, 4, 5, 1}));

    const RewardSort vSort;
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
    EXPECT_FALSE(vConfig.a_vALONGs().has_value());
    EXPECT_EQ(vConfig.a_iGambleGroupID(), 0);
    EXPECT_EQ(vConfig.a_eDifficulty(), JQ_RaidStageDifficulty::count);
    EXPECT_EQ(vConfig.a_eRewardSelect(), JQ_RaidRewardKindType::count);

    auto vFirst = Shared<JQ_RaidAlong>::Make(
        std::vector<Shared<JQ_GearItem>>{}, std::vector<Shared<JQ_CharSkillBase>>{},
        std::vector<Shared<JQ_CostumeItem>>{}, std::vector<Shared<JQ_AncientForce>>{}, 5000,
        JQ_GearSetType::set_1, JQ_ClassType::blade, "Wren", "Moss", 258);
    auto vSecond = Shared<JQ_RaidAlong>::Make(
        std::vector<Shared<JQ_GearItem>>{}, std::vector<Shared<JQ_CharSkillBase>>{},
        std::vector<Shared<JQ_CostumeItem>>{}, std::vector<Shared<JQ_AncientForce>>{}, 0,
        JQ_GearSetType::set_0, JQ_ClassType::saber, "Bram", "", -1);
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
    vConfig.ResetConfig(JQ_RaidRewardKindType::weapon, 0, JQ_RaidStageDifficulty::normal, {});
    EXPECT_FALSE(vConfig.a_vALONGs().has_value());

    EXPECT_EQ(vFirst->a_lExp(), 5000);
    EXPECT_EQ(vFirst->a_eGearSet(), JQ_GearSetType::set_1);
    EXPECT_EQ(vFirst->a_eClassType(), JQ_ClassType::blade);
    EXPECT_EQ(vFirst->a_strNickName(), "Wren");
    EXPECT_EQ(vFirst->a_strGuildName(), "Moss");
    EXPECT_EQ(vFirst->a_iGuildSymbolID(), 258);
    EXPECT_EQ(vFirst->a_eRelationType(), JQ_RelationType::none);
    EXPECT_EQ(vFirst->a_fRange(), 0.0f);
    EXPECT_EQ(vFirst->a_lAccNo(), 0);
}

TEST_F(RaidAndRewardTest, HelperRowsReadTheirGearAndDrawANameOfTheirClass)
{
    ChartRow vSaber = {{"iID", "2"}, {"lExp", "123456789012"}};
    for (int iPart = 0; iPart < 10; ++iPart) {
        vSaber.emplace_back("iPart" + std::to_string(iPart), std::to_string(iPart == 4 ? 0 : 1000 + iPart));
        vSaber.emplace_back("btGrade" + std::to_string(iPart), std::to_string(iPart % 8));
    }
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
    EXPECT_FALSE(vHelper->a_vSKILLs().has_value());

    // Class 2 draws from four keys, classes 1 and 3 from eight; other ids get none.
    const std::set<std::string> vFour = {"text_key_raid_bot_name_000", "text_key_raid_bot_name_001",
                                         "text_key_raid_bot_name_002", "text_key_raid_bot_name_003"};
    std::set<std::string> vEight;
    for (int i = 0; i < 8; ++i) {
        vEight.insert("text_key_raid_bot_name_0" + std::to_string(i));
    }
    std::set<std::string> vDrawn;
    for (int i = 0; i < 200; ++i) {
        JQ_RaidHelperData vRow;
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", "2");
        vRow.Load(vNode);
        vDrawn.insert(vRow.a_strNickNameKEY());
    }
    EXPECT_EQ(vDrawn, vFour);
    for (int iClass : {1, 3}) {
        auto vRow = m_vChartMGR->GetData<JQ_RaidHelperData>(JQ_ChartType::RaidHelper, iClass);
        ASSERT_TRUE(vRow);
        EXPECT_TRUE(vEight.count(vRow->a_strNickNameKEY())) << vRow->a_strNickNameKEY();
        EXPECT_EQ(vRow->a_lExp(), 0);
        EXPECT_EQ(vRow->a_iGEARIDs(), std::vector<int>(10, 0));
    }
    auto vOutside = m_vChartMGR->GetData<JQ_RaidHelperData>(JQ_ChartType::RaidHelper, 7);
    ASSERT_TRUE(vOutside);
    EXPECT_EQ(vOutside->a_strNickNameKEY(), "");
}

TEST_F(RaidAndRewardTest, ChemistryPackageAndAutoSellRowsLoadFromTheirSheets)
{
    WritePatched("jq_shop_chart", {{"JQ_CHEMI_PACKAGE",
                                    {{{"iID", "11"},
                                      {"iGroupID", "10002"},
                                      {"iClass", "2"},
                                      {"btGameble", "1"},
                                      {"iGrade", "3"},
                                      {"iPrice", "900"}},
                                     {{"iID", "12"}, {"iGroupID", "10003"}}}}});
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
    EXPECT_EQ(vFixed->a_btGameble(), 0);
    EXPECT_EQ(vFixed->a_iGrade(), 0);

    EXPECT_EQ(IdsOf(JQ_ChartType::AutoSell), (std::vector<int>{1, 2, 3}));
    auto Grade = [this](int iID) {
        return m_vChartMGR->GetData<JQ_AutoSellData>(JQ_ChartType::AutoSell, iID)->a_eSellGrade();
    };
    EXPECT_EQ(Grade(1), JQ_ItemGradeType::none);
    EXPECT_EQ(Grade(2), JQ_ItemGradeType::rare);
    // A row without the grade keeps none: it offers no sale rather than the lowest grade.
    EXPECT_EQ(Grade(3), JQ_ItemGradeType::none);
}

} // namespace
