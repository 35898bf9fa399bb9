// The friend row and the hub's friend screen: the buttons of each row kind, the texts
// of last-online and friendship-point times, which points the mission counts, the
// list order, and where a row goes after its request was answered.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/social/JQ_FriendItemCtrl.h"
#include "game/social/JQ_FriendScreenCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "tests/support/UiTest.h"

namespace {

// Notes the friend calls instead of sending them; the test answers them.
class JQ_FriendTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_FriendTestAccount, JQ_AccountCtrl)
public:
    // One record shape serves three calls. Point calls fill all four fields. Invite and detail
    // calls have a single callback, which is stored in onResponse with onFinish left null, and a
    // detail call puts the game database number in iAction.
    struct FriendCall {
        int iAction;
        std::int64_t lFriendID;
        Shared<Callback> onResponse;
        Shared<Callback> onFinish;
    };
    engine::Routine DoAPI_FRIEND(std::uint8_t btAction, std::uint8_t btType, std::int64_t lFriendID,
                                 std::uint8_t btFriendType, std::string strFriendSnsID,
                                 Shared<Callback> onResponse, Shared<Callback> onFinish) override
    {
        // The callbacks are stored and not run, so the row stays in its waiting state until a test
        // plays the reply through AnswerPoint. The type, friend type and SNS id are dropped.
        m_vFriendCalls.push_back({btAction, lFriendID, std::move(onResponse), std::move(onFinish)});
        co_return;
    }
    engine::Routine DoAPI_FRIENDINVITE_GAME(std::uint8_t btAction, std::int64_t lFriendAccNo,
                                            Shared<Callback> onFinish) override
    {
        // The finish callback lands in onResponse, so a test that answers an invite has to invoke
        // that field.
        m_vInvites.push_back({btAction, lFriendAccNo, std::move(onFinish), nullptr});
        co_return;
    }
    engine::Routine DoAPI_FRIENDFIND(std::string strGameDB, std::string strNickName,
                                     Shared<Callback> onFinish) override
    {
        // Database and name are joined into one string so that a single comparison covers both.
        // The finish callback is dropped, so a test delivers the search result itself by calling
        // UpdateFindFriendResult.
        m_vFinds.push_back(strGameDB + "/" + strNickName);
        co_return;
    }
    // With names given, a list is answered at once, before the call's first wait, and
    // fills the screen the hub holds as its reply does.
    engine::Routine DoAPI_LOAD_FRIEND_GAME(Shared<Callback> onFinish, Shared<Callback> vResponse) override
    {
        // Counted before the screen is looked up, so a load shows in the count even when there is
        // no screen to fill.
        ++m_iFriendLoads;
        if (auto vScreen = HubScreen()) {
            for (std::size_t i = 0; i < m_vFriendsAtOnce.size(); ++i) {
                // Ids follow the list order from 1, so {"Bo", "Cy"} become friends 1 and 2. Zero
                // login seconds read as online, and 86400 heart seconds give a row whose point is
                // ready to send.
                vScreen->UpdateFriendList(static_cast<std::int64_t>(i + 1), m_vFriendsAtOnce[i], 1, 0, 86400);
            }
        }
        // Runs after the rows are in, so whatever hangs on the end of the load finds the list
        // filled. It also runs when no names were given; vResponse is never invoked.
        if (onFinish) {
            onFinish->Invoke();
        }
        co_return;
    }
    engine::Routine DoAPI_LOAD_FRIEND_INVITE(Shared<Callback> onFinish) override
    {
        ++m_iInviteLoads;
        // The reply shows the received requests when their marker is shown.
        auto vScreen = HubScreen();
        // The lookup steps from the screen to its marker list and then to entry 0, and each step
        // may be missing, so all are tested before the index is used. Entry 0 is the Received
        // marker in kScreen. With that marker hidden the call is still counted but adds no rows.
        const auto* vMarkers = vScreen ? &vScreen->a_vMakeGameFriendTabTypeSprite() : nullptr;
        if (vMarkers && !vMarkers->empty() && (*vMarkers)[0]->GetObject()->IsActiveSelf()) {
            for (std::size_t i = 0; i < m_vRequestsAtOnce.size(); ++i) {
                // The rows arrive as received requests, the kind that shows Info, Accept and
                // Refuse. The finish callback is neither run nor kept here.
                vScreen->UpdateSentFriendList(static_cast<std::int64_t>(i + 1), m_vRequestsAtOnce[i], 1, 0,
                                              JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_ACCEPT);
            }
        }
        co_return;
    }
    engine::Routine DoAPI_FRIENDDETAILINFO(std::int64_t lFriendNo, int iGameDB,
                                           Shared<Callback> onFinish) override
    {
        // The first field of the record is the game database here, not an action, and the test of
        // the details button reads it back as iAction.
        m_vDetails.push_back({iGameDB, lFriendNo, std::move(onFinish), nullptr});
        co_return;
    }
    engine::Routine DoAPI_MISSIONS_UPDATE(Shared<Callback> vDelegate) override
    {
        ++m_iMissionUpdates;
        co_return;
    }

    // Looked up on each call and not stored, because a test may end the hub's screen and open
    // another one. The result is null when the current UI is not a hub.
    static Ref<JQ_FriendScreenCtrl> HubScreen()
    {
        auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
        return vHub ? vHub->a_vFriendScreen() : nullptr;
    }

    std::vector<FriendCall> m_vFriendCalls;
    std::vector<FriendCall> m_vInvites;
    std::vector<std::string> m_vFinds;
    std::vector<FriendCall> m_vDetails;
    // Empty by default, so a load adds no rows. Names have to be set before the screen is opened,
    // since opening it already starts the load.
    std::vector<std::string> m_vFriendsAtOnce;
    std::vector<std::string> m_vRequestsAtOnce;
    int m_iFriendLoads = 0;
    int m_iInviteLoads = 0;
    int m_iMissionUpdates = 0;
};

