// The stage preparation window and its explore buttons: what may be started and what a
// start sends, the boost and consumable slots and the saved boost choices, the most gold
// shown with a boost, the clear times, and the chapter list's buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_BoostCtrl.h"
#include "game/hub/JQ_ChapterSelectCtrl.h"
#include "game/hub/JQ_ConsumItemCtrl.h"
#include "game/hub/JQ_ExploreButtonCtrl.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

using Boost = JQ_StagePrepareCtrl::E_BoostItem;
using Consum = JQ_StagePrepareCtrl::E_ConsumItems;

// A window with every part the tests read; the rest is left out.
constexpr const char* kWindow =
    R"({"name": "Prepare", "components": [{"class": "JQ_StagePrepareCtrl", "fields": {
    "m_vPopupUI": null, "m_vTopMenuCtrl": null, "m_vStageName": null, "m_vStageCtrlButton": [],
    "m_vSuppressResult": null,
    "m_vPrepareWindowLabels": [null, "#Gold", "#Exp", null, null, null, null, "#Perfect", "#Good"],
    "m_vClearRankingMark": ["#Star3", "#Star2", "#Star1"],
    "m_vConsumItems": ["#HP:JQ_ConsumItemCtrl", "#AP:JQ_ConsumItemCtrl", "#DP:JQ_ConsumItemCtrl"],
    "m_vObtainScrollView": null, "m_vObtainListGrid": null,
    "m_vBoostItems": ["#BoostGold:JQ_BoostCtrl", "#BoostExp:JQ_BoostCtrl", "#BoostItem:JQ_BoostCtrl"],
    "m_vStageChangeEffect": null, "m_vSuppressionButtons": [],
    "m_vExploreButtons": ["#Repeat:JQ_ExploreButtonCtrl", "#Explore:JQ_ExploreButtonCtrl"],
    "m_vExploreMission": null, "m_vStageImage": null, "m_vRatingCompareColors": [], "m_vWarningTweens": [],
    "m_vHottimeCtrl": null, "m_vStageStartLock": ["#Lock"], "m_vRewardSprite": null, "m_vRewardGrade": null,
    "m_vExplainLabel": null, "m_vNPCSprite": [], "m_vLinkPopup": null, "m_vLinkbutton": null,
    "m_vLinkExplain": null}}],
  "children": [
    {"name": "Gold", "components": [{"class": "Label"}]},
    {"name": "Exp", "components": [{"class": "Label"}]},
    {"name": "Perfect", "components": [{"class": "Label"}]},
    {"name": "Good", "components": [{"class": "Label"}]},
    {"name": "Star1"}, {"name": "Star2"}, {"name": "Star3"}, {"name": "Lock"},
    {"name": "BoostGold", "components": [{"class": "Sprite"}, {"class": "TouchCollider"},
      {"class": "JQ_BoostCtrl", "fields": {"m_vBoostType": 0, "m_vBoostCollider": "#BoostGold",
        "m_vBoostItem": "#BoostGold", "m_vBoostSelectMark": "#BoostGold/Mark", "m_vBoostQuantitys": null}}],
     "children": [{"name": "Mark", "active": false}]},
    {"name": "BoostExp", "components": [{"class": "Sprite"}, {"class": "TouchCollider"},
      {"class": "JQ_BoostCtrl", "fields": {"m_vBoostType": 1, "m_vBoostCollider": "#BoostExp",
        "m_vBoostItem": "#BoostExp", "m_vBoostSelectMark": "#BoostExp/Mark", "m_vBoostQuantitys": null}}],
     "children": [{"name": "Mark", "active": false}]},
    {"name": "BoostItem", "components": [{"class": "Sprite"}, {"class": "TouchCollider"},
      {"class": "JQ_BoostCtrl", "fields": {"m_vBoostType": 2, "m_vBoostCollider": "#BoostItem",
        "m_vBoostItem": "#BoostItem", "m_vBoostSelectMark": "#BoostItem/Mark", "m_vBoostQuantitys": null}}],
     "children": [{"name": "Mark", "active": false}]},
    {"name": "HP", "components": [{"class": "TouchCollider"}, {"class": "JQ_ConsumItemCtrl", "fields": {
        "m_eUseConsum": 0, "m_vPay": null, "m_iPay": 500, "m_vSelectMark": "#HP/Mark", "m_vButton": null,
        "m_vCollider": "#HP"}}], "children": [{"name": "Mark", "active": false, "components": [{"class": "Sprite"}]}]},
    {"name": "AP", "components": [{"class": "TouchCollider"}, {"class": "JQ_ConsumItemCtrl", "fields": {
        "m_eUseConsum": 1, "m_vPay": null, "m_iPay": 1500, "m_vSelectMark": "#AP/Mark", "m_vButton": null,
        "m_vCollider": "#AP"}}], "children": [{"name": "Mark", "active": false, "components": [{"class": "Sprite"}]}]},
    {"name": "DP", "components": [{"class": "TouchCollider"}, {"class": "JQ_ConsumItemCtrl", "fields": {
        "m_eUseConsum": 2, "m_vPay": null, "m_iPay": 800, "m_vSelectMark": "#DP/Mark", "m_vButton": null,
        "m_vCollider": "#DP"}}], "children": [{"name": "Mark", "active": false, "components": [{"class": "Sprite"}]}]},
    {"name": "Repeat", "components": [{"class": "JQ_ExploreButtonCtrl", "fields": {"m_eButtonType": 0,
        "m_vSprite": null, "m_vCollider": null, "m_vTEXT": null, "m_vPoint": null, "m_vSceneLoader": null}}]},
    {"name": "Explore", "components": [{"class": "JQ_ExploreButtonCtrl", "fields": {"m_eButtonType": 1,
        "m_vSprite": null, "m_vCollider": null, "m_vTEXT": null, "m_vPoint": null, "m_vSceneLoader": null}}]}]})";

