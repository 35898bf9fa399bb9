/*
 * Checks what the screen does with an arena waiting result: with an opponent it sends one match
 * request once the game room is logged in, without one it starts a timed wait that sends nothing.
 * The tests call the screen's handlers directly, run frames, and then read the wait time and the
 * requests the peer received. A wait time of -1 means that no wait is running.
 */
#include <gtest/gtest.h>

#include "game/net/packets/CS_PVP_ACK.h"
#include "game/net/packets/CS_PVP_REQ.h"
#include "tests/unit/net/MMOFixture.h"

namespace {

using solvane::testing::MMOTest;

constexpr int kArenaStage = 10060100;

class ArenaMatchTest : public MMOTest {
protected:
    void SetUp() override
    {
        MMOTest::SetUp();
        JQ_ResMGR::a_inst()->a_iCurrentStageID(kArenaStage);
    }

    std::vector<CS_PVP_REQ> MatchRequests()
    {
        std::vector<CS_PVP_REQ> vRequests;
        for (auto& vFrame : m_peer.Frames(static_cast<short>(CS_PVP_REQ::kID))) {
            vFrame.vPacket.Rewind(W6NetLib::CPacket::m_wHeaderSize);
            vFrame.vPacket.Read(vRequests.emplace_back());
        }
        return vRequests;
    }
};

TEST_F(ArenaMatchTest, AMatchedOpponentIsAskedForOnTheGameRoomWithTheStageAndSerial)
{
    LogInGameRoom();
    m_vScreen->Arena_1vs1_waiting_result(5151, 31);
    ASSERT_TRUE(WaitUntil([this] { return !MatchRequests().empty(); }));
    const auto vRequests = MatchRequests();
    ASSERT_EQ(vRequests.size(), 1u);
    EXPECT_EQ(vRequests[0].lTargetID, 5151);
    EXPECT_EQ(vRequests[0].nMapID, kArenaStage);
    EXPECT_EQ(vRequests[0].iArenaSerialNo, 31);
    EXPECT_EQ(m_vScreen->a_fArenaMatchWatingTime(), -1.0f) << "a found opponent starts no wait";
}

TEST_F(ArenaMatchTest, WithoutAnOpponentTheWaitRunsItsDefaultFiveSecondsOnceAndEnds)
{
    m_vScreen->Arena_1vs1_waiting_result(0, 31);
    EXPECT_TRUE(m_vScreen->a_bArenaWaitRetry());
    EXPECT_FLOAT_EQ(m_vScreen->a_fArenaMatchWatingTime(), 5.0f);
    // 60 frames of 0.05 s take 3 s of the 5, and the next 50 bring the total to 5.5 s, past the
    // end.
    Frames(60, 0.05f);
    EXPECT_GT(m_vScreen->a_fArenaMatchWatingTime(), 0.0f);
    Frames(50, 0.05f);
    EXPECT_EQ(m_vScreen->a_fArenaMatchWatingTime(), -1.0f);
    Frames(5, 0.05f);
    EXPECT_EQ(m_vScreen->a_fArenaMatchWatingTime(), -1.0f);
    EXPECT_TRUE(MatchRequests().empty());
}

TEST_F(ArenaMatchTest, AMatchAnswerEndsTheWaitAndWithoutAStageControlPaysNothing)
{
    m_vScreen->Arena_1vs1_waiting_result(0, 31);
    auto vAnswer = Shared<CS_PVP_ACK>::Make();
    vAnswer->btResult = 0;
    // The answer's serial differs from the 31 the wait began with, and the wait ends all the same.
    vAnswer->iArenaSerialNo = 32;
    m_vScreen->ArenaMatchResult(vAnswer);
    EXPECT_EQ(m_vScreen->a_fArenaMatchWatingTime(), -1.0f);
    Frames(3);
    EXPECT_TRUE(MatchRequests().empty());
}

} // namespace