// Keeps the mission counts it is given.
class JQ_FriendTestMissionMGR : public JQ_MissionMGR {
    ENGINE_CLASS(JQ_FriendTestMissionMGR, JQ_MissionMGR)
public:
    void AddMissionValue(JQ_MissionConditionType eType, int iValue) override
    {
        // The values are kept one by one and the base class is not called, so a test can tell both
        // the sum and the condition type. MissionPoints adds up the entries it needs.
        m_vValues.push_back({eType, iValue});
    }
    void ProgressMission() override {}
    std::vector<std::pair<JQ_MissionConditionType, int>> m_vValues;
};

// The hub without its first frame's work; boxes are noted and stand as empty objects.
class JQ_FriendTestHub : public JQ_SquareUI {
    ENGINE_CLASS(JQ_FriendTestHub, JQ_SquareUI)
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        // Both lists grow by one per box, so the same index names the same box in each. A box
        // without delegates gets an empty callback list to keep them level; of several delegates
        // the first is kept.
        m_vMessages.push_back(strMSG);
        m_vBoxCallbacks.push_back(vDelegates.empty() ? CallbackList{} : vDelegates[0]);
        return engine::Object::Create("Box", m_vPopupUIs);
    }
    std::vector<std::string> m_vMessages;
    std::vector<CallbackList> m_vBoxCallbacks;

protected:
    // The qualified call skips JQ_SquareUI's own start but still runs that of JQ_UIBaseMMO.
    void OnStart() override { JQ_UIBaseMMO::OnStart(); }
};

} // namespace

ENGINE_DESCRIBE(JQ_FriendTestAccount)
ENGINE_DESCRIBE(JQ_FriendTestMissionMGR)
ENGINE_DESCRIBE(JQ_FriendTestHub)

