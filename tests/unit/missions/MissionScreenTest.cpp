// The mission screens: a row's remaining time, reward and controls, the tab lists,
// the challenge chapter, the attendance collection and the mission menu's marks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/missions/JQ_ArchivePopupCtrl.h"
#include "game/missions/JQ_MissionCategoryType.h"
#include "game/missions/JQ_MissionCtrl.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/missions/MissionFixture.h"

// The screen of these tests: message boxes are noted by their text.
class JQ_MissionTestScreen : public JQ_UIBase {
    // The screen template written in SetUp names this class by its string, and the engine builds
    // the component from that name. Renaming the class means changing the template with it.
    ENGINE_CLASS(JQ_MissionTestScreen, JQ_UIBase)
public:
    // Only the text is kept. The type, the keys, the button delegates and the timer flag are
    // dropped, so no callback given to a box ever runs in these tests. The caller gets a real,
    // empty object back instead of null.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vMessages.push_back(strMSG);
        return engine::Object::Create("Box");
    }

    // Texts in the order the boxes were asked for. The tests compare the whole vector, so an extra
    // box fails them just as a missing one does.
    std::vector<std::string> m_vMessages;
};

ENGINE_DESCRIBE(JQ_MissionTestScreen)

namespace {

using namespace solvane::testing;

// The texts are short so that expected strings can be read at a glance. The wealth format is
// quoted because its pattern holds a comma, which would otherwise end the CSV field. A changed
// text here changes the expected strings of several tests below.
constexpr const char* kTable = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_format_damge_unit,{0}K\n"
                               "text_key_days,{0}d\n"
                               "text_key_hours,{0}h\n"
                               "text_key_minutes,{0}m\n"
                               "text_key_minute_under,soon\n"
                               "text_key_ui_mission_select_2,Chapter\n"
                               "text_key_ui_format_accpet_item,You received {0} x{1}.\n"
                               "text_key_ui_element,element \n"
                               "text_key_ui_resource_halcon,Halcon\n"
                               "text_key_element_fire,Fire\n"
                               "text_key_element_poison,Poison\n";

// A mission row's object node; sPath is where it stands in its template, for the
// references that start at the template's root.
std::string RowNode(const std::string& strName, const std::string& strPath, bool bActive = true)
{
    // With an empty path the references become "#/Title:Localize", which starts at the row itself;
    // with "C4" they become "#C4/Title:Localize", which starts at the window that holds the row.
    // The path must therefore match the place where the node is put.
    const std::string p = "#" + strPath;
    // Fields given as "" are references this row does without. The child names are what the tests
    // pass to Find, so the two go together. Question, Today and Complete start hidden and the
    // TweenScale starts disabled, so a test that sees one of them on knows that the row or window
    // turned it on.
    return R"({"name": ")" + strName + R"(", "active": )" + (bActive ? "true" : "false") +
           R"(, "components": [{"class": "JQ_MissionCtrl", "fields": {
             "m_vCategoryIMG": ")" +
           p + R"(/Category:Sprite", "m_vTitle": ")" + p + R"(/Title:Localize",
             "m_vContents": "", "m_vRemain": ")" +
           p + R"(/Remain:Label", "m_vAttendDay": "", "m_vAdvLoopTitle": "",
             "m_vProgress": "", "m_vProgressBar": "",
             "m_vRewardIMG": [")" +
           p + R"(/R0:Sprite", ")" + p + R"(/R1:Sprite", ")" + p + R"(/R2:Sprite"],
             "m_vRewardVALUE": ")" +
           p + R"(/Amount:Label", "m_vMoveBTN": ")" + p + R"(/Move:Sprite",
             "m_vReceiveBTN": ")" +
           p + R"(/Receive", "m_vCompleteBTN": ")" + p + R"(/Complete",
             "m_vQuestionIMG": ")" +
           p + R"(/Question", "m_vTodayIMG": ")" + p + R"(/Today",
             "m_vCollider": [")" +
           p + R"(/Move:TouchCollider"], "m_vButtonLocalize": ")" + p + R"(/Move:Localize"}}],
           "children": [
             {"name": "Category", "components": [{"class": "Sprite"}]},
             {"name": "Title", "components": [{"class": "Label"}, {"class": "Localize"}]},
             {"name": "Remain", "components": [{"class": "Label"}]},
             {"name": "R0", "components": [{"class": "Sprite"}]},
             {"name": "R1", "components": [{"class": "Sprite"}]},
             {"name": "R2", "components": [{"class": "Sprite"}]},
             {"name": "Amount", "components": [{"class": "Label"}]},
             {"name": "Move", "components": [{"class": "Sprite"}, {"class": "TouchCollider"},
                                             {"class": "Label"}, {"class": "Localize"}]},
             {"name": "Receive"}, {"name": "Question", "active": false}, {"name": "Today", "active": false},
             {"name": "Complete", "active": false, "components": [{"class": "TweenScale", "enabled": false}]}]})";
}

