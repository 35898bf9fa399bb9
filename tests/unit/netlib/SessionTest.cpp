// Connections over real loopback sockets: connect, send, receive, the keep-alive
// probe and its answer, timeouts, shutdowns, and input that must end the connection.

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "game/net/lib/CSession.h"
#include "game/net/lib/CSessionHost.h"
#include "game/net/lib/LOCAL_EVENT.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CS_ADVERTISEMENT_ACK.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_MAINTAIN_ACK.h"
#include "tests/unit/netlib/TestPeer.h"

using namespace W6NetLib;
using namespace nettest;

namespace {

constexpr short kConnect = static_cast<short>(LOCAL_EVENT::SESSION_CONNECT);
constexpr short kClose = static_cast<short>(LOCAL_EVENT::SESSION_CLOSE);
constexpr short kProbe = static_cast<short>(LOCAL_EVENT::SESSION_ALIVE_REQ);
constexpr short kAnswer = static_cast<short>(LOCAL_EVENT::SESSION_ALIVE_ACK);

class Session : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestKeys();
        CSession::SetTimings({});
        CSession::SetEventCallback([log = m_log](CPacket packet) { log->Push(std::move(packet)); });
        m_host = std::make_shared<CSessionHost>();
        m_host->KeepAlive(30000);
    }

    void TearDown() override
    {
        m_host->Disconnected();
        CSession::SetEventCallback(nullptr);
    }

    // Connects the host to the peer and waits for the connect event.
    void ConnectToPeer()
    {
        m_host->Connect("127.0.0.1", m_peer.Port());
        ASSERT_TRUE(m_peer.Accept());
        ASSERT_TRUE(m_log->Wait(Of(m_host, kConnect)));
    }

    static std::function<bool(const Event&)> Of(const std::shared_ptr<CSessionHost>& host, short wID)
    {
        return [host, wID](const Event& event) { return event.host == host && event.wID == wID; };
    }

    // The one close event of the host's connection, and that no second one follows.
    SOCK_ERROR CloseReason()
    {
        auto closed = m_log->Wait(Of(m_host, kClose));
        EXPECT_TRUE(closed);
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(m_log->Count(Of(m_host, kClose)), 0);
        return closed ? closed->eError : SOCK_ERROR::NONE;
    }

    std::shared_ptr<EventLog> m_log = std::make_shared<EventLog>();
    std::shared_ptr<CSessionHost> m_host;
    TestPeer m_peer;
};

CPacket Maintain()
{
    return CPacket(static_cast<short>(CS_PROTOCOL::CS_MAINTAIN_ACK));
}

} // namespace

TEST_F(Session, SendsAndReceivesScrambledFrames)
{
    EXPECT_FALSE(CS_MAINTAIN_ACK().Send(*m_host));
    ConnectToPeer();

    auto body = Shared<CC_ARENAGIVEUP>::Make();
    body->m_lUnitID = 0x1122;
    CS_BROADCASTING carrier(body);
    carrier.SetTarget(0x42);
    EXPECT_TRUE(carrier.Send(*m_host));
    auto sent = m_peer.ReadFrame();
    ASSERT_TRUE(sent);
    EXPECT_EQ(Frame(*sent),
              Hex("23 00  00 00 00 00 00 00 00 00  0C 00  01  00  0D 10  0B 42 00 00 00 00 00 00 00"
                  "  08 00 22 11 00 00 00 00 00 00"));

    // Without a target a broadcast has no pre-data.
    EXPECT_TRUE(CS_BROADCASTING(Shared<CC_ARENAGIVEUP>::Make()).Send(*m_host));
    sent = m_peer.ReadFrame();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->GetPreDataCount(), 0);
    EXPECT_EQ(sent->GetSize(), 16 + 10);

    CS_ADVERTISEMENT_ACK notice;
    notice.strAD = "hi";
    CPacket reply(static_cast<short>(CS_PROTOCOL::CS_ADVERTISEMENT_ACK));
    reply.Write(notice);
    m_peer.WriteFrame(reply);
    auto received = m_log->Wait(Of(m_host, static_cast<short>(CS_PROTOCOL::CS_ADVERTISEMENT_ACK)));
    ASSERT_TRUE(received);
    CS_ADVERTISEMENT_ACK back;
    received->packet.Read(back);
    EXPECT_EQ(back.strAD, "hi");
}

