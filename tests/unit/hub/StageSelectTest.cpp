// The stage-select screen: input after the entry animation, the consecutive countdown,
// and the order in which the back key closes what is open.
#include <string>

#include <gtest/gtest.h>

#include "engine/device/Input.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_StageUI.h"
#include "game/stage/JQ_GameMGR.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

// The one stage in this file's chart; it is also the current stage when the screen is made, as on
// the way back from playing it.
constexpr int kStageID = 10100;

// The screen with its camera, countdown panel and a preparation window that holds an
// explore button and a sweep result window; no chapter has a stage set.
constexpr const char* kScreen = R"({"name": "Screen", "components": [{"class": "JQ_StageUI", "fields": {
    "m_vPopupUIs": "#Popups", "m_vRootUI": "#", "m_vUICamera": "#Camera:InputCamera",
    "m_vBackLoader": "#Back:JQ_SceneLoader", "m_vBlackSprite": null, "m_vTopMenu": null, "m_vHideCamera": null,
    "m_vEnterPrevCtrl": null, "m_vExitPrevCtrl": null, "m_vEnterNextCtrl": null, "m_vExitNextCtrl": null,
    "m_vEnterCtrl": null, "m_vExitCtrl": null, "m_vStageSetCtrl": null, "m_vChapterParent": null,
    "m_vMoveCtrl": null, "m_vChapterSET": null, "m_vSTAGERoot": null, "m_vToggleSET": null, "m_vButtonP": null,
    "m_vButtonN": null, "m_vSubTitleKEY": null, "m_vTitleKEY": null,
    "m_vPrepareWindow": "#Prepare:JQ_StagePrepareCtrl",
    "m_vExploreButtonCtrl": "#Prepare/Explore:JQ_ExploreButtonCtrl",
    "m_vConsecutively": "#Panel", "m_vConsecutivelyTimeLabel": "#Panel/Time:Label", "m_vHottimeCtrl": null,
    "m_vStarCountLabel": null, "m_vMaxDropGrade": null, "m_vPrevParent": null, "m_vCurrentStageTween": null}}],
  "children": [
    {"name": "Camera", "components": [{"class": "Camera"}, {"class": "InputCamera"}]},
    {"name": "Back", "components": [{"class": "JQ_SceneLoader", "fields": {"m_strTargetScene": "nowhere"}}]},
    {"name": "Popups"},
    {"name": "Panel", "active": false, "children": [{"name": "Time", "components": [{"class": "Label"}]}]},
    {"name": "Prepare", "components": [{"class": "JQ_StagePrepareCtrl", "fields": {
        "m_vPopupUI": null, "m_vTopMenuCtrl": null, "m_vStageName": null, "m_vStageCtrlButton": [],
        "m_vSuppressResult": "#Prepare/Result:JQ_SuppressResultCtrl", "m_vPrepareWindowLabels": [],
        "m_vClearRankingMark": [], "m_vConsumItems": [], "m_vObtainScrollView": null, "m_vObtainListGrid": null,
        "m_vBoostItems": [], "m_vStageChangeEffect": null, "m_vSuppressionButtons": [],
        "m_vExploreButtons": ["#Prepare/Explore:JQ_ExploreButtonCtrl"], "m_vExploreMission": null,
        "m_vStageImage": null, "m_vRatingCompareColors": [], "m_vWarningTweens": [], "m_vHottimeCtrl": null,
        "m_vStageStartLock": [], "m_vRewardSprite": null, "m_vRewardGrade": null, "m_vExplainLabel": null,
        "m_vNPCSprite": [], "m_vLinkPopup": null, "m_vLinkbutton": null, "m_vLinkExplain": null}}],
     "children": [
       {"name": "Explore", "components": [{"class": "JQ_ExploreButtonCtrl", "fields": {"m_eButtonType": 1,
           "m_vSprite": null, "m_vCollider": null, "m_vTEXT": null, "m_vPoint": null, "m_vSceneLoader": null}}]},
       {"name": "Result", "active": false, "components": [{"class": "JQ_SuppressResultCtrl", "fields": {
           "m_vPopupUI": null, "m_vPrepareWindow": null, "m_vSuppressionButtons": [],
           "m_vCloseSprite": "#Prepare/Result/Close", "m_vCloseCollider": "#Prepare/Result/Close",
           "m_vTicketLabel": null, "m_vTicketSprite": null, "m_vTicketCollider": null, "m_vScrollView": null,
           "m_vGrid": null, "m_vViewPanel": null, "m_vResultAutoSell": null, "m_vResultGold": null,
           "m_vResultExp": null, "m_vResultMerit": null, "m_vResultGradeLabel": [],
           "m_vResultGradeTransform": [], "m_vLevelLabel": null, "m_vEXPLabel": null, "m_vLevelBar": null}}],
        "children": [{"name": "Close", "components": [{"class": "Sprite"}, {"class": "TouchCollider"}]}]}]}]})";