// Gives the rows as a bare list without brackets, ready to be put among a window's children. Name
// and path are the same text because each slot stands directly under the window's root. Slots
// start inactive, so a slot seen as shown was switched on by the window.
std::string Slots(const std::string& strPrefix, int iCount)
{
    std::string strNodes;
    for (int i = 0; i < iCount; ++i) {
        strNodes +=
            (i ? ", " : "") + RowNode(strPrefix + std::to_string(i), strPrefix + std::to_string(i), false);
    }
    return strNodes;
}

// The references that go with Slots: for "C" and 2 it gives "#C0", "#C1" with the quotes included.
// Prefix and count must be the same in both calls, or a reference would point at a node that does
// not exist.
std::string SlotRefs(const std::string& strPrefix, int iCount)
{
    std::string strRefs;
    for (int i = 0; i < iCount; ++i) {
        // The separator is made a std::string first, because two character pointers cannot be
        // added. Slots can do without this since RowNode already returns a string.
        strRefs += std::string(i ? ", " : "") + "\"#" + strPrefix + std::to_string(i) + "\"";
    }
    return strRefs;
}

// Builds a mission window with every reference blank and then adds the caller's own fields.
// strFields must begin with a comma, as it follows the last blank field directly, and strChildren
// is a list of nodes without its brackets.
std::string Window(const std::string& strName, int iType, const std::string& strFields,
                   const std::string& strChildren)
{
    // A caller fills a reference by naming its key a second time, as popup_mission does with
    // m_vTabList. The tests count on the later value replacing the blank one, so strFields has to
    // stay behind the defaults.
    return R"({"name": ")" + strName + R"(", "components": [{"class": "JQ_MissionInfoCtrl", "fields": {
             "m_eMissionType": )" +
           std::to_string(iType) + R"(, "m_vTitle": "", "m_vTabList": [], "m_vTabSelectList": [],
             "m_vTabNewList": [], "m_vDailyPanel": "", "m_vDailyGrid": "", "m_vPanel": "", "m_vGrid": "",
             "m_vMission": "", "m_vChallengeMissionList": [], "m_vAttendList": [], "m_vSelectChallenge": [],
             "m_vAttendTITLE": "", "m_vNewbieDDay": "", "m_vEmptyNote": "")" +
           strFields + R"(}}], "children": [)" + strChildren + "]}";
}

