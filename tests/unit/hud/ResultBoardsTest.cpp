/*
 * Checks the side boards of the result window: the odin balance and reward icon of real-time
 * raids, and the contribution board of raids. Each test opens the window over a stage type, calls
 * the one method that refreshes the board, and reads which objects are shown.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/api/core/JQ_ResourceType.h"
#include "game/net/JQ_RealTimeRaidRewardType.h"
#include "tests/unit/hud/ResultWindowFixture.h"

namespace {

using R = JQ_StageResult;

class ResultBoardsTest : public solvane::testing::ResultWindowTest {};

// The limit is inclusive: 1,000,000 is still written whole and 1,000,001 becomes thousands with
// the remainder dropped.
TEST_F(ResultBoardsTest, ARealTimeRaidShowsItsOdinWholeUpToAMillion)
{
    for (const auto& [lOdin, strText] :
         std::vector<std::pair<std::int64_t, std::string>>{{1'000'000, "1,000,000"}, {1'000'001, "1000K"}}) {
        m_vAccount->SetResources(JQ_ResourceType::ziro, lOdin);
        OpenWindow(kRealTimeRaid);
        m_vWindow->ResetStageResult(R::Perfect, true, m_vMain);
        EXPECT_TRUE(Shown("RtrResource"));
        EXPECT_EQ(Text("RtrResource/Value"), strText);
    }
}

TEST_F(ResultBoardsTest, TheOdinBalanceHidesWhenPausedAndOutsideRealTimeRaids)
{
    OpenWindow(kRealTimeRaid);
    m_vWindow->ResetStageResult(R::Pause, true, m_vMain);
    EXPECT_FALSE(Shown("RtrResource"));

    OpenWindow(kRaid);
    // Called directly on an ordinary raid, so the stage type alone has to hide the balance.
    m_vWindow->ResetRealTimeRaidResource(false);
    EXPECT_FALSE(Shown("RtrResource"));
}

TEST_F(ResultBoardsTest, OnlyTheRealTimeRaidRewardGroupsShowTheRewardIcon)
{
    OpenWindow(kRealTimeRaid);
    // The type is cast from a raw number and set before the reset, which reads it from the play
    // scene; 400,001 shows no icon and 400,005 does.
    m_vPlay->a_eRealTimeRaidRewardType(static_cast<JQ_RealTimeRaidRewardType>(400'001));
    m_vWindow->ResetRealTimeRaidReward();
    EXPECT_FALSE(Shown("RtrReward"));
    m_vPlay->a_eRealTimeRaidRewardType(static_cast<JQ_RealTimeRaidRewardType>(400'005));
    m_vWindow->ResetRealTimeRaidReward();
    EXPECT_TRUE(Shown("RtrReward"));
}

// The raid is opened without setting up any bots, so the call has to leave the reward grid
// standing instead of swapping in an empty board.
TEST_F(ResultBoardsTest, ARaidBoardNeedsItsBots)
{
    OpenWindow(kRaid);
    m_vWindow->ShowContribution();
    EXPECT_TRUE(Shown("Grid")) << "nothing changes without the raid's bots";
}

} // namespace