namespace solvane::testing {
namespace {

// Each text is worded differently so that an expected string also proves which key was used: "119
// min" can come only from the last-online text, "60 minutes" only from the point countdown.
constexpr const char* kTable = "KEY,English\n"
                               "text_key_Login_current,Online\n"
                               "text_key_Logout_minute,{0} min\n"
                               "text_key_Logout_hour,{0} h\n"
                               "text_key_Logout_day,{0} d\n"
                               "text_key_ui_format_hour,{0} hours\n"
                               "text_key_ui_format_minute,{0} minutes\n"
                               "text_key_friend_max_count,{0}/30\n"
                               "text_key_ui_can_use_send_friendship,none to send\n"
                               "text_key_ui_newid_msg,type a name\n"
                               "text_key_ui_cant_find_myname,not yourself\n";

// Buttons start inactive, so one that is found active was switched on by the row's own code and
// not by the template.
std::string Button(const std::string& strName)
{
    return R"({"name": ")" + strName + R"(", "active": false})";
}

// A row with its seven action buttons, the greyed point button and the two target buttons.
const std::string kRow =
    R"({"name": "ui_friend_item", "components": [{"class": "JQ_FriendItemCtrl", "fields": {
    "m_vButtonPosition": [[10, 0, 0], [20, 0, 0], [30, 0, 0]],
    "m_vCharacterFaceSprite": "", "m_vLevelLabel": "#Level:Label", "m_vNickNameLabel": "#Name:Label",
    "m_vLogOutTime": "#Online:Label",
    "m_vMenuButton": ["#Point", "#Info", "#Delete", "#Accept", "#Refuse", "#Add", "#Cancel"],
    "m_vSendFriendShipDisableButton": "#Wait", "m_vSendFriendShipDisableLabel": "#Wait/Left:Label",
    "m_vSendGoldTargetButton": "#Gold", "m_vWhisperStartButton": "#Whisper"}}],
  "children": [)" +
    Button("Point") + "," + Button("Info") + "," + Button("Delete") + "," + Button("Accept") + "," +
    Button("Refuse") + "," + Button("Add") + "," + Button("Cancel") + "," + Button("Gold") + "," +
    Button("Whisper") + R"(,
    {"name": "Wait", "active": false, "children": [{"name": "Left", "components": [{"class": "Label"}]}]},
    {"name": "Level", "components": [{"class": "Label"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Online", "components": [{"class": "Label"}]}]})";

// The screen: grids of the three lists, the request kind markers and the search input.
constexpr const char* kScreen =
    R"({"name": "popup_friendscreen", "components": [{"class": "JQ_FriendScreenCtrl",
  "fields": {"m_vMakeGameFriendLeftGrid": "#Requests:Grid", "m_vMakeGameFriendRightGrid": "#Players:Grid",
   "m_vGameFriendListGrid": "#Friends:Grid", "m_vGameFriendListFriendCountLabel": "#Count:Label",
   "m_vMakeGameFriendCountLabel": "#RequestCount:Label", "m_vMakeGameFriendInput": "#Input:TextInput",
   "m_vMakeGameFriendTabTypeSprite": ["#Received:Sprite", "#Sent:Sprite"]}}],
  "children": [{"name": "Requests", "components": [{"class": "Grid"}]},
    {"name": "Players", "components": [{"class": "Grid"}]},
    {"name": "Friends", "components": [{"class": "Grid", "fields": {"m_arrangement": 1}}]},
    {"name": "Count", "components": [{"class": "Label"}]}, {"name": "RequestCount", "components": [{"class": "Label"}]},
    {"name": "Input", "components": [{"class": "TextInput"}]},
    {"name": "Received", "active": false, "components": [{"class": "Sprite"}]},
    {"name": "Sent", "active": false, "components": [{"class": "Sprite"}]}]})";

constexpr const char* kHub = R"({"name": "hub", "components": [{"class": "JQ_FriendTestHub",
  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}]})";