// A list whose grid starts empty: the buttons the test finds under Grid are built by the list
// itself when it is made, from the common item template below.
constexpr const char* kChapterList = R"({"name": "Chapters", "components": [{"class": "JQ_ChapterSelectCtrl",
    "fields": {"m_vScrollView": null, "m_vGrid": "#Grid", "m_vChapterPopup": "#Popup"}}],
  "children": [{"name": "Grid", "components": [{"class": "Grid"}]}, {"name": "Popup"}]})";

// The index starts at 0, which is also the value of a button that got no chapter. A button that
// reads 1 in the test therefore had its index set by the list.
constexpr const char* kChapterButton =
    R"({"name": "Button", "components": [{"class": "JQ_ChapterSelectButtonCtrl",
    "fields": {"m_vChapterPopup": null, "m_iChapterIndex": 0, "m_vChapterLabel": null}}]})";

// Stages 10100 to 10400 follow each other; 10300 has its own clear times.
ChartRow Stage(int iStageID, int iPrevID, std::vector<std::pair<std::string, std::string>> vMore = {})
{
    // An iPrevID of 0 stands for no previous stage. The gold is odd on purpose for the boost test:
    // 1001 / 2 gives 500 in whole numbers, so a rounded or fractional half would show. The 10
    // adventure points are the limit that the repeat test checks from both sides.
    ChartRow vRow{{"iID", std::to_string(iStageID)},    {"btType", "0"},       {"iChapter", "1"},
                  {"iPrevID", std::to_string(iPrevID)}, {"lGoldinfo", "1001"}, {"lEXPinfo", "40"},
                  {"lUseAdventurePoint", "10"}};
    // Extra columns are appended, not merged, so vMore should name columns that the base row
    // lacks; a repeated key would be in the row twice.
    vRow.insert(vRow.end(), vMore.begin(), vMore.end());
    return vRow;
}