TEST_F(Session, APacketThatFailedWhileBuildingIsRefusedAndTakesNoCounter)
{
    ConnectToPeer();
    CS_ADVERTISEMENT_ACK tooLong;
    tooLong.strAD.assign(20000, 'x');
    EXPECT_FALSE(tooLong.Send(*m_host));
    EXPECT_TRUE(CS_MAINTAIN_ACK().Send(*m_host));
    // The peer unscrambles it with counter 0, so nothing went before it.
    const auto sent = m_peer.ReadFrame();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->GetID(), static_cast<short>(CS_PROTOCOL::CS_MAINTAIN_ACK));
}

TEST_F(Session, AProbeIsAnsweredAndPassedOnWhileAnAnswerIsNot)
{
    ConnectToPeer();
    m_peer.WriteFrame(CPacket(kProbe));
    const auto answer = m_peer.ReadFrame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->GetID(), kAnswer);
    EXPECT_EQ(answer->GetSize(), 16);
    EXPECT_TRUE(m_log->Wait(Of(m_host, kProbe)));

    m_peer.WriteFrame(CPacket(kAnswer));
    m_peer.WriteFrame(Maintain());
    EXPECT_TRUE(m_log->Wait(Of(m_host, static_cast<short>(CS_PROTOCOL::CS_MAINTAIN_ACK))));
    EXPECT_EQ(m_log->Count([](const Event& event) { return event.wID == kAnswer; }), 0);
}

TEST_F(Session, FramesWithIdsOnlyThisSideRaisesAreDroppedAndCounted)
{
    ConnectToPeer();
    const short vLocalIDs[] = {1, kConnect, kClose, 4, 5, 8};
    for (const short wID : vLocalIDs) {
        m_peer.WriteFrame(CPacket(wID));
    }
    m_peer.WriteFrame(Maintain());
    const auto maintain = m_log->Wait(Of(m_host, static_cast<short>(CS_PROTOCOL::CS_MAINTAIN_ACK)));
    ASSERT_TRUE(maintain) << "the line goes on after them";
    EXPECT_EQ(maintain->packet.Session()->GetProtocolErrors(), 6);
    for (const short wID : vLocalIDs) {
        EXPECT_EQ(m_log->Count(Of(m_host, wID)), 0) << "id " << wID << " reached the game";
    }
    EXPECT_TRUE(CS_MAINTAIN_ACK().Send(*m_host));
    const auto sent = m_peer.ReadFrame();
    ASSERT_TRUE(sent) << "the connection is still open";
    EXPECT_EQ(sent->GetID(), static_cast<short>(CS_PROTOCOL::CS_MAINTAIN_ACK));
}

TEST_F(Session, AnIdleLineIsProbedAndKeptWhileThePeerAnswers)
{
    CSession::SetTimings({.CheckInvterval = 250, .nRecvStep = 10});
    m_host->KeepAlive(300);
    ConnectToPeer();
    for (int i = 0; i < 3; ++i) {
        const auto probe = m_peer.ReadFrame(2s);
        ASSERT_TRUE(probe) << i;
        EXPECT_EQ(probe->GetID(), kProbe);
        m_peer.WriteFrame(CPacket(kAnswer));
    }
    EXPECT_EQ(m_log->Count(Of(m_host, kClose)), 0);
}

