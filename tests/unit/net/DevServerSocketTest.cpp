// The socket library against the stand-in's real socket server, over loopback: the
// two sides were written apart, so logging in, relaying bodies and object actions,
// and keeping a quiet line alive show that they speak the same frames and scrambling.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Settings.h"
#include "game/net/lib/CSession.h"
#include "game/net/lib/CSessionHost.h"
#include "game/net/lib/Crypt.h"
#include "game/net/lib/LOCAL_EVENT.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CC_CHAT.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "game/net/packets/CS_LOGIN_ACK.h"
#include "game/net/packets/CS_LOGIN_REQ.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/WorldTest.h"

namespace {

namespace fs = std::filesystem;
using W6NetLib::CPacket;
using W6NetLib::CSession;
using W6NetLib::CSessionHost;

// Connection events arrive through the same callback as packets and are told apart by ID alone, so
// they are cast to the type that GetID is compared with.
constexpr short kConnect = static_cast<short>(W6NetLib::LOCAL_EVENT::SESSION_CONNECT);
constexpr short kClose = static_cast<short>(W6NetLib::LOCAL_EVENT::SESSION_CLOSE);
// An upper limit, not a delay: Next returns as soon as its packet is there, and only a missing one
// costs the full five seconds.
constexpr auto kWait = std::chrono::seconds(5);

template <class T> constexpr short IdOf()
{
    return static_cast<short>(T::kID);
}

// Every event and packet of every connection, in arrival order.
class Inbox {
public:
    // The session callback may run on another thread than the test, so the queue is touched only
    // under the lock. Waiters are woken for each packet and search the queue again, since the new
    // one need not be theirs.
    void Push(CPacket packet)
    {
        std::lock_guard lock(m_lock);
        m_packets.push_back(std::move(packet));
        m_changed.notify_all();
    }

    // Takes out the first packet with that id on the host's current connection.
    std::optional<CPacket> Next(const std::shared_ptr<CSessionHost>& host, short wID)
    {
        std::unique_lock lock(m_lock);
        std::optional<CPacket> found;
        // The condition is tested before the first wait, so a packet that came earlier is found at
        // once. Packets that do not match stay queued for later calls, which lets a test ask for
        // them in another order than they arrived.
        m_changed.wait_for(lock, kWait, [&] {
            for (auto it = m_packets.begin(); it != m_packets.end(); ++it) {
                // All hosts share one inbox. The session check is what keeps Ann's copy of a
                // relayed body apart from Bo's.
                if (it->GetID() == wID && host->Holds(it->Session().get())) {
                    // The packet is moved out before the erase, which makes the iterator invalid.
                    // The lock is held while the condition runs, so finding and taking are one
                    // step.
                    found = std::move(*it);
                    m_packets.erase(it);
                    return true;
                }
            }
            return false;
        });
        // Empty when the time ran out.
        return found;
    }