// Each test gets a new window on the same four-stage chart. Tests set the account and the results
// first and then call Open, because the slots, locks and labels are brought up to date when the
// window opens. A change to the account afterwards needs another Open before the window is
// checked.
class StagePrepareTest : public PlayModeTest {
protected:
    // The tests make the first two templates by path. The third is never made by a test; the
    // chapter list asks for it while filling its grid, so its path must stay the one the list
    // uses.
    TemplateList Templates() const override
    {
        return {{"Prefabs/UI/Stage/test_prepare", kWindow},
                {"Prefabs/UI/Stage/test_chapters", kChapterList},
                {"Prefabs/UI/Common/ui_chapter_select_item", kChapterButton}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        // A rate of 1.0 makes a boost add exactly one half of the gold info, which the expected
        // 1,501 relies on.
        WritePatched(
            "jq_item_chart",
            {{"JQ_BOOST_CHART", {{{"iID", "1"}, {"fRate", "1.0"}}, {{"iID", "2"}, {"fRate", "1.0"}}}}});
        // The chain lets 10200 be locked or opened through the result of 10100 alone. Stage 10300
        // gets one time under an hour and one above it: 3725 seconds are 1 hour, 2 minutes and 5
        // seconds.
        LoadStages({Stage(10100, 0), Stage(10200, 10100),
                    Stage(10300, 10200, {{"fTime0", "90"}, {"fTime1", "3725"}}), Stage(10400, 10300)});
        // The expected label texts come from these formats: {0:#,0} puts in the thousands comma of
        // "1,001", and the second one gives "1m 30s". A failed ASSERT in SetUp makes the test
        // framework skip the test body, while TearDown still runs.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                                               "text_key_ui_format_clear_condition,{0}m {1}s\n"));
        // The window is made once the charts and formats are in place, so nothing it reads while
        // starting up can come from an empty chart.
        m_vWindowRoot = Make("Prefabs/UI/Stage/test_prepare");
        ASSERT_TRUE(m_vWindowRoot);
        m_vWindow = m_vWindowRoot->GetComponent<JQ_StagePrepareCtrl>();
        ASSERT_TRUE(m_vWindow);
        auto vResMGR = JQ_ResMGR::a_inst();
        // The saved choices live in JQ_ResMGR and not in the window, and an opening applies them.
        // Starting at 0 means that a slot found reserved was reserved by the test itself.
        vResMGR->a_iUseGoldBoost(0);
        vResMGR->a_iUseExpBoost(0);
        vResMGR->a_iUseItemBoost(0);
    }

    void TearDown() override
    {
        // The loaded strings are shared by the whole process, so they are dropped here to keep
        // these formats out of tests that load others.
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }

    // Opens the window on a stage, as a touch on its button does.
    void Open(int iStageID, bool bActive = false)
    {
        // The current stage is set first, so it already names the new stage while Enable and
        // SetBoostItem run. Nothing is closed beforehand: calling Open twice in a row leaves held
        // slots held, and the test of the saved boosts depends on that.
        JQ_ResMGR::a_inst()->a_iCurrentStageID(iStageID);
        m_vWindow->Enable(true, m_vCharDB, m_vCharDB->GetStageDB(iStageID));
        m_vWindow->SetBoostItem(bActive);
    }

    // Returns the window's own slot, so the reference stays good across openings and shows the
    // state carried from one to the next.
    Ref<JQ_BoostCtrl> Slot(Boost eSlot) { return m_vWindow->GetBoostItem(eSlot); }
    Ref<JQ_ExploreButtonCtrl> ExploreButton()
    {
        return m_vWindow->GetExploreButton(E_ExploreButtonType::Explore_Basic);
    }

    // Text and Shown look up children by name from this root, while m_vWindow is the control on
    // the same object.
    Ref<engine::Object> m_vWindowRoot;
    Ref<JQ_StagePrepareCtrl> m_vWindow;
};

TEST_F(StagePrepareTest, AStageStartsWhenItOrTheStageBeforeItWasCleared)
{
    // eOwn goes to iStageID and ePrev to stage 10100, which is the previous stage of 10200.
    struct Case {
        const char* strName;
        int iStageID;
        JQ_StageResult eOwn;
        JQ_StageResult ePrev;
        bool bStarts;
    };
    // Between them the rows fix the rule: NotBad is already enough of the previous stage, Failed
    // and None are not, and a stage with a clear of its own starts even if the one before it now
    // counts as failed.
    const std::vector<Case> vCases{
        {"no previous stage", 10100, JQ_StageResult::None, JQ_StageResult::None, true},
        {"previous stage failed", 10200, JQ_StageResult::None, JQ_StageResult::Failed, false},
        {"previous stage never played", 10200, JQ_StageResult::None, JQ_StageResult::None, false},
        {"previous stage cleared NotBad", 10200, JQ_StageResult::None, JQ_StageResult::NotBad, true},
        {"cleared before itself", 10200, JQ_StageResult::Good, JQ_StageResult::Failed, true},
    };
    for (const auto& vCase : vCases) {
        // The previous result is written first. In the first row both calls hit stage 10100, and
        // this order lets the stage's own result be the one that stays.
        SetResult(10100, vCase.ePrev);
        SetResult(vCase.iStageID, vCase.eOwn);
        // Boxes pile up on the screen double. Without clearing them, the box of the two refused
        // rows would still be there in the fourth row, which expects none.
        m_vScreen->m_vBoxes.clear();
        Open(vCase.iStageID);
        // The call both answers and tells the player why, so the boxes are looked at only after
        // it.
        EXPECT_EQ(ExploreButton()->CheckNextStage(), vCase.bStarts) << vCase.strName;
        EXPECT_EQ(m_vScreen->m_vBoxes.empty(), vCase.bStarts) << vCase.strName;
        // The last box may be read only where one is expected, since back() on an empty list is
        // undefined.
        if (!vCase.bStarts) {
            EXPECT_EQ(m_vScreen->m_vBoxes.back().strMSG, "text_key_previous_stage_noclear");
        }
        // The start locks show exactly when the start is refused.
        EXPECT_EQ(Shown(m_vWindowRoot, "Lock"), !vCase.bStarts) << vCase.strName;
    }
}

TEST_F(StagePrepareTest, AStartSendsTheReservedBoostsAndTheReservedConsumablesPrices)
{
    // 5000 gold covers the two prices reserved below, 500 + 800 = 1300, so neither reservation is
    // turned down for lack of gold. Gold and points are given before the window opens.
    m_vAccount->a_lGold(5000);
    m_vAccount->a_iBoostGOLDPoint(1);
    Open(10100);
    Slot(Boost::Gold)->Reserve();
    m_vWindow->GetConsumItem(Consum::HP)->Reserve();
    // AP is left out between two reserved items, so a price sent in the wrong place would show up.
    m_vWindow->GetConsumItem(Consum::DP)->Reserve();

    ExploreButton()->StarExplore();

    // This must stop the test on failure, because the lines below read the last entry of the
    // recorded costs.
    ASSERT_EQ(m_vAccount->m_vStageStarts, std::vector<int>{10100});
    const auto& vSent = m_vAccount->m_vStartCosts.back();
    EXPECT_TRUE(vSent.bGoldBoost);
    EXPECT_FALSE(vSent.bEXPBoost);
    EXPECT_FALSE(vSent.bItemBoost);
    // The amounts are the m_iPay values of the window's slots. An item that is not reserved is
    // sent as 0 and not as its price, as AP with its 1500 shows.
    EXPECT_EQ(vSent.iHPCost, 500);
    EXPECT_EQ(vSent.iAPCost, 0);
    EXPECT_EQ(vSent.iDPCost, 800);
    EXPECT_EQ(m_vAccount->m_vSuppBoosts.back(), 0);
}

TEST_F(StagePrepareTest, ARefusedStartSendsNothing)
{
    // The window still opens on a locked stage; the refusal has to come from StarExplore itself,
    // before anything reaches the account.
    SetResult(10100, JQ_StageResult::Failed);
    Open(10200);
    ExploreButton()->StarExplore();
    EXPECT_TRUE(m_vAccount->m_vStageStarts.empty());
}

TEST_F(StagePrepareTest, RepeatingNeedsTheStagesAdventurePoints)
{
    // Both sides of the limit: the stage uses 10 points, so exactly 10 are enough and 9 are one
    // short.
    for (const auto& [lPoints, bCounts] : std::vector<std::pair<int, bool>>{{10, true}, {9, false}}) {
        m_vAccount->SetResources(JQ_ResourceType::adv_point, lPoints);
        m_vScreen->m_vBoxes.clear();
        Open(10100);
        m_vWindow->GetExploreButton(E_ExploreButtonType::Explore_Continuing)->ConsecutivelyExplore(nullptr);
        // What is checked here is whether the shortage box appears; with enough points there must
        // be no box at all.
        EXPECT_EQ(m_vScreen->m_vBoxes.empty(), bCounts) << lPoints;
        if (!bCounts) {
            EXPECT_EQ(m_vScreen->m_vBoxes.back().strMSG, "text_key_error_advpoint_shortage");
        }
    }
}

TEST_F(StagePrepareTest, ABoostSlotIsReservedOnlyWithPointsAndRemembersTheChoice)
{
    Open(10100);
    // The same slot is followed through all the openings below, so its state shows what opening
    // and closing do to it.
    auto vGold = Slot(Boost::Gold);
    // With no boost points a touch cannot reach the slot. Calling Reserve directly goes past the
    // collider and tests the slot's own check.
    EXPECT_FALSE(m_vWindowRoot->Find("BoostGold")->GetComponent<engine::TouchCollider>()->IsEnabled());
    vGold->Reserve();
    // Without points the refresh drops the reservation at once, and the option with it.
    EXPECT_FALSE(vGold->a_isUse());
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iUseGoldBoost(), 0);