TEST_F(Session, WithoutAKeepAliveIntervalTheLineIsNeverProbed)
{
    CSession::SetTimings({.CheckInvterval = 250, .nRecvStep = 10});
    m_host->KeepAlive(0);
    ConnectToPeer();
    for (int i = 0; i < 3; ++i) {
        m_peer.WriteFrame(Maintain());
    }
    EXPECT_FALSE(m_peer.ReadFrame(400ms));
    EXPECT_EQ(m_log->Count(Of(m_host, kClose)), 0);
}

TEST_F(Session, ASilentLineTimesOut)
{
    CSession::SetTimings({.CheckInvterval = 250, .nRecvStep = 10});
    m_host->KeepAlive(300);
    ConnectToPeer();
    const auto probe = m_peer.ReadFrame(2s);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->GetID(), kProbe);
    EXPECT_EQ(CloseReason(), SOCK_ERROR::TIMEOUT);
    EXPECT_TRUE(m_peer.ReadsEnd());
}

TEST_F(Session, ASendThatGetsNoAnswerIsProbedSoon)
{
    // After the host starts checking, any frame must come within the check interval.
    CSession::SetTimings({.CheckInvterval = 250, .nRecvStep = 10});
    ConnectToPeer();
    m_host->StartCheckAlive();
    EXPECT_TRUE(CS_MAINTAIN_ACK().Send(*m_host));
    ASSERT_TRUE(m_peer.ReadFrame());
    const auto probe = m_peer.ReadFrame(1s);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->GetID(), kProbe);
    EXPECT_EQ(CloseReason(), SOCK_ERROR::TIMEOUT);
}

TEST_F(Session, AConnectThatDoesNotCompleteInTimeEnds)
{
    CSession::SetTimings({.CheckInvterval = 250, .nRecvStep = 10});
    StalledListener stalled;
    m_host->Connect("127.0.0.1", stalled.Port());
    const auto first =
        m_log->Wait([this](const Event& event) { return event.host == m_host && event.wID != kProbe; });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->wID, kClose);
    EXPECT_EQ(first->eError, SOCK_ERROR::CONNECT);
}

TEST_F(Session, AShutdownAfterPendingSendsLetsThemGoFirst)
{
    ConnectToPeer();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(CS_MAINTAIN_ACK().Send(*m_host));
    }
    EXPECT_TRUE(m_host->ShutDown(false));
    EXPECT_FALSE(CS_MAINTAIN_ACK().Send(*m_host));
    for (int i = 0; i < 3; ++i) {
        const auto sent = m_peer.ReadFrame();
        ASSERT_TRUE(sent) << i;
        EXPECT_EQ(sent->GetID(), static_cast<short>(CS_PROTOCOL::CS_MAINTAIN_ACK));
    }
    EXPECT_TRUE(m_peer.ReadsEnd());
    EXPECT_EQ(CloseReason(), SOCK_ERROR::SELF);
    EXPECT_TRUE(m_host->Disconnected());
    EXPECT_EQ(m_host->GetSockError(), SOCK_ERROR::NONE);
    EXPECT_FALSE(m_host->Disconnected());
}

TEST_F(Session, ASecondConnectLetsTheFirstGoAndStartsCountingAgain)
{
    ConnectToPeer();
    EXPECT_TRUE(CS_MAINTAIN_ACK().Send(*m_host));
    ASSERT_TRUE(m_peer.ReadFrame());
    auto first = m_log->Count(Of(m_host, kClose));
    EXPECT_EQ(first, 0);

    m_host->Connect("127.0.0.1", m_peer.Port());
    ASSERT_TRUE(m_peer.Accept());
    const auto detached = m_log->Wait([this](const Event& event) {
        return event.wID == kClose && event.host != m_host &&
               event.host->a_bHostType() == HOST_TYPE::HOST_NULL;
    });
    ASSERT_TRUE(detached);
    EXPECT_EQ(detached->eError, SOCK_ERROR::SELF);
    EXPECT_TRUE(detached->host->Disconnected());

    ASSERT_TRUE(m_log->Wait(Of(m_host, kConnect)));
    EXPECT_TRUE(CS_MAINTAIN_ACK().Send(*m_host));
    const auto sent = m_peer.ReadFrame();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->GetID(), static_cast<short>(CS_PROTOCOL::CS_MAINTAIN_ACK));
}