    // Neither waits nor removes anything, so it tells only what has arrived so far. A test that
    // wants to show an absence has to let time pass first.
    int Count(const std::shared_ptr<CSessionHost>& host, short wID)
    {
        std::lock_guard lock(m_lock);
        int count = 0;
        for (const auto& packet : m_packets) {
            count += packet.GetID() == wID && host->Holds(packet.Session().get()) ? 1 : 0;
        }
        return count;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<CPacket> m_packets;
};

// Each test gets its own server process and inbox. A host from Connect has its connect event
// already taken out of the inbox, and has to go through LogIn before it can relay to the room.
class DevServerSocketTest : public solvane::testing::WorldTest {
protected:
    // The order matters: settings, then keys, then the server, then the callback. The callback has
    // to be in place before the first Connect, or the connect event would be lost.
    void SetUp() override
    {
        WorldTest::SetUp();
        // Both sides read the scrambling tables from the same deployment settings.
        const fs::path deployment = engine::Settings::InstallFolder() / "deployment.json";
        ASSERT_TRUE(engine::Settings::LoadFrom(deployment).Ok());
        // The keys come from the document loaded one line above.
        ASSERT_TRUE(W6NetLib::Crypt::LoadKeys(engine::Settings::Document()).Ok());
        ::setenv("SOLVANE_DEPLOYMENT", deployment.c_str(), 1);
        // The socket side reads no charts.
        const fs::path package = engine::Settings::DataFolder() / "package";
        fs::create_directories(package / "Charts");
        // The environment variable has to be set before this, because a child process receives its
        // environment when it starts.
        m_server = std::make_unique<ServerProcess>(engine::Settings::DataFolder() / "server-state", package);
        // A fatal failure here skips the test body but still runs TearDown, which therefore has to
        // cope with a half-built fixture.
        ASSERT_GT(m_server->SocketPort(), 0) << m_server->ErrorOutput();

        // The timings are static and would otherwise carry over from a test that changed them.
        CSession::SetTimings({});
        // The callback holds its own reference to the inbox, so an event never reaches a destroyed
        // one, however late it comes.
        CSession::SetEventCallback([inbox = m_inbox](CPacket packet) { inbox->Push(std::move(packet)); });
    }

    void TearDown() override
    {
        // The hosts are closed before the server stops, so that it can end with no client left and
        // give exit code 0.
        for (const auto& host : m_hosts) {
            host->Disconnected();
        }
        CSession::SetEventCallback(nullptr);
        CSession::SetTimings({});
        // Null if SetUp failed before the server was made.
        if (m_server) {
            EXPECT_EQ(m_server->Stop(), 0);
        }
        ::unsetenv("SOLVANE_DEPLOYMENT");
        WorldTest::TearDown();
    }

    // The keep-alive value is set before connecting so that it holds from the start. The host is
    // stored before the wait, so TearDown closes it even if no connect event came.
    std::shared_ptr<CSessionHost> Connect(int nKeepAlive = 30000)
    {
        auto host = std::make_shared<CSessionHost>();
        host->KeepAlive(nKeepAlive);
        host->Connect("127.0.0.1", m_server->SocketPort());
        m_hosts.push_back(host);
        EXPECT_TRUE(m_inbox->Next(host, kConnect)) << "no connect";
        return host;
    }

    // Logs the host's connection in to the town's game room and gives the answer.
    Shared<CS_LOGIN_ACK> LogIn(const std::shared_ptr<CSessionHost>& host, std::int64_t lUserID,
                               const std::string& strName, int nVersion = W6NetCommon::Constants::CS_VERSION)
    {
        CS_LOGIN_REQ request;
        request.eType = GROUP_TYPE::GAME_ROOM;
        request.lUserID = lUserID;
        request.strName = strName;
        request.nCSVersion = nVersion;
        EXPECT_TRUE(request.Send(*host));
        // Made before the answer is awaited, so callers can always dereference the result. If
        // nothing arrives they get a default answer and the failure recorded below.
        auto answer = Shared<CS_LOGIN_ACK>::Make();
        if (auto packet = m_inbox->Next(host, IdOf<CS_LOGIN_ACK>())) {
            packet->Read(*answer);
        } else {
            ADD_FAILURE() << "no login answer for " << strName;
        }
        return answer;
    }

    // The next relayed body the host received, read as the receiving road reads it.
    Shared<W6NetLib::CBody> NextRelayed(const std::shared_ptr<CSessionHost>& host, short& wSubID)
    {
        auto packet = m_inbox->Next(host, IdOf<CS_BROADCASTING>());
        if (!packet) {
            return {};
        }
        // The sub ID has to be read first, because the carrier is built from it and only then can
        // take in the body. When no packet came, wSubID keeps the caller's value and the result is
        // empty.
        packet->ReadPreData();
        wSubID = packet->GetSubData();
        CS_BROADCASTING carrier(wSubID);
        packet->Read(carrier);
        return carrier.sub;
    }