// Adds to the mission world the texts, the popup templates and the helpers that read a shown
// window by node path. A test loads its charts and sets the clock first, then holds missions, and
// only then opens a window or fills a row.
class MissionScreenTest : public MissionWorldTest {
protected:
    void SetUp() override
    {
        UseFreshPackageFolder();
        MissionWorldTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a table that does not load
        // is reported here and not as many wrong texts later.
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        std::string strTabs;
        // The number in a tab's name is its place in m_vTabList, m_vTabSelectList and
        // m_vTabNewList, so the three lists must keep one order. The tests find daily at Tab0 and
        // loop at Tab3.
        for (int i = 0; i < 4; ++i) {
            strTabs +=
                std::string(i ? ", " : "") + R"({"name": "Tab)" + std::to_string(i) +
                R"(", "children": [{"name": "Select", "active": false}, {"name": "New", "active": false}]})";
        }
        // All windows are built from templates in memory, holding just the nodes that the tests
        // look at. The challenge window has 8 slots, one for each mission of a chapter, while the
        // attendance window has 35, far more than its test fills, so that unused slots can be
        // checked as hidden.
        WriteBuiltInTemplates({
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_MissionTestScreen",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
              "children": [{"name": "Root"}, {"name": "Popups"}]})"},
            {"Prefabs/UI/Common/ui_mission", RowNode("ui_mission", "")},
            {"Prefabs/UI/Common/popup_mission",
             Window("popup_mission", 8, R"(, "m_vTabList": ["#Tab0", "#Tab1", "#Tab2", "#Tab3"],
               "m_vTabSelectList": ["#Tab0/Select", "#Tab1/Select", "#Tab2/Select", "#Tab3/Select"],
               "m_vTabNewList": ["#Tab0/New", "#Tab1/New", "#Tab2/New", "#Tab3/New"],
               "m_vDailyGrid": "#Daily:Grid", "m_vGrid": "#Other:Grid", "m_vMission": "#Header:JQ_MissionCtrl",
               "m_vEmptyNote": "#Empty")",
                    strTabs + R"(, {"name": "Daily", "components": [{"class": "Grid"}]},
                      {"name": "Other", "components": [{"class": "Grid"}]}, {"name": "Empty", "active": false}, )" +
                        RowNode("Header", "Header"))},
            {"Prefabs/UI/Common/popup_mission_challenge",
             Window(
                 "popup_mission_challenge", 8,
                 R"(, "m_vTitle": "#Title:Label", "m_vChallengeMissionList": [)" + SlotRefs("C", 8) +
                     R"(], "m_vSelectChallenge": ["#Prev", "#Next"])",
                 R"({"name": "Title", "components": [{"class": "Label"}]}, {"name": "Prev"}, {"name": "Next"}, )" +
                     Slots("C", 8))},
            {"Prefabs/UI/Common/popup_attend",
             Window("popup_attend", 6, R"(, "m_vAttendList": [)" + SlotRefs("D", 35) + "]", Slots("D", 35))},
            {"Prefabs/UI/Common/popup_archive", R"({"name": "popup_archive", "components": [
              {"class": "JQ_ArchivePopupCtrl", "fields": {"m_vNewObjects": ["#M", "#A"]}}],
              "children": [{"name": "M"}, {"name": "A"}]})"},
        });
    }

    // It returns void because the ASSERT macros need that. A failed assertion leaves this helper
    // only; the calling test would still go on. Calls made through UI() need the screen opened
    // here first.
    void OpenScreen()
    {
        m_vScreen = SpawnTemplate("Prefabs/Test/screen");
        Frames(1);
        ASSERT_TRUE(UI());
    }

    // Asked anew on each call and not stored, so it follows whichever screen is current. Tests
    // cast the result to JQ_MissionTestScreen to reach the noted messages.
    static Ref<JQ_UIBase> UI() { return JQ_UIBase::a_vCurrentUI(); }

    // Spawns a row by itself, outside any window, and fills it through ResetMISSION. The pointer
    // is taken by value, so the caller keeps its own handle and can go on changing the mission
    // afterwards.
    Ref<JQ_MissionCtrl> Row(Shared<JQ_MissionBase> vMission)
    {
        auto vObject = SpawnTemplate("Prefabs/UI/Common/ui_mission");
        auto vRow = vObject->GetComponent<JQ_MissionCtrl>();
        vRow->ResetMISSION(std::move(vMission));
        return vRow;
    }

    static std::vector<std::string> ChildNames(const Ref<engine::Object>& vParent)
    {
        return ChildNamesOf(vParent);
    }

    static std::string Text(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        auto vObject = vRoot->Find(strPath);
        auto vLabel = vObject ? vObject->GetComponent<engine::Label>() : nullptr;
        return vLabel ? vLabel->Text() : "<none>";
    }

    // Reads the node's own active flag, not that of its parents: a child of a hidden slot can
    // still count as shown. A path that is not found gives false, so a check for hidden also
    // passes when the node does not exist.
    static bool Shown(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        auto vObject = vRoot->Find(strPath);
        return vObject && vObject->IsActiveSelf();
    }

    // The rows of a tab list, by mission row id, in list order.
    static std::vector<int> Listed(const Ref<engine::Object>& vGrid)
    {
        // Children that are null, destroyed or without a mission are passed over. Rows taken out
        // of a grid may still be among its children for a while, and they must not count as
        // listed.
        std::vector<int> vIDs;
        for (const auto& vChild : vGrid->Children()) {
            auto vRow = vChild && !vChild->IsDestroyed() ? vChild->GetComponent<JQ_MissionCtrl>() : nullptr;
            if (vRow && vRow->a_vMission()) {
                vIDs.push_back(vRow->a_vMission()->a_vMissionData()->a_iID());
            }
        }
        return vIDs;
    }

    Ref<engine::Object> m_vScreen;
};

