// The hall of honor: a row's place, time and tap; the panel's category buttons and its
// refill from a list reply.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/social/JQ_HallOfHonorCtrl.h"
#include "game/social/JQ_HallOfHonorData.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"

namespace solvane::testing {
namespace {

// Each "#Name" value binds a field to the child of that name, so the children have to match the
// fields list. Heading carries a Label and a Localize, which lets the tests check the text key the
// row picks instead of a translated string.
constexpr const char* kRow = R"({"name": "ui_item_hall_of_honor", "components": [
  {"class": "JQ_HallOfHonorItemCtrl", "fields": {"m_vRankTop3Icon": "#Medal", "m_vRankLessThan3Label": "#Place",
   "m_vClassIcon": "#Class", "m_vLevelLabel": "#Level", "m_vNameLabel": "#Name",
   "m_vRankInfoByCategory": "#Heading", "m_vTimeLabel": "#Time"}}],
  "children": [{"name": "Medal", "components": [{"class": "Sprite"}]},
    {"name": "Place", "components": [{"class": "Label"}]}, {"name": "Class", "components": [{"class": "Sprite"}]},
    {"name": "Level", "components": [{"class": "Label"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Heading", "components": [{"class": "Label"}, {"class": "Localize"}]},
    {"name": "Time", "components": [{"class": "Label"}]}]})";

// The category buttons are listed as previous, then next, and that order gives each its direction.
// "Other" is a child left out of the list, so it can stand for a tap on something that is no
// category button. "Mine" is built from the row template through "base", so kRow has to be
// registered under that same path.
constexpr const char* kPanel = R"({"name": "Hall", "components": [
  {"class": "JQ_HallOfHonorCtrl", "fields": {"m_vCategoryButtons": ["#Previous", "#Next"], "m_vPanel": null,
   "m_vScrollView": null, "m_vGrid": "#Grid", "m_vCategoryName": "#Name", "m_vMyInfo": "#Mine",
   "m_vCategoryExplain": "#Explain"}}],
  "children": [{"name": "Previous"}, {"name": "Next"}, {"name": "Other"},
    {"name": "Name", "components": [{"class": "Label"}, {"class": "Localize"}]},
    {"name": "Explain", "components": [{"class": "Label"}, {"class": "Localize"}]},
    {"name": "Grid", "components": [{"class": "Grid"}]},
    {"name": "Mine", "base": "Prefabs/UI/Common/ui_item_hall_of_honor"}]})";

constexpr const char* kScreen =
    R"({"name": "Screen", "components": [{"class": "JQ_UIBase", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
  "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

// The day, hour and minute texts end in a blank while the seconds text does not. The expected
// strings still show one blank between parts and none at the end.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_level,Lv.{0}\n"
                               "text_key_days,{0}d \n"
                               "text_key_hours,{0}h \n"
                               "text_key_minutes,{0}m \n"
                               "text_key_seconds,{0}s\n"
                               "text_key_ui_hall_of_honor_unregistered,none\n";

class HallOfHonorTest : public UiTest {
protected:
    // The templates have to be registered before the spawn at the end, which looks the screen up
    // by path. The account and chart managers are placed on one "Global" object first, so they
    // exist before a row or panel is filled.
    void SetUp() override
    {
        UiTest::SetUp();
        UseTemplates({{"Prefabs/UI/Common/ui_item_hall_of_honor", kRow},
                      {"Prefabs/Test/hall", kPanel},
                      {"Prefabs/Test/screen", kScreen}});
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_AccountCtrl>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        ASSERT_TRUE(Spawn("Prefabs/Test/screen"));
    }
    void TearDown() override
    {
        // The texts are loaded through static calls and outlive the fixture object. One test
        // merges a different day text, and clearing here keeps it out of the next test.
        engine::Localization::Clear();
        UiTest::TearDown();
    }