// Each test calls Open to build the screen and bring it past its entry, then drives it by frames
// of a chosen length and by key presses. The countdown flag and the reward live outside the
// screen, so the fixture resets them itself.
class StageSelectTest : public PlayModeTest {
protected:
    TemplateList Templates() const override { return {{"Prefabs/Test/stage_screen", kScreen}}; }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        // The consecutive wait: 3 seconds.
        LoadStages({{{"iID", std::to_string(kStageID)},
                     {"btType", "0"},
                     {"iChapter", "1"},
                     {"iDropGradeMIN", "1"},
                     {"iDropGradeMAX", "4"}}},
                   {{{"iID", "138"}, {"iParamCount", "1"}, {"fParam0", "3"}}});
        // The format is the bare number, so the countdown label can be compared with "2".
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_seconds,{0}\n"));
        // The flag is static and outlives any screen. It is cleared before the test and again
        // after it, so that no screen begins with a countdown left running.
        JQ_GameMGR::a_bConsecutivelyFlag(false);
        // Set before the screen is made, so the screen already finds its current stage while it
        // starts.
        JQ_ResMGR::a_inst()->a_iCurrentStageID(kStageID);
    }

    void TearDown() override
    {
        JQ_GameMGR::a_bConsecutivelyFlag(false);
        // The reward hangs on the account manager and would otherwise stay there after the test.
        // The manager is checked first, as it may not exist if the set-up stopped early.
        if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
            vAccountMGR->a_vContinuityReward(nullptr);
        }
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }

    // The screen past its first frame, back from the stage, with its window open on it.
    void Open()
    {
        m_vRoot = Make("Prefabs/Test/stage_screen");
        ASSERT_TRUE(m_vRoot);
        m_vUI = m_vRoot->GetComponent<JQ_StageUI>();
        ASSERT_TRUE(m_vUI);
        // Two frames let the screen start and finish its entry before OnSTAGE opens the window on
        // the stage.
        Frames(2);
        m_vUI->OnSTAGE(kStageID, false);
    }

    // One frame with the key down and one with it up. The release is what makes two calls in a row
    // count as two presses and not as one long one.
    void PressBack()
    {
        engine::Input::PushKey("escape", true);
        Frames(1);
        engine::Input::PushKey("escape", false);
        Frames(1);
    }

    // Reads whether the input camera is enabled, which is how the screen holds back touches during
    // its entry.
    bool InputOn() const { return m_vRoot->Find("Camera")->GetComponent<engine::InputCamera>()->IsEnabled(); }

    Ref<engine::Object> m_vRoot;
    Ref<JQ_StageUI> m_vUI;
};

TEST_F(StageSelectTest, InputComesBackAfterTheEntryWhenNoButtonOfTheCurrentStageZooms)
{
    // The stage has a row but its chapter has no stage set, so no zoom turns input on.
    Open();
    // With no button to zoom, the screen has to turn input on by itself; otherwise it would take
    // no touch at all.
    EXPECT_TRUE(InputOn());
}