    // The new point takes effect with the next opening, which turns the collider on; hence the
    // second Open before the slot is checked.
    m_vAccount->a_iBoostGOLDPoint(1);
    Open(10100);
    EXPECT_TRUE(m_vWindowRoot->Find("BoostGold")->GetComponent<engine::TouchCollider>()->IsEnabled());
    vGold->Reserve();
    EXPECT_TRUE(vGold->a_isUse());
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iUseGoldBoost(), 1);

    // Closing frees the slot but keeps the choice, which the next opening applies again.
    m_vWindow->Enable(false, nullptr, nullptr);
    EXPECT_FALSE(vGold->a_isUse());
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iUseGoldBoost(), 1);
    // Opening another stage shows that the choice belongs to the player and not to the stage it
    // was made on.
    Open(10200);
    EXPECT_TRUE(vGold->a_isUse());
}

TEST_F(StagePrepareTest, ReapplyingTheSavedBoostsKeepsASlotStillHeld)
{
    // Moving into another chapter hides the window without freeing its slots; the
    // reopening must not flip them off again.
    m_vAccount->a_iBoostGOLDPoint(2);
    // Two different slots are held, so the test would notice if only the first one survived the
    // reopening.
    m_vAccount->a_iBoostEXPPoint(2);
    Open(10100);
    Slot(Boost::Gold)->Reserve();
    Slot(Boost::Exp)->Reserve();
    // No Enable(false) comes before this, so both slots are still reserved when the saved 1s are
    // applied. If that simply toggled them, the slots would end up free and the options would fall
    // back to 0.
    Open(10200);
    EXPECT_TRUE(Slot(Boost::Gold)->a_isUse());
    EXPECT_TRUE(Slot(Boost::Exp)->a_isUse());
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iUseGoldBoost(), 1);
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iUseExpBoost(), 1);
    // One more state refresh must not release the slot either, as long as points are there.
    // Without points a refresh does drop it, as the test above shows.
    Slot(Boost::Gold)->OnBoostState();
    EXPECT_TRUE(Slot(Boost::Gold)->a_isUse());
}