// Every test starts from an open friend screen inside a hub, with the account and mission manager
// replaced by recorders. Rows go in through the screen's own update methods, clicks are made by
// calling the handlers, and the results are read from the widgets and from the recorded calls.
class FriendScreenTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        // The row and the screen are registered under the Prefabs/UI/Common paths, so opening the
        // screen and adding rows use these small templates. The row template is also spawned
        // directly by the test of the row kinds.
        UseTemplates({{"Prefabs/Test/hub", kHub},
                      {"Prefabs/UI/Common/ui_friend_item", kRow},
                      {"Prefabs/UI/Common/popup_friendscreen", kScreen}});
        // The account has to exist before the screen is opened further down, because opening it
        // calls the friend load. The nickname "Ann" is what the search test later types as the
        // player's own name.
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_FriendTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vAccount->a_strNickName("Ann");
        m_vMissions = engine::Object::Create("Missions")->AddComponent<JQ_FriendTestMissionMGR>();
        m_vHub = Spawn("Prefabs/Test/hub")->GetComponent<JQ_FriendTestHub>();
        // The hub needs a frame to start. HubScreen finds the screen through the current UI, so
        // the setup stops here if the hub has not become that.
        Frames(1);
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vHub);
        // This already loads the friend list once, so a test begins with m_iFriendLoads at 1 and
        // not at 0.
        m_vHub->OpenFriendScreenButtonSet();
        m_vScreen = m_vHub->a_vFriendScreen();
        ASSERT_TRUE(m_vScreen);
        Frames(1);
    }

    // A friend row whose last point was sent iHeart seconds ago.
    Ref<JQ_FriendItemCtrl> Friend(std::int64_t lID, const std::string& strName, int iHeart, int iLogin = 0)
    {
        // Mind the order: this helper takes the heart seconds before the login seconds, while
        // UpdateFriendList takes them the other way round. Reading back() relies on the screen
        // keeping the row it has just filled at the end of its list.
        m_vScreen->UpdateFriendList(lID, strName, 1, iLogin, iHeart);
        return m_vScreen->a_vFriendItemList().back();
    }

    static bool Shown(const Ref<JQ_FriendItemCtrl>& vRow, const std::string& strChild)
    {
        // Reads the child's own active flag, so a hidden parent does not matter. The child must
        // exist, as the result of Find is not checked.
        return vRow->GetObject()->Find(strChild)->IsActiveSelf();
    }

    static std::string Text(const Ref<JQ_FriendItemCtrl>& vRow, const std::string& strChild)
    {
        return vRow->GetObject()->Find(strChild)->GetComponent<engine::Label>()->Text();
    }

    // Answers the point call k: the reply's Result (none: the call failed), then its end.
    void AnswerPoint(std::size_t k, std::optional<int> oResult)
    {
        // An index that was never sent makes at() throw. The reference holds only while the vector
        // does not grow, so a callback run below must not start another point call.
        auto& vCall = m_vAccount->m_vFriendCalls.at(k);
        // Without a result the response callback is skipped and just the finish callback runs,
        // which is how a row sees a failed call. With one, slot 0 has to be filled before the
        // invoke, because that is where the handler finds it.
        if (oResult && vCall.onResponse) {
            vCall.onResponse->SetSlot(0, *oResult);
            vCall.onResponse->Invoke();
        }
        if (vCall.onFinish) {
            vCall.onFinish->Invoke();
        }
    }

    int MissionPoints() const
    {
        int iSum = 0;
        for (const auto& [eType, iValue] : m_vMissions->m_vValues) {
            iSum += eType == JQ_MissionConditionType::friendshippoint_gift ? iValue : 0;
        }
        return iSum;
    }

    Ref<JQ_FriendTestAccount> m_vAccount;
    Ref<JQ_FriendTestMissionMGR> m_vMissions;
    Ref<JQ_FriendTestHub> m_vHub;
    Ref<JQ_FriendScreenCtrl> m_vScreen;
};

TEST_F(FriendScreenTest, OpeningShowsTheFriendListTabAndLoadsIt)
{
    // Tab 3 is the friend list. Clicking its button again must leave the load count at the one
    // made by the setup.
    EXPECT_EQ(m_vScreen->a_iCurrentTab(), 3);
    EXPECT_EQ(m_vAccount->m_iFriendLoads, 1);
    m_vScreen->OnClickGameFriendList();
    EXPECT_EQ(m_vAccount->m_iFriendLoads, 1) << "the tab that is already current loads nothing";
}

TEST_F(FriendScreenTest, ListsAnsweredAtOnceStillFillTheScreen)
{
    // The friend list of a screen the hub has just made.
    m_vHub->FriendScreenEnd();
    Frames(1);
    m_vAccount->m_vFriendsAtOnce = {"Bo", "Cy"};
    m_vHub->OpenFriendScreenButtonSet();
    // Fetched anew, since m_vScreen still refers to the screen that was ended. The load count of 2
    // below is the setup's load plus this one.
    auto vScreen = m_vHub->a_vFriendScreen();
    ASSERT_TRUE(vScreen);
    Frames(2);
    EXPECT_EQ(m_vAccount->m_iFriendLoads, 2);
    ASSERT_EQ(vScreen->a_vFriendItemList().size(), 2u);
    EXPECT_TRUE(vScreen->FindFriend(2));
    EXPECT_EQ(vScreen->GetObject()->Find("Count")->GetComponent<engine::Label>()->Text(), "2/30");

    // The received requests of the make-friend tab.
    m_vAccount->m_vRequestsAtOnce = {"Ann"};
    // The account answers with requests only if the Received marker is active at the moment of the
    // call, so this passes only when the tab shows its marker before it starts loading.
    vScreen->OnClickInviteGameFriend();
    EXPECT_EQ(m_vAccount->m_iInviteLoads, 1);
    ASSERT_EQ(vScreen->a_vSentFriendItemList().size(), 1u);
    EXPECT_EQ(vScreen->a_vSentFriendItemList()[0]->a_strFriendName(), "Ann");
}

