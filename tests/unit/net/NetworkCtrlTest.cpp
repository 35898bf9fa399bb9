/*
 * Checks the network controller and its three sessions against a loopback server: login order,
 * refusals, reconnect timing, queue overflow, dispatch to the screen, redirections and sequence
 * numbers. The fixture points the sessions at the peer and makes a recording screen current; a
 * test then provokes something from the peer or the controller and compares what the screen heard
 * with what the peer received. Retry delays pass by running frames of one simulated second,
 * whereas socket threads need real time, so many tests alternate Frames with Settle or WaitUntil.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "engine/core/Format.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/lib/Crypt.h"
#include "game/net/lib/LOCAL_EVENT.h"
#include "game/net/packets/CC_CHAT.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_CHANGEGROUP_ACK.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "game/net/packets/CS_LEAVE_REQ.h"
#include "game/net/packets/CS_LOGIN_REQ.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"
#include "game/net/packets/CS_PLUNDER_ACK.h"
#include "game/net/packets/CS_PVP_ACK.h"
#include "game/net/packets/CS_RAIDSTART_ACK.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/net/NetTestPeer.h"

namespace {

// A screen that uses the network and records what reaches it, the boxes it opens
// included.
class JQ_NetTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_NetTestScreen, JQ_UIBase)
public:
    bool a_bUseNET() override { return true; }
    void BeginNetworkWaitUI() override {}
    void CloseNetworkWaitUI() override {}
    bool OnSessionLogin(Shared<JQ_Session> vHOST) override
    {
        ++m_iLogins;
        // The base class still handles the login after it is counted, so the controller meets a
        // screen that behaves normally.
        return JQ_UIBase::OnSessionLogin(vHOST);
    }
    bool OnSessionLoginError(int nError) override
    {
        m_vLoginErrors.push_back(nError);
        return JQ_UIBase::OnSessionLoginError(nError);
    }
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        // The text and button callbacks are kept instead of drawing a real box, so a test can
        // compare the text and press a button by invoking its callbacks.
        m_vBoxes.push_back({strMSG, std::move(vDelegates)});
        return engine::Object::Create("Box");
    }
    void OnSessionClose(Shared<JQ_Session> vHOST, SOCK_ERROR eError) override
    {
        m_vCloses.push_back(eError);
        // The base handling must run, because the screen's own reconnect of the game room starts
        // from it.
        JQ_UIBase::OnSessionClose(vHOST, eError);
    }
    void OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG) override { ++m_iLeaveAcks; }
    void OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG) override
    {
        m_vRelayed.push_back(eMSG);
        // The body is kept beside its id at the same index, so a test can cast it and look inside.
        m_vRelayedBodies.push_back(vMSG->sub);
    }
    void OnOBJACTION_MSG(Shared<CS_OBJACTION> vMSG, CC_PROTOCOL eMSG, JQ_NetOBJType eNetObjTYPE,
                         std::int64_t lNetObjID) override
    {
        // The object id alone is kept, which is enough to check which actions arrived and in what
        // order.
        m_vObjActions.push_back(lNetObjID);
    }

    struct Box {
        std::string strText;
        std::vector<CallbackList> vButtons;
    };

    int m_iLogins = 0;
    int m_iLeaveAcks = 0;
    std::vector<Box> m_vBoxes;
    std::vector<int> m_vLoginErrors;
    std::vector<SOCK_ERROR> m_vCloses;
    std::vector<CC_PROTOCOL> m_vRelayed;
    std::vector<Shared<W6NetLib::CBody>> m_vRelayedBodies;
    std::vector<std::int64_t> m_vObjActions;
};

} // namespace

ENGINE_DESCRIBE(JQ_NetTestScreen)

namespace {

using solvane::testing::NetTestPeer;

constexpr std::int64_t kSerialNO = 77;
constexpr short kLoginReq = static_cast<short>(CS_LOGIN_REQ::kID);
constexpr short kLeaveReq = static_cast<short>(CS_LEAVE_REQ::kID);
// The probe is what the peer sends; its answer is sent by the client and then appears in the
// peer's record.
constexpr short kProbe = static_cast<short>(W6NetLib::LOCAL_EVENT::SESSION_ALIVE_REQ);
constexpr short kProbeAnswer = static_cast<short>(W6NetLib::LOCAL_EVENT::SESSION_ALIVE_ACK);

class NetworkCtrlTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        std::array<std::int64_t, 8> nKeys{};
        for (std::size_t i = 0; i < nKeys.size(); ++i) {
            nKeys[i] = static_cast<std::int64_t>(0x0123456789abcdefULL * (i + 3));
        }
        std::array<std::uint8_t, 16> btKeys{};
        for (std::size_t i = 0; i < btKeys.size(); ++i) {
            // Values wrap from i = 9 on: 31 * 9 + 7 = 286 is stored as 30.
            btKeys[i] = static_cast<std::uint8_t>(31 * i + 7);
        }
        W6NetLib::Crypt::SetKeys(nKeys, btKeys);

        m_vNet = JQ_ResMGR::a_inst()->a_vNetworkCtrl();
        auto vAccount = JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl();
        vAccount->a_lSerialNO(kSerialNO);
        vAccount->a_strNickName("Tester");
        for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
            // One port serves all three, and the peer sorts the connections by the type in their
            // logins.
            m_vNet->SetConnectionInfo(eType, "127.0.0.1", m_peer.Port());
        }
        m_vScreen = NewScreen();
    }

    Ref<JQ_NetTestScreen> NewScreen()
    {
        return engine::Object::Create("Screen")->AddComponent<JQ_NetTestScreen>();
    }

    Shared<JQ_Session> Host(GROUP_TYPE eType) { return m_vNet->GetHost(eType); }

    // Runs short frames, letting the socket threads work, until the condition holds.
    bool WaitUntil(const std::function<bool()>& condition, double fSeconds = 5.0)
    {
        return FramesUntil(condition, fSeconds);
    }

    // Lets the socket threads work for a while, running frames of no game time.
    void Settle(int iMilliseconds = 150) { FramesFor(iMilliseconds / 1000.0); }

    void LogInAll()
    {
        // Without a guild id the guild chat does not connect, and the wait below would run out.
        m_vNet->ResetGuildID(5);
        for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
            m_vNet->ReConnect(eType);
        }
        // The guild chat logs in last, after the room and the channel, so its being usable stands
        // for all three.
        ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_GUILD); }));
    }

    std::vector<CS_LOGIN_REQ> Logins()
    {
        std::vector<CS_LOGIN_REQ> vLogins;
        for (auto& vFrame : m_peer.Frames(kLoginReq)) {
            vFrame.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
            // emplace_back makes an empty login and the packet is read straight into it.
            vFrame.vPacket.Read(vLogins.emplace_back());
        }
        return vLogins;
    }

    int LoginsOf(GROUP_TYPE eType)
    {
        int iCount = 0;
        for (const auto& vLogin : Logins()) {
            iCount += vLogin.eType == eType ? 1 : 0;
        }
        return iCount;
    }

    NetTestPeer m_peer;
    Ref<JQ_NetworkCtrl> m_vNet;
    Ref<JQ_NetTestScreen> m_vScreen;
};

// The sessions are asked to connect together but log in one after another, because each login has
// to carry the number from the answer before it.
TEST_F(NetworkCtrlTest, TheThreeSessionsLogInInOrderAndCarryTheServersSequenceNumber)
{
    m_vNet->ResetGuildID(5);
    for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
        m_vNet->ReConnect(eType);
    }
    // On a networked screen the chat sessions wait for the game room.
    EXPECT_TRUE(Host(GROUP_TYPE::GAME_ROOM)->a_bConnect());
    // Checked right after the requests and before any frame has run, so this shows that the chat
    // sessions were held back, not that they were slow.
    EXPECT_FALSE(Host(GROUP_TYPE::CHAT_CHANNEL)->a_bConnect());
    EXPECT_FALSE(Host(GROUP_TYPE::CHAT_GUILD)->a_bConnect());

    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_GUILD); }));
    const auto vLogins = Logins();
    ASSERT_EQ(vLogins.size(), 3u);
    const GROUP_TYPE eOrder[] = {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD};
    for (std::size_t i = 0; i < vLogins.size(); ++i) {
        EXPECT_EQ(vLogins[i].eType, eOrder[i]);
        EXPECT_EQ(vLogins[i].lUserID, kSerialNO);
        EXPECT_EQ(vLogins[i].strName, "Tester");
        EXPECT_EQ(vLogins[i].nCSVersion, 551);
    }
    // Each login carries the number of the answer before it.
    EXPECT_EQ(vLogins[0].lSeqNo, 0);
    EXPECT_EQ(vLogins[1].lSeqNo, 900);
    EXPECT_EQ(vLogins[2].lSeqNo, 901);
    // The guild chat uses the guild's id as its group.
    EXPECT_EQ(vLogins[2].nGroupID, 5);
    // The three answers were numbered 900, 901 and 902; the last is kept for the next login.
    EXPECT_EQ(m_vNet->a_lClientSeqNo(), 902);

    // The login asked for no group, so the peer assigned 100 plus the type, which is 0 for the
    // game room.
    EXPECT_EQ(Host(GROUP_TYPE::GAME_ROOM)->a_iGroupID(), 100);
    EXPECT_EQ(Host(GROUP_TYPE::GAME_ROOM)->a_btTEAM(), 1);
    EXPECT_TRUE(m_vNet->IsReady());
    // Only the game room's login reaches the screen.
    EXPECT_EQ(m_vScreen->m_iLogins, 1);
}

TEST_F(NetworkCtrlTest, WithoutANetworkedScreenTheChatChannelGoesAheadAndTheGameRoomStaysIdle)
{
    engine::Object::Destroy(m_vScreen->GetObject());
    Frames(1);
    // A plain base screen does not use the network, which holds the game room back but frees the
    // chat channel from waiting for it.
    auto vPlain = engine::Object::Create("Plain")->AddComponent<JQ_UIBase>();
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI());
    m_vNet->ReConnect(GROUP_TYPE::GAME_ROOM);
    m_vNet->ReConnect(GROUP_TYPE::CHAT_CHANNEL);
    EXPECT_FALSE(Host(GROUP_TYPE::GAME_ROOM)->a_bConnect());
    // A session with no reason to connect counts as ready; otherwise a screen without a network
    // would wait on it forever.
    EXPECT_TRUE(Host(GROUP_TYPE::GAME_ROOM)->IsReady());
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_CHANNEL); }));
    // Without a guild the guild chat never connects and counts as ready.
    EXPECT_FALSE(Host(GROUP_TYPE::CHAT_GUILD)->a_bConnect());
    EXPECT_TRUE(Host(GROUP_TYPE::CHAT_GUILD)->IsReady());
    EXPECT_EQ(LoginsOf(GROUP_TYPE::GAME_ROOM), 0);
}

// One case: the session whose login is refused, the result it gets and the key of the text the box
// must show.
struct LoginRefusal {
    GROUP_TYPE eType;
    int nResult;
    const char* strBoxKey;
};

class LoginRefusalTest : public NetworkCtrlTest, public ::testing::WithParamInterface<LoginRefusal> {};

// Results 5 and 6 concern the whole client, so a refusal of even a chat login reaches the screen
// and ends the sessions that are already logged in.
TEST_P(LoginRefusalTest, ALoginTakenOverOrOfAnotherVersionShowsItsBoxAndClosesEverySession)
{
    const auto& vRefusal = GetParam();
    m_peer.SetLoginResult(vRefusal.eType, vRefusal.nResult);
    m_vNet->ResetGuildID(5);
    // Only the game room is asked to connect; the chat sessions follow by themselves once it is
    // in.
    m_vNet->ReConnect(GROUP_TYPE::GAME_ROOM);
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vLoginErrors.empty(); }));
    EXPECT_EQ(m_vScreen->m_vLoginErrors, std::vector<int>{vRefusal.nResult});
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strText, engine::Localization::Get(vRefusal.strBoxKey));
    // The number is reset along with the groups, so a later login would start afresh instead of
    // continuing from the refused one.
    EXPECT_EQ(m_vNet->a_lClientSeqNo(), 0);
    for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
        EXPECT_EQ(Host(eType)->a_iGroupID(), 0);
    }
    // Closes this side asked for are not retried, and the screen hears them as such.
    ASSERT_TRUE(WaitUntil([this] { return !Host(GROUP_TYPE::GAME_ROOM)->a_bConnect(); }));
    // Thirty simulated seconds are longer than both the room's three second and the chat's ten
    // second retry, so a retry would show up here.
    Frames(30, 1.0f);
    Settle();
    // Sessions connect in the order of their types up to the refused one: a refused room means 1
    // connection, a refused channel 2 and a refused guild chat 3.
    EXPECT_EQ(m_peer.Accepted(), static_cast<int>(vRefusal.eType) + 1);
    for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
        EXPECT_FALSE(Host(eType)->a_bConnect());
    }
    // One entry, for the game room; closes of chat sessions are not reported to the screen.
    EXPECT_EQ(m_vScreen->m_vCloses, std::vector<SOCK_ERROR>{SOCK_ERROR::SELF});
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Results, LoginRefusalTest,
                         ::testing::Values(LoginRefusal{GROUP_TYPE::CHAT_CHANNEL, 5,
                                                        "text_key_change_device_caution"},
                                           LoginRefusal{GROUP_TYPE::CHAT_GUILD, 6, "text_key_app_mismatch"},
                                           LoginRefusal{GROUP_TYPE::GAME_ROOM, 6, "text_key_app_mismatch"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // case is spelled from numbers, for instance Session1Result5 for the
                             // first.
                             return "Session" + std::to_string(static_cast<int>(info.param.eType)) +
                                    "Result" + std::to_string(info.param.nResult);
                         });

// Result 3 on a chat login is a matter for that chat alone: the room stays ready, the screen hears
// nothing and no retry follows.
TEST_F(NetworkCtrlTest, OtherRefusalsOfAChatLoginCloseOnlyThatSessionAndStayAwayFromTheScreen)
{
    m_peer.SetLoginResult(GROUP_TYPE::CHAT_CHANNEL, 3);
    m_vNet->ReConnect(GROUP_TYPE::GAME_ROOM);
    ASSERT_TRUE(WaitUntil([this] { return LoginsOf(GROUP_TYPE::CHAT_CHANNEL) == 1; }));
    ASSERT_TRUE(WaitUntil([this] { return !Host(GROUP_TYPE::CHAT_CHANNEL)->a_bConnect(); }));
    EXPECT_TRUE(m_vScreen->m_vLoginErrors.empty());
    EXPECT_TRUE(m_vNet->IsReady());
    // Fifteen seconds pass the ten second chat retry, so the count of one login below shows that
    // none was planned.
    Frames(15, 1.0f);
    Settle();
    EXPECT_EQ(LoginsOf(GROUP_TYPE::CHAT_CHANNEL), 1);
}

TEST_F(NetworkCtrlTest, ADroppedGameRoomIsReportedOnceAndComesBackThroughTheScreen)
{
    LogInAll();
    m_peer.Drop(GROUP_TYPE::GAME_ROOM);
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vCloses.empty(); }));
    // Gives a second report of the same loss time to appear before the list is compared.
    Settle();
    EXPECT_EQ(m_vScreen->m_vCloses, std::vector<SOCK_ERROR>{SOCK_ERROR::HOST_CLOSED});
    EXPECT_FALSE(m_vNet->IsReady());
    // The screen waits three seconds, then connects again; the chat sessions stay.
    Frames(2, 1.0f);
    Settle();
    // After two simulated seconds there is still just the first login; the two seconds that follow
    // cross the three second mark.
    EXPECT_EQ(LoginsOf(GROUP_TYPE::GAME_ROOM), 1);
    Frames(2, 1.0f);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->IsReady(); }));
    EXPECT_EQ(LoginsOf(GROUP_TYPE::GAME_ROOM), 2);
    EXPECT_EQ(LoginsOf(GROUP_TYPE::CHAT_CHANNEL), 1);
    // The count of delayed tries goes back to 0 on success, so the next loss gets its full number
    // of retries.
    EXPECT_EQ(Host(GROUP_TYPE::GAME_ROOM)->a_iDelayConnect(), 0);
}

TEST_F(NetworkCtrlTest, AStoppedServerIsTriedTwiceThenTheBoxAsksAndItsRetryBringsEverySessionBack)
{
    LogInAll();
    // Listening stops before the connections are dropped, so no quick reconnect can slip in.
    m_peer.StopListening();
    for (const auto eType : {GROUP_TYPE::GAME_ROOM, GROUP_TYPE::CHAT_CHANNEL, GROUP_TYPE::CHAT_GUILD}) {
        m_peer.Drop(eType);
    }
    // Three connections were lost but the screen hears of one, the game room's.
    ASSERT_TRUE(WaitUntil([this] { return m_vScreen->m_vCloses.size() == 1; }));
    // Each retry comes three seconds after the failure before it and is refused.
    for (std::size_t nTry = 1; nTry <= 2; ++nTry) {
        EXPECT_TRUE(m_vScreen->m_vBoxes.empty());
        Frames(2, 1.0f);
        Settle();
        // Two of the three seconds have gone, so the list has not grown; the next second sets off
        // the try, whose failure adds one entry.
        EXPECT_EQ(m_vScreen->m_vCloses.size(), nTry);
        Frames(1, 1.0f);
        ASSERT_TRUE(WaitUntil([&] { return m_vScreen->m_vCloses.size() == nTry + 1; }));
    }
    EXPECT_EQ(m_vScreen->m_vCloses,
              (std::vector<SOCK_ERROR>{SOCK_ERROR::HOST_CLOSED, SOCK_ERROR::CONNECT, SOCK_ERROR::CONNECT}));
    // The loss and two refused tries make three closes, and the third opens the box instead of
    // planning another try.
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    // Taken by value, because further boxes could move the vector's elements while this one is
    // still in use.
    const auto vBox = m_vScreen->m_vBoxes[0];
    EXPECT_EQ(vBox.strText, engine::Localization::Get("text_key_error_connect"));
    ASSERT_EQ(vBox.vButtons.size(), 2u);
    // While the box is up nothing tries on its own.
    Frames(5, 1.0f);
    Settle();
    EXPECT_EQ(m_vScreen->m_vCloses.size(), 3u);
    EXPECT_FALSE(Host(GROUP_TYPE::GAME_ROOM)->a_bConnect());

    m_peer.Listen();
    // The first button is the retry; invoking its callbacks does what a press would.
    engine::Callback::InvokeAll(vBox.vButtons[0]);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_GUILD); }));
    // One login from the start and one from the retry. The refused tries never became connections,
    // so they left no login behind.
    EXPECT_EQ(LoginsOf(GROUP_TYPE::GAME_ROOM), 2);
    EXPECT_EQ(LoginsOf(GROUP_TYPE::CHAT_CHANNEL), 2);
    EXPECT_EQ(LoginsOf(GROUP_TYPE::CHAT_GUILD), 2);
    EXPECT_EQ(Host(GROUP_TYPE::GAME_ROOM)->a_iDelayConnect(), 0);
    EXPECT_TRUE(m_vScreen->CanTryConnect());
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), 1u);
}

TEST_F(NetworkCtrlTest, ADroppedChatChannelIsTriedAgainEveryTenSecondsWithoutLimit)
{
    LogInAll();
    // Unlike a stopped listener, this still accepts and counts connections before hanging up,
    // which makes each try visible. It is set before the drop so that the first try is refused as
    // well.
    m_peer.RefuseConnections(true);
    m_peer.Drop(GROUP_TYPE::CHAT_CHANNEL);
    ASSERT_TRUE(WaitUntil([this] { return !Host(GROUP_TYPE::CHAT_CHANNEL)->a_bConnect(); }));
    const int iAccepted = m_peer.Accepted();
    Frames(9, 1.0f);
    Settle();
    EXPECT_EQ(m_peer.Accepted(), iAccepted);
    // A round takes ten seconds: the first two cross the mark, since nine had already passed, and
    // the eight after the failure stop short of the next one.
    for (int iTry = 1; iTry <= 3; ++iTry) {
        Frames(2, 1.0f);
        ASSERT_TRUE(WaitUntil([&] { return m_peer.Accepted() == iAccepted + iTry; }));
        ASSERT_TRUE(WaitUntil([this] { return !Host(GROUP_TYPE::CHAT_CHANNEL)->a_bConnect(); }));
        Frames(8, 1.0f);
    }
    m_peer.RefuseConnections(false);
    Frames(3, 1.0f);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_CHANNEL); }));
    // The tries in between were hung up before their login was read, so only the first and the
    // last are recorded.
    EXPECT_EQ(LoginsOf(GROUP_TYPE::CHAT_CHANNEL), 2);
    // The game room never heard of it.
    EXPECT_TRUE(m_vScreen->m_vCloses.empty());
}

// The peer sends leave notices while no screen is current, then a probe: its answer
// shows that everything before it has reached the queue, the probe included.
class QueueOverflowTest : public NetworkCtrlTest, public ::testing::WithParamInterface<int> {};

// Run once at the limit and once just past it. Up to the limit the waiting packets are delivered;
// beyond it they are dropped and the sessions leave and reconnect.
TEST_P(QueueOverflowTest, MoreThanTwoHundredWaitingPacketsLeaveEveryGroupAsALostConnection)
{
    const int iNotices = GetParam();
    LogInAll();
    // Packets wait in the queue while no screen is current, which is what lets it fill up.
    engine::Object::Destroy(m_vScreen->GetObject());
    Frames(1);
    ASSERT_FALSE(JQ_UIBase::a_vCurrentUI());
    CS_LEAVE_ACK vNotice;
    for (int i = 0; i < iNotices; ++i) {
        ASSERT_TRUE(m_peer.Send(GROUP_TYPE::GAME_ROOM, static_cast<short>(CS_LEAVE_ACK::kID), vNotice));
    }
    // Counted before the probe goes out, so an answer to an earlier probe cannot be taken for this
    // one.
    const auto nAnswers = m_peer.Frames(kProbeAnswer).size();
    ASSERT_TRUE(m_peer.SendHeaderOnly(GROUP_TYPE::GAME_ROOM, kProbe));
    ASSERT_TRUE(WaitUntil([&] { return m_peer.Frames(kProbeAnswer).size() > nAnswers; }));

    auto vScreen = NewScreen();
    // A single frame of no game time has to deliver the whole queue, and no retry delay can
    // advance during it.
    Frames(1, 0.0f);
    if (iNotices <= JQ_NetworkCtrl::kMaxQueued) {
        EXPECT_EQ(vScreen->m_iLeaveAcks, iNotices);
        Settle();
        // At exactly the limit nobody leaves a group.
        EXPECT_TRUE(m_peer.Frames(kLeaveReq).empty());
        return;
    }
    // Past the limit none of the waiting notices is delivered, not even the 200 that would have
    // fitted.
    EXPECT_EQ(vScreen->m_iLeaveAcks, 0);
    // One leave request from each session, so the server learns of the departure before the
    // connections close.
    ASSERT_TRUE(WaitUntil([this] { return m_peer.Frames(kLeaveReq).size() == 3; }));
    // Each close is a lost connection, reported once, so every session comes back.
    ASSERT_TRUE(WaitUntil([&] { return !vScreen->m_vCloses.empty(); }));
    EXPECT_EQ(vScreen->m_vCloses, std::vector<SOCK_ERROR>{SOCK_ERROR::HOST_CLOSED});
    // Eleven seconds cover the game room's wait of three and the chats' wait of ten.
    Frames(11, 1.0f);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_GUILD); }));
    EXPECT_EQ(LoginsOf(GROUP_TYPE::GAME_ROOM), 2);
    EXPECT_EQ(LoginsOf(GROUP_TYPE::CHAT_CHANNEL), 2);
    EXPECT_EQ(LoginsOf(GROUP_TYPE::CHAT_GUILD), 2);
}

INSTANTIATE_TEST_SUITE_P(Counts, QueueOverflowTest, ::testing::Values(200, 201));

// The room's close is already waiting in the queue when the overflow discards its contents. If it
// were lost with the rest, the screen would not hear of the drop and the room would not come back.
TEST_F(NetworkCtrlTest, AnOverflowKeepsTheCloseOfAGameRoomThatDroppedBeforeIt)
{
    LogInAll();
    engine::Object::Destroy(m_vScreen->GetObject());
    Frames(1);
    auto vGameRoom = Host(GROUP_TYPE::GAME_ROOM);
    m_peer.Drop(GROUP_TYPE::GAME_ROOM);
    // There is no screen to record the close, so the session's own error shows that the drop was
    // noticed.
    ASSERT_TRUE(WaitUntil([&] { return vGameRoom->GetSockError() == SOCK_ERROR::HOST_CLOSED; }));
    // The close event follows the error on a library thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    CS_LEAVE_ACK vNotice;
    // The bound is inclusive and so sends one packet more than the queue may hold. They travel on
    // the chat channel because the room's connection is gone.
    for (int i = 0; i <= JQ_NetworkCtrl::kMaxQueued; ++i) {
        ASSERT_TRUE(m_peer.Send(GROUP_TYPE::CHAT_CHANNEL, static_cast<short>(CS_LEAVE_ACK::kID), vNotice));
    }
    const auto nAnswers = m_peer.Frames(kProbeAnswer).size();
    ASSERT_TRUE(m_peer.SendHeaderOnly(GROUP_TYPE::CHAT_CHANNEL, kProbe));
    ASSERT_TRUE(WaitUntil([&] { return m_peer.Frames(kProbeAnswer).size() > nAnswers; }));

    auto vScreen = NewScreen();
    ASSERT_TRUE(WaitUntil([&] { return !vScreen->m_vCloses.empty(); }));
    EXPECT_EQ(vScreen->m_vCloses, std::vector<SOCK_ERROR>{SOCK_ERROR::HOST_CLOSED});
    EXPECT_FALSE(vGameRoom->a_bCloseForPauseAPP());
    Frames(11, 1.0f);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_GUILD); }));
    EXPECT_EQ(LoginsOf(GROUP_TYPE::GAME_ROOM), 2);
    // Still a single report after everything has logged in again, so the overflow did not add a
    // second close for the room.
    EXPECT_EQ(vScreen->m_vCloses.size(), 1u);
}

TEST_F(NetworkCtrlTest, ABroadcastAndObjectActionsReachTheScreenAndRaiseTheSequenceNumbers)
{
    LogInAll();
    auto vChat = Shared<CC_CHAT>::Make();
    vChat->m_strMSG = "hello";
    CS_BROADCASTING vCarrier;
    vCarrier.sub = vChat;
    W6NetLib::CPacket vRelay(static_cast<short>(CS_BROADCASTING::kID));
    vRelay.SetSubData(static_cast<short>(CC_PROTOCOL::CC_CHAT));
    // The target is the player's own id, placed as pre-data ahead of the body, so the dispatch
    // must step over it to reach the chat text.
    vRelay.WritePreData(std::int64_t{kSerialNO});
    vRelay.Write(vCarrier);
    ASSERT_TRUE(m_peer.SendFrame(GROUP_TYPE::CHAT_CHANNEL, std::move(vRelay)));

    // Starts the object at 4, so the received 10 is newer; object 555 has no number yet and
    // arrives with 3.
    JQ_NetworkCtrl::ResetNetSEQ(JQ_NetOBJType::Trigger, 1234, 4);
    CS_OBJACTIONLIST vList;
    for (const auto& [lObjID, nSeq] : {std::pair<std::int64_t, int>{1234, 10}, {555, 3}}) {
        CS_OBJACTION vItem(Shared<CC_CHAT>::Make());
        vItem.SetObj(static_cast<std::uint8_t>(JQ_NetOBJType::Trigger), lObjID, nSeq);
        // An object action is built as a complete packet of its own, and the list carries these
        // packets inside it.
        vList.lstObjAction.push_back(*vItem.Make());
    }
    ASSERT_TRUE(m_peer.Send(GROUP_TYPE::GAME_ROOM, static_cast<short>(CS_OBJACTIONLIST::kID), vList));

    ASSERT_TRUE(WaitUntil([this] { return m_vScreen->m_vObjActions.size() == 2; }));
    ASSERT_EQ(m_vScreen->m_vRelayed, std::vector<CC_PROTOCOL>{CC_PROTOCOL::CC_CHAT});
    auto vBody = m_vScreen->m_vRelayedBodies[0].As<CC_CHAT>();
    ASSERT_TRUE(vBody);
    EXPECT_EQ(vBody->m_strMSG, "hello");
    EXPECT_EQ(m_vScreen->m_vObjActions, (std::vector<std::int64_t>{1234, 555}));
    // Receiving the action raised the stored number from 4 to 10.
    EXPECT_EQ(JQ_NetworkCtrl::GetNetSEQ(JQ_NetOBJType::Trigger, 1234), 10);
    // The next local action on that object follows the received one.
    auto vNext =
        Host(GROUP_TYPE::GAME_ROOM)->MakeObjAction(JQ_NetOBJType::Trigger, 1234, Shared<CC_CHAT>::Make());
    auto vFrame = vNext->Make();
    ASSERT_TRUE(vFrame);
    vFrame->Rewind(W6NetLib::CPacket::m_wHeaderSize);
    std::uint8_t btType = 0;
    std::int64_t lObjID = 0;
    std::int32_t nSeq = 0;
    CS_OBJACTION::GetObj(*vFrame, btType, lObjID, nSeq);
    // A new local action takes the stored number plus one, 10 + 1.
    EXPECT_EQ(nSeq, 11);
}

// The message arrives on the chat channel but names the guild chat, so the type inside it decides
// which session changes, not the connection it came by.
TEST_F(NetworkCtrlTest, AGroupChangeNamingAnotherSessionChangesThatOneAndAnUnknownTypeNone)
{
    LogInAll();
    CS_CHANGEGROUP_ACK vToGuild;
    vToGuild.eType = GROUP_TYPE::CHAT_GUILD;
    vToGuild.nGroup = 0;
    vToGuild.nMapID = 9;
    vToGuild.lSeqNo = 4000;
    vToGuild.strIP = "127.0.0.2";
    vToGuild.nPort = 7001;
    CS_CHANGEGROUP_ACK vUnknown;
    vUnknown.eType = static_cast<GROUP_TYPE>(7);
    vUnknown.nGroup = 55;
    vUnknown.lSeqNo = 5000;
    const int iAccepted = m_peer.Accepted();
    // The unknown type goes first on the same connection, so once 4000 is seen it has already been
    // handled. Had its 5000 been taken over, the exact comparison below would fail.
    ASSERT_TRUE(m_peer.Send(GROUP_TYPE::CHAT_CHANNEL, static_cast<short>(CS_CHANGEGROUP_ACK::kID), vUnknown));
    ASSERT_TRUE(m_peer.Send(GROUP_TYPE::CHAT_CHANNEL, static_cast<short>(CS_CHANGEGROUP_ACK::kID), vToGuild));
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->a_lClientSeqNo() == 4000; }));

    auto vGuild = Host(GROUP_TYPE::CHAT_GUILD);
    EXPECT_EQ(vGuild->a_iGroupID(), 0);
    EXPECT_EQ(vGuild->a_iMapID(), 9);
    EXPECT_EQ(vGuild->a_strIP(), "127.0.0.2");
    EXPECT_EQ(vGuild->a_iPort(), 7001);
    // The session that carried the message keeps the group it got at login, 100 plus type 1.
    EXPECT_EQ(Host(GROUP_TYPE::CHAT_CHANNEL)->a_iGroupID(), 101);
    // Without a guild channel the guild chat shuts down and connects nowhere.
    ASSERT_TRUE(WaitUntil([&] { return !vGuild->a_bConnect(); }));
    // Longer than the ten second chat retry, so a planned reconnect would have shown in the
    // accepted count.
    Frames(15, 1.0f);
    Settle();
    EXPECT_FALSE(vGuild->a_bConnect());
    EXPECT_EQ(m_peer.Accepted(), iAccepted);
}

// A ready room takes over its new group and address but stays on its current connection. The
// server is expected to end that connection, so the end is not treated as a loss.
TEST_F(NetworkCtrlTest, AReadyGameRoomGivenANewAddressKeepsItsSocketAndItsCloseIsPlanned)
{
    LogInAll();
    CS_CHANGEGROUP_ACK vMove;
    vMove.eType = GROUP_TYPE::GAME_ROOM;
    vMove.nGroup = 300;
    vMove.nMapID = 4;
    vMove.strIP = "127.0.0.1";
    vMove.nPort = m_peer.Port();
    const int iAccepted = m_peer.Accepted();
    ASSERT_TRUE(m_peer.Send(GROUP_TYPE::GAME_ROOM, static_cast<short>(CS_CHANGEGROUP_ACK::kID), vMove));
    ASSERT_TRUE(WaitUntil([this] { return Host(GROUP_TYPE::GAME_ROOM)->a_iGroupID() == 300; }));
    Settle();
    EXPECT_EQ(m_peer.Accepted(), iAccepted);
    EXPECT_TRUE(m_vNet->IsReady());

    m_peer.Drop(GROUP_TYPE::GAME_ROOM);
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vCloses.empty(); }));
    // The peer closed the connection, yet the screen is told SELF, because the move had marked
    // this close as planned.
    EXPECT_EQ(m_vScreen->m_vCloses, std::vector<SOCK_ERROR>{SOCK_ERROR::SELF});
    // Five seconds are more than the three second room retry, and the accepted count shows that
    // none took place.
    Frames(5, 1.0f);
    Settle();
    EXPECT_EQ(m_peer.Accepted(), iAccepted);
}

// A redirecting answer of each kind that moves the game room to group 300 on map 4.
template <class T> bool SendRedirect(NetTestPeer& vPeer, std::uint8_t btResult)
{
    // The answer types share these field names, which is what the template relies on; btResult 0
    // accepts the move and other values refuse it.
    T vAnswer;
    vAnswer.btResult = btResult;
    vAnswer.nGroup = 300;
    vAnswer.nMapID = 4;
    vAnswer.strIP = "127.0.0.1";
    // The new address is the same peer, so a login that follows the redirection lands in the same
    // record.
    vAnswer.nPort = vPeer.Port();
    return vPeer.Send(GROUP_TYPE::GAME_ROOM, static_cast<short>(T::kID), vAnswer);
}

using RedirectSender = bool (*)(NetTestPeer&, std::uint8_t);

// The parameter is a function that sends one kind of answer, so a single test body covers the
// arena, raid and plunder redirections.
class RedirectTest : public NetworkCtrlTest, public ::testing::WithParamInterface<RedirectSender> {};

TEST_P(RedirectTest, AnAcceptedRedirectionMovesTheNextGameRoomLoginAndPlansTheCurrentClose)
{
    LogInAll();
    const int iAccepted = m_peer.Accepted();
    ASSERT_TRUE(GetParam()(m_peer, 0));
    ASSERT_TRUE(WaitUntil([this] { return Host(GROUP_TYPE::GAME_ROOM)->a_iGroupID() == 300; }));
    EXPECT_EQ(Host(GROUP_TYPE::GAME_ROOM)->a_iMapID(), 4);
    EXPECT_TRUE(m_vNet->IsReady());
    // The redirection by itself opens no connection; the new address waits for the next ReConnect.
    EXPECT_EQ(m_peer.Accepted(), iAccepted);

    m_peer.Drop(GROUP_TYPE::GAME_ROOM);
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vCloses.empty(); }));
    EXPECT_EQ(m_vScreen->m_vCloses, std::vector<SOCK_ERROR>{SOCK_ERROR::SELF});
    Frames(5, 1.0f);
    Settle();
    EXPECT_EQ(m_peer.Accepted(), iAccepted);

    // The scene that follows connects to the new room.
    m_vNet->ReConnect(GROUP_TYPE::GAME_ROOM);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->IsReady(); }));
    const auto vLogins = Logins();
    // The last login is the one made after the move, as the chat sessions stayed connected
    // throughout.
    EXPECT_EQ(vLogins.back().eType, GROUP_TYPE::GAME_ROOM);
    EXPECT_EQ(vLogins.back().nGroupID, 300);
    EXPECT_EQ(vLogins.back().nMapID, 4);
}

std::string RedirectName(const ::testing::TestParamInfo<RedirectSender>& info)
{
    const char* strNames[] = {"Arena", "RealTimeRaid", "Plunder"};
    // Names are matched by position to the senders in the list below, so adding or reordering a
    // sender needs the same change here.
    return strNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Answers, RedirectTest,
                         ::testing::Values(&SendRedirect<CS_PVP_ACK>, &SendRedirect<CS_RAIDSTART_ACK>,
                                           &SendRedirect<CS_PLUNDER_ACK>),
                         RedirectName);

TEST_F(NetworkCtrlTest, ARefusedGroupChangeOrRaidStartShowsItsTimedBoxAndMovesNothing)
{
    LogInAll();
    CS_CHANGEGROUP_ACK vChange;
    vChange.btResult = 2;
    vChange.eType = GROUP_TYPE::GAME_ROOM;
    vChange.nGroup = 300;
    vChange.lSeqNo = 4000;
    ASSERT_TRUE(m_peer.Send(GROUP_TYPE::GAME_ROOM, static_cast<short>(CS_CHANGEGROUP_ACK::kID), vChange));
    // The raid refusal carries a full new address as well, so the unchanged group below shows that
    // a refused answer is not applied in part.
    ASSERT_TRUE(SendRedirect<CS_RAIDSTART_ACK>(m_peer, 4));
    ASSERT_TRUE(WaitUntil([this] { return m_vScreen->m_vBoxes.size() == 2; }));
    // Both refusals come on one connection, so their boxes open in the order they were sent.
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strText, engine::Localization::Get("text_key_ui_fail_invite"));
    EXPECT_EQ(m_vScreen->m_vBoxes[1].strText,
              engine::Format(engine::Localization::Get("text_key_ui_costume_api_error_code"), {4}));
    EXPECT_EQ(Host(GROUP_TYPE::GAME_ROOM)->a_iGroupID(), 100);
    // Still the number from the last login answer; the 4000 in the refused change was ignored.
    EXPECT_EQ(m_vNet->a_lClientSeqNo(), 902);
}

// The client closes the sessions itself here, yet reports HOST_CLOSED rather than SELF, because a
// planned close would not be followed by a reconnect.
TEST_F(NetworkCtrlTest, APauseCloseComesBackAsALostConnection)
{
    LogInAll();
    m_vNet->CloseAllForPauseAPP();
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vCloses.empty(); }));
    EXPECT_EQ(m_vScreen->m_vCloses, std::vector<SOCK_ERROR>{SOCK_ERROR::HOST_CLOSED});
    // The pause mark is taken off once the close has been handled, so that it cannot colour a
    // later close.
    EXPECT_FALSE(Host(GROUP_TYPE::GAME_ROOM)->a_bCloseForPauseAPP());
    Frames(11, 1.0f);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_GUILD); }));
    EXPECT_EQ(LoginsOf(GROUP_TYPE::CHAT_GUILD), 2);
}

TEST_F(NetworkCtrlTest, ASceneChangeLeavesOnlyTheGameRoom)
{
    LogInAll();
    // Close is a routine that goes on over several frames, so it is started on the screen and the
    // wait below runs the frames it needs.
    m_vScreen->StartRoutine(m_vNet->Close(GROUP_TYPE::GAME_ROOM));
    ASSERT_TRUE(WaitUntil([this] { return m_peer.Frames(kLeaveReq).size() == 1; }));
    auto vLeave = m_peer.Frames(kLeaveReq)[0];
    EXPECT_EQ(vLeave.eType, GROUP_TYPE::GAME_ROOM);
    CS_LEAVE_REQ vBody;
    vLeave.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
    vLeave.vPacket.Read(vBody);
    // The leave request names the group the peer assigned at login, so closing must not clear it
    // before the request is built.
    EXPECT_EQ(vBody.nGroupID, 100);
    EXPECT_FALSE(Host(GROUP_TYPE::GAME_ROOM)->a_bConnect());
    EXPECT_TRUE(m_vNet->CanUSE(GROUP_TYPE::CHAT_CHANNEL));
    EXPECT_TRUE(m_vNet->CanUSE(GROUP_TYPE::CHAT_GUILD));
}

TEST_F(NetworkCtrlTest, SessionsAreFoundOnlyForTheThreeGroups)
{
    // The values lie just below the range, just above it, further out and at the largest int; the
    // lookup has to reject them instead of indexing with them.
    for (const int iType : {-1, 3, 7, 0x7fffffff}) {
        EXPECT_FALSE(m_vNet->GetHost(static_cast<GROUP_TYPE>(iType))) << iType;
        EXPECT_FALSE(m_vNet->CanUSE(static_cast<GROUP_TYPE>(iType))) << iType;
    }
    EXPECT_FALSE(JQ_Session::CreateSession(GROUP_TYPE::COUNT));
    EXPECT_TRUE(Host(GROUP_TYPE::GAME_ROOM).As<JQ_GameSession>());
    EXPECT_TRUE(Host(GROUP_TYPE::CHAT_CHANNEL).As<JQ_ChatSession>());
    EXPECT_TRUE(Host(GROUP_TYPE::CHAT_GUILD).As<JQ_GuildSession>());
    EXPECT_EQ(Host(GROUP_TYPE::CHAT_GUILD)->a_eType(), GROUP_TYPE::CHAT_GUILD);
    EXPECT_EQ(Host(GROUP_TYPE::GAME_ROOM)->a_bHostType(), W6NetLib::HOST_TYPE::HOST_CLIENT);
}

// Address and port are taken together or not at all: an empty address with port 9000 leaves the
// old port too, and a good address with port 0 or -4 leaves the old address.
TEST_F(NetworkCtrlTest, AnEmptyAddressOrAPortBelowOneKeepsTheOldOne)
{
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);
    vHost->SetConnectionInfo("", 9000);
    vHost->SetConnectionInfo("10.0.0.1", 0);
    vHost->SetConnectionInfo("10.0.0.1", -4);
    EXPECT_EQ(vHost->a_strIP(), "127.0.0.1");
    EXPECT_EQ(vHost->a_iPort(), m_peer.Port());
    vHost->SetConnectionInfo("10.0.0.1", 9000);
    EXPECT_EQ(vHost->a_strIP(), "10.0.0.1");
    EXPECT_EQ(vHost->a_iPort(), 9000);
}

// A group belongs to a map, so a change to map 10100 clears group 42 to 0 and the next login asks
// the server for a new one. ResetMapID(0) leaves it alone here.
TEST_F(NetworkCtrlTest, AnotherMapForgetsTheGameRoomsGroup)
{
    auto vHost = Host(GROUP_TYPE::GAME_ROOM);
    vHost->a_iGroupID(42);
    m_vNet->ResetMapID(0);
    EXPECT_EQ(vHost->a_iGroupID(), 42);
    m_vNet->ResetMapID(10100);
    EXPECT_EQ(vHost->a_iGroupID(), 0);
    EXPECT_EQ(vHost->a_iMapID(), 10100);
}

TEST_F(NetworkCtrlTest, SequenceNumbersOnlyRiseAndAreKeptForTheSixObjectTypes)
{
    JQ_NetworkCtrl::ResetNetSEQ(JQ_NetOBJType::Unit, 10001, 7);
    // A late 5 after 7 is ignored, so a delayed message cannot turn the number back.
    JQ_NetworkCtrl::ResetNetSEQ(JQ_NetOBJType::Unit, 10001, 5);
    EXPECT_EQ(JQ_NetworkCtrl::GetNetSEQ(JQ_NetOBJType::Unit, 10001), 7);
    // Numbers compare in 32 bits, so one past the largest still counts as newer.
    JQ_NetworkCtrl::ResetNetSEQ(JQ_NetOBJType::Char, 1, 0x7fffffff);
    // As an int this is the most negative value, but its 32-bit distance from 0x7fffffff is 1, so
    // it counts as the next number.
    JQ_NetworkCtrl::ResetNetSEQ(JQ_NetOBJType::Char, 1, static_cast<int>(0x80000000u));
    EXPECT_EQ(JQ_NetworkCtrl::GetNetSEQ(JQ_NetOBJType::Char, 1), static_cast<int>(0x80000000u));
    EXPECT_EQ(JQ_NetworkCtrl::GetNetSEQ(JQ_NetOBJType::Unit, 10002), 0);
    // The six types run from 0 to 5; a store for type 6 is dropped and reading it gives 0, like an
    // object that has no number.
    JQ_NetworkCtrl::ResetNetSEQ(static_cast<JQ_NetOBJType>(6), 1, 9);
    EXPECT_EQ(JQ_NetworkCtrl::GetNetSEQ(static_cast<JQ_NetOBJType>(6), 1), 0);

    auto vHost = Host(GROUP_TYPE::GAME_ROOM);
    // Reads the number out of the finished frame rather than from the action, so it checks what
    // would really be sent.
    auto SeqOf = [](const Shared<CS_OBJACTION>& vAction) {
        auto vFrame = vAction->Make();
        vFrame->Rewind(W6NetLib::CPacket::m_wHeaderSize);
        std::uint8_t btType = 0;
        std::int64_t lObjID = 0;
        std::int32_t nSeq = 0;
        CS_OBJACTION::GetObj(*vFrame, btType, lObjID, nSeq);
        return nSeq;
    };
    EXPECT_EQ(SeqOf(vHost->MakeObjAction(JQ_NetOBJType::Unit, 10001, Shared<CC_CHAT>::Make())), 8);
    // Making an action stores its number, so two in a row give 8 and 9 without anything being
    // received in between.
    EXPECT_EQ(SeqOf(vHost->MakeObjAction(JQ_NetOBJType::Unit, 10001, Shared<CC_CHAT>::Make())), 9);
    JQ_NetworkCtrl::ClearNetSEQ();
    EXPECT_EQ(JQ_NetworkCtrl::GetNetSEQ(JQ_NetOBJType::Unit, 10001), 0);
}

TEST_F(NetworkCtrlTest, ABroadcastNamesItsTargetOnlyWhenOneIsGiven)
{
    LogInAll();
    auto vHost = Host(GROUP_TYPE::GAME_ROOM);
    vHost->SendCS_BROADCASTING(0, Shared<CC_CHAT>::Make());
    // A negative target is handled like 0 and sent to the whole group without pre-data.
    vHost->SendCS_BROADCASTING(-3, Shared<CC_CHAT>::Make());
    vHost->SendCS_BROADCASTING(42, Shared<CC_CHAT>::Make());
    const short wRelay = static_cast<short>(CS_BROADCASTING::kID);
    ASSERT_TRUE(WaitUntil([&] { return m_peer.Frames(wRelay).size() == 3; }));
    auto vFrames = m_peer.Frames(wRelay);
    for (auto& vFrame : vFrames) {
        EXPECT_EQ(vFrame.eType, GROUP_TYPE::GAME_ROOM);
        EXPECT_EQ(vFrame.vPacket.GetSubData(), static_cast<short>(CC_PROTOCOL::CC_CHAT));
    }
    EXPECT_EQ(vFrames[0].vPacket.GetPreDataCount(), 0);
    EXPECT_EQ(vFrames[1].vPacket.GetPreDataCount(), 0);
    ASSERT_EQ(vFrames[2].vPacket.GetPreDataCount(), 1);
    const auto* pItem = vFrames[2].vPacket.GetBuffer() + W6NetLib::CPacket::m_wHeaderSize;
    EXPECT_EQ(pItem[0], 11);
    std::int64_t lTarget = 0;
    // The target follows the one-byte tag and is therefore not aligned, so it is copied out rather
    // than read through a cast pointer.
    std::memcpy(&lTarget, pItem + 1, sizeof lTarget);
    EXPECT_EQ(lTarget, 42);
}

// Two retries wait for the same session, due after one and two seconds. The first to act makes the
// other void, so a session is not connected twice for one loss.
TEST_F(NetworkCtrlTest, OfTwoPendingRetriesOnlyTheFirstReconnects)
{
    // Refused connections still raise the accepted count, and the failed first try leaves the
    // session closed, so a second try would have nothing else to stop it.
    m_peer.RefuseConnections(true);
    auto vHost = Host(GROUP_TYPE::GAME_ROOM);
    m_vNet->StartRoutine(m_vNet->DelayReconnect(vHost, 1));
    m_vNet->StartRoutine(m_vNet->DelayReconnect(vHost, 2));
    Frames(1, 1.0f);
    ASSERT_TRUE(WaitUntil([this] { return m_peer.Accepted() == 1; }));
    EXPECT_EQ(vHost->a_iDelayConnect(), 1);
    ASSERT_TRUE(WaitUntil([&] { return !vHost->a_bConnect(); }));
    Frames(1, 1.0f);
    Settle();
    EXPECT_EQ(m_peer.Accepted(), 1);
    // The counter is still 1, so the second retry gave up before counting itself as a try.
    EXPECT_EQ(vHost->a_iDelayConnect(), 1);
}

// For the chat channel result 3 stays hidden from the screen, but the game room's login reports
// the same result. The chats wait for a successful room login and so do not connect.
TEST_F(NetworkCtrlTest, AnyRefusalOfTheGameRoomReachesTheScreenAndStartsNoChat)
{
    m_peer.SetLoginResult(GROUP_TYPE::GAME_ROOM, 3);
    m_vNet->ReConnect(GROUP_TYPE::GAME_ROOM);
    ASSERT_TRUE(WaitUntil([this] { return !m_vScreen->m_vLoginErrors.empty(); }));
    EXPECT_EQ(m_vScreen->m_vLoginErrors, std::vector<int>{3});
    ASSERT_TRUE(WaitUntil([this] { return !Host(GROUP_TYPE::GAME_ROOM)->a_bConnect(); }));
    EXPECT_FALSE(Host(GROUP_TYPE::CHAT_CHANNEL)->a_bConnect());
    EXPECT_EQ(m_peer.Accepted(), 1);
}

// The id is wider than the login's field, and only its low 32 bits are sent: 0x100000007 becomes
// 7.
TEST_F(NetworkCtrlTest, OnTheGuildScreenALoginNamesThePlunderGuildInThirtyTwoBits)
{
    engine::Object::Destroy(m_vScreen->GetObject());
    Frames(1);
    // Made current in place of the recording screen, because the login names this guild while the
    // guild screen is up.
    engine::Object::Create("Guild")->AddComponent<JQ_GuildUI>();
    JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl()->a_lPlunderGuildID(0x100000007LL);
    // The guild scene uses the sockets, so its chat logs in after the game room.
    m_vNet->ReConnect(GROUP_TYPE::GAME_ROOM);
    m_vNet->ReConnect(GROUP_TYPE::CHAT_CHANNEL);
    ASSERT_TRUE(WaitUntil([this] { return m_vNet->CanUSE(GROUP_TYPE::CHAT_CHANNEL); }));
    const auto vLogins = Logins();
    ASSERT_EQ(LoginsOf(GROUP_TYPE::CHAT_CHANNEL), 1);
    const auto itChat = std::find_if(vLogins.begin(), vLogins.end(), [](const CS_LOGIN_REQ& vLogin) {
        return vLogin.eType == GROUP_TYPE::CHAT_CHANNEL;
    });
    ASSERT_NE(itChat, vLogins.end());
    EXPECT_EQ(itChat->nTerriGuildID, 7);
    EXPECT_FALSE(itChat->bGameStarted);
}

} // namespace
