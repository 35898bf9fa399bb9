// The town's content list: which play modes get a row by their entry resource, how a
// row shows its resource, the reach of a town character and the plunder start time.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/hub/JQ_ContentsMoveCtrl.h"
#include "game/hub/JQ_ContentsMoveItemCtrl.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

// Makes one chart row for an entry resource, with all values as strings. The enum number serves as
// both the row's ID and its type. iMax becomes the figure after the slash in a row's count, and
// iCost is the amount the player must hold for the mode to be listed: adv_point with 100 and 4
// shows "n/100" and needs 4.
ChartRow Resource(JQ_ResourceType eType, int iMax, int iCost)
{
    const std::string strType = std::to_string(static_cast<int>(eType));
    return {{"iID", strType},
            {"btKind", "3"},
            {"iType", strType},
            {"strIconKey", "icon"},
            {"iCountMAX", std::to_string(iMax)},
            {"iCostCount", std::to_string(iCost)}};
}

// The tests work on two levels: Rows makes a whole list and reports which modes got a row, while
// Row fills a single row and lets the test look at its labels and icons. Both draw on the resource
// chart patched in SetUp and on the amounts set on m_vAccount, which must be set before either is
// called.
class ContentsMoveTest : public PlayModeTest {
protected:
    TemplateList Templates() const override
    {
        std::string strIcons;
        // The place of an icon in this array is the number of its JQ_StageType, which is also how
        // the tests look it up. All nine start inactive, so an icon that shows was switched on by
        // the row.
        for (int i = 0; i < 9; ++i) {
            strIcons += std::string(i ? ", " : "") + "\"#Icon" + std::to_string(i) + "\"";
        }
        std::string strIconChildren;
        for (int i = 0; i < 9; ++i) {
            // The comma leads each entry because the icons are appended after the Button child, so
            // there is always something before them.
            strIconChildren += R"(, {"name": "Icon)" + std::to_string(i) + R"(", "active": false})";
        }
        // Max starts hidden and Back starts visible, so a shown maximum mark and a hidden resource
        // display are both the work of the row.
        const std::string strRow =
            R"({"name": "row", "components": [{"class": "JQ_ContentsMoveItemCtrl", "fields": {
            "m_vRewardIcon": [)" +
            strIcons + R"(], "m_vResourceCountLabel": "#Count", "m_vResourceMaxLabel": "#Max",
            "m_vStageResourceSprite": null, "m_vStageTitleLabel": "#Title", "m_vStageResourceBack": "#Back",
            "m_vButtonLabel": "#Button"}}], "children": [
            {"name": "Count", "components": [{"class": "Label"}]},
            {"name": "Max", "active": false, "components": [{"class": "Label"}]},
            {"name": "Title", "components": [{"class": "Label"}, {"class": "Localize"}]},
            {"name": "Back"}, {"name": "Button", "components": [{"class": "Label"}]})" +
            strIconChildren + "]}";
        const std::string strList =
            R"({"name": "list", "components": [{"class": "JQ_ContentsMoveCtrl", "fields": {
            "m_vScrollView": null, "m_vGrid": "#Rows"}}], "children": [{"name": "Rows", "components": [{"class": "Grid"}]}]})";
        return {{"Prefabs/UI/Common/ui_contents_item", strRow}, {"Prefabs/Test/contents_list", strList}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        // The chart is written before the stages are loaded, so that they come up with these five
        // resources in it. Only adv_point costs more than 1.
        WritePatched(
            "jq_item_chart",
            {{"JQ_RESOURCE_ITEM_CHART",
              {Resource(JQ_ResourceType::adv_point, 100, 4), Resource(JQ_ResourceType::daily_key, 5, 1),
               Resource(JQ_ResourceType::kaya_key, 5, 1), Resource(JQ_ResourceType::raid_key, 3, 1),
               Resource(JQ_ResourceType::arena_key, 10, 1)}}});
        LoadStages({});
        // The second format is the one for large amounts, with the K already in the text, so the
        // code has to pass the count in thousands.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                                               "text_key_ui_million_K,{0}K/{1}\n"
                                               "text_key_ui_format_val,{0}\n"
                                               "text_key_ui_button_enter,Go\n")
                        .Ok());
    }

    void TearDown() override
    {
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }

    // The content types of the list's rows, in order.
    std::vector<JQ_StageType> Rows()
    {
        // Makes a new list on every call, and the list has its rows without a frame being run. A
        // change to the account is therefore seen by the next call and not by a list made earlier.
        auto vList = Make("Prefabs/Test/contents_list");
        std::vector<JQ_StageType> vTypes;
        for (const auto& vRow : vList->GetComponentsInChildren<JQ_ContentsMoveItemCtrl>()) {
            vTypes.push_back(vRow->a_eStageType());
        }
        return vTypes;
    }

    // One row of that content, filled for a live list object.
    Ref<engine::Object> Row(JQ_StageType eType)
    {
        auto vRow = Make("Prefabs/UI/Common/ui_contents_item");
        // The list object is a bare stand-alone object, needed because a row that is given no list
        // removes itself.
        vRow->GetComponent<JQ_ContentsMoveItemCtrl>()->ResetContentsItem(eType,
                                                                         engine::Object::Create("List"));
        return vRow;
    }
};