TEST_F(FriendScreenTest, EachRowKindShowsItsButtonsInTheSlotsFromTheLeft)
{
    struct Case {
        JQ_FriendMenuType eType;
        std::vector<std::string> vShown;
    };
    // The names are listed in slot order, not just as a set: the position check below expects
    // entry k at x = 10 * (k + 1), matching the three m_vButtonPosition entries of kRow.
    const std::vector<Case> vCases = {
        {JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_ACCEPT, {"Info", "Accept", "Refuse"}},
        {JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_REQ, {"Info", "Cancel"}},
        {JQ_FriendMenuType::MENU_INVITE_FRIEND_RIGHT, {"Info", "Add"}},
        {JQ_FriendMenuType::MENU_FRIEND, {"Point", "Info", "Delete"}},
        {JQ_FriendMenuType::MENU_SENDGOLD, {"Gold"}},
        {JQ_FriendMenuType::MENU_WHISPER, {"Whisper"}},
    };
    // Whisper is not in this list, so for the whisper kind the loop checks that none of these
    // eight shows. Its own button is checked at the end of the case.
    const std::vector<std::string> vAll = {"Point",  "Info", "Delete", "Accept",
                                           "Refuse", "Add",  "Cancel", "Gold"};
    for (const auto& vCase : vCases) {
        // A new row for each case, so that no button left active by the kind before can pass or
        // fail the next one.
        auto vRow = Spawn("Prefabs/UI/Common/ui_friend_item")->GetComponent<JQ_FriendItemCtrl>();
        vRow->ButtonSetting(vCase.eType);
        for (const auto& strButton : vAll) {
            const bool bWanted =
                std::find(vCase.vShown.begin(), vCase.vShown.end(), strButton) != vCase.vShown.end();
            EXPECT_EQ(Shown(vRow, strButton), bWanted) << static_cast<int>(vCase.eType) << " " << strButton;
        }
        // The gold and whisper buttons are fields of their own in kRow and not entries of
        // m_vMenuButton, so no slot position is expected of them. For a friend row the loop checks
        // Point at 10, Info at 20 and Delete at 30.
        if (vCase.eType != JQ_FriendMenuType::MENU_SENDGOLD &&
            vCase.eType != JQ_FriendMenuType::MENU_WHISPER) {
            for (std::size_t k = 0; k < vCase.vShown.size(); ++k) {
                EXPECT_FLOAT_EQ(vRow->GetObject()->Find(vCase.vShown[k])->LocalPosition().x, 10.0f * (k + 1));
            }
        }
        // A whisper row laid out again keeps its whisper button.
        if (vCase.eType == JQ_FriendMenuType::MENU_WHISPER) {
            vRow->ButtonSetting(JQ_FriendMenuType::MENU_FRIEND);
            EXPECT_TRUE(Shown(vRow, "Whisper"));
        }
    }
}