    std::unique_ptr<ServerProcess> m_server;
    std::shared_ptr<Inbox> m_inbox = std::make_shared<Inbox>();
    std::vector<std::shared_ptr<CSessionHost>> m_hosts;
};

} // namespace

TEST_F(DevServerSocketTest, TwoClientsLogInAndRelayBodiesToTheRoomOrToOneTarget)
{
    auto ann = Connect();
    auto bo = Connect();
    const auto annLogin = LogIn(ann, 11, "Ann");
    const auto boLogin = LogIn(bo, 12, "Bo");
    EXPECT_EQ(annLogin->nResult, 0);
    EXPECT_EQ(annLogin->lUserID, 11);
    EXPECT_GT(annLogin->nGroupID, 0);
    EXPECT_EQ(boLogin->nResult, 0);
    // Equal group IDs mean that both users are in the same room, which the relaying below depends
    // on.
    EXPECT_EQ(boLogin->nGroupID, annLogin->nGroupID);

    // A line for the whole room reaches both, the sender included.
    auto line = Shared<CC_CHAT>::Make();
    line->m_eTYPE = GROUP_TYPE::GAME_ROOM;
    line->m_lUnitID = 11;
    line->m_eShowKind = SHOW_KIND::Count;
    line->m_strNAME = "Ann";
    // Korean and Latin letters together show that the text encoding survives the trip.
    line->m_strMSG = "안녕 everyone";
    CS_BROADCASTING toRoom(line);
    ASSERT_TRUE(toRoom.Send(*ann));
    for (const auto& host : {ann, bo}) {
        short wSubID = -1;
        auto chat = NextRelayed(host, wSubID).As<CC_CHAT>();
        ASSERT_TRUE(chat);
        EXPECT_EQ(wSubID, static_cast<short>(CC_PROTOCOL::CC_CHAT));
        EXPECT_EQ(chat->m_lUnitID, 11);
        EXPECT_EQ(chat->m_eShowKind, SHOW_KIND::Count);
        EXPECT_EQ(chat->m_strNAME, "Ann");
        EXPECT_EQ(chat->m_strMSG, "안녕 everyone");
    }

    // A body with a target goes to that user alone; the room line after it shows that
    // the sender got nothing in between.
    auto giveUp = Shared<CC_ARENAGIVEUP>::Make();
    // The value needs five bytes, all different, so cutting it to 32 bits or swapping bytes would
    // show.
    giveUp->m_lUnitID = 0x0102030405;
    CS_BROADCASTING toBo(giveUp);
    // The target is the user ID given at login, here Bo's.
    toBo.SetTarget(12);
    ASSERT_TRUE(toBo.Send(*ann));
    CS_BROADCASTING again(line);
    ASSERT_TRUE(again.Send(*ann));
    short wSubID = -1;
    auto received = NextRelayed(bo, wSubID).As<CC_ARENAGIVEUP>();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->m_lUnitID, 0x0102030405);
    // Next takes relayed bodies in arrival order, so a stray copy of the targeted body would come
    // out here first and fail the cast to CC_CHAT.
    EXPECT_TRUE(NextRelayed(ann, wSubID).As<CC_CHAT>());
    EXPECT_TRUE(NextRelayed(bo, wSubID).As<CC_CHAT>());

    // Many frames in a row keep both ends' counters in step, in both directions.
    for (int i = 0; i < 40; ++i) {
        auto body = Shared<CC_ARENAGIVEUP>::Make();
        body->m_lUnitID = i;
        CS_BROADCASTING carrier(body);
        ASSERT_TRUE(carrier.Send(*bo));
    }
    // The bodies are numbered, so a lost, doubled or reordered frame shows at its index. Bo's own
    // copies stay in the inbox, where they do no harm: after this only his close event is awaited.
    for (int i = 0; i < 40; ++i) {
        auto body = NextRelayed(ann, wSubID).As<CC_ARENAGIVEUP>();
        ASSERT_TRUE(body) << i;
        EXPECT_EQ(body->m_lUnitID, i);
    }