    // Builds the row through FromJSON, as a reply would, with the numbers written as text. It is
    // parsed as accumulate even when a test later shows it under duration, because the category on
    // display is the one passed to ResetCTRL.
    static Shared<JQ_HallOfHonorData> Row(int iRank, int iSecond, const std::string& strAccNo = "5")
    {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, JQ_HallOfHonorData::m_strSumRankingKEY, std::to_string(iRank));
        JQ_JSONCtrl::SetData(vNode, JQ_HallOfHonorData::m_strSumSecondKEY, std::to_string(iSecond));
        JQ_JSONCtrl::SetData(vNode, JQ_HallOfHonorData::m_strNickNameKEY, "Cy");
        JQ_JSONCtrl::SetData(vNode, JQ_HallOfHonorData::m_strAccountNoKEY, strAccNo);
        auto vData = Shared<JQ_HallOfHonorData>::Make();
        vData->FromJSON(vNode, JQ_HallOfHonorCategoryType::accumulate);
        return vData;
    }
    // The results of Find and GetComponent are used unchecked, so the path must name an existing
    // object that has a Label.
    static std::string TextOf(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        return vRoot->Find(strPath)->GetComponent<engine::Label>()->Text();
    }
    static bool Shown(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        return vRoot->Find(strPath)->IsActiveSelf();
    }

    Ref<JQ_AccountCtrl> m_vAccount;
};

TEST_F(HallOfHonorTest, AReignShowsEveryPartFromItsLargest)
{
    // 3725 is 3600 + 2 x 60 + 5, giving "1h 2m 5s". Units above the largest one in use are left
    // out, but zeros below it stay: 60 gives "1m 0s", and 86405, a day and five seconds, gives "1d
    // 0h 0m 5s".
    const std::vector<std::pair<int, std::string>> vCases = {
        {3725, "1h 2m 5s"}, {59, "59s"}, {60, "1m 0s"}, {86405, "1d 0h 0m 5s"}};
    for (const auto& [iSeconds, strText] : vCases) {
        EXPECT_EQ(JQ_HallOfHonorItemCtrl::FormatReign(iSeconds), strText) << iSeconds;
    }
    // A unit text without a blank of its own does not run into the next part.
    ASSERT_TRUE(engine::Localization::Merge("KEY,English\ntext_key_days,{0}d\n").Ok());
    // The merge replaced just the day text, now without its trailing blank, and the result has to
    // equal the one from the table above.
    EXPECT_EQ(JQ_HallOfHonorItemCtrl::FormatReign(86405), "1d 0h 0m 5s");
}

TEST_F(HallOfHonorTest, ARowShowsAMedalForTheFirstThreeAndAPlaceOtherwise)
{
    auto vOBJ = Spawn("Prefabs/UI/Common/ui_item_hall_of_honor");
    auto vItem = vOBJ->GetComponent<JQ_HallOfHonorItemCtrl>();
    // Rank 3 is the last place with a medal, and the rank itself ends the sprite name, "rank_3".
    vItem->ResetCTRL(JQ_HallOfHonorCategoryType::accumulate, Row(3, 3725));
    EXPECT_TRUE(Shown(vOBJ, "Medal"));
    EXPECT_FALSE(Shown(vOBJ, "Place"));
    EXPECT_EQ(vOBJ->Find("Medal")->GetComponent<engine::Sprite>()->SpriteName(), "rank_3");
    EXPECT_EQ(TextOf(vOBJ, "Time"), "1h 2m 5s");
    EXPECT_EQ(TextOf(vOBJ, "Name"), "Cy");
    EXPECT_EQ(TextOf(vOBJ, "Level"), "Lv.1") << "no class record";
    EXPECT_FALSE(Shown(vOBJ, "Class")) << "no class icon without a record";
    EXPECT_EQ(vOBJ->Find("Heading")->GetComponent<engine::Localize>()->Key(),
              "text_key_ui_hall_of_honor_for_accumulate_top1");

    // Reuses the same row, so this also shows that a refill takes the medal of rank 3 away again.
    // Zero seconds reads as the unregistered text, "none", and not as "0s". The duration category
    // uses keys spelled "continuity".
    vItem->ResetCTRL(JQ_HallOfHonorCategoryType::duration, Row(4, 0));
    EXPECT_FALSE(Shown(vOBJ, "Medal"));
    EXPECT_EQ(TextOf(vOBJ, "Place"), "4");
    EXPECT_EQ(TextOf(vOBJ, "Time"), "none");
    EXPECT_EQ(vOBJ->Find("Heading")->GetComponent<engine::Localize>()->Key(),
              "text_key_ui_hall_of_honor_for_continuity_top1");

    // Rank 0 is below 3 as well, yet its place label has to read a dash and not "0".
    vItem->ResetCTRL(JQ_HallOfHonorCategoryType::accumulate, Row(0, 10));
    EXPECT_EQ(TextOf(vOBJ, "Place"), "-");
}