TEST_F(FriendScreenTest, LastOnlineAndPointTimesReadAsTheirBands)
{
    // Both sides of each band edge: minutes below 7200 seconds, hours below 172800, days from
    // there on, with zero as online. Divisions truncate, so 7199 / 60 gives 119 and 172799 / 3600
    // gives 47.
    const std::vector<std::pair<int, std::string>> vLogins = {
        {0, "Online"}, {59, "0 min"},    {60, "1 min"},  {7199, "119 min"},
        {7200, "2 h"}, {172799, "47 h"}, {172800, "2 d"}};
    for (const auto& [iSeconds, strText] : vLogins) {
        auto vRow = Friend(7, "Bo", 86400, iSeconds);
        EXPECT_EQ(Text(vRow, "Online"), strText) << iSeconds;
    }
    // The greyed button counts the time left to the next point.
    const std::vector<std::pair<int, std::string>> vHearts = {
        {86399, "0 minutes"}, {82800, "60 minutes"}, {82799, "1 hours"}, {3600, "23 hours"}, {0, "24 hours"}};
    for (const auto& [iSeconds, strText] : vHearts) {
        auto vRow = Friend(8, "Cy", 86400);
        ASSERT_TRUE(Shown(vRow, "Point"));
        // The fourth argument is the heart seconds; -1 in the numeric places means no new value.
        // The row starts ready each time, so the switch from Point to Wait is made by this call.
        vRow->UpdateInfo(-1, -1, -1, iSeconds, JQ_ClassType::none, "", -1);
        EXPECT_FALSE(Shown(vRow, "Point")) << iSeconds;
        EXPECT_TRUE(Shown(vRow, "Wait")) << iSeconds;
        EXPECT_TRUE(vRow->IsFriendshipSend());
        EXPECT_EQ(Text(vRow, "Wait/Left"), strText) << iSeconds;
    }
    auto vReady = Friend(9, "Di", 86400);
    EXPECT_TRUE(Shown(vReady, "Point"));
    EXPECT_FALSE(vReady->IsFriendshipSend());

    // A fill of only EXP and class leaves the rest; heart seconds without a point button do nothing.
    vReady->UpdateInfo(-1, -1, -1, -1, JQ_ClassType::none, "", -1);
    EXPECT_EQ(vReady->a_strFriendName(), "Di");
    EXPECT_EQ(vReady->a_lFriendID(), 9);
    m_vScreen->UpdateSentFriendList(10, "Ed", 1, 0, JQ_FriendMenuType::MENU_INVITE_FRIEND_LEFT_ACCEPT);
    auto vRequest = m_vScreen->a_vSentFriendItemList().back();
    // Five seconds would grey the point button of a friend row. A request row has none, so it must
    // show no countdown and must not be marked as sent.
    vRequest->UpdateInfo(-1, -1, -1, 5, JQ_ClassType::none, "", -1);
    EXPECT_FALSE(Shown(vRequest, "Wait"));
    EXPECT_FALSE(vRequest->IsFriendshipSend());
}

// Only points the server accepted count for the mission; a point not accepted leaves
// its button as it was, so it can be sent again.
TEST_F(FriendScreenTest, OnePointCountsForTheMissionOnlyWhenAccepted)
{
    auto vRow = Friend(7, "Bo", 86400);
    vRow->OnClickSendFriendShipPoint();
    ASSERT_EQ(m_vAccount->m_vFriendCalls.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vFriendCalls[0].iAction, 0);
    EXPECT_EQ(m_vAccount->m_vFriendCalls[0].lFriendID, 7);
    EXPECT_TRUE(vRow->IsFriendshipSend()) << "marked while the call runs";
    // No result: only the finish callback runs, and the mark set by the click has to be taken back
    // there.
    AnswerPoint(0, std::nullopt);
    EXPECT_EQ(MissionPoints(), 0);
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 0);
    EXPECT_FALSE(vRow->IsFriendshipSend()) << "a failed point may be sent again";
    EXPECT_TRUE(Shown(vRow, "Point"));

    vRow->OnClickSendFriendShipPoint();
    AnswerPoint(1, -101);
    EXPECT_EQ(MissionPoints(), 0) << "refused: sent within the day";
    EXPECT_TRUE(Shown(vRow, "Wait")) << "the refusal still greys the button";
    EXPECT_TRUE(vRow->IsFriendshipSend());

    // A second friend is needed because Bo's button is greyed by now.
    auto vOther = Friend(8, "Cy", 86400);
    vOther->OnClickSendFriendShipPoint();
    AnswerPoint(2, 0);
    EXPECT_EQ(MissionPoints(), 1);
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 1);
    EXPECT_TRUE(Shown(vOther, "Wait"));
    // The remaining time is already below a full day here: a heart value of 0 would read "24
    // hours", as the table of the bands test shows.
    EXPECT_EQ(Text(vOther, "Wait/Left"), "23 hours");
}