    // Leaving tells the rest of the room.
    ASSERT_TRUE(bo->ShutDown(false));
    ASSERT_TRUE(m_inbox->Next(bo, kClose));
    // SELF tells that this end closed the connection.
    EXPECT_EQ(bo->GetSockError(), W6NetLib::SOCK_ERROR::SELF);
    auto left = m_inbox->Next(ann, IdOf<CS_LEAVE_ACK>());
    ASSERT_TRUE(left);
    CS_LEAVE_ACK leave;
    left->Read(leave);
    EXPECT_EQ(leave.lUserID, 12);
}

TEST_F(DevServerSocketTest, ObjectActionsComeBackWholeFromTheServer)
{
    auto ann = Connect();
    auto bo = Connect();
    ASSERT_EQ(LogIn(ann, 21, "Ann")->nResult, 0);
    ASSERT_EQ(LogIn(bo, 22, "Bo")->nResult, 0);

    // One frame carries two complete object actions, each with its own object data and body, and
    // both have to come back unchanged. The bodies are {0, 7} and {1, 7}, for the objects 500 and
    // 501.
    CS_OBJACTIONLIST list;
    for (int i = 0; i < 2; ++i) {
        auto trigger = Shared<CC_TRIGGER>::Make();
        trigger->m_vCounts = {i, 7};
        CS_OBJACTION item(trigger);
        item.SetObj(1, 500 + i, 1);
        list.lstObjAction.push_back(*item.Make());
    }
    ASSERT_TRUE(list.Send(*ann));

    // The sender gets the list back as well.
    for (const auto& host : {ann, bo}) {
        auto packet = m_inbox->Next(host, IdOf<CS_OBJACTIONLIST>());
        ASSERT_TRUE(packet);
        CS_OBJACTIONLIST back;
        packet->Read(back);
        ASSERT_EQ(back.lstObjAction.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            auto& item = back.lstObjAction[i];
            // The starting zeros differ from every expected value, so an output that GetObj left
            // untouched would fail.
            std::uint8_t btType = 0;
            std::int64_t lID = 0;
            std::int32_t nSeq = 0;
            CS_OBJACTION::GetObj(item, btType, lID, nSeq);
            EXPECT_EQ(btType, 1);
            EXPECT_EQ(lID, 500 + i);
            EXPECT_EQ(nSeq, 1);
            CS_OBJACTION carrier(item.GetSubData());
            item.Read(carrier);
            auto trigger = carrier.sub.As<CC_TRIGGER>();
            ASSERT_TRUE(trigger);
            EXPECT_EQ(trigger->m_vCounts, (std::vector<int>{i, 7}));
        }
    }
}

TEST_F(DevServerSocketTest, AnotherVersionIsRefusedAndAQuietLineStaysAlive)
{
    auto old = Connect();
    // The refusal arrives as an ordinary login answer with result 6, so LogIn itself records no
    // failure.
    EXPECT_EQ(LogIn(old, 31, "Old", 550)->nResult, 6);

    // Short keep-alive timings: the line is probed many times while nothing else
    // passes, and each probe and answer takes a counter on both ends.
    CSession::SetTimings({.CheckInvterval = 300, .nRecvStep = 20});
    auto quiet = Connect(400);
    ASSERT_EQ(LogIn(quiet, 32, "Quiet")->nResult, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // Count is used because waiting for a close that should not come would take the full time
    // limit of Next.
    EXPECT_EQ(m_inbox->Count(quiet, kClose), 0) << static_cast<int>(quiet->GetSockError());

    auto line = Shared<CC_ARENAGIVEUP>::Make();
    line->m_lUnitID = 32;
    CS_BROADCASTING carrier(line);
    // A line that is merely not closed would pass the check above. This round trip shows that both
    // ends can still read each other after all the probes.
    ASSERT_TRUE(carrier.Send(*quiet));
    short wSubID = -1;
    auto back = NextRelayed(quiet, wSubID).As<CC_ARENAGIVEUP>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_lUnitID, 32);
}
