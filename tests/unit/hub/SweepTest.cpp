// Sweeps: the button's checks and request, the result window's rewards per repeat,
// the auto-sell choice and its sale list, a report the server did not take, and the
// display copy of the character.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SuppressResultCtrl.h"
#include "game/hub/JQ_SuppressionCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

constexpr int kStageID = 10200;
// Grade ceiling in the low byte, the option condition (none 0, under3 1, under2 2) above.
constexpr int Code(JQ_ItemGradeType eGrade, int iCondition)
{
    // The two parts stay apart as long as the grade fits in one byte. A grade byte of 255 with
    // condition 1 gives 255 | 256 = 511, the code the switched-off test uses.
    return static_cast<int>(eGrade) | (iCondition << 8);
}

// Makes a gear item that is complete enough for the auto-sell choice: an id, a grade and a number
// of options. The item is initialized with empty item data before its own values are set.
Shared<JQ_GearItem> Gear(std::int64_t lGUID, JQ_ItemGradeType eGrade, int iOptions)
{
    auto vGear = Shared<JQ_GearItem>::Make();
    vGear->Initialize(Shared<JQ_ItemData>::Make());
    vGear->a_lGUID(lGUID);
    vGear->a_eGrade(eGrade);
    // Each i is a different stat key, so the map ends up with exactly iOptions entries. The
    // options themselves are null, so code under test may count them but not read them.
    for (int i = 0; i < iOptions; ++i) {
        vGear->a_dicItemOptions().insert_or_assign(static_cast<JQ_StatType>(i), nullptr);
    }
    return vGear;
}

class SweepTest : public PlayModeTest {
protected:
    // The window has one sweep button, whose m_lUseTicketQuantity of 5 is the repeat count the
    // button test expects. The result labels, grid and level widgets are null or empty lists, so
    // the tests read the controller's totals and the account's records, not label text.
    TemplateList Templates() const override
    {
        return {{"Prefabs/UI/Stage/sweep_window", R"({"name": "Sweep", "components": [
                    {"class": "JQ_SuppressResultCtrl", "fields": {
                      "m_vPopupUI": null, "m_vPrepareWindow": null,
                      "m_vSuppressionButtons": ["#One:JQ_SuppressionCtrl"],
                      "m_vCloseSprite": "#Close", "m_vCloseCollider": "#Close", "m_vTicketLabel": null,
                      "m_vTicketSprite": null, "m_vTicketCollider": null, "m_vScrollView": null, "m_vGrid": null,
                      "m_vViewPanel": null, "m_vResultAutoSell": null, "m_vResultGold": null, "m_vResultExp": null,
                      "m_vResultMerit": null, "m_vResultGradeLabel": [], "m_vResultGradeTransform": [],
                      "m_vLevelLabel": null, "m_vEXPLabel": null, "m_vLevelBar": null}}],
                  "children": [
                    {"name": "Close", "components": [{"class": "Sprite"}, {"class": "TouchCollider"}]},
                    {"name": "One", "components": [{"class": "Sprite"}, {"class": "TouchCollider"},
                      {"class": "JQ_SuppressionCtrl", "fields": {"m_lUseTicketQuantity": 5, "m_vSprite": "#One",
                        "m_vCollider": "#One", "m_vTEXT": null, "m_vLockSuppression": null, "m_vOutline": null,
                        "m_eCallLocaleType": 1}}]}]})"}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        // The 0.5 of row 1 is the rate behind the boost gold: 101 / 2 = 50 in whole numbers, and
        // half of that is 25. The rate 1 of row 2 would give 50 instead.
        WritePatched("jq_item_chart", {{"JQ_BOOST_CHART",
                                        {{{"iID", "1"}, {"fRate", "0.5"}}, {{"iID", "2"}, {"fRate", "1"}}}}});
        LoadStages({{{"iID", std::to_string(kStageID)},
                     {"btType", "0"},
                     {"iChapter", "1"},
                     {"lGoldinfo", "101"},
                     {"lEXPinfo", "40"},
                     {"iDropMAX", "0"}}});
        // The stage is made current before any test enables the window, and its id is what the
        // stage report must carry.
        JQ_ResMGR::a_inst()->a_iCurrentStageID(kStageID);
        m_vCharDB->UpdateSTATs();
        m_vRoot = Make("Prefabs/UI/Stage/sweep_window");
        // A failed ASSERT here ends SetUp and the test body is not run, so the lookups below and
        // the tests can use the root without checking it again.
        ASSERT_TRUE(m_vRoot);
        m_vWindow = m_vRoot->GetComponent<JQ_SuppressResultCtrl>();
        m_vButton = m_vRoot->Find("One")->GetComponent<JQ_SuppressionCtrl>();
    }

    void TearDown() override
    {
        // The auto-sell code lives in the shared resource manager, not in the fixture. Going back
        // to 255, grade byte 255 with condition 0, keeps one test's setting from reaching the
        // next.
        JQ_ResMGR::a_inst()->a_iSuppressionAutoSellCode(255);
        PlayModeTest::TearDown();
    }

    // Seven held gear items the server made for the sweep, of grades 0 to 2 with 1 to 3
    // options, and one more the character no longer holds.
    void DropSweepItems()
    {
        // Taken by reference, so the items are added to the screen's own result list.
        auto& vMade = m_vScreen->a_vSuppressionResultITEMs();
        for (int i = 0; i < 7; ++i) {
            // For i = 4 this gives id 104, grade 1 and two options. The ids run from 100 to 106.
            auto vGear = Gear(100 + i, static_cast<JQ_ItemGradeType>(i % 3), 1 + i % 3);
            m_vCharDB->AddITEM(vGear, false);
            vMade.push_back(vGear);
        }
        // Id 200 goes into the result list but is not given to the character, so a sale has to
        // check what is still held and not just walk the list.
        vMade.push_back(Gear(200, JQ_ItemGradeType::normal, 1));
    }

    Ref<engine::Object> m_vRoot;
    Ref<JQ_SuppressResultCtrl> m_vWindow;
    Ref<JQ_SuppressionCtrl> m_vButton;
};

