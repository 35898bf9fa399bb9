/*
 * Checks small helpers of the game's screens that need little around them: splitting a web link
 * code, looking up colours and portraits, keeping the right-top marks, checking a stage and
 * measuring the distance to a keeper. Most are static and are called directly. The rest run on a
 * test screen that replaces the recomputation of the marks with a counter, so a test can tell
 * whether a call led to one.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_UIBase.h"
#include "game/ui/JQ_WantResourcePopupItemCtrl.h"
#include "game/ui/JQ_WebLinkDataType.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Counts the recomputations of the right-top marks.
class JQ_TestNotifyScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_TestNotifyScreen, JQ_UIBase)
public:
    // The base's recomputation does not run; the tests need only the number of requests for it.
    void CalcRightTopNotify() override { ++m_iCalls; }
    int m_iCalls = 0;
};

} // namespace

ENGINE_DESCRIBE(JQ_TestNotifyScreen)

namespace {

using WebLink = std::map<JQ_WebLinkDataType, int>;

class HelpersTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // This single format is enough for the reinforce text, the only wording checked here.
        ASSERT_TRUE(
            engine::Localization::Load("KEY,English\ntext_key_ui_format1_reinforce_color0,+{0}\n").Ok());
        UseTemplates({
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_TestNotifyScreen",
                "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
                "children": [{"name": "Root"}, {"name": "Popups"}]})"},
            {"Prefabs/Test/want_item", R"({"name": "ui_contents_item", "components": [
                {"class": "JQ_WantResourcePopupItemCtrl", "fields": {"m_vParents": null, "m_vRewardIcon": [],
                 "m_vResourceCountLabel": null, "m_vResourceMaxLabel": null, "m_vStageResourceSprite": null,
                 "m_vStageTitleLabel": null, "m_vStageResourceBack": null}}]})"},
        });
        auto vObject = Spawn("Prefabs/Test/screen");
        ASSERT_TRUE(vObject);
        m_vScreen = vObject->GetComponent<JQ_TestNotifyScreen>();
    }

    Ref<JQ_TestNotifyScreen> m_vScreen;
};

TEST_F(HelpersTest, AWebLinkCodeSplitsIntoItsFields)
{
    const auto vFive = JQ_UIBase::GetWebLinkData(5);
    EXPECT_EQ(vFive, (WebLink{{JQ_WebLinkDataType::category, 5},
                              {JQ_WebLinkDataType::group, 0},
                              {JQ_WebLinkDataType::set, 0},
                              {JQ_WebLinkDataType::class_code, 0}}));
    // The code is read in pairs of digits from the right: 1020304 is 1, 02, 03 and 04. The short
    // code 5 above is not read as the last pair, though: it counts as the category, and the other
    // fields are 0 instead of missing.
    const auto vFull = JQ_UIBase::GetWebLinkData(1020304);
    EXPECT_EQ(vFull, (WebLink{{JQ_WebLinkDataType::category, 1},
                              {JQ_WebLinkDataType::group, 2},
                              {JQ_WebLinkDataType::set, 3},
                              {JQ_WebLinkDataType::class_code, 4}}));
}

TEST_F(HelpersTest, ColourCodesAndPortraitsOfUnknownValuesAreEmpty)
{
    EXPECT_EQ(JQ_UIBase::GetGradeColorCode(JQ_ItemGradeType::legend), "[FFEB00FF]");
    EXPECT_EQ(JQ_UIBase::GetGradeColorCode(JQ_ItemGradeType::none), "");
    EXPECT_EQ(JQ_UIBase::GetClassSprite(static_cast<JQ_ClassType>(2)), "ui_face_assassin");
    // The cast makes a class value that has no portrait; the answer is an empty name.
    EXPECT_EQ(JQ_UIBase::GetClassSprite(static_cast<JQ_ClassType>(9)), "");
    // The level asked for is 7, but without its row the value put into the format is 0.
    EXPECT_EQ(JQ_UIBase::ResetReinforceColor(7, false), "+0") << "no reinforce row for the level";
}

TEST_F(HelpersTest, TheFriendMarkChangesOnlyWhenItsStateDoes)
{
    m_vScreen->DoRightTopNotify(JQ_RightTopNotify::Friend, true);
    // The friend mark is already set, so the repeated call must not ask for another recomputation.
    m_vScreen->DoRightTopNotify(JQ_RightTopNotify::Friend, true);
    EXPECT_EQ(JQ_ResMGR::a_eRightTopNotify(), JQ_RightTopNotify::Friend);
    EXPECT_EQ(m_vScreen->m_iCalls, 1);
    m_vScreen->DoRightTopNotify(JQ_RightTopNotify::Friend, false);
    m_vScreen->DoRightTopNotify(JQ_RightTopNotify::Friend, false);
    EXPECT_EQ(JQ_ResMGR::a_eRightTopNotify(), JQ_RightTopNotify::none);
    EXPECT_EQ(m_vScreen->m_iCalls, 2);
    // This mark was never set, so nothing changes, and still the call is counted.
    m_vScreen->DoRightTopNotify(JQ_RightTopNotify::storagebox, false);
    EXPECT_EQ(m_vScreen->m_iCalls, 3) << "other marks always recompute";
    EXPECT_EQ(JQ_UIBase::RTNotifyToIndex(JQ_RightTopNotify::storagebox), 1);
    EXPECT_EQ(JQ_UIBase::RTNotifyToIndex(JQ_RightTopNotify::none), -1);
}

TEST_F(HelpersTest, AStageNeedsARecordBeforeItsRequirementIsChecked)
{
    // The missing record alone gives the answer, before the check that could open a message box.
    EXPECT_FALSE(JQ_UIBase::GetClearStage(10100));
    EXPECT_TRUE(m_vScreen->a_vPopupUIs()->Children().empty()) << "no box without a character";
}

TEST_F(HelpersTest, AWhereToGetRowReachesTheKeeperWithinItsRadius)
{
    auto vObject = Spawn("Prefabs/Test/want_item");
    ASSERT_TRUE(vObject);
    auto vItem = vObject->GetComponent<JQ_WantResourcePopupItemCtrl>();
    // The keeper stands away from the origin, so the test fails if one of the two positions is
    // left out of the distance.
    const glm::vec3 vKeeper(10.0f, 0.0f, 5.0f);
    // The limit works on the squared distance: 2.8 x 2.8 = 7.84 is within 8, and 2.9 x 2.9 = 8.41
    // is not. A limit of 8 therefore reaches about 2.83 units.
    EXPECT_TRUE(vItem->GetDistance(vKeeper, vKeeper + glm::vec3(2.8f, 0.0f, 0.0f), 8.0f));
    EXPECT_FALSE(vItem->GetDistance(vKeeper, vKeeper + glm::vec3(2.9f, 0.0f, 0.0f), 8.0f));

    // A mode past the last one removes the row.
    vItem->ResetContentsItem(JQ_StageType::count, m_vScreen->GetObject());
    Frames(1);
    // The reference is still held here, yet it reads as empty once its object has been destroyed.
    EXPECT_FALSE(vObject);
}

} // namespace
