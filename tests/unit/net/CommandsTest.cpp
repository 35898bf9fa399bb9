// Relayed unit messages: parallel lists read only as far as the shortest, and
// synchronised triggers and actions that make a host's controller only when they
// are not deletions.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CC_ACTION.h"
#include "game/net/packets/CC_BATTLEFIELDINFO.h"
#include "game/net/packets/CC_EQUIPITEMINFO.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "tests/unit/net/GameRoomFixture.h"

namespace {

using solvane::testing::GameRoomTest;
using Rows = std::vector<std::vector<std::pair<std::string, std::string>>>;

// Builds an array with one object per row and loads it into the chart of eType. Values are given
// as text, numbers included. A load replaces the whole chart, so a test has to pass all rows of
// one type in a single call.
void LoadChart(JQ_ChartType eType, const Rows& vRows)
{
    auto vNode = engine::Json::Array();
    for (const auto& vPairs : vRows) {
        auto vRow = engine::Json::Object();
        for (const auto& [strKey, strValue] : vPairs) {
            JQ_JSONCtrl::SetData(vRow, strKey, strValue);
        }
        vNode.Add(std::move(vRow));
    }
    JQ_GlobalChartMGR::a_inst()->GetChartDB(eType)->Load(vNode, eType);
}

// One pair of parallel lists and the table they should give. The two lists may differ in length on
// purpose.
struct DamageCase {
    std::vector<std::int64_t> vUsers;
    std::vector<int> vDamages;
    std::vector<std::pair<std::int64_t, int>> vExpected;
};

TEST(CommandsTest, BattlefieldDamageIsReadAsFarAsTheShorterList)
{
    // The cases are equal lengths, more users than damages, more damages than users, and no
    // damages. With users {7, 8, 9} and damages {70} only (7, 70) remains, because 8 and 9 have no
    // damage to pair with.
    const std::vector<DamageCase> vCases = {
        {{7, 8}, {70, 80}, {{7, 70}, {8, 80}}},
        {{7, 8, 9}, {70}, {{7, 70}}},
        {{7}, {70, 80, 90}, {{7, 70}}},
        {{7, 8}, {}, {}},
    };
    for (const auto& vCase : vCases) {
        CC_BATTLEFIELDINFO vMSG;
        vMSG.m_lstUserID = vCase.vUsers;
        vMSG.m_iDamage = vCase.vDamages;
        // Copying the table into a vector makes the comparison cover order and count as well as
        // content, so the expected pairs stand in the order in which the table is walked.
        std::vector<std::pair<std::int64_t, int>> vGot;
        for (const auto& [lUserID, iDamage] : JQ_UIBaseMMO::MakeDamageTable(vMSG)) {
            vGot.emplace_back(lUserID, iDamage);
        }
        EXPECT_EQ(vGot, vCase.vExpected) << vCase.vUsers.size() << " users";
    }
}

class CommandsWorldTest : public GameRoomTest {
protected:
    // The charts have to be filled before a test calls MakeEquipITEMs, which leaves out an item
    // whose ID has no row.
    void SetUp() override
    {
        GameRoomTest::SetUp();
        LoadChart(JQ_ChartType::Item, {{{"iID", "100"}, {"btType", "0"}},
                                       {{"iID", "101"}, {"btType", "0"}},
                                       {{"iID", "102"}, {"btType", "0"}}});
        // The option column holds the stat + 1.
        LoadChart(JQ_ChartType::ItemOption,
                  {{{"iID", "201"}, {"btStatID", std::to_string(static_cast<int>(JQ_StatType::AP) + 1)}},
                   {{"iID", "202"}, {"btStatID", std::to_string(static_cast<int>(JQ_StatType::AP) + 1)}},
                   {{"iID", "203"}, {"btStatID", std::to_string(static_cast<int>(JQ_StatType::DP) + 1)}}});
    }