TEST_F(Session, AStreamCutAnywhereGivesTheSameFrames)
{
    CS_ADVERTISEMENT_ACK notice;
    notice.strAD = "line one\\line two";
    CPacket withBody(static_cast<short>(CS_PROTOCOL::CS_ADVERTISEMENT_ACK));
    withBody.Write(notice);
    withBody.SetSize();
    const CPacket frames[] = {Maintain(), withBody, CPacket(kProbe)};

    // Scrambled once per connection, since both counters start from 0 on each.
    TestPeer scrambler;
    Bytes stream;
    for (const auto& frame : frames) {
        const Bytes wire = scrambler.Scramble(frame);
        stream.insert(stream.end(), wire.begin(), wire.end());
    }
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        ConnectToPeer();
        m_peer.WriteRaw(Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)));
        std::this_thread::sleep_for(2ms);
        m_peer.WriteRaw(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(cut), stream.end()));
        for (const auto& frame : frames) {
            const auto received = m_log->Wait(
                [this](const Event& event) { return event.host == m_host && event.wID != kConnect; });
            ASSERT_TRUE(received) << "cut at " << cut;
            EXPECT_EQ(Frame(received->packet), Frame(frame)) << "cut at " << cut;
        }
        m_host->DetachSession(true);
    }
}

TEST_F(Session, BadInputEndsTheConnectionWithItsReason)
{
    struct Case {
        const char* name;
        std::function<void(TestPeer&)> send;
        SOCK_ERROR expected;
    };
    const Case cases[] = {
        {"a length below a header",
         [](TestPeer& peer) { peer.WriteRaw(Hex("0F 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00")); },
         SOCK_ERROR::INVALIDPACKET},
        {"a length above the largest frame",
         [](TestPeer& peer) { peer.WriteRaw(Hex("01 50  00 00 00 00 00 00 00 00 00 00 00 00 00 00")); },
         SOCK_ERROR::INVALIDPACKET},
        {"a frame that fails its check value, then a good one",
         [](TestPeer& peer) {
             Bytes bad = peer.Scramble(Maintain());
             bad[12] ^= 1;
             const Bytes good = peer.Scramble(Maintain());
             bad.insert(bad.end(), good.begin(), good.end());
             peer.WriteRaw(bad);
         },
         SOCK_ERROR::DECRYPT},
        {"the peer closing", [](TestPeer& peer) { peer.CloseConnection(); }, SOCK_ERROR::HOST_CLOSED},
    };
    constexpr short kMaintain = static_cast<short>(CS_PROTOCOL::CS_MAINTAIN_ACK);
    for (const auto& test : cases) {
        ConnectToPeer();
        test.send(m_peer);
        // Nothing that came after the bad frame is delivered before the close.
        const auto next = m_log->Wait([this](const Event& event) {
            return event.host == m_host && (event.wID == kClose || event.wID == kMaintain);
        });
        ASSERT_TRUE(next) << test.name;
        EXPECT_EQ(next->wID, kClose) << test.name;
        EXPECT_EQ(next->eError, test.expected) << test.name;
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(m_log->Count(Of(m_host, kClose)), 0) << test.name;
        m_host->Disconnected();
    }
}

TEST_F(Session, AFrameTooLongForTheSendBufferEndsTheConnection)
{
    ConnectToPeer();
    CPacket huge(static_cast<short>(CS_PROTOCOL::CS_ADVERTISEMENT_ACK));
    ASSERT_TRUE(huge.ExpandIoBuffer(CPacket::kMaxSize));
    huge.Rewind(19969);
    EXPECT_TRUE(m_host->Send(std::move(huge)));
    EXPECT_EQ(CloseReason(), SOCK_ERROR::SEND);
}