TEST_F(HallOfHonorTest, TheCategoryButtonsStepThroughBothCategoriesInACycle)
{
    auto vOBJ = Spawn("Prefabs/Test/hall");
    auto vHall = vOBJ->GetComponent<JQ_HallOfHonorCtrl>();
    vHall->ResetCTRL();
    EXPECT_EQ(vHall->a_eCurrCategory(), JQ_HallOfHonorCategoryType::accumulate);
    const auto vPrevious = vOBJ->Find("Previous");
    const auto vNext = vOBJ->Find("Next");
    struct Step {
        Ref<engine::Object> vButton;
        JQ_HallOfHonorCategoryType eAfter;
    };
    // Each step starts from the category the step before left, so the order matters. Previous from
    // accumulate, the first category, wraps round to duration, and next from duration wraps back.
    // The last two steps, a foreign object and null, must leave duration in place.
    const std::vector<Step> vSteps = {{vPrevious, JQ_HallOfHonorCategoryType::duration},
                                      {vNext, JQ_HallOfHonorCategoryType::accumulate},
                                      {vNext, JQ_HallOfHonorCategoryType::duration},
                                      {vOBJ->Find("Other"), JQ_HallOfHonorCategoryType::duration},
                                      {nullptr, JQ_HallOfHonorCategoryType::duration}};
    for (const auto& vStep : vSteps) {
        vHall->DoCategoryChange(vStep.vButton);
        EXPECT_EQ(vHall->a_eCurrCategory(), vStep.eAfter);
    }
    // The steps end on duration, so both texts must have followed the change to the second
    // category.
    EXPECT_EQ(vOBJ->Find("Name")->GetComponent<engine::Localize>()->Key(),
              "text_key_ui_hall_of_honor_category002");
    EXPECT_EQ(vOBJ->Find("Explain")->GetComponent<engine::Localize>()->Key(),
              "text_key_ui_hall_of_honor_for_continuity_ex");
}

TEST_F(HallOfHonorTest, AListReplyReplacesTheRowsAndTheOwnRow)
{
    auto vOBJ = Spawn("Prefabs/Test/hall");
    auto vHall = vOBJ->GetComponent<JQ_HallOfHonorCtrl>();
    // The first argument is the player's own row and the second the list. Rank 2 in the own row is
    // what lights the medal under "Mine".
    vHall->OnHallOfHonorListResponse(Row(2, 100), {Row(1, 200), Row(2, 100), Row(3, 50)});
    Frames(2);
    EXPECT_EQ(vOBJ->Find("Grid")->ChildCount(), 3);
    EXPECT_TRUE(Shown(vOBJ, "Mine/Medal"));

    vHall->OnHallOfHonorListResponse(nullptr, {Row(1, 10)});
    Frames(2);
    EXPECT_EQ(vOBJ->Find("Grid")->ChildCount(), 3) << "a reply without the own row changes nothing";

    // This entry point takes the list alone. One row must remain, not four: the new rows replace
    // the old ones and are not added to them.
    vHall->OnResponseHallOfHonorList({Row(7, 10)});
    Frames(2);
    // Asserted, not just expected, because the next line reads child 0.
    ASSERT_EQ(vOBJ->Find("Grid")->ChildCount(), 1);
    EXPECT_EQ(TextOf(vOBJ->Find("Grid")->Child(0), "Place"), "7");
}

TEST_F(HallOfHonorTest, TappingOnesOwnRowLoadsNothing)
{
    // The serial is the number 5 and the row's account is the text "5"; they have to match for the
    // row to count as the player's own.
    m_vAccount->a_lSerialNO(5);
    auto vOBJ = Spawn("Prefabs/UI/Common/ui_item_hall_of_honor");
    auto vItem = vOBJ->GetComponent<JQ_HallOfHonorItemCtrl>();
    vItem->ResetCTRL(JQ_HallOfHonorCategoryType::accumulate, Row(1, 10, "5"));
    vItem->OnDetailInfo();
    Frames(1);
    // The road id is still 0 after the tap and a frame, which is how the test sees that no request
    // was started.
    EXPECT_EQ(m_vAccount->a_iRoadID(), 0) << "no call took the gate";
}

} // namespace
} // namespace solvane::testing