TEST_F(SweepTest, OnlyTheLeadingRepeatsTheServerNamedGetBoostGoldOfHalfTheStageGold)
{
    m_vAccount->a_iUsedBoostGold(3);
    // No frame is run between Enable and the checks, so the per-repeat maps and the report must be
    // complete when Enable returns.
    m_vWindow->Enable(10);
    // Keyed by the repeat counted from 0. Repeats without boost have an entry too, holding 0,
    // which is why the size is 10 and not 3.
    const auto& vBoost = m_vCharDB->a_vStageBoostGOLDs();
    ASSERT_EQ(vBoost.size(), 10u);
    for (std::uint8_t k = 0; k < 10; ++k) {
        // 0.5 x (101 / 2): the half is taken in whole numbers first.
        EXPECT_EQ(vBoost.find(k)->second, k < 3 ? 25 : 0) << "repeat " << int(k);
        EXPECT_EQ(m_vCharDB->a_vStageGOLDs().find(k)->second, 101) << "repeat " << int(k);
        EXPECT_EQ(m_vCharDB->a_vStageEXPs().find(k)->second, 40) << "repeat " << int(k);
    }
    ASSERT_EQ(m_vAccount->m_vStageResults.size(), 1u);
    const auto& vReport = m_vAccount->m_vStageResults.front();
    EXPECT_EQ(vReport.iStageID, kStageID);
    EXPECT_EQ(vReport.iRepeatCount, 10);
    // 1010 from the stage plus 75 from the three boosted repeats, 1085 in all. The window's own
    // total must agree with what was reported.
    EXPECT_EQ(vReport.lGold, 10 * 101 + 3 * 25);
    EXPECT_EQ(vReport.lEXP, 10 * 40);
    EXPECT_EQ(m_vWindow->a_lTotalGold(), vReport.lGold);
}

TEST_F(SweepTest, TheDisplayCopyIsOfTheSelectedSlotsClassAndStartsFromTheEXPBeforeTheSweep)
{
    m_vCharDB->a_lEXP(30);
    m_vCharDB->UpdateSTATs();
    // Two repeats would bring the EXP to 30 + 2 x 40 = 110. Right after Enable the copy has taken
    // one of them and stands at 70.
    m_vWindow->Enable(2);
    const auto& vCopy = m_vWindow->a_vTempCHAR();
    ASSERT_TRUE(vCopy);
    ASSERT_TRUE(vCopy->a_vClassData());
    EXPECT_EQ(vCopy->a_vClassData()->a_iID(), 1) << "slot 0 holds class 1";
    // Shown once before the rows: the copy stands one repeat ahead of what it showed.
    EXPECT_EQ(vCopy->a_lEXP(), 30 + 40);
}

TEST_F(SweepTest, AutoSellSellsTheHeldDropsOfTheSettingInWholeTens)
{
    // All seven held items have grades 0 to 2 and condition 0 ignores their options, so a ceiling
    // of rare takes each of them.
    DropSweepItems();
    JQ_ResMGR::a_inst()->a_iSuppressionAutoSellCode(Code(JQ_ItemGradeType::rare, 0));
    m_vWindow->Enable(1);
    ASSERT_EQ(m_vAccount->m_vSales.size(), 1u);
    const auto& [iCount, vSerials] = m_vAccount->m_vSales.front();
    EXPECT_EQ(iCount, 7) << "the one no longer held is left out";
    // The serial list is padded with zeros up to the next ten: seven ids fill places 0 to 6, in
    // the order they were made, and places 7 to 9 stay 0. The count sent beside it is the real
    // number of items.
    ASSERT_EQ(vSerials.size(), 10u);
    EXPECT_EQ(vSerials[6], 106);
    EXPECT_EQ(vSerials[7], 0);
    EXPECT_EQ(vSerials[9], 0);
}