    // Position i in every list describes the same item: item 100 has transcendence 1, reinforce 4,
    // upgrade 7, grade 1 and GUID 11. Each call returns a new message, so a test can cut or change
    // its lists freely.
    static CC_EQUIPITEMINFO ThreeItems()
    {
        CC_EQUIPITEMINFO vMSG;
        vMSG.m_iItemID = {100, 101, 102};
        vMSG.m_iTranscendence = {1, 2, 3};
        vMSG.m_iReinforce = {4, 5, 6};
        vMSG.m_iUpgrade = {7, 8, 9};
        vMSG.m_btGrade = {1, 2, 3};
        vMSG.m_lGUID = {11, 12, 13};
        // Options 201 and 202 share the stat AP and 203 has DP, so the first item brings three
        // options but two stats. The second item has none.
        vMSG.m_iOption = {{201, 202, 203}, {}, {203}};
        vMSG.m_fOptionRate = {{0.5f, 0.6f, 0.7f}, {}, {0.9f}};
        return vMSG;
    }
};

TEST_F(CommandsWorldTest, GearEntriesStopAtTheShortestListAndOptionsAtTheirRatings)
{
    auto vMSG = ThreeItems();
    auto vITEMs = JQ_UIBaseMMO::MakeEquipITEMs(vMSG);
    ASSERT_EQ(vITEMs.size(), 3u);
    // The last item is checked because a list read from the wrong position would show here.
    EXPECT_EQ(vITEMs[2]->a_iTranscendence(), 3);
    EXPECT_EQ(vITEMs[2]->a_iReinforce(), 6);
    EXPECT_EQ(vITEMs[2]->a_iUpgrade(), 9);
    EXPECT_EQ(vITEMs[2]->a_lGUID(), 13);
    // Of two options of one stat the first stays.
    const auto& dicOptions = vITEMs[0]->a_dicItemOptions();
    ASSERT_EQ(dicOptions.size(), 2u);
    // Option 201 brought 0.5 and option 202 brought 0.6 for AP. If the later one won, this would
    // be 0.6.
    EXPECT_FLOAT_EQ(dicOptions.at(JQ_StatType::AP)->a_fOptionRating(), 0.5f);
    EXPECT_FLOAT_EQ(dicOptions.at(JQ_StatType::DP)->a_fOptionRating(), 0.7f);

    // A cut body: the GUID list has two entries, the ratings of the first item one.
    vMSG.m_lGUID = {11, 12};
    vMSG.m_fOptionRate[0] = {0.5f};
    vITEMs = JQ_UIBaseMMO::MakeEquipITEMs(vMSG);
    // The third item has no GUID any more, so two remain. On the first item only option 201 still
    // has a rating, which leaves AP alone.
    ASSERT_EQ(vITEMs.size(), 2u);
    EXPECT_EQ(vITEMs[0]->a_dicItemOptions().size(), 1u);

    // Later lists empty altogether: nothing.
    vMSG.m_iOption.clear();
    // There are still three item IDs, but the shortest list now has length zero.
    EXPECT_TRUE(JQ_UIBaseMMO::MakeEquipITEMs(vMSG).empty());
}

TEST_F(CommandsWorldTest, AnItemIdWithoutARowIsSkippedAndTheOthersStillApply)
{
    auto vMSG = ThreeItems();
    vMSG.m_iItemID[1] = 999;
    const auto vITEMs = JQ_UIBaseMMO::MakeEquipITEMs(vMSG);
    ASSERT_EQ(vITEMs.size(), 2u);
    EXPECT_EQ(vITEMs[0]->a_lGUID(), 11);
    // The GUID 13 shows that a skipped item does not shift the others: the third item still reads
    // position 2 of each list and not the 12 of the skipped one.
    EXPECT_EQ(vITEMs[1]->a_lGUID(), 13);
}

TEST_F(CommandsWorldTest, ADeletionForAHostWithoutControllerMakesNone)
{
    auto vHost = engine::Object::Create("Host")->AddComponent<JQ_SimpleComp>();
    auto vDeleted = Shared<CC_TRIGGER>::Make();
    vDeleted->m_bDeleted = true;
    m_vScreen->OnCC_TRIGGER(vHost, vDeleted, 5);
    auto vDeletedAction = Shared<CC_ACTION>::Make();
    vDeletedAction->m_bDeleted = true;
    m_vScreen->OnCC_ACTION(vHost, vDeletedAction, 6, true);
    EXPECT_FALSE(vHost->a_vTriggerCtrl());
    // The object is searched too, so a controller that was added to it but not stored on the host
    // would also be noticed.
    EXPECT_FALSE(vHost->GetObject()->GetComponent<JQ_TriggerCtrl>());

    // The same call with the deletion flag left at its default makes the controller, which shows
    // that the flag was what held it back above.
    m_vScreen->OnCC_TRIGGER(vHost, Shared<CC_TRIGGER>::Make(), 5);
    EXPECT_TRUE(vHost->a_vTriggerCtrl());
    // A null host or message is ignored.
    m_vScreen->OnCC_TRIGGER(nullptr, Shared<CC_TRIGGER>::Make(), 5);
    // Nothing is expected after these two calls; the test passes if they return without a crash.
    m_vScreen->OnCC_ACTION(vHost, nullptr, 6, true);
}

} // namespace
