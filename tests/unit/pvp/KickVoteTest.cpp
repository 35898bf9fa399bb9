#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/net/packets/CS_KICKVOTE_REQ.h"
#include "game/pvp/JQ_KickVoteCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "tests/unit/net/GameRoomFixture.h"

namespace solvane::testing {
namespace {

constexpr short kVote = static_cast<short>(CS_KICKVOTE_REQ::kID);

class KickVoteTest : public GameRoomTest {
protected:
    void SetUp() override
    {
        GameRoomTest::SetUp();
        auto vObject = engine::Object::Create("KickVote");
        m_vVote = vObject->AddComponent<JQ_KickVoteCtrl>();
        m_vAgree = engine::Object::Create("Agree")->AddComponent<JQ_IndexCtrl>();
        m_vAgree->a_iIndex(0);
        m_vDisagree = engine::Object::Create("Disagree")->AddComponent<JQ_IndexCtrl>();
        m_vDisagree->a_iIndex(1);
    }

    // The votes the peer got, in order; waits a little for the last one to arrive.
    std::vector<bool> Votes(std::size_t iAtLeast)
    {
        WaitUntil([&] { return m_peer.Frames(kVote).size() >= iAtLeast; }, 2.0);
        FramesFor(0.2);
        std::vector<bool> vVotes;
        for (auto& vPacket : BodiesOf(kVote)) {
            CS_KICKVOTE_REQ vBody;
            vPacket.Read(vBody);
            vVotes.push_back(vBody.bAgree);
        }
        return vVotes;
    }

    void StartVote()
    {
        m_vVote->GetObject()->SetActive(true);
        m_vVote->Init("Rival");
    }

    Ref<JQ_KickVoteCtrl> m_vVote;
    Ref<JQ_IndexCtrl> m_vAgree;
    Ref<JQ_IndexCtrl> m_vDisagree;
};

// One vote a ballot: a change of mind, a second press or the play scene's default
// answer sends nothing more, and the countdown stays off for the play scene.
TEST_F(KickVoteTest, OnlyTheFirstAnswerOfABallotIsSent)
{
    LogInGameRoom();
    StartVote();
    EXPECT_TRUE(m_vVote->a_bTimerCheck());
    m_vVote->OnClickButton(m_vDisagree);
    m_vVote->OnClickButton(m_vAgree);
    m_vVote->OnClickButton(m_vDisagree);
    EXPECT_FALSE(m_vVote->a_bTimerCheck());
    // A press leaves the popup up until the outcome.
    EXPECT_TRUE(m_vVote->GetObject()->IsActiveSelf());
    m_vVote->OnClickButton(nullptr);
    EXPECT_FALSE(m_vVote->GetObject()->IsActiveSelf());
    Frames(700);
    EXPECT_EQ(Votes(1), std::vector<bool>{false});

    // The next ballot takes a vote again.
    m_vVote->ResetUI();
    StartVote();
    m_vVote->OnClickButton(m_vAgree);
    EXPECT_EQ(Votes(2), (std::vector<bool>{false, true}));
}

// Silence agrees once the ten seconds are over, and the popup goes.
TEST_F(KickVoteTest, SilenceAgreesAfterTenSeconds)
{
    LogInGameRoom();
    StartVote();
    Frames(590);
    EXPECT_TRUE(m_vVote->a_bTimerCheck());
    EXPECT_TRUE(Votes(0).empty());
    Frames(15);
    EXPECT_FALSE(m_vVote->a_bTimerCheck());
    EXPECT_FALSE(m_vVote->GetObject()->IsActiveSelf());
    EXPECT_EQ(Votes(1), std::vector<bool>{true});
}

// Without the game room a press does nothing, and the countdown keeps trying to send.
TEST_F(KickVoteTest, WithoutTheRoomTheVoteWaits)
{
    StartVote();
    m_vVote->OnClickButton(m_vDisagree);
    EXPECT_TRUE(m_vVote->a_bTimerCheck());
    Frames(660);
    EXPECT_TRUE(m_vVote->a_bTimerCheck());
    EXPECT_LT(m_vVote->a_fTime(), 0.0f);
    EXPECT_TRUE(m_vVote->GetObject()->IsActiveSelf());
    LogInGameRoom();
    Frames(1);
    EXPECT_EQ(Votes(1), std::vector<bool>{true});
    EXPECT_FALSE(m_vVote->GetObject()->IsActiveSelf());
}

} // namespace
} // namespace solvane::testing