TEST_F(ContentsMoveTest, ListsTheModesWhoseEntryResourceThePlayerHolds)
{
    // Subjugation, battlefield and plunder need nothing; the rest need their cost.
    m_vAccount->SetResources(JQ_ResourceType::adv_point, 4);
    m_vAccount->SetResources(JQ_ResourceType::daily_key, 0);
    m_vAccount->SetResources(JQ_ResourceType::kaya_key, 1);
    // With 4 adv_point the cost of 4 is just met, so mission is in. No daily_key leaves daily out,
    // and one kaya_key is enough for kaya.
    EXPECT_EQ(Rows(),
              (std::vector<JQ_StageType>{JQ_StageType::mission, JQ_StageType::kaya, JQ_StageType::subjugate,
                                         JQ_StageType::battlefield, JQ_StageType::plunder}));

    // One point below the cost takes mission out, and one daily_key brings daily in. The kaya_key
    // set earlier is still held, so kaya stays.
    m_vAccount->SetResources(JQ_ResourceType::adv_point, 3);
    m_vAccount->SetResources(JQ_ResourceType::daily_key, 1);
    EXPECT_EQ(Rows(),
              (std::vector<JQ_StageType>{JQ_StageType::daily, JQ_StageType::kaya, JQ_StageType::subjugate,
                                         JQ_StageType::battlefield, JQ_StageType::plunder}));
}

