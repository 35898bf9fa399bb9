/*
 * Drives the result window through arena fights and duels and reads back which groups are shown
 * and what their labels say. An arena test runs in two steps: OpenArena reports the local outcome
 * and hides the stage view, then ArenaResult stands in for the server's answer and fills the arena
 * groups. Duels skip the second step, since ResetDuelResult alone decides their view. Points,
 * resources and reports are kept in the fixture's account and character record, so a test sets
 * them up before the call that reads them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "tests/unit/hud/ResultWindowFixture.h"

namespace {

using L = JQ_ArenaLeagueType;
using A = JQ_ResultCtrl::eArenaGroups;

// Names an arena group's scene object by its enum value, so group 3 is looked up as "A3".
// Reordering the enum therefore changes which object a test looks at.
std::string Arena(A eGroup)
{
    return "A" + std::to_string(static_cast<int>(eGroup));
}

class ResultArenaTest : public solvane::testing::ResultWindowTest {
protected:
    // Does the first half of an arena result, so a test must still call ArenaResult before it can
    // expect an arena group on screen.
    void OpenArena(bool bLocalWin)
    {
        OpenWindow(kArena);
        m_vWindow->ResetArenaResult(m_vMain, bLocalWin);
    }
};

TEST_F(ResultArenaTest, TheLocalOutcomeGoesToTheServerAndTheStageViewHides)
{
    OpenArena(true);
    // The outcome is recorded as a number, 1 for a win, and the list holding a single entry shows
    // it was reported once.
    EXPECT_EQ(m_vTestAccount->m_vArenaResults, std::vector<int>{1});
    for (const char* strName : {"H0", "H1", "H2", "H3", "H4", "S0", "D0", "F0", "P0"}) {
        EXPECT_FALSE(Shown(strName)) << strName;
    }
    EXPECT_FALSE(Shown(Arena(A::win_text))) << "the arena groups wait for the server's verdict";
}

// The bonus is 5 x (streak - 1) on a win and nothing on a loss: a streak of 3 gives 10, a first
// win gives 0, and a lost fight gives 0 even with a count of 3.
TEST_F(ResultArenaTest, AWinEarnsFivePointsForEachWinOfTheStreakAfterTheFirst)
{
    struct Case {
        bool bWin;
        int iWinCount;
        int iBonus;
    };
    for (const auto& vCase : std::vector<Case>{{true, 1, 0}, {true, 3, 10}, {false, 3, 0}}) {
        OpenArena(vCase.bWin);
        // The balance is set again for each case because the shown total starts from it: 100 held
        // + 20 earned + 10 bonus reads 130 for the streak of 3.
        m_vCharDB->a_iArenaPoint(100);
        m_vWindow->ArenaResult(L::Gold, vCase.iWinCount, 20, 0, 0, vCase.bWin);
        EXPECT_EQ(Text(Arena(A::total_point_value)), std::to_string(vCase.iBonus));
        EXPECT_EQ(m_vWindow->a_iSaveRewardPoint(), 20 + vCase.iBonus);
        EXPECT_EQ(Text(Arena(A::successive_win_score_value)), std::to_string(120 + vCase.iBonus));
        EXPECT_TRUE(Shown(Arena(A::total_point_value)));
        EXPECT_TRUE(Shown(Arena(A::successive_win_score_value)));
        EXPECT_TRUE(Shown(Arena(A::reward_honor_value)));
        EXPECT_EQ(m_vCharDB->a_iArenaPoint(), 100) << "the points are not paid by the view";
    }
}

// The short form starts at exactly 1,000,000 here, one earlier than for the odin balance of a
// real-time raid, which is still written whole at that amount.
TEST_F(ResultArenaTest, HonourIsShownWholeUpToJustBelowAMillion)
{
    m_vAccount->SetResources(JQ_ResourceType::fame, 999'999);
    OpenArena(true);
    m_vWindow->ArenaResult(L::Gold, 1, 0, 0, 0, true);
    EXPECT_EQ(Text(Arena(A::reward_honor_value)), "999,999");

    m_vAccount->SetResources(JQ_ResourceType::fame, 1'000'000);
    // The window is opened afresh so that the second reading can't be a leftover of the first.
    OpenArena(true);
    m_vWindow->ArenaResult(L::Gold, 1, 0, 0, 0, true);
    EXPECT_EQ(Text(Arena(A::reward_honor_value)), "1000K");
}

// A broken streak of 1 offers nothing to keep, so the disabled button stands in and the bundle
// stays hidden; from 2 on the enabled button and the title with the lost count appear.
TEST_F(ResultArenaTest, ALostStreakOfTwoOrMoreCanBeKept)
{
    OpenArena(false);
    m_vWindow->ArenaResult(L::Gold, 1, 0, 0, 0, false);
    EXPECT_TRUE(Shown(Arena(A::btt_continue_successive_win_disable)));
    EXPECT_FALSE(Shown(Arena(A::btt_continue_successive_win_enable)));
    EXPECT_FALSE(Shown(Arena(A::successive_bundle)));

    OpenArena(false);
    m_vWindow->ArenaResult(L::Gold, 2, 0, 0, 0, false);
    EXPECT_TRUE(Shown(Arena(A::btt_continue_successive_win_enable)));
    EXPECT_TRUE(Shown(Arena(A::successive_break_title)));
    EXPECT_EQ(Text(Arena(A::successive_break_title)), "2 broken") << "the streak the loss broke";
}

// A league lights its own tier group, while None must leave them all dark instead of falling back
// to some tier.
TEST_F(ResultArenaTest, TheLeagueShowsItsTierAndNoneShowsNoTier)
{
    OpenArena(true);
    m_vWindow->ArenaResult(L::Diamond, 1, 0, 0, 0, true);
    EXPECT_TRUE(Shown(Arena(A::tier_diamond)));
    EXPECT_FALSE(Shown(Arena(A::tier_gold)));

    OpenArena(true);
    m_vWindow->ArenaResult(L::None, 1, 0, 0, 0, true);
    // Walks the group numbers from 0 up to tier_master, which covers the tiers as long as they
    // stay at the front of the enum.
    for (int i = 0; i <= static_cast<int>(A::tier_master); ++i) {
        EXPECT_FALSE(Shown("A" + std::to_string(i)));
    }
}

// With no key left the retry button stays usable but swaps its price icon from the key to ziro,
// and the resource manager is told that the next start is a premium one.
TEST_F(ResultArenaTest, WithoutArenaKeysTheNextFightIsOfferedForOdin)
{
    // The balance goes in before the window opens, so it is in place whenever the retry price is
    // worked out.
    m_vAccount->SetResources(JQ_ResourceType::arena_key, 0);
    OpenArena(true);
    m_vWindow->ArenaResult(L::Gold, 1, 0, 0, 0, true);
    EXPECT_TRUE(Shown(Arena(A::btt_retry_arena_enable)));
    EXPECT_TRUE(Shown(Arena(A::retry_price_icon_ziro)));
    EXPECT_FALSE(Shown(Arena(A::retry_price_icon_key)));
    EXPECT_TRUE(JQ_ResMGR::a_inst()->a_bArenaPremiumStart());
}

// Two things are kept apart here: the request to keep the streak goes out on every press, while
// the fight's points are added on the first press alone.
TEST_F(ResultArenaTest, KeepingTheStreakPaysTheFightsPointsOncePerWindow)
{
    OpenArena(false);
    m_vCharDB->a_iArenaPoint(100);
    // A loss earns no streak bonus, so the sum due is the plain 30 and the balance goes from 100
    // to 130.
    m_vWindow->ArenaResult(L::Gold, 4, 30, 0, 0, false);
    EXPECT_EQ(Text(Arena(A::successive_break_title)), "4 broken");
    m_vWindow->OnSuccessiveWinMaintain();
    EXPECT_EQ(m_vCharDB->a_iArenaPoint(), 130) << "at once, before the server answers";
    EXPECT_TRUE(m_vWindow->a_bSaveRewardPointCheck()) << "so the retry does not pay them again";
    // The second press must still reach the server, hence two requests counted below, but must not
    // lift the balance to 160.
    m_vWindow->OnSuccessiveWinMaintain();
    EXPECT_EQ(m_vCharDB->a_iArenaPoint(), 130);
    EXPECT_EQ(m_vTestAccount->m_iWinMaintains, 2);

    // The server's consent is what swaps the buttons and turns the broken title into the kept one;
    // the press alone doesn't do it.
    m_vWindow->OnWinMaintainOK();
    EXPECT_FALSE(Shown(Arena(A::btt_continue_successive_win_enable)));
    EXPECT_TRUE(Shown(Arena(A::btt_continue_successive_win_disable)));
    EXPECT_FALSE(Shown(Arena(A::successive_break_title)));
    EXPECT_EQ(Text(Arena(A::successive_restore_title)), "4 kept");
}

TEST_F(ResultArenaTest, ADuelShowsItsOutcomeOrItsResumeButton)
{
    OpenWindow(kArena);
    m_vWindow->ResetDuelResult(true, true);
    EXPECT_TRUE(Shown("P2"));
    EXPECT_FALSE(Shown("Duel0"));
    EXPECT_TRUE(Shown("Duel1")) << "a paused duel leaves its last group as it was";

    OpenWindow(kArena);
    // Switched off beforehand, so finding it shown proves that the finished duel turned it on
    // itself.
    Part("P0")->SetActive(false);
    m_vWindow->ResetDuelResult(false, false);
    EXPECT_TRUE(Shown(Arena(A::lose_text)));
    EXPECT_FALSE(Shown(Arena(A::win_text)));
    EXPECT_FALSE(Shown("Duel1"));
    EXPECT_TRUE(Shown("P0")) << "the finished duel's only way out";
}

// Runs the finished and the paused view through the same checks, as both share the stage layout
// and must blank the parts that mean nothing in a duel.
TEST_F(ResultArenaTest, ADuelViewShowsItsPlayTimeAndNoGainsLevelGradeOrRewards)
{
    using G = JQ_ResultCtrl::eLabelGroups;
    const auto Label = [](G eLabel) { return "L" + std::to_string(static_cast<int>(eLabel)); };
    for (const bool bPause : {false, true}) {
        // Adds the view to each failure message, since both passes run the same lines.
        SCOPED_TRACE(bPause ? "paused" : "finished");
        OpenWindow(kArena);
        m_vWindow->ResetDuelResult(true, bPause);
        EXPECT_TRUE(Shown(Label(G::playtime)));
        for (const G eLabel :
             {G::exp, G::exp_title, G::gold, G::gold_title, G::merit_title, G::reward_label}) {
            EXPECT_FALSE(Shown(Label(eLabel))) << Label(eLabel);
        }
        // The level, the reward list with its empty note, and the grade with its box.
        for (const char* strName : {"H0", "H1", "H3", "RankDeco"}) {
            EXPECT_FALSE(Shown(strName)) << strName;
        }
    }
}

} // namespace
