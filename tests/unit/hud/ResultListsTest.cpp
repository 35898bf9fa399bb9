/*
 * Checks what the result window lists after a stage: reward rows in the grid, their sorting and
 * highlight grade, the tally of a consecutive run, the card popup, and the rows of upgrade stones.
 * A test opens the window over a stage, calls ResetStageResult to fix the grade, and then
 * ResetITEMs or AddMeterialITEM, because the grade and the stage type decide whether rows are
 * made. The rows live twice, as children of the grid and as the window's own item list, and
 * several tests hold the two against each other. The stone tests reuse the same base but look for
 * their rows beside the grid.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_MaterialBoxItemCtrl.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "tests/unit/hud/ResultWindowFixture.h"

namespace {

using R = JQ_StageResult;
using G = JQ_ItemGradeType;
using ItemList = std::vector<Shared<JQ_ItemBase>>;

// Makes one bare item per grade, in the order given; nothing but the grade is set, which is enough
// for the list and its sorting.
ItemList Items(const std::vector<G>& vGrades)
{
    ItemList vItems;
    for (auto eGrade : vGrades) {
        auto vItem = Shared<JQ_ItemBase>::Make();
        vItem->a_eGrade(eGrade);
        vItems.push_back(vItem);
    }
    return vItems;
}

// Base for the list tests and, further down, for the stone rows, which inherit its cleanup as
// well.
class ResultListsTest : public solvane::testing::ResultWindowTest {
protected:
    void TearDown() override
    {
        // The flag is static and outlives the window, so a run left switched on would leak into
        // the tests that follow.
        JQ_GameMGR::a_bConsecutivelyFlag(false);
        ResultWindowTest::TearDown();
    }

    // The items of the rows in the grid's order.
    std::vector<G> RowGrades() const
    {
        std::vector<G> vGrades;
        // Asks the grid for its children instead of the object, because the grid's list carries
        // the sorted order.
        for (const auto& vRow : Part("Grid")->GetComponent<engine::Grid>()->GetChildList()) {
            auto vCtrl = vRow->GetComponent<JQ_ItemCtrl>();
            // A row without a slot widget or without an item reads as none, so an unfilled row
            // shows up in the comparison instead of crashing it.
            vGrades.push_back(vCtrl && vCtrl->a_vItem() ? vCtrl->a_vItem()->a_eGrade() : G::none);
        }
        return vGrades;
    }

    // Counts the grid's actual child objects, not the window's record of them, which can differ
    // after a clear.
    std::size_t RowCount() const { return Part("Grid")->Children().size(); }
};

// A failed mission or raid and a paused daily stage list nothing, while a guild territory lists
// its rewards even when lost. The rows are all or nothing: three items give three rows or none.
TEST_F(ResultListsTest, RowsAreListedByResultAndStageType)
{
    struct Case {
        int iStage;
        R eResult;
        std::size_t iRows;
    };
    const std::vector<Case> vCases = {
        {kMission, R::Good, 3}, {kMission, R::Failed, 0}, {kTerritory, R::Failed, 3},
        {kDaily, R::Pause, 0},  {kDaily, R::NotBad, 3},   {kRaid, R::Failed, 0},
    };
    for (const auto& vCase : vCases) {
        OpenWindow(vCase.iStage);
        // The success flag is true for anything but Failed, a pause included, so the window can't
        // rely on it alone to tell a clear.
        m_vWindow->ResetStageResult(vCase.eResult, vCase.eResult != R::Failed, m_vMain);
        m_vWindow->ResetITEMs(Items({G::rare, G::normal, G::hero}));
        EXPECT_EQ(RowCount(), vCase.iRows)
            << "stage " << vCase.iStage << ", result " << static_cast<int>(vCase.eResult);
        EXPECT_EQ(m_vWindow->a_vItemList().size(), vCase.iRows);
    }
}

// No list and an empty list mean different things: nullopt leaves the single row standing, an
// empty vector removes it.
TEST_F(ResultListsTest, NoListLeavesTheGridAsItIs)
{
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    m_vWindow->ResetITEMs(Items({G::rare}));
    m_vWindow->ResetITEMs(std::nullopt);
    EXPECT_EQ(RowCount(), 1u);
    m_vWindow->ResetITEMs(ItemList{});
    // A frame passes before the count, giving the removal time to take effect.
    Frames(1);
    EXPECT_EQ(RowCount(), 0u) << "an empty list clears the grid";
}

// Sorting reorders the grid alone. The window's list keeps the order in which the rows were made,
// which the comparisons at the end depend on: index 0 and 3 are the rares, 1 the normal, 2 the
// legend.
TEST_F(ResultListsTest, TheGridSortsRowsHighestGradeFirst)
{
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    const auto vItems = Items({G::rare, G::normal, G::legend, G::rare});
    m_vWindow->ResetITEMs(vItems);
    // The slot widget shows its item; the list then sorts on what the rows show.
    const auto& vRows = m_vWindow->a_vItemList();
    ASSERT_EQ(vRows.size(), vItems.size());
    // Fills each row by hand with its own item, since the comparison reads the item from the row's
    // slot and not from the list passed in.
    for (std::size_t i = 0; i < vRows.size(); ++i) {
        vRows[i]->a_vItem(vItems[i]);
    }
    m_vWindow->SortResultItemList();
    EXPECT_EQ(RowGrades(), (std::vector<G>{G::legend, G::rare, G::rare, G::normal}));
    EXPECT_EQ(m_vWindow->CompareItemGrade(vRows[0]->GetObject(), vRows[3]->GetObject()), 0);
    // The higher grade compares as less, which is what puts it first; swapping the arguments must
    // flip the sign for the order to be consistent.
    EXPECT_LT(m_vWindow->CompareItemGrade(vRows[2]->GetObject(), vRows[1]->GetObject()), 0);
    EXPECT_GT(m_vWindow->CompareItemGrade(vRows[1]->GetObject(), vRows[2]->GetObject()), 0);
}

// Without an item on both sides there is no grade to compare, so the answer is 0, and the same
// holds for a null object.
TEST_F(ResultListsTest, RowsWithoutAnItemCompareEqual)
{
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    m_vWindow->ResetITEMs(Items({G::rare, G::legend}));
    const auto& vRows = m_vWindow->a_vItemList();
    ASSERT_EQ(vRows.size(), 2u);
    // Just the second row gets an item; the first stays empty although its item was in the list
    // passed in.
    vRows[1]->a_vItem(Items({G::legend})[0]);
    EXPECT_EQ(m_vWindow->CompareItemGrade(vRows[0]->GetObject(), vRows[1]->GetObject()), 0);
    EXPECT_EQ(m_vWindow->CompareItemGrade(nullptr, vRows[1]->GetObject()), 0);
}

// The same single rare item is listed both times, so the different highlight grade comes from the
// stage type and not from the drops.
TEST_F(ResultListsTest, TheHighlightGradeIsAncientForGuildAndRaidStagesAndTheDropCapElsewhere)
{
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    m_vWindow->ResetITEMs(Items({G::rare}));
    EXPECT_EQ(m_vWindow->a_iMaxGrade(), 3);

    OpenWindow(kRaid);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    m_vWindow->ResetITEMs(Items({G::rare}));
    EXPECT_EQ(m_vWindow->a_iMaxGrade(), static_cast<int>(G::ancient));
}

// The tally sits in an array by grade: three rares raise slot 2 to 3 and the one legend raises
// slot 5 to 1.
TEST_F(ResultListsTest, AConsecutiveRunCountsTheDropsOfAClearedMissionByGrade)
{
    auto vReward = Shared<JQ_ContinuityReward>::Make();
    JQ_AccountMGR::a_inst()->a_vContinuityReward(vReward);
    // Set before the window lists anything, because the drops are counted while ResetITEMs runs.
    JQ_GameMGR::a_bConsecutivelyFlag(true);
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::NotBad, true, m_vMain);
    m_vWindow->ResetITEMs(Items({G::rare, G::rare, G::rare, G::legend}));
    EXPECT_EQ(vReward->m_iGradeCount[2], 3);
    EXPECT_EQ(vReward->m_iGradeCount[5], 1);

    // The run flag is still on and the result is a clear, so the stage type is all that keeps this
    // rare from making the count 4.
    OpenWindow(kDaily);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    m_vWindow->ResetITEMs(Items({G::rare}));
    EXPECT_EQ(vReward->m_iGradeCount[2], 3) << "only mission stages belong to the run";
}

// The popup takes two conditions: a stage type that has it, and drops in the character's stage
// record. The mission fails the first and the emptied record the second.
TEST_F(ResultListsTest, DailyKayaAndRaidClearsOpenTheCardPopupForTheirDrops)
{
    m_vCharDB->a_vStageITEMs()[0] = Items({G::rare});
    OpenWindow(kDaily);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    m_vWindow->ResetITEMs(m_vCharDB->a_vStageITEMs()[0]);
    EXPECT_TRUE(m_vPlay->a_vShopResultCTRL());

    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    m_vWindow->ResetITEMs(m_vCharDB->a_vStageITEMs()[0]);
    EXPECT_FALSE(m_vPlay->a_vShopResultCTRL());

    // The record is emptied while ResetITEMs still gets a rare below, which shows that the record
    // decides and not the list passed in.
    m_vCharDB->a_vStageITEMs()[0].clear();
    OpenWindow(kKaya);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    m_vWindow->ResetITEMs(Items({G::rare}));
    EXPECT_FALSE(m_vPlay->a_vShopResultCTRL()) << "no drops of the stage, no cards";
}

// After the clear the grid is empty but the window's list still has two entries, so its size says
// nothing about what is on screen.
TEST_F(ResultListsTest, ClearingTheListDestroysTheRowsButKeepsTheirRecord)
{
    OpenWindow(kMission);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    m_vWindow->ResetITEMs(Items({G::rare, G::hero}));
    m_vWindow->ClearITEMs(true);
    EXPECT_EQ(RowCount(), 0u);
    EXPECT_EQ(m_vWindow->a_vItemList().size(), 2u);
}

} // namespace

namespace {

// Adds the lookup for stone rows, which are not children of the grid and so escape RowCount and
// RowGrades.
class ResultStoneRowTest : public ResultListsTest {
protected:
    // The material rows, which sit beside the reward list.
    std::vector<Ref<engine::Object>> StoneRows() const
    {
        std::vector<Ref<engine::Object>> vRows;
        for (const auto& vChild : Part("ViewParent")->Children()) {
            // The parent holds other children too, so a stone row is told by its widget.
            if (vChild->GetComponent<JQ_MaterialBoxItemCtrl>()) {
                vRows.push_back(vChild);
            }
        }
        return vRows;
    }
};

// Two amounts of the same stone, 2 and 3, end up in one row; the paused stage has the same rewards
// on record and still shows none.
TEST_F(ResultStoneRowTest, ADailyClearShowsItsStonesAndAPauseOrDefeatDoesNot)
{
    m_vCharDB->a_vStageAddRewards()[JQ_ShopGoodsType::UpgradeStone_fire] = {2, 3};
    OpenWindow(kDaily);
    m_vWindow->ResetStageResult(R::Pause, true, m_vMain);
    m_vWindow->AddMeterialITEM();
    EXPECT_TRUE(StoneRows().empty());

    OpenWindow(kDaily);
    m_vWindow->ResetStageResult(R::Good, true, m_vMain);
    m_vWindow->AddMeterialITEM();
    const auto vRows = StoneRows();
    ASSERT_EQ(vRows.size(), 1u);
    EXPECT_EQ(vRows[0]->LocalPosition(), glm::vec3(0.0f, -20.0f, 0.0f));
}

// A territory differs from a daily stage in two ways: a defeat doesn't take its stones away, but a
// score of zero does.
TEST_F(ResultStoneRowTest, AGuildTerritoryShowsItsStonesEvenWhenLostOnceItHasPoints)
{
    m_vCharDB->a_vStageAddRewards()[JQ_ShopGoodsType::UpgradeStone_ice] = {4};
    OpenWindow(kTerritory);
    m_vWindow->ResetStageResult(R::Failed, false, m_vMain);
    m_vWindow->AddMeterialITEM();
    EXPECT_TRUE(StoneRows().empty()) << "no territory points, no stones";

    // The points are added to the window already open, and calling AddMeterialITEM again is enough
    // to bring up the row.
    m_vCharDB->AddPoint(30);
    m_vWindow->AddMeterialITEM();
    const auto vRows = StoneRows();
    ASSERT_EQ(vRows.size(), 1u);
    // The offset differs from the daily stage's, so the position depends on the stage type.
    EXPECT_EQ(vRows[0]->LocalPosition(), glm::vec3(150.0f, -190.0f, 0.0f));
}

// The stones are multiplied by the whole waves the points make up. With 35 points and a wave point
// of 10.9 that is 3 waves, and (1 + 3) x 3 gives x12. A wave point below 1 gives no waves at all,
// where 35 / 0.5 would have given 70, and zero must not end in a division.
TEST_F(ResultStoneRowTest, ATerritoryScalesItsStonesByWholeWavesAndNoneBelowAWavePointOfOne)
{
    using B = JQ_GuildTerritoryBasicType;
    struct Case {
        float fWavePoint;
        std::string strCount;
    };
    m_vCharDB->a_vStageAddRewards()[JQ_ShopGoodsType::UpgradeStone_fire] = {1, 3};
    m_vCharDB->AddPoint(35);
    const std::vector<Case> vCases = {{10.9f, "x12"}, {0.5f, "x0"}, {0.0f, "x0"}};
    for (const auto& vCase : vCases) {
        // The chart value is static and read when the row is built, so it has to be replaced
        // before each window is filled.
        JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA[B::OneWaveClearPoint] = vCase.fWavePoint;
        OpenWindow(kTerritory);
        m_vWindow->ResetStageResult(R::Good, true, m_vMain);
        m_vWindow->AddMeterialITEM();
        const auto vRows = StoneRows();
        // The row is there even when the count is x0; no waves empties the amount but doesn't
        // remove the row.
        ASSERT_EQ(vRows.size(), 1u) << "wave point " << vCase.fWavePoint;
        auto vCount = vRows[0]->Find("Count");
        auto vLabel = vCount ? vCount->GetComponent<engine::Label>() : nullptr;
        ASSERT_TRUE(vLabel);
        EXPECT_EQ(vLabel->Text(), vCase.strCount) << "wave point " << vCase.fWavePoint;
    }
}

// The grade is the best one and the stage type shows stones, so the empty reward record is the
// sole reason for the missing row.
TEST_F(ResultStoneRowTest, WithoutExtraRewardsThereIsNoStoneRow)
{
    OpenWindow(kDaily);
    m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
    m_vWindow->AddMeterialITEM();
    EXPECT_TRUE(StoneRows().empty());
}

} // namespace