TEST_F(ContentsMoveTest, ARowShowsItsResourceCountAndTheMaximumMark)
{
    // strCount is the exact text expected in the count label and bMax whether the maximum mark
    // shows for that amount.
    struct Case {
        JQ_ResourceType eType;
        std::int64_t lCount;
        JQ_StageType eStage;
        std::string strCount;
        bool bMax;
    };
    // The cases sit on both sides of each limit. The mark appears once the maximum is reached, at
    // 5 of 5, and stays on above it, while 99 of 100 has none. Counts are written out up to
    // 999999, and from 1000000 on they are divided by 1000, giving 1000K. The maximum after the
    // slash is never shortened.
    const Case vCases[] = {
        {JQ_ResourceType::daily_key, 1, JQ_StageType::daily, "1/5", false},
        {JQ_ResourceType::daily_key, 5, JQ_StageType::daily, "5/5", true},
        {JQ_ResourceType::adv_point, 999'999, JQ_StageType::mission, "999999/100", true},
        {JQ_ResourceType::adv_point, 1'000'000, JQ_StageType::mission, "1000K/100", true},
        {JQ_ResourceType::adv_point, 99, JQ_StageType::mission, "99/100", false},
    };
    for (const auto& vCase : vCases) {
        // The amount is set before the row is made, because the row takes its count when it is
        // filled.
        m_vAccount->SetResources(vCase.eType, vCase.lCount);
        auto vRow = Row(vCase.eStage);
        EXPECT_EQ(Text(vRow, "Count"), vCase.strCount) << vCase.lCount;
        EXPECT_EQ(Shown(vRow, "Max"), vCase.bMax) << vCase.lCount;
        EXPECT_TRUE(Shown(vRow, "Icon" + std::to_string(static_cast<int>(vCase.eStage))));
        EXPECT_EQ(Text(vRow, "Button"), "Go");
    }
}

TEST_F(ContentsMoveTest, ModesWithoutEntryResourceHideTheResourceDisplay)
{
    // These are the modes that need nothing to enter, so there is no count to show and the whole
    // resource part is hidden, the maximum mark included.
    for (auto eType : {JQ_StageType::subjugate, JQ_StageType::battlefield, JQ_StageType::plunder}) {
        auto vRow = Row(eType);
        EXPECT_FALSE(Shown(vRow, "Back")) << static_cast<int>(eType);
        EXPECT_FALSE(Shown(vRow, "Max")) << static_cast<int>(eType);
    }
    // Title holds the only Localize in the row template, so the component found here is the
    // title's.
    EXPECT_EQ(Row(JQ_StageType::subjugate)->GetComponentInChildren<engine::Localize>()->Key(),
              "text_key_ui_playlist_trialofvalor");
}

TEST_F(ContentsMoveTest, ARowOfNoContentOrWithoutAListRemovesItself)
{
    auto vRow = Make("Prefabs/UI/Common/ui_contents_item");
    // JQ_StageType::count is not a mode, and the row must remove itself even though the list it
    // gets is valid.
    vRow->GetComponent<JQ_ContentsMoveItemCtrl>()->ResetContentsItem(JQ_StageType::count,
                                                                     engine::Object::Create("List"));
    auto vOrphan = Make("Prefabs/UI/Common/ui_contents_item");
    // The opposite case: a valid mode, but no list.
    vOrphan->GetComponent<JQ_ContentsMoveItemCtrl>()->ResetContentsItem(JQ_StageType::daily, nullptr);
    // The removal is only looked at after a frame. Once the objects are gone, the references held
    // here test as false.
    Frames(1);
    EXPECT_FALSE(vRow);
    EXPECT_FALSE(vOrphan);
}

TEST_F(ContentsMoveTest, ACharacterIsInReachBelowTheSquaredDistanceEight)
{
    // GetDistance works on its arguments alone, so a control that belongs to no object will do.
    JQ_ContentsMoveItemCtrl vCtrl;
    // 2.8 away is 7.84 squared, 2.9 away 8.41: the reach compares the square with 8.
    EXPECT_TRUE(vCtrl.GetDistance({2.8f, 0, 0}, {0, 0, 0}, 8.0f));
    EXPECT_FALSE(vCtrl.GetDistance({2.9f, 0, 0}, {0, 0, 0}, 8.0f));
    // 2 squared twice is exactly 8, which is already out of reach, so the limit itself is
    // excluded. It also shows that height counts, since without y the square would be only 4.
    EXPECT_FALSE(vCtrl.GetDistance({0, 2.0f, 2.0f}, {0, 0, 0}, 8.0f));
    // 1 + 1 + 4 = 6, within reach with all three axes added up.
    EXPECT_TRUE(vCtrl.GetDistance({1, 1, 2}, {0, 0, 0}, 8.0f));
}

TEST_F(ContentsMoveTest, PlunderShowsTodaysStartWhileAheadOrOpenElseTomorrows)
{
    // A window from 20:00 to 21:00 on the server clock.
    const auto dtToday = Date(2026, 5, 4).Date();
    // Takes a time of day and passes the window as seconds: the start as 20 * 3600 = 72000 after
    // midnight and the length as 3600.
    auto fAt = [&](int iHour, int iMinute) {
        return JQ_ContentsMoveItemCtrl::PlunderStartTime(dtToday.AddHours(iHour).AddMinutes(iMinute),
                                                         20 * 3600, 3600);
    };
    EXPECT_EQ(fAt(19, 0), dtToday.AddHours(20));
    // The start belongs to the window, and for as long as it is open the start already passed is
    // returned, so the result may lie before the current time.
    EXPECT_EQ(fAt(20, 0), dtToday.AddHours(20));
    EXPECT_EQ(fAt(20, 30), dtToday.AddHours(20));
    // The end does not belong to the window: at 72000 + 3600 = 75600 seconds, exactly 21:00, the
    // answer moves on to the next day's start.
    EXPECT_EQ(fAt(21, 0), dtToday.AddDays(1).AddHours(20));
}

} // namespace
} // namespace solvane::testing