// Makes the chart columns of a reward, all as text. A link of 0 means the reward waits for no
// other mission; Reward(0, 99999, 103) ties it to mission 103.
ChartRow Reward(int iKind, int iValue, int iLink = 0)
{
    return {{"btRewardType", std::to_string(iKind)},
            {"iRewardValue", std::to_string(iValue)},
            {"iLinkMission", std::to_string(iLink)}};
}

TEST_F(MissionScreenTest, RemainingTimeRunsToThePeriodsEndAndAMonthToTheFirstOfTheNext)
{
    struct Case {
        MT eType;
        engine::DateTime dtCreate;
        engine::DateTime dtNow;
        std::string strExpected;
    };
    // The text is days, hours and minutes joined by single spaces, and a part that is zero stays
    // empty while its space remains. So 30 minutes alone reads "  30m" with two leading spaces,
    // and 2 days 14 hours ends in a space. The weekly set of 3 March ends seven days later, on 10
    // March at midnight, which leaves 30 minutes at 23:30 on the 9th. A loop mission, or a daily
    // one past its end, gives the "soon" text.
    const Case vCases[] = {
        {MT::weekly, Date(2026, 3, 3), Date(2026, 3, 9, 23, 30), "  30m"},
        {MT::daily, Date(2026, 3, 3), Date(2026, 3, 3, 1, 15), " 22h 45m"},
        {MT::loop, Date(2026, 3, 3), Date(2026, 3, 3, 1, 15), "soon"},
        {MT::daily, Date(2026, 3, 3), Date(2026, 3, 4, 0, 10), "soon"},
        // A monthly set runs to the first of the next month, however long the month.
        {MT::monthly, Date(2026, 1, 1), Date(2026, 1, 29, 10), "2d 14h "},
        {MT::monthly, Date(2026, 2, 1), Date(2026, 2, 27, 12), "1d 12h "},
    };
    for (const auto& vCase : vCases) {
        // RemainText works from the type, the creation ticks and the given time alone, so no row,
        // chart or server clock is needed here.
        EXPECT_EQ(JQ_MissionCtrl::RemainText(vCase.eType, vCase.dtCreate.Ticks(), vCase.dtNow),
                  vCase.strExpected)
            << vCase.dtNow.ToString();
    }
}

TEST_F(MissionScreenTest, ARowShowsItsRewardAndReceivesOnlyOnceItsLinkIsCollected)
{
    // The first list holds the missions, the second the resource row from which gold takes its
    // icon. Mission 102 links to 103, so its reward waits until 103 has been collected.
    LoadCharts({{101, MT::loop, {{CT::adv_complete, 3, true}}, Reward(0, 250000)},
                {102, MT::loop, {{CT::adv_complete, 3, true}}, Reward(0, 99999, 103)},
                {103, MT::loop, {{CT::adv_complete, 3, true}}, Reward(1, 5000)}},
               {{{"iID", "1"}, {"btKind", "0"}, {"iType", "1"}, {"strIconKey", "icon_resource_gold"}}});
    SetServerNow(Date(2026, 3, 3, 12));
    auto vBig = Hold(101);
    auto vRow = Row(vBig);
    // 250000 is shown in thousands, 250000 / 1000 = 250, through the "{0}K" format. Only the label
    // is shortened; the row's own count keeps the full value.
    EXPECT_EQ(Text(vRow->GetObject(), "Amount"), "250K");
    EXPECT_EQ(vRow->a_iRewardCount(), 250000);
    EXPECT_TRUE(Shown(vRow->GetObject(), "R2")) << "gold shows on the currency icon";
    EXPECT_EQ(vRow->GetObject()->Find("R2")->GetComponent<engine::Sprite>()->SpriteName(),
              "icon_resource_gold");
    EXPECT_FALSE(Shown(vRow->GetObject(), "R0"));
    EXPECT_EQ(vRow->GetObject()->Find("Category")->GetComponent<engine::Sprite>()->SpriteName(),
              "mission_01");

    auto vLinked = Hold(102);
    auto vLink = Hold(103);
    // 102 is complete before its row is filled, so the open link is the only thing that keeps
    // Receive hidden.
    vLinked->a_bComplete(true);
    auto vLinkedRow = Row(vLinked);
    EXPECT_EQ(Text(vLinkedRow->GetObject(), "Amount"), "99,999") << "gold below the unit form is grouped";
    EXPECT_TRUE(Shown(vLinkedRow->GetObject(), "Move")) << "the link is not collected yet";
    EXPECT_FALSE(Shown(vLinkedRow->GetObject(), "Receive"));

    // The link must be both complete and rewarded here, as it is the collecting of 103 that frees
    // the reward of 102.
    vLink->a_bComplete(true);
    vLink->a_bRewarded(true);
    // The same row is filled a second time, so this also checks that a refill hides the Move
    // button left over from the first one. Complete stays hidden because 102 itself is not
    // collected yet.
    vLinkedRow->ResetMISSION(vLinked);
    EXPECT_FALSE(Shown(vLinkedRow->GetObject(), "Move"));
    EXPECT_TRUE(Shown(vLinkedRow->GetObject(), "Receive"));
    EXPECT_FALSE(Shown(vLinkedRow->GetObject(), "Complete"));
}

