// The frame's hit reports and object actions: queued by the scene and sent once at the
// end of the frame in lists of at most 30, kept while the network cannot be used and
// dropped when the game room is not logged in.

#include <gtest/gtest.h>

#include <vector>

#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/net/packets/CS_DEFENDLIST_REQ.h"
#include "game/net/packets/CS_DEFEND_REQ.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"
#include "tests/unit/net/GameRoomFixture.h"

namespace {

using solvane::testing::GameRoomTest;

constexpr short kDefendList = static_cast<short>(CS_DEFENDLIST_REQ::kID);
constexpr short kObjActionList = static_cast<short>(CS_OBJACTIONLIST::kID);

class BatchesTest : public GameRoomTest {
protected:
    // Each report gets the next damage number, counted on over all calls in a test, so a received
    // damage tells which report it was and in what order it was queued.
    void QueueDefends(int iCount)
    {
        for (int i = 0; i < iCount; ++i) {
            auto vDefend = Shared<CS_DEFEND_REQ>::Make();
            vDefend->m_iDamage = m_iNextDamage++;
            m_vScreen->AddCS_DEFEND_REQ(vDefend);
        }
    }

    // The damages of every received list, one vector a packet.
    std::vector<std::vector<int>> SentDefends()
    {
        std::vector<std::vector<int>> vSent;
        for (auto& vPacket : BodiesOf(kDefendList)) {
            CS_DEFENDLIST_REQ vList;
            vPacket.Read(vList);
            // The vector is added before the reports are read, so an empty packet would show up as
            // an empty vector instead of vanishing.
            auto& vDamages = vSent.emplace_back();
            for (const auto& vDefend : vList.lstDefend) {
                vDamages.push_back(vDefend->m_iDamage);
            }
        }
        return vSent;
    }

    std::vector<std::size_t> SentObjActionCounts()
    {
        std::vector<std::size_t> vCounts;
        for (auto& vPacket : BodiesOf(kObjActionList)) {
            CS_OBJACTIONLIST vList;
            vPacket.Read(vList);
            vCounts.push_back(vList.lstObjAction.size());
        }
        return vCounts;
    }

    int m_iNextDamage = 0;
};

TEST_F(BatchesTest, AFramesHitReportsGoOutOnceInListsOfThirtyInQueueOrder)
{
    LogInGameRoom();
    QueueDefends(61);
    // The null adds no report: the 61 real ones make lists of 30, 30 and 1, and the last holds
    // only damage 60.
    m_vScreen->AddCS_DEFEND_REQ(nullptr);
    Frames(1);
    // The packets reach the peer some time after the frame that sends them, so the test waits for
    // them instead of checking at once.
    ASSERT_TRUE(WaitUntil([&] { return SentDefends().size() >= 3; }));
    // Later frames have nothing queued and send nothing.
    Frames(5);
    const auto vSent = SentDefends();
    ASSERT_EQ(vSent.size(), 3u);
    EXPECT_EQ(vSent[0].size(), 30u);
    EXPECT_EQ(vSent[1].size(), 30u);
    EXPECT_EQ(vSent[2], std::vector<int>{60});
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(vSent[0][i], i);
        EXPECT_EQ(vSent[1][i], 30 + i);
    }
}

TEST_F(BatchesTest, ExactlyThirtyReportsMakeOnePacketAndNoneMakeNone)
{
    LogInGameRoom();
    // These frames run with an empty queue; a list sent by them would break the count of one
    // below.
    Frames(3);
    QueueDefends(30);
    Frames(1);
    ASSERT_TRUE(WaitUntil([&] { return !SentDefends().empty(); }));
    // Five more frames give a second, empty packet time to arrive before the count is taken.
    Frames(5);
    ASSERT_EQ(SentDefends().size(), 1u);
    EXPECT_EQ(SentDefends()[0].size(), 30u);
}

TEST_F(BatchesTest, SixtyObjectActionsMakeTwoListsAndNoEmptyThird)
{
    LogInGameRoom();
    for (int i = 0; i < 60; ++i) {
        GameRoom()->SendCS_OBJACTION(JQ_NetOBJType::Trigger, 1000 + i, Shared<CC_TRIGGER>::Make());
    }
    Frames(1);
    ASSERT_TRUE(WaitUntil([&] { return SentObjActionCounts().size() >= 2; }));
    Frames(5);
    EXPECT_EQ(SentObjActionCounts(), (std::vector<std::size_t>{30, 30}));

    // Each item is a whole object-action frame naming its object.
    auto vPackets = BodiesOf(kObjActionList);
    CS_OBJACTIONLIST vList;
    vPackets[1].Read(vList);
    // Item 29 of the second list is action 30 + 29 = 59, queued with object id 1000 + 59 = 1059.
    // It is a packet with a header of its own, so reading starts behind that.
    auto vItem = vList.lstObjAction[29];
    vItem.Rewind(W6NetLib::CPacket::m_wHeaderSize);
    std::uint8_t btType = 0;
    std::int64_t lObjID = 0;
    std::int32_t nSeq = 0;
    CS_OBJACTION::GetObj(vItem, btType, lObjID, nSeq);
    EXPECT_EQ(btType, static_cast<std::uint8_t>(JQ_NetOBJType::Trigger));
    EXPECT_EQ(lObjID, 1059);
}

TEST_F(BatchesTest, WhileTheSceneCannotUseTheNetworkTheQueueWaitsAndGoesOutLater)
{
    LogInGameRoom();
    // The room stays logged in and only the scene's flag is off, so the reports are held; without
    // a login they would be dropped, as the next test shows.
    m_vScreen->m_bUseNET = false;
    QueueDefends(3);
    Frames(5);
    EXPECT_TRUE(SentDefends().empty());
    m_vScreen->m_bUseNET = true;
    Frames(1);
    ASSERT_TRUE(WaitUntil([&] { return !SentDefends().empty(); }));
    EXPECT_EQ(SentDefends()[0], (std::vector<int>{0, 1, 2}));
}

TEST_F(BatchesTest, WithoutALoggedInGameRoomTheFramesReportsAreDropped)
{
    // Damages 0 to 4 are used up here and lost in the two frames, so the report queued after the
    // login carries 5.
    QueueDefends(5);
    Frames(2);
    LogInGameRoom();
    QueueDefends(1);
    Frames(1);
    ASSERT_TRUE(WaitUntil([&] { return !SentDefends().empty(); }));
    Frames(5);
    // Only the report made after the login went out.
    EXPECT_EQ(SentDefends(), (std::vector<std::vector<int>>{{5}}));
}

} // namespace
