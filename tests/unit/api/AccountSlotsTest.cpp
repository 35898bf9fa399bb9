// The account record against real charts: a slot's first use, and the refill of the
// keys that charge completely.

#include <string>

#include <gtest/gtest.h>

#include "engine/device/Settings.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using AccountSlotsTest = solvane::testing::AccountRoadTest;

TEST_F(AccountSlotsTest, AnEmptySlotMakesItsClassWithEveryClassSkillOnFirstUse)
{
    // Skills of class 2 alone, of class 1 alone, and of all three classes.
    auto fSkill = [](int iID, int iClass) {
        auto vRow = Skill(iID);
        vRow.emplace_back("iClass", std::to_string(iClass));
        return vRow;
    };
    WriteChart("jq_skill_chart",
               {{"JQ_CHARSKILL_CHART", {fSkill(3000011, 2), fSkill(3000012, 1), fSkill(3000013, 7)}}});
    ASSERT_NO_FATAL_FAILURE(ReloadCharts());
    auto vAccount = m_vChartMGR->a_vAccountCtrl();
    ASSERT_TRUE(vAccount);
    ASSERT_FALSE(vAccount->GetCharDB(1));

    auto vCHAR = vAccount->GetCharacterDB(1);
    ASSERT_TRUE(vCHAR);
    ASSERT_TRUE(vCHAR->a_vClassData());
    EXPECT_EQ(vCHAR->a_vClassData()->a_iID(), 2) << "slot 1 always holds class 2";
    EXPECT_EQ(vCHAR->a_dicSKILLs().size(), 2u);
    EXPECT_TRUE(vCHAR->a_dicSKILLs().contains(3000011));
    EXPECT_TRUE(vCHAR->a_dicSKILLs().contains(3000013));
    EXPECT_EQ(vAccount->GetCharDB(1), vCHAR);
    EXPECT_EQ(vAccount->GetCharacterDB(1), vCHAR) << "made once";
    EXPECT_EQ(vAccount->a_btSlotIndex(), 3) << "first use selects nothing";
    EXPECT_FALSE(vAccount->GetCharDB(0));
}

// No resource manager is made here: the charts written and read still lie in this
// program's data folder, not in one that every program shares.
TEST_F(AccountSlotsTest, ChartsLieInTheDataFolderBeforeTheResourceManagerIsMade)
{
    const auto strFolder = engine::Settings::DataFolder().string();
    EXPECT_EQ(JQ_ChartMGR::a_strChartPath(), strFolder + "/Charts/");
    EXPECT_EQ(JQ_ChartMGR::GetChartAddress("jq_item_chart"),
              "file:///" + strFolder + "/Charts/jq_item_chart.vorp");
}

TEST_F(AccountSlotsTest, TheDailyKeyStartsAtOneThenRefillsToItsChartMaximum)
{
    auto vAccount = m_vChartMGR->a_vAccountCtrl();
    ASSERT_TRUE(vAccount);
    vAccount->ChargeResource(JQ_ResourceType::daily_key);
    EXPECT_EQ(vAccount->GetResources(JQ_ResourceType::daily_key), 1);
    vAccount->ChargeResource(JQ_ResourceType::daily_key);
    EXPECT_EQ(vAccount->GetResources(JQ_ResourceType::daily_key), 5);

    // Without a chart row the amount stays.
    vAccount->SetResources(JQ_ResourceType::Territory_key, 2);
    vAccount->ChargeResource(JQ_ResourceType::Territory_key);
    EXPECT_EQ(vAccount->GetResources(JQ_ResourceType::Territory_key), 2);
    EXPECT_NE(vAccount->GetResourceChargeTime(JQ_ResourceType::Territory_key), engine::DateTime::MaxValue());
}

} // namespace