TEST_F(MissionScreenTest, AHalconRewardMessageNamesTheElementInWords)
{
    // For this reward kind iRewardGroupID chooses the element. Row 101 leaves it out and reads as
    // Fire, and row 102 has 3 and reads as Poison.
    LoadCharts(
        {{101, MT::loop, {{CT::adv_complete, 3, true}}, {{"btRewardType", "6"}, {"iRewardValue", "5"}}},
         {102,
          MT::loop,
          {{CT::adv_complete, 3, true}},
          {{"btRewardType", "6"}, {"iRewardValue", "12"}, {"iRewardGroupID", "3"}}}});
    SetServerNow(Date(2026, 3, 3, 12));
    // The message box is asked of the current screen, so the screen has to be open before a row
    // reports its reward.
    OpenScreen();
    for (int iID : {101, 102}) {
        Row(Hold(iID))->GetRewardResultMessageBox();
    }
    EXPECT_EQ(UI().As<JQ_MissionTestScreen>()->m_vMessages,
              (std::vector<std::string>{"You received Fire element Halcon x5.",
                                        "You received Poison element Halcon x12."}));
}

TEST_F(MissionScreenTest, AKindPayingOneResourceShowsThatResourceAndNamesItWhenCollected)
{
    // A reinforce ticket and a costume stone: kinds the server pays as one resource each.
    LoadCharts({{101, MT::loop, {{CT::adv_complete, 3, true}}, Reward(28, 1)},
                {102, MT::loop, {{CT::adv_complete, 3, true}}, Reward(32, 4)}},
               {{{"iID", "601"},
                 {"btKind", "4"},
                 {"iType", "601"},
                 {"strNameKey", "text_key_resource_ticket_c"},
                 {"strIconKey", "icon_resource_ticket_c"}},
                {{"iID", "110"},
                 {"btKind", "1"},
                 {"iType", "110"},
                 {"strNameKey", "text_key_resource_costume_stone"},
                 {"strIconKey", "icon_resource_costume_stone"}}});
    // This table brings the message format along with the two resource names, so the expected
    // messages need nothing from the shared table.
    ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                           "text_key_ui_format_accpet_item,You received {0} x{1}.\n"
                                           "text_key_resource_ticket_c,Reinforce ticket C\n"
                                           "text_key_resource_costume_stone,Costume stone\n")
                    .Ok());
    SetServerNow(Date(2026, 3, 3, 12));
    OpenScreen();
    const struct {
        int iID;
        std::string strIcon;
    } vCases[] = {{101, "icon_resource_ticket_c"}, {102, "icon_resource_costume_stone"}};
    for (const auto& vCase : vCases) {
        auto vRow = Row(Hold(vCase.iID));
        // These kinds show their icon on R0, unlike gold, which the earlier test finds on R2.
        EXPECT_TRUE(Shown(vRow->GetObject(), "R0")) << vCase.iID;
        EXPECT_EQ(vRow->GetObject()->Find("R0")->GetComponent<engine::Sprite>()->SpriteName(), vCase.strIcon);
        vRow->GetRewardResultMessageBox();
    }
    EXPECT_EQ(
        UI().As<JQ_MissionTestScreen>()->m_vMessages,
        (std::vector<std::string>{"You received Reinforce ticket C x1.", "You received Costume stone x4."}));
}

