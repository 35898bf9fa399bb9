// The channel list: rows from a reply whose lists differ in length, a second reply
// replacing the first, the row text (world number, team counts, red when full), the
// current channel marked once the list has wrapped; and the waiting popup's countdown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/hub/JQ_ChannelChangeCtrl.h"
#include "game/hub/JQ_ChannelWaitingCtrl.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/net/packets/CS_GAMEROOMLIST_ACK.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

// Covers two popups with one set of templates. The list tests feed replies to JQ_ChannelChangeCtrl
// and read the rows back through their labels, while the waiting test steps a three-second timer
// with chosen frame lengths. Both depend on the localized formats loaded in SetUp.
class ChannelChangeTest : public PlayModeTest {
protected:
    TemplateList Templates() const override
    {
        // Select starts inactive, so it can only be seen on a row that the list has marked.
        // WrapList and CenterOnChild sit on the same Wrap object, to which both fields of the list
        // point. The waiting popup carries its JQ_TimerCtrl on its own root, with 3 seconds to
        // run.
        return {{"Prefabs/UI/Common/popup_channel_list",
                 R"({"name": "list", "components": [{"class": "JQ_ChannelChangeCtrl", "fields": {
                    "m_vWrapContent": "#Wrap", "m_vCenterOnChild": "#Wrap"}}],
                    "children": [{"name": "Wrap", "components": [{"class": "WrapList"}, {"class": "CenterOnChild"}]}]})"},
                {"Prefabs/UI/Common/ui_channel_item",
                 R"({"name": "row", "components": [{"class": "JQ_ChannelItemCtrl", "fields": {
                    "m_vItemLabels": ["#Number"], "m_vSelect": "#Select"}}],
                    "children": [{"name": "Number", "components": [{"class": "Label"}]},
                                 {"name": "Select", "active": false}]})"},
                {"Prefabs/UI/Common/popup_channel_waiting",
                 R"({"name": "wait", "components": [{"class": "JQ_ChannelWaitingCtrl", "fields": {
                    "m_vButton": ["#Cancel", "#OK"], "m_vTimer": "#", "m_vMsgLabel": "#Message"}},
                    {"class": "JQ_TimerCtrl", "fields": {"m_vTimer": {"m_fTime": 3}}}],
                    "children": [{"name": "Message", "components": [{"class": "Label"}]},
                                 {"name": "Cancel"}, {"name": "OK"}]})"}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        // The expected texts are built from these two formats, where {0} takes the channel number
        // or the seconds. If the table does not load, the assertion ends SetUp here, before the
        // stages are loaded.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_world_local_format,Channel {0}\n"
                                               "wait_format,{0} s left\n")
                        .Ok());
        LoadStages({});
    }

    void TearDown() override
    {
        // The table is reached through static calls and outlives the fixture, so it is emptied
        // here to keep these texts out of later tests.
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }

    // Takes the four lists separately and does not check their lengths, so a test can build a
    // reply in which they do not match.
    static Shared<CS_GAMEROOMLIST_ACK> Reply(std::vector<int> vGroups, std::vector<int> vTeam1,
                                             std::vector<int> vTeam2, std::vector<bool> vCanEnter)
    {
        auto vMSG = Shared<CS_GAMEROOMLIST_ACK>::Make();
        vMSG->lstGroup = std::move(vGroups);
        vMSG->lstTeam1 = std::move(vTeam1);
        vMSG->lstTeam2 = std::move(vTeam2);
        vMSG->lstCanEnter = std::move(vCanEnter);
        return vMSG;
    }

    // Returns the raw label texts in row order, with any colour code still in them, so a test can
    // check the red of a full channel as plain text.
    std::vector<std::string> RowTexts(const Ref<JQ_ChannelChangeCtrl>& vList) const
    {
        std::vector<std::string> vTexts;
        for (const auto& vRow : vList->GetRows()) {
            vTexts.push_back(vRow->GetObject()->Find("Number")->GetComponent<engine::Label>()->Text());
        }
        return vTexts;
    }
};