TEST_F(FriendScreenTest, SendAllSendsToEveryReadyFriendAndTheLastCountsTheAcceptedOnes)
{
    m_vScreen->OnClickSendAllButton();
    EXPECT_EQ(m_vHub->m_vMessages, std::vector<std::string>{"none to send"}) << "no friends";

    auto vA = Friend(1, "Al", 86400);
    // Sent 100 seconds ago, so this row is greyed from the start and the batch has to pass it
    // over.
    auto vB = Friend(2, "Bo", 100);
    auto vC = Friend(3, "Cy", 86400);
    auto vD = Friend(4, "Di", 86400);
    vD->OnClickSendFriendShipPoint(); // not answered yet: left out
    m_vScreen->OnClickSendAllButton();
    // Call 0 is Di's own click, 1 and 2 are the batch to Al and Cy. Al's row shows its countdown
    // before any answer has come, so sending in a batch greys the row at once.
    ASSERT_EQ(m_vAccount->m_vFriendCalls.size(), 3u);
    EXPECT_EQ(m_vAccount->m_vFriendCalls[1].lFriendID, 1);
    EXPECT_EQ(m_vAccount->m_vFriendCalls[2].lFriendID, 3);
    EXPECT_EQ(Text(vA, "Wait/Left"), "23 hours");

    // Answered in the order sent, one call at a time.
    AnswerPoint(0, 0);
    EXPECT_EQ(MissionPoints(), 1) << "Di's own point";
    AnswerPoint(1, 0);
    EXPECT_EQ(MissionPoints(), 1) << "counted with the last of the batch";
    // The last answer closes the batch even though it is a refusal. Al's accepted point, held back
    // until now, is added to Di's: 1 + 1 = 2. The mission update likewise runs twice, once for Di
    // and once for the whole batch.
    AnswerPoint(2, -101);
    EXPECT_EQ(MissionPoints(), 2) << "Al accepted, Cy refused";
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 2);
    EXPECT_TRUE(Shown(vC, "Wait")) << "a refusal within the day greys the button too";

    // Everyone greyed: the box again, nothing sent.
    m_vScreen->OnClickSendAllButton();
    EXPECT_EQ(m_vAccount->m_vFriendCalls.size(), 3u);
    EXPECT_EQ(m_vHub->m_vMessages.size(), 2u);
}

// The detail call hands its nine values to the row by name: the row must take them.
TEST_F(FriendScreenTest, TheDetailsButtonAsksOnTheFriendsDatabaseAndTheRowTakesTheReply)
{
    auto vRow = Friend(7, "Bo", 86400);
    // The last argument is the game database, set apart from the other values so that the request
    // can be seen to carry it.
    vRow->UpdateInfo(-1, -1, -1, -1, JQ_ClassType::none, "", 3);
    vRow->OnClickInfoFriend();
    ASSERT_EQ(m_vAccount->m_vDetails.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vDetails[0].lFriendID, 7);
    EXPECT_EQ(m_vAccount->m_vDetails[0].iAction, 3) << "the game database";
    auto vCallback = m_vAccount->m_vDetails[0].onResponse;
    ASSERT_TRUE(vCallback);
    // The reply itself is not played. What is checked is the callback's shape: nine slots and a
    // bound target.
    EXPECT_EQ(vCallback->SlotCount(), 9);
    EXPECT_TRUE(vCallback->IsBound());
}

TEST_F(FriendScreenTest, NamesSortCaseFoldedFirstThenAsWritten)
{
    // "adam" before "Bea" needs the folding, as a capital B sorts below a small a when compared as
    // written. "Adam" and "adam" fold to the same text, so the written form decides. "Bo" comes
    // before "bob" as its prefix.
    const std::vector<std::pair<std::string, std::string>> vBefore = {
        {"adam", "Bea"}, {"Adam", "adam"}, {"Bo", "bob"}, {"", "a"}, {"Zed", "zz"}};
    for (const auto& [strA, strB] : vBefore) {
        EXPECT_LT(JQ_FriendScreenCtrl::CompareName(strA, strB), 0) << strA << " " << strB;
        // The swapped pair must give the opposite sign, since a sort with an inconsistent
        // comparison has no defined order.
        EXPECT_GT(JQ_FriendScreenCtrl::CompareName(strB, strA), 0) << strA << " " << strB;
    }
    EXPECT_EQ(JQ_FriendScreenCtrl::CompareName("Ann", "Ann"), 0);
}