TEST_F(MissionScreenTest, AMissionWithoutConditionsHasNoIconAndGoesNowhere)
{
    // The condition list is empty, so there is no first condition from which an icon or a
    // destination could be taken. Both the filling of the row and the press on Move have to cope
    // with that.
    LoadCharts({{101, MT::daily, {}, Reward(0, 100)}});
    SetServerNow(Date(2026, 3, 3, 12));
    OpenScreen();
    auto vRow = Row(Hold(101));
    EXPECT_EQ(vRow->GetObject()->Find("Category")->GetComponent<engine::Sprite>()->SpriteName(), "");

    // The value is taken before the press and compared afterwards, so the test does not depend on
    // what the account starts with. The frames in between give a delayed move time to show itself.
    const auto eBefore = m_vAccount->a_eMissionDirect();
    vRow->OnMoveButtonClick(vRow->GetObject());
    Frames(2);
    EXPECT_EQ(m_vAccount->a_eMissionDirect(), eBefore);
    EXPECT_EQ(JQ_UIBase::a_vCurrentUI(), UI()) << "no scene change";
}

TEST_F(MissionScreenTest, AChallengeAboveTheLastReachedIsLockedAndTheWindowShowsItsChapter)
{
    // Ids step by 100 for each chapter and by 1 for each slot: chapter index 3 and slot index 4
    // give 20001 + 300 + 4 = 20305. That makes six chapters of eight missions, 20001 to 20508.
    std::vector<MissionRow> vRows;
    for (int iChapter = 0; iChapter < 6; ++iChapter) {
        for (int iSlot = 0; iSlot < 8; ++iSlot) {
            vRows.push_back({20001 + iChapter * 100 + iSlot, MT::challenge, {{CT::adv_complete, 1, true}}});
        }
    }
    LoadCharts(vRows);
    SetServerNow(Date(2026, 3, 3, 12));
    for (const auto& vRow : vRows) {
        Hold(vRow.iID);
    }
    // Set before the popup opens, since the window chooses the chapter to show from this id.
    m_vMissions->a_iLastChallegeMissionID(20305);
    OpenScreen();
    UI()->OpenChallengeMissionPopup();
    auto vWindow = UI()->a_vMissionCTRL();
    ASSERT_TRUE(vWindow);
    auto vRoot = vWindow->GetObject();
    // The title counts chapters from one while a_iChallengeNumber counts from zero, so "Chapter 4"
    // and 3 are the same chapter. With chapters on both sides of it, both arrows are shown.
    EXPECT_EQ(Text(vRoot, "Title"), "Chapter 4 (4/8)");
    EXPECT_EQ(vWindow->a_iChallengeNumber(), 3);
    EXPECT_TRUE(Shown(vRoot, "Prev"));
    EXPECT_TRUE(Shown(vRoot, "Next"));

    // Slots are counted from zero, so C4 holds the fifth mission, 20305, the last one reached. C6
    // holds 20307, which lies above it and is locked.
    auto vReached = vRoot->Find("C4")->GetComponent<JQ_MissionCtrl>();
    auto vLocked = vRoot->Find("C6")->GetComponent<JQ_MissionCtrl>();
    EXPECT_EQ(vReached->a_vMission()->a_vMissionData()->a_iID(), 20305);
    EXPECT_FALSE(Shown(vRoot, "C4/Question"));
    EXPECT_TRUE(Shown(vRoot, "C6/Question"));
    // The key is compared and not the text, because the test table has no entry for it. The
    // collider is checked too: a locked row must not only look locked but also take no touch.
    EXPECT_EQ(vRoot->Find("C6/Move")->GetComponent<engine::Localize>()->Key(), "text_key_ui_button_lock");
    EXPECT_FALSE(vRoot->Find("C6/Move")->GetComponent<engine::TouchCollider>()->IsEnabled());
    EXPECT_TRUE(vRoot->Find("C4/Move")->GetComponent<engine::TouchCollider>()->IsEnabled());

    // The template gives the arrows no index component, so one is added here. The window reads the
    // direction from the index, and 0 goes back one chapter, from 3 to 2.
    auto vPrev = vRoot->Find("Prev")->AddComponent<JQ_IndexCtrl>();
    vPrev->a_iIndex(0);
    vWindow->ResetSelectChallengeINFO(vPrev);
    EXPECT_EQ(vWindow->a_iChallengeNumber(), 2);
    EXPECT_EQ(Text(vRoot, "Title"), "Chapter 3 (0/8)");
}