TEST_F(StagePrepareTest, TheMostGoldCountsHalfTheGoldInfoPerBoostRate)
{
    m_vAccount->a_iBoostGOLDPoint(1);
    Open(10100);
    // The plain amount comes first, so the next value can be put down to the boost alone.
    EXPECT_EQ(Text(m_vWindowRoot, "Gold"), "1,001");
    // The label must follow the reservation at once; the window is not opened again before the
    // text is read.
    Slot(Boost::Gold)->Reserve();
    // 1001 + 1.0 × (1001 / 2 = 500)
    EXPECT_EQ(Text(m_vWindowRoot, "Gold"), "1,501");
    // The gold boost must leave the experience label at the stage's lEXPinfo.
    EXPECT_EQ(Text(m_vWindowRoot, "Exp"), "40");
}

TEST_F(StagePrepareTest, ClearTimesShowMinutesAndSecondsWithoutHours)
{
    Open(10300);
    // fTime0 is the Perfect time: 90 = 1 × 60 + 30.
    EXPECT_EQ(Text(m_vWindowRoot, "Perfect"), "1m 30s");
    // fTime1 is the Good time. The whole hour of 3725 is dropped, so the label reads 2m 5s and not
    // 62m 5s.
    EXPECT_EQ(Text(m_vWindowRoot, "Good"), "2m 5s");
}

