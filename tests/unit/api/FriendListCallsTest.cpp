/*
 * Drives the friend list and friend request calls of a logged-in account against a scripted
 * server, then checks what reaches the friend screen, the request log and the message boxes. SetUp
 * logs in account 42, scripts two friends, spawns a small hub and lets the hub open the friend
 * screen, so a test starts with a filled list. A test then scripts the next replies by call name,
 * presses a screen button or starts an account routine, and pumps frames until the expected
 * request or box appears. Replies must be scripted before the action that sends the request.
 * Counts of earlier requests are taken first, because the log keeps growing through a test.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/social/JQ_FriendItemCtrl.h"
#include "game/social/JQ_FriendScreenCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/api/AccountRoadFixture.h"

// A town that skips its opening calls.
class JQ_TestFriendHub : public JQ_SquareUI {
    ENGINE_CLASS(JQ_TestFriendHub, JQ_SquareUI)
protected:
    // Naming JQ_UIBaseMMO here passes over JQ_SquareUI's own OnStart while the start further up
    // the chain still runs. SetUp checks right afterwards that the hub has become the current UI.
    void OnStart() override { JQ_UIBaseMMO::OnStart(); }
};

// Notes the results handed to a point's row.
class JQ_TestPointRow : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestPointRow, JQ_SimpleComp)
public:
    void Accepted(int iResult) { m_vResults.push_back(iResult); }
    // The screen's row callback: view, action, row and the delete-only flag.
    void Dropped(int iView, int iAction, int iRow, bool bDeleteOnly) { m_vDeleteOnly.push_back(bDeleteOnly); }
    // One entry per callback in the order of the calls, so the length tells how many rows of a
    // reply were handed on. A test that runs a second call clears it first.
    std::vector<int> m_vResults;
    std::vector<bool> m_vDeleteOnly;
};

// kHub names this class as a string, and the row's callbacks go through the methods listed here,
// so a new callback method needs its METHOD entry too.
ENGINE_DESCRIBE(JQ_TestFriendHub)
ENGINE_DESCRIBE(JQ_TestPointRow, METHOD(Accepted), METHOD(Dropped))

namespace {

using namespace solvane::testing;

// The friend screen with its three grids and the two request markers, and a bare row.
constexpr const char* kScreen =
    R"({"name": "popup_friendscreen", "components": [{"class": "JQ_FriendScreenCtrl",
  "fields": {"m_vMakeGameFriendLeftGrid": "#Requests:Grid", "m_vMakeGameFriendRightGrid": "#Players:Grid",
   "m_vGameFriendListGrid": "#Friends:Grid",
   "m_vMakeGameFriendTabTypeSprite": ["#Received:Sprite", "#Sent:Sprite"], "m_vEmptyFriendNote": "#Empty",
   "m_vEmptyRequestNote": "#RequestsNote:Localize", "m_vEmptyPlayerNote": "#PlayersNote"}}],
  "children": [{"name": "Requests", "components": [{"class": "Grid"}]},
    {"name": "Players", "components": [{"class": "Grid"}]},
    {"name": "Friends", "components": [{"class": "Grid"}]},
    {"name": "Received", "active": false, "components": [{"class": "Sprite"}]},
    {"name": "Sent", "active": false, "components": [{"class": "Sprite"}]},
    {"name": "Empty", "active": false},
    {"name": "RequestsNote", "active": false, "components": [{"class": "Label"}, {"class": "Localize"}]},
    {"name": "PlayersNote", "active": false}]})";
// The row binds no labels or sprites, so tests read a row's data from its JQ_FriendItemCtrl and
// not from what it draws.
constexpr const char* kRow = R"({"name": "ui_friend_item", "components": [{"class": "JQ_FriendItemCtrl"}]})";
constexpr const char* kHub = R"({"name": "hub", "components": [{"class": "JQ_TestFriendHub",
  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}]})";

// The name is "P" plus the ID, so IDs with the same number of digits sort by name as they do by
// number. The Game DB value comes back as the TOKEN of the follow-up character request: Player(1,
// 3) leads to TOKEN=3.
std::string Player(int iID, int iGameDB)
{
    return Row({{"Friend ID", std::to_string(iID)},
                {"Friend Name", "P" + std::to_string(iID)},
                {"Game DB", std::to_string(iGameDB)},
                {"Login Date", "0"},
                {"Heart Date", "0"}});
}

// Account number 0 makes the row that counts as empty: Recommended(0) is left out of the list
// while Recommended(9) is shown.
std::string Recommended(int iID)
{
    return Row({{"Account No", std::to_string(iID)}, {"Nick Name", "R"}, {"EXP", "10"}, {"Class ID", "1"}});
}

class FriendListCallsTest : public AccountRoadTest {
protected:
    // SetUp spawns the hub by its path. The other two are not spawned by any test directly;
    // opening the screen and filling its lists brings them up, so their paths must match the ones
    // the game code asks for.
    std::vector<std::pair<std::string, std::string>> ExtraTemplates() const override
    {
        return {{"Prefabs/Test/hub", kHub},
                {"Prefabs/UI/Common/popup_friendscreen", kScreen},
                {"Prefabs/UI/Common/ui_friend_item", kRow}};
    }

    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = JQ_GlobalChartMGR::CurrentAccount();
        ASSERT_TRUE(m_vAccount);
        LogIn(m_vAccount, 42);
        // The two friends sit in different databases, 3 and 5, so one load of the list leads to
        // two jq_friendcharlist requests. The single empty reply scripted below serves both.
        m_vServer->Answer("jq_load_friend_game", {Tables({{Player(1, 3), Player(2, 5)}})});
        m_vServer->Answer("jq_friendcharlist", {Tables({{}})});
        m_vHub = SpawnTemplate("Prefabs/Test/hub")->GetComponent<JQ_TestFriendHub>();
        // The hub needs a frame to start before it can be the current UI.
        Frames(1);
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vHub);
        m_vHub->OpenFriendScreenButtonSet();
        m_vScreen = m_vHub->a_vFriendScreen();
        ASSERT_TRUE(m_vScreen);
        // Waiting for both character requests, and then a few frames for their answers, keeps late
        // replies of the opening load out of the counts a test takes afterwards.
        ASSERT_TRUE(RunUntil([&] { return Targets("jq_friendcharlist").size() == 2; }));
        Frames(5);
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestFriendHub> m_vHub;
    Ref<JQ_FriendScreenCtrl> m_vScreen;
};

// The character requests go out in the order in which the databases first appear in the friend
// rows: 3 for the first player, then 5 for the second. btType=0 marks the plain friend list; the
// request lists use 2 and 3.
TEST_F(FriendListCallsTest, TheFriendListFillsTheScreenAndAsksEachDatabasesLevels)
{
    EXPECT_EQ(m_vScreen->a_vFriendItemList().size(), 2u);
    EXPECT_TRUE(m_vScreen->FindFriend(2));
    const auto vTargets = Targets("jq_friendcharlist");
    EXPECT_EQ(vTargets[0], "/function/jq_friendcharlist.html?TOKEN=3&lAccountNo=42&btType=0");
    EXPECT_EQ(vTargets[1], "/function/jq_friendcharlist.html?TOKEN=5&lAccountNo=42&btType=0");
}

// The first reply has 31 rows and is refused whole, which leaves the two rows of SetUp. The retry
// gets 30 rows, which join those two for 32 in the grid.
TEST_F(FriendListCallsTest, AListPastTheThirtyTheScreenCountsIsRefusedAndOneThatFitsIsSortedOnce)
{
    auto vGrid = m_vScreen->GetObject()->Find("Friends")->GetComponent<engine::Grid>();
    int iCompares = 0;
    // The comparison orders rows by friend name and counts its own calls, which is how the test
    // tells one sort of the finished list from a sort after each added row.
    vGrid->SetCompare([&](const Ref<engine::Object>& vA, const Ref<engine::Object>& vB) {
        ++iCompares;
        return vA->GetComponent<JQ_FriendItemCtrl>()->a_strFriendName() <
               vB->GetComponent<JQ_FriendItemCtrl>()->a_strFriendName();
    });
    Frames(1);
    const auto List = [](int iCount) {
        std::vector<std::string> vRows;
        // Counting down delivers the rows in falling order, P130 to P101, so a sorted grid at the
        // end cannot come from the order of arrival.
        for (int i = iCount; i > 0; --i) {
            vRows.push_back(Player(100 + i, 3));
        }
        return Tables({vRows});
    };
    // Replies to one call are used up in order, so the refused request gets 31 rows and its retry
    // gets 30.
    m_vServer->Answer("jq_load_friend_game", {List(31), List(30)});
    m_vAccount->StartRoutine(m_vAccount->DoAPI_LOAD_FRIEND_GAME(nullptr, nullptr));
    ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }));
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_reply_refused"));
    EXPECT_EQ(m_vScreen->a_vFriendItemList().size(), 2u) << "no row of the refused list";

    // Reset just before the retry, so comparisons made for the two earlier rows are not counted.
    iCompares = 0;
    // Button 1 of the two-button box sends the request again; button 2 gives it up.
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return m_vScreen->a_vFriendItemList().size() == 32u; }));
    Frames(2);
    std::vector<std::string> vNames;
    // The child list is read after two more frames, so the grid has had its chance to reorder the
    // children. As text, P1 comes before P101 and P130 before P2.
    for (const auto& vChild : vGrid->GetChildList()) {
        vNames.push_back(vChild->GetComponent<JQ_FriendItemCtrl>()->a_strFriendName());
    }
    ASSERT_EQ(vNames.size(), 32u);
    EXPECT_TRUE(std::is_sorted(vNames.begin(), vNames.end()));
    // One stable sort of 32 rows takes some 160 comparisons; a sort after each row, thousands.
    EXPECT_LT(iCompares, 500);
}

// The note must wait for the reply, since an empty list during a load only means that nothing has
// arrived yet. The test first moves to the request tab, so that going back to the friend list
// loads it again.
TEST_F(FriendListCallsTest, AnEmptyFriendListSaysSoOnceItsLoadHasAnswered)
{
    auto vNote = m_vScreen->GetObject()->Find("Empty");
    EXPECT_FALSE(vNote->IsActiveSelf()) << "two friends";
    m_vServer->Answer("jq_load_friend_invite", {Tables({{}, {}, {}})});
    m_vScreen->OnClickInviteGameFriend();
    Frames(3);
    m_vServer->Answer("jq_load_friend_game", {Tables({{}})});
    // The total number of requests before the click. The wait below needs a newer request as well
    // as the note, so it cannot end on old state.
    const auto iAsked = m_vServer->Calls().size();
    m_vScreen->OnClickGameFriendList();
    EXPECT_FALSE(vNote->IsActiveSelf()) << "not before the answer";
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Calls().size() > iAsked && vNote->IsActiveSelf(); }));
    EXPECT_TRUE(m_vScreen->a_vFriendItemList().empty());
}

// The list stops at 30 rows here instead of refusing the reply, as the plain friend list does.
// With IDs from 1001 up, 1030 is the last one kept and 1031 the first one dropped.
TEST_F(FriendListCallsTest, ARequestListShowsWhatItsScreenCountsAndAnEmptyListSaysSo)
{
    // A thousand received requests and no players to suggest.
    std::vector<std::string> vReceived;
    for (int i = 1; i <= 1000; ++i) {
        vReceived.push_back(Player(1000 + i, 3));
    }
    // The tables of a reply are the received requests, the recommendations and the sent requests,
    // in that order. The second reply, with three empty tables, is for the change to the sent tab.
    m_vServer->Answer("jq_load_friend_invite", {Tables({vReceived, {}, {}}), Tables({{}, {}, {}})});
    const auto iAsked = Targets("jq_friendcharlist").size();
    m_vScreen->OnClickInviteGameFriend();
    // The thousand players share database 3, so a single further character request is expected.
    ASSERT_TRUE(RunUntil([&] { return Targets("jq_friendcharlist").size() == iAsked + 1; }));
    Frames(5);
    // Despite its name, this list holds the rows of whichever request kind is shown, here the
    // received ones.
    EXPECT_EQ(m_vScreen->a_vSentFriendItemList().size(), 30u) << "the thirty its count reads to";
    EXPECT_TRUE(m_vScreen->FindFriend(1001));
    EXPECT_FALSE(m_vScreen->FindFriend(1031));
    auto vRequestsNote = m_vScreen->GetObject()->Find("RequestsNote");
    auto vPlayersNote = m_vScreen->GetObject()->Find("PlayersNote");
    EXPECT_FALSE(vRequestsNote->IsActiveSelf());
    EXPECT_TRUE(vPlayersNote->IsActiveSelf()) << "nobody to suggest";

    // No sent requests: the list says so, in the words of its kind.
    m_vScreen->OnClickReqWaitButton();
    EXPECT_FALSE(vRequestsNote->IsActiveSelf()) << "not before the answer";
    ASSERT_TRUE(RunUntil([&] { return vRequestsNote->IsActiveSelf(); }));
    EXPECT_TRUE(m_vScreen->a_vSentFriendItemList().empty());
    EXPECT_EQ(vRequestsNote->GetComponent<engine::Localize>()->Key(), "text_key_ui_friend_sent_empty");
}

// Giving up must not leave the screen looking like an account without requests: the note takes the
// load_failed key instead of the key for an empty list.
TEST_F(FriendListCallsTest, ARequestLoadLetGoAfterItFailedSaysSoOverItsEmptyLists)
{
    m_vServer->Answer("jq_load_friend_invite", {ScriptedServer::kDrop});
    m_vScreen->OnClickInviteGameFriend();
    ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }));
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
    PressTwo(OpenBoxes()[0], 2);
    auto vRequestsNote = m_vScreen->GetObject()->Find("RequestsNote");
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().empty() && vRequestsNote->IsActiveSelf(); }));
    EXPECT_EQ(vRequestsNote->GetComponent<engine::Localize>()->Key(), "text_key_ui_friend_load_failed");
    EXPECT_TRUE(m_vScreen->GetObject()->Find("PlayersNote")->IsActiveSelf());
}

// The friend list itself arrives intact; the character reply that follows is 5 MiB of spaces. The
// box names a refused reply, not a lost connection.
TEST_F(FriendListCallsTest, ACharacterListPastTheReplyLimitIsToldAsRefused)
{
    m_vServer->Answer("jq_friendcharlist", {std::string(5 * 1024 * 1024, ' ')});
    m_vAccount->StartRoutine(m_vAccount->DoAPI_LOAD_FRIEND_GAME(nullptr, nullptr));
    ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }));
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_reply_refused"));
}

TEST_F(FriendListCallsTest, TheShownRequestKindTakesItsRowsAndATabChangeLeavesTheRecommendations)
{
    // Received: two; sent: one; recommended: one, beside an empty row.
    m_vServer->Answer(
        "jq_load_friend_invite",
        {Tables({{Player(7, 3), Player(8, 3)}, {Recommended(0), Recommended(9)}, {Player(6, 4)}})});
    // Taken before the click: players 7 and 8 share database 3, so the received tab adds one
    // request, and player 6 in database 4 adds the second after the tab change.
    const auto iAsked = Targets("jq_friendcharlist").size();
    m_vScreen->OnClickInviteGameFriend();
    ASSERT_TRUE(RunUntil([&] { return Targets("jq_friendcharlist").size() == iAsked + 1; }));
    Frames(5);
    EXPECT_EQ(m_vScreen->a_vSentFriendItemList().size(), 2u) << "the received requests";
    EXPECT_EQ(m_vScreen->a_vRecommendationFriendList().size(), 1u) << "the empty row is left out";
    EXPECT_EQ(Targets("jq_friendcharlist").back(),
              "/function/jq_friendcharlist.html?TOKEN=3&lAccountNo=42&btType=2");

    m_vScreen->OnClickReqWaitButton();
    ASSERT_TRUE(RunUntil([&] { return Targets("jq_friendcharlist").size() == iAsked + 2; }));
    Frames(5);
    EXPECT_EQ(m_vScreen->a_vSentFriendItemList().size(), 1u) << "the sent request";
    // The reply to the tab change carries the same recommendation table again, so a count of 2
    // here would mean that the tab change appended it a second time.
    EXPECT_EQ(m_vScreen->a_vRecommendationFriendList().size(), 1u) << "not added again";
    EXPECT_FALSE(m_vScreen->a_bWaitTabCheck());
    EXPECT_EQ(Targets("jq_friendcharlist").back(),
              "/function/jq_friendcharlist.html?TOKEN=4&lAccountNo=42&btType=3");
}

// The rows carry totals 5, 6 and 7, and each one sets the total, so 7 stands at the end. The
// callback is tied to the box instead: row one hands 0, row two hands -101 and opens the box, and
// row three finds that box open and hands nothing.
TEST_F(FriendListCallsTest, APointReplySetsTheTotalPerRowAndHandsEachRowsResult)
{
    auto vRow = engine::Object::Create("Row")->AddComponent<JQ_TestPointRow>();
    const auto Point = [](int iResult, int iHeart) {
        return Row({{"Result", std::to_string(iResult)}, {"Heart Point", std::to_string(iHeart)}});
    };
    // The second refusal meets the box of the first and shows nothing more.
    m_vServer->Answer("jq_friend", {Tables({{Point(0, 5), Point(-101, 6), Point(-101, 7)}})});
    ASSERT_TRUE(
        RunOn(m_vAccount, m_vAccount->DoAPI_FRIEND(0, 0, 1, 0, "",
                                                   ENGINE_CALLBACK(vRow, JQ_TestPointRow, Accepted), nullptr))
            .IsDone());
    EXPECT_EQ(vRow->m_vResults, (std::vector<int>{0, -101})) << "the box stopped the third row";
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::friendship), 7);
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), engine::Localization::Get("text_key_ui_already_send_friend"));
    // The first box has to be gone before the delete is sent, because an open box suppresses both
    // the next message and the row callback.
    PressOne(OpenBoxes()[0]);
    Frames(2);

    // A delete refused for the day keeps the row and names the limit.
    m_vServer->Answer("jq_friend", {Tables({{Point(-102, 7)}})});
    vRow->m_vResults.clear();
    ASSERT_TRUE(
        RunOn(m_vAccount, m_vAccount->DoAPI_FRIEND(1, 0, 1, 0, "",
                                                   ENGINE_CALLBACK(vRow, JQ_TestPointRow, Accepted), nullptr))
            .IsDone());
    EXPECT_TRUE(vRow->m_vResults.empty());
    EXPECT_EQ(BoxText(), engine::Localization::Get("text_key_Limit_delete_oneday_friend"));
}

// The callback is built with its last slot set to false, so the recorded true can only have been
// put there by the account's code when it met the -100 result.
TEST_F(FriendListCallsTest, ARequestAlreadyGoneOnlyDropsTheRowBeforeItsBox)
{
    auto vRow = engine::Object::Create("Row")->AddComponent<JQ_TestPointRow>();
    auto vResponse = ENGINE_CALLBACK(vRow, JQ_TestPointRow, Dropped, 0, 0, 0, false);
    m_vServer->Answer("jq_friendinvite_game",
                      {Tables({{Row({{"Result", "-100"}, {"btAction", "2"}, {"lTarget", "8"}})}})});
    ASSERT_TRUE(RunOn(m_vAccount, m_vAccount->DoAPI_FRIENDINVITE_GAME(2, 8, vResponse)).IsDone());
    EXPECT_EQ(vRow->m_vDeleteOnly, std::vector<bool>{true}) << "the row is only dropped";
    EXPECT_EQ(BoxText(), engine::Localization::Get("text_key_ui_already_send_friend"));
}

} // namespace