TEST_F(ChannelChangeTest, RowsComeFromTheShortestListAndShowNumberCountsAndFullness)
{
    auto vList = Make("Prefabs/UI/Common/popup_channel_list")->GetComponent<JQ_ChannelChangeCtrl>();
    ASSERT_TRUE(vList);
    // Four groups, but team counts for three and flags for two.
    vList->ResetChannelCtrl(
        Reply({300007, 300008, 300009, 300010}, {1, 2, 3, 4}, {2, 255, 254}, {true, false}), 300008);
    // The flags are the shortest list with two entries, so the four groups give only two rows.
    // 300007 is shown as channel 7 with its team counts 1 and 2. 300008 may not be entered, so its
    // text turns red and a dash replaces the counts.
    EXPECT_EQ(RowTexts(vList), (std::vector<std::string>{"Channel 7 [1:2]", "[FF0000FF]Channel 8[-]"}));
    // Filling the list does not select anything yet. The current channel is only marked in the
    // frames that follow, so code that reads the selection right after a reset must expect it to
    // be empty.
    EXPECT_FALSE(vList->a_vSelectChannel());
    Frames(2);
    ASSERT_TRUE(vList->a_vSelectChannel());
    EXPECT_EQ(vList->a_vSelectChannel()->a_iChannelNumber(), 300008);
    EXPECT_TRUE(vList->GetRows()[1]->GetObject()->Find("Select")->IsActiveSelf());
    EXPECT_FALSE(vList->GetRows()[0]->GetObject()->Find("Select")->IsActiveSelf());

    // Touching another row moves the mark.
    vList->GetRows()[0]->OnSelectITEM();
    // Unlike the first mark, a touch takes effect at once, with no frame in between.
    EXPECT_EQ(vList->a_vSelectChannel()->a_iChannelNumber(), 300007);
    EXPECT_FALSE(vList->GetRows()[1]->GetObject()->Find("Select")->IsActiveSelf());

    // A later answer replaces the rows and the selection.
    vList->ResetChannelCtrl(Reply({300009}, {0}, {254}, {true}), 300009);
    // The rows are read after one frame and the selection after a second, by which time the mark
    // has been set on the new row.
    Frames(1);
    // A team count of 254 is still written as a number when the channel may be entered.
    EXPECT_EQ(RowTexts(vList), (std::vector<std::string>{"Channel 9 [0:254]"}));
    Frames(1);
    ASSERT_TRUE(vList->a_vSelectChannel());
    EXPECT_EQ(vList->a_vSelectChannel()->a_iChannelNumber(), 300009);
}

TEST_F(ChannelChangeTest, TheWaitingPopupCountsWholeSecondsAndHoldsTheKeyboard)
{
    // Switched on first, so that the false read after the popup is made can only come from the
    // popup.
    JQ_JoystickCtrl::a_bEnableKeyINPUT(true);
    auto vPopup = Make("Prefabs/UI/Common/popup_channel_waiting");
    auto vWaiting = vPopup->GetComponent<JQ_ChannelWaitingCtrl>();
    ASSERT_TRUE(vWaiting);
    EXPECT_FALSE(JQ_JoystickCtrl::a_bEnableKeyINPUT());
    vWaiting->ResetData("wait_format", {}, JQ_ChannelWaitingCtrl::JQ_Button::OK);
    // The full 3 seconds are shown straight after ResetData, before any frame has run. Asking for
    // the OK button also hides Cancel.
    EXPECT_EQ(Text(vPopup, "Message"), "3 s left");
    EXPECT_FALSE(Shown(vPopup, "Cancel"));
    EXPECT_TRUE(Shown(vPopup, "OK"));
    auto vTimer = vPopup->GetComponent<JQ_TimerCtrl>();
    // The label reads the timer before the timer's own step in the frame: a short frame
    // lets it catch up.
    Frames(2, 0.6f);
    // Two frames of 0.6 take 1.2 from the 3 seconds.
    EXPECT_NEAR(vTimer->a_vTimer().a_fRemainTime(), 1.8f, 0.01f);
    Frames(1, 0.01f);
    // The label read 1.8 in this frame and shows 1, so the seconds are cut off, not rounded.
    EXPECT_EQ(Text(vPopup, "Message"), "1 s left");
    // This leaves 1.79 - 1.39 = 0.4 seconds, but the label in the same frame still saw 1.79. The
    // short frame after it reads 0.4 and shows 0.
    Frames(1, 1.39f);
    Frames(1, 0.01f);
    EXPECT_EQ(Text(vPopup, "Message"), "0 s left");
    engine::Object::Destroy(vPopup);
    Frames(1);
    // The keyboard comes back through the popup's destruction, which is given a frame to take
    // effect.
    EXPECT_TRUE(JQ_JoystickCtrl::a_bEnableKeyINPUT());
}

} // namespace
} // namespace solvane::testing