TEST_F(MissionScreenTest, TabListsLeaveOutHeaderLinkedAndGatedMissions)
{
    // Each daily row tries one rule. 102 counts finished daily missions and goes to the header,
    // 103 is linked to another mission, 104 asks for chapter 2 and 106 for a class, and neither
    // condition is met. 101 has no gate and the chapter 1 condition of 105 is met, so the list is
    // 101 and 105.
    LoadCharts({{101, MT::daily, {{CT::adv_complete, 3, true}}},
                {102, MT::daily, {{CT::dailymission_complete, 3, true}}},
                {103, MT::daily, {{CT::adv_complete, 3, true}}, Reward(0, 10, 900)},
                {104, MT::daily, {{CT::adv_complete, 3, true}, {CT::condition_chapter, 2}}},
                {105, MT::daily, {{CT::adv_complete, 3, true}, {CT::condition_chapter, 1}}},
                {106, MT::daily, {{CT::adv_complete, 3, true}, {CT::condition_class, 2}}},
                {301, MT::loop, {{CT::adv_complete, 3, true}}},
                {302, MT::loop, {{CT::adv_complete, 3, true}}}});
    SetServerNow(Date(2026, 3, 3, 12));
    for (int iID : {101, 102, 103, 104, 105, 106, 301, 302}) {
        Hold(iID);
    }
    // Loop mission 301 is finished and collected before the window opens, which leaves 302 as the
    // only row for the loop tab.
    auto vDone = m_vMissions->GetMission(MT::loop, 301);
    vDone->a_bComplete(true);
    vDone->a_bRewarded(true);
    OpenScreen();
    UI()->OpenMissionPopup();
    auto vWindow = UI()->a_vMissionCTRL();
    ASSERT_TRUE(vWindow);
    // The window is told directly that the daily missions are up to date, and its tab and rows are
    // checked after that.
    vWindow->OnUpdateComplete(MT::daily);
    auto vRoot = vWindow->GetObject();
    EXPECT_EQ(vWindow->a_eTabType(), MT::daily);
    EXPECT_TRUE(Shown(vRoot, "Tab0/Select"));
    EXPECT_FALSE(Shown(vRoot, "Tab3/Select"));
    EXPECT_EQ(Listed(vRoot->Find("Daily")), (std::vector<int>{101, 105}));
    EXPECT_FALSE(Shown(vRoot, "Empty"));
    auto vHeader = vRoot->Find("Header")->GetComponent<JQ_MissionCtrl>();
    ASSERT_TRUE(vHeader->a_vMission());
    EXPECT_EQ(vHeader->a_vMission()->a_vMissionData()->a_iID(), 102);

    // A tab without missions says so.
    vWindow->OnTabSelect(vRoot->Find("Tab2"));
    // Tab2 has no missions in these charts. The note shown here must vanish again once a tab with
    // rows is chosen, which the last check of this test covers.
    EXPECT_TRUE(Listed(vRoot->Find("Other")).empty());
    EXPECT_TRUE(Shown(vRoot, "Empty"));

    // The loop tab leaves out what is done; the daily rows go.
    vWindow->OnTabSelect(vRoot->Find("Tab3"));
    // The frame lets the change of tab settle before the lists are read. Both grids are then
    // checked, as the daily rows must leave their own grid when the loop rows fill the other.
    Frames(1);
    EXPECT_EQ(vWindow->a_eTabType(), MT::loop);
    EXPECT_EQ(Listed(vRoot->Find("Other")), (std::vector<int>{302}));
    EXPECT_TRUE(Listed(vRoot->Find("Daily")).empty());
    EXPECT_FALSE(Shown(vRoot, "Empty"));
}