TEST_F(FriendScreenTest, TheFriendListKeepsItsChosenOrderAsRowsArrive)
{
    // Reads the names from the grid's children and not from the screen's own list, so it is the
    // displayed order that is tested. The frame run first lets pending sorting and layout take
    // place.
    auto Order = [this] {
        std::vector<std::string> vNames;
        Frames(1);
        for (const auto& vChild :
             m_vScreen->GetObject()->Find("Friends")->GetComponent<engine::Grid>()->GetChildList()) {
            vNames.push_back(vChild->GetComponent<JQ_FriendItemCtrl>()->a_strFriendName());
        }
        return vNames;
    };
    // The three orders all differ for these rows: by login seconds 0, 90, 500, by folded name al,
    // Bo, cy, and by level 50, 30, 10.
    Friend(1, "cy", 86400, 500)->a_iLevel(10);
    Friend(2, "Bo", 86400, 0)->a_iLevel(50);
    Friend(3, "al", 86400, 90)->a_iLevel(30);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Bo", "al", "cy"})) << "online first, then most recently";
    m_vScreen->OnClickSortNameButton();
    EXPECT_EQ(Order(), (std::vector<std::string>{"al", "Bo", "cy"}));
    m_vScreen->OnClickSortLevelButton();
    // Arrives after the level order was chosen and gets level 40 only once it is in the list, yet
    // has to end up between 50 and 30.
    Friend(4, "Di", 86400, 0)->a_iLevel(40);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Bo", "Di", "al", "cy"}));
}

TEST_F(FriendScreenTest, ARequestSentFromARecommendationMovesToTheSentListOrGoes)
{
    // The shown marker decides the outcome. The pass with Sent shown has to come first: its row
    // stays in the sent list, and the expected size of 1 is checked in that pass alone.
    for (const bool bSentShown : {true, false}) {
        m_vScreen->GetObject()->Find("Sent")->SetActive(bSentShown);
        m_vScreen->GetObject()->Find("Received")->SetActive(!bSentShown);
        m_vScreen->UpdateRecommendationFriendList(20, "Eve", -1, JQ_ClassType::none, 0);
        auto vRow = m_vScreen->a_vRecommendationFriendList().back();
        vRow->OnClickAdd();
        ASSERT_FALSE(m_vAccount->m_vInvites.empty());
        auto vCallback = m_vAccount->m_vInvites.back().onResponse;
        EXPECT_EQ(m_vAccount->m_vInvites.back().iAction, 0);
        ASSERT_TRUE(vCallback) << "the hub's friend screen hears the outcome";
        vCallback->Invoke();
        Frames(2);
        EXPECT_TRUE(m_vScreen->a_vRecommendationFriendList().empty()) << bSentShown;
        if (bSentShown) {
            ASSERT_EQ(m_vScreen->a_vSentFriendItemList().size(), 1u);
            EXPECT_TRUE(Shown(vRow, "Cancel"));
            // vRow was taken before the click, so this shows that the same row object was moved
            // under the Requests grid and not replaced by a new one.
            EXPECT_EQ(vRow->GetObject()->Parent(), m_vScreen->GetObject()->Find("Requests"));
            EXPECT_TRUE(vRow->GetObject()->IsActiveSelf());
        } else {
            // Either state counts as gone: the reference has turned null, or the object is marked
            // as destroyed.
            EXPECT_TRUE(!vRow || vRow->GetObject()->IsDestroyed());
        }
    }
}

TEST_F(FriendScreenTest, TheSearchRefusesAnEmptyOrOwnNameAndElseAsksForIt)
{
    auto vInput = m_vScreen->GetObject()->Find("Input")->GetComponent<engine::TextInput>();
    // The input is still empty at this first call. Both refusals show a box and stop before the
    // account is asked.
    m_vScreen->FindSearchFriend();
    vInput->SetValue("Ann");
    m_vScreen->FindSearchFriend();
    EXPECT_EQ(m_vHub->m_vMessages, (std::vector<std::string>{"type a name", "not yourself"}));
    EXPECT_TRUE(m_vAccount->m_vFinds.empty());

    vInput->SetValue("Bo");
    m_vScreen->FindSearchFriend();
    EXPECT_EQ(m_vAccount->m_vFinds, std::vector<std::string>{m_vAccount->a_strGameDB() + "/Bo"});
    // The name is kept in JQ_GameMGR because the result call below carries none, and the input has
    // been cleared by then. The found row can take "Bo" only from there.
    EXPECT_EQ(JQ_GameMGR::a_strFindTargetName(), "Bo");
    EXPECT_EQ(vInput->Value(), "");
    m_vScreen->UpdateFindFriendResult(30, 1200, JQ_ClassType::none, 0, 3);
    ASSERT_EQ(m_vScreen->a_vRecommendationFriendList().size(), 1u);
    EXPECT_EQ(m_vScreen->a_vRecommendationFriendList()[0]->a_strFriendName(), "Bo");
    EXPECT_EQ(m_vScreen->a_vRecommendationFriendList()[0]->a_iGameDB(), 3);
}

} // namespace
} // namespace solvane::testing