TEST_F(StagePrepareTest, GradeMarksFollowTheBestResult)
{
    // Good earns two of the three marks. The window lists them from the best down, Star3 first, so
    // it is the head of that list that stays hidden.
    SetResult(10100, JQ_StageResult::Good);
    Open(10100);
    EXPECT_TRUE(Shown(m_vWindowRoot, "Star1"));
    EXPECT_TRUE(Shown(m_vWindowRoot, "Star2"));
    EXPECT_FALSE(Shown(m_vWindowRoot, "Star3"));
}

TEST_F(StagePrepareTest, AConsumableIsReservedOnlyWhileTheGoldCoversIt)
{
    auto vAP = m_vWindow->GetConsumItem(Consum::AP);
    // One gold less than the AP price of 1500 in the window template; 1500 itself is the lowest
    // amount that works.
    m_vAccount->a_lGold(1499);
    Open(10100);
    vAP->Reserve();
    EXPECT_FALSE(vAP->isUse());
    m_vAccount->a_lGold(1500);
    Open(10100);
    vAP->Reserve();
    EXPECT_TRUE(vAP->isUse());
    // A second Reserve on a held item gives it back, so one touch target serves for both choosing
    // and cancelling.
    vAP->Reserve();
    EXPECT_FALSE(vAP->isUse());
}

TEST_F(StagePrepareTest, ChapterButtonsWithoutAChapterAreHidden)
{
    auto vList = Make("Prefabs/UI/Stage/test_chapters");
    ASSERT_TRUE(vList);
    // The true asks for inactive objects too; without it the hidden buttons would be missing from
    // the list and the count below would fail.
    const auto vButtons = vList->Find("Grid")->GetComponentsInChildren<JQ_ChapterSelectButtonCtrl>(true);
    // The list makes a button for each possible chapter, whatever the chart holds. The ASSERT also
    // protects the two indexed reads that follow.
    ASSERT_EQ(vButtons.size(), static_cast<std::size_t>(JQ_ChapterSelectCtrl::m_iChapterCount));
    // The chart has chapter 1 only.
    EXPECT_EQ(vButtons[0]->a_iChapterIndex(), 1);
    EXPECT_TRUE(vButtons[0]->GetObject()->IsActiveSelf());
    // A spare button keeps index 0 and is switched off, rather than being left out of the grid.
    EXPECT_EQ(vButtons[1]->a_iChapterIndex(), 0);
    EXPECT_FALSE(vButtons[1]->GetObject()->IsActiveSelf());
}

} // namespace
} // namespace solvane::testing