TEST_F(StageSelectTest, TheCountdownStartsTheStageOnceItsTimeDropsBelowZero)
{
    Open();
    // Raises the flag and starts the wait, which the chart sets to 3 seconds.
    m_vUI->ResetConsecutivelyExplore();
    EXPECT_TRUE(JQ_GameMGR::a_bConsecutivelyFlag());
    Frames(1, 0.5f);
    // 2.5 seconds are left after this frame and the label shows 2, so part seconds are cut off and
    // not rounded up.
    EXPECT_EQ(Text(m_vRoot, "Panel/Time"), "2");
    // Exactly 0 left: not yet.
    Frames(5, 0.5f);
    // Six frames of 0.5 add up to exactly 3, and 0.5 has no rounding error in a float, so the time
    // left is a true 0. The start needs a value below that.
    EXPECT_TRUE(m_vAccount->m_vStageStarts.empty());
    // The seventh frame takes the time to -0.5 and starts the stage.
    Frames(1, 0.5f);
    ASSERT_EQ(m_vAccount->m_vStageStarts, std::vector<int>{kStageID});
    EXPECT_FALSE(Shown(m_vRoot, "Panel/Time"));
    // The start also leaves a reward record on the account manager, whose grade range is taken
    // from iDropGradeMIN and iDropGradeMAX of the stage's row.
    auto vReward = JQ_AccountMGR::a_inst()->a_vContinuityReward();
    ASSERT_TRUE(vReward);
    EXPECT_EQ(vReward->m_iMinGrade, 1);
    EXPECT_EQ(vReward->m_iMaxGrade, 4);
    // With the label hidden the countdown waits for the stage to come back.
    Frames(10, 0.5f);
    // Ten more frames are 5 seconds, longer than the whole wait, so a countdown still running
    // would have started the stage a second time.
    EXPECT_EQ(m_vAccount->m_vStageStarts.size(), 1u);
}

TEST_F(StageSelectTest, TheBackKeyCancelsTheCountdownFirstThenClosesTheWindow)
{
    Open();
    m_vUI->ResetConsecutivelyExplore();
    // The first press ends the countdown and hides its panel, and is used up by that: the window
    // behind it stays open.
    PressBack();
    EXPECT_FALSE(JQ_GameMGR::a_bConsecutivelyFlag());
    EXPECT_FALSE(Shown(m_vRoot, "Panel"));
    EXPECT_TRUE(Shown(m_vRoot, "Prepare"));
    PressBack();
    EXPECT_FALSE(Shown(m_vRoot, "Prepare"));
    // Closing the window also clears the current stage, so 0 means that none is chosen.
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iCurrentStageID(), 0);
}

TEST_F(StageSelectTest, TheBackKeyLeavesALockedSweepResultOpen)
{
    Open();
    // The result window lies inside the preparation window, so hiding the outer one would take it
    // away too. That is why the test checks both after each press.
    auto vResult = m_vRoot->Find("Prepare/Result");
    auto vClose = vResult->Find("Close")->GetComponent<engine::TouchCollider>();
    // Shown directly, without running a sweep; the back key goes by what is visible.
    vResult->SetActive(true);
    // Locked while the sweep's report is out: its items are not yet collected.
    vClose->SetEnabled(false);
    // While the close collider is off the press does nothing at all. It must not pass on to the
    // preparation window either.
    PressBack();
    EXPECT_TRUE(vResult->IsActiveSelf());
    EXPECT_TRUE(Shown(m_vRoot, "Prepare"));
    vClose->SetEnabled(true);
    // Once unlocked, one press closes the result and stops there, leaving the preparation window
    // for the next press.
    PressBack();
    EXPECT_FALSE(vResult->IsActiveSelf());
    EXPECT_TRUE(Shown(m_vRoot, "Prepare"));
}

} // namespace
} // namespace solvane::testing