TEST_F(SweepTest, AutoSellIsOffWheneverItsGradeByteIsNone)
{
    DropSweepItems();
    // 511: grade byte 255 with condition 1; reading the whole code would sell it all.
    JQ_ResMGR::a_inst()->a_iSuppressionAutoSellCode(511);
    m_vWindow->Enable(1);
    EXPECT_TRUE(m_vAccount->m_vSales.empty());
    EXPECT_EQ(m_vWindow->a_lAutoSellTotal(), 0);
}

TEST_F(SweepTest, AutoSellChoiceByGradeCeilingAndOptions)
{
    struct Case {
        JQ_ItemGradeType eGrade;
        int iOptions;
        int iCode;
        bool bSold;
    };
    const auto eHero = JQ_ItemGradeType::hero;
    // The option condition applies at the ceiling grade itself: a normal item with 3 options sells
    // under "under2", a hero item with 2 does not. Under "under3" the same hero item sells, since
    // 2 < 3. Grades above the ceiling are kept whatever their options, and an unknown condition
    // such as 7 sells nothing, not even a lower grade.
    const std::vector<Case> vCases = {
        {JQ_ItemGradeType::normal, 3, Code(eHero, 2), true},
        {eHero, 1, Code(eHero, 2), true},
        {eHero, 2, Code(eHero, 2), false},
        {eHero, 2, Code(eHero, 1), true},
        {eHero, 3, Code(eHero, 1), false},
        {eHero, 3, Code(eHero, 0), true},
        {JQ_ItemGradeType::ancient, 1, Code(eHero, 2), false},
        {JQ_ItemGradeType::normal, 1, Code(eHero, 7), false},
    };
    for (const auto& vCase : vCases) {
        EXPECT_EQ(JQ_SuppressResultCtrl::IsAutoSellTarget(Gear(1, vCase.eGrade, vCase.iOptions), vCase.iCode),
                  vCase.bSold)
            << "grade " << int(vCase.eGrade) << ", " << vCase.iOptions << " options, code " << vCase.iCode;
    }
}

TEST_F(SweepTest, AReportTheServerDidNotTakeShowsNoRewardsSellsNothingAndUnlocks)
{
    // The same items and setting sell seven pieces in the auto-sell test, so an empty sale list
    // here comes from the refused report.
    DropSweepItems();
    JQ_ResMGR::a_inst()->a_iSuppressionAutoSellCode(Code(JQ_ItemGradeType::rare, 0));
    m_vAccount->m_bReportAccepted = false;
    m_vWindow->Enable(3);
    EXPECT_TRUE(m_vAccount->m_vSales.empty());
    EXPECT_TRUE(m_vWindow->a_bLocked()) << "locked while the rows would be shown";
    // The lock is released over the following frames, not inside Enable, so the check needs frames
    // to pass.
    Frames(30);
    EXPECT_FALSE(m_vWindow->a_bLocked());
}

TEST_F(SweepTest, TheButtonNeedsAsManyPointsAsRepeatsAndAPerfectStage)
{
    SetResult(kStageID, JQ_StageResult::Perfect);
    m_vButton->ResetSuppression(nullptr, m_vWindow, nullptr);
    // One point short of the button's 5 repeats: a box with two buttons opens and no stage start
    // is sent.
    m_vAccount->a_iBoostSUPPRESSIONPoint(4);
    m_vButton->StartSuppression();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes.front().eType, JQ_MBType::TwoButton);
    EXPECT_TRUE(m_vAccount->m_vStageStarts.empty());

    // Exactly 5 points is enough. The amount sent is the button's repeat count.
    m_vAccount->a_iBoostSUPPRESSIONPoint(5);
    m_vButton->StartSuppression();
    ASSERT_EQ(m_vAccount->m_vSuppBoosts.size(), 1u) << "a button of the result window asks nothing more";
    EXPECT_EQ(m_vAccount->m_vSuppBoosts.front(), 5);
    EXPECT_EQ(m_vAccount->m_vStageResults.size(), 1u) << "the window ran the sweep";

    // The button is reset after the new result is stored, as at the start of the test. The
    // account's list still holds the earlier request, so a size of 1 means that nothing was added.
    SetResult(kStageID, JQ_StageResult::Good);
    m_vButton->ResetSuppression(nullptr, m_vWindow, nullptr);
    m_vButton->StartSuppression();
    EXPECT_EQ(m_vAccount->m_vSuppBoosts.size(), 1u) << "a stage below Perfect is not swept";
}

} // namespace
} // namespace solvane::testing