TEST_F(MissionScreenTest, AttendanceCollectsTheEarliestWaitingDayFirstAndClosesWhenNoneWaits)
{
    std::vector<MissionRow> vRows;
    for (int iDay = 0; iDay < 4; ++iDay) {
        // Every day after the first links to the day before it: day index 1 is mission 50002 and
        // links to 50000 + 1 = 50001. The first day has "0", no link.
        vRows.push_back({50001 + iDay,
                         MT::attend,
                         {{CT::adv_complete, 1, true}},
                         {{"iLinkMission", iDay ? std::to_string(50000 + iDay) : "0"}}});
    }
    LoadCharts(vRows);
    SetServerNow(Date(2026, 3, 3, 12));
    for (const auto& vRow : vRows) {
        Hold(vRow.iID);
    }
    // The order is that of the days, so vDays[0] is 50001 and belongs to slot D0. Day one is
    // collected, days two and three are complete and wait, and day four is not reached.
    const auto vDays = m_vMissions->GetMissionBase(MT::attend);
    vDays[0]->a_bComplete(true);
    vDays[0]->a_bRewarded(true);
    vDays[1]->a_bComplete(true);
    vDays[2]->a_bComplete(true);
    OpenScreen();
    UI()->OpenAttendPopup();
    auto vWindow = UI()->a_vMissionCTRL();
    ASSERT_TRUE(vWindow);
    auto vRoot = vWindow->GetObject();
    // Four missions fill D0 to D3. The remaining slots of the 35 stay hidden.
    EXPECT_TRUE(Shown(vRoot, "D3"));
    EXPECT_FALSE(Shown(vRoot, "D4"));
    EXPECT_TRUE(Shown(vRoot, "D2/Today")) << "the last day reached";
    EXPECT_FALSE(Shown(vRoot, "D1/Today"));

    // The back button does not just ask whether the window may close: while a day waits, it also
    // starts collecting the earliest one. The checks below read what this call set up, so they
    // must come after it.
    EXPECT_FALSE(vWindow->OnCheckBackButton()) << "a waiting day keeps the window open";
    auto vDay2 = vRoot->Find("D1")->GetComponent<JQ_MissionCtrl>();
    // Slots count from zero, so the second day is D1. It becomes the current row and D2 the next
    // one, while the tween that the template leaves disabled now runs on D1 alone.
    EXPECT_EQ(vWindow->a_vCurMissionCtrl(), vDay2);
    EXPECT_EQ(vWindow->a_vNextMissionCtrl(), vRoot->Find("D2")->GetComponent<JQ_MissionCtrl>());
    EXPECT_TRUE(vRoot->Find("D1/Complete")->GetComponent<engine::TweenScale>()->IsEnabled());
    EXPECT_FALSE(Shown(vRoot, "D2/Complete")) << "one day a step";

    // The two waiting days are marked collected directly on the missions. The next press of back
    // then finds no waiting day, returns true and closes the window, which is gone after one more
    // frame.
    vDays[1]->a_bRewarded(true);
    vDays[2]->a_bRewarded(true);
    EXPECT_TRUE(vWindow->OnCheckBackButton());
    Frames(1);
    EXPECT_FALSE(UI()->a_vMissionCTRL());
}

TEST_F(MissionScreenTest, TheMissionMenuMarksTheKindsWithARewardWaiting)
{
    // One mission of each of three kinds, all completed below and none collected, so each has a
    // reward waiting.
    LoadCharts({{201, MT::weekly, {{CT::adv_complete, 3, true}}},
                {20001, MT::challenge, {{CT::adv_complete, 1, true}}},
                {50001, MT::attend, {{CT::adv_complete, 1, true}}}});
    SetServerNow(Date(2026, 3, 3, 12));
    for (int iID : {201, 20001, 50001}) {
        Hold(iID)->a_bComplete(true);
    }
    OpenScreen();
    // The layout has no challenge mark: that mark is left out without a fault.
    UI()->OpenArchivePopup();
    // A second call while the popup is open must not add another one, which the child list below
    // confirms.
    UI()->OpenArchivePopup();
    const auto vPopups = ChildNames(m_vScreen->Find("Popups"));
    ASSERT_EQ(vPopups, (std::vector<std::string>{"popup_archive"})) << "opened once";
    // The assertion above has made sure that there is exactly one child, so taking the front one
    // is valid.
    auto vPopup = m_vScreen->Find("Popups")->Children().front();
    EXPECT_TRUE(Shown(vPopup, "M")) << "the weekly mission waits";
    EXPECT_FALSE(Shown(vPopup, "A")) << "attendance has no mark";
}

} // namespace
