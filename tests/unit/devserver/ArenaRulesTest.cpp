// The arena's own rules: leagues by points, what a match gains, the ranking's order,
// the reward grade a league rank reaches and the clock of the ranking and the week.

#include <gtest/gtest.h>

#include "devserver/Arena.h"
#include "engine/core/DateTime.h"

namespace {

using namespace devserver::arena;

TEST(ArenaRulesTest, LeaguesFollowThePointsTable)
{
    const std::pair<int, int> cases[] = {{-5, 0},   {0, 0},    {99, 0},   {100, 1}, {249, 1},
                                         {250, 2},  {450, 3},  {699, 3},  {700, 4}, {1000, 5},
                                         {1399, 5}, {1400, 6}, {90000, 6}};
    for (const auto& [points, league] : cases) {
        EXPECT_EQ(LeagueOf(points), league) << points;
    }
}

TEST(ArenaRulesTest, AWinGainsTwiceTheEntryAndFiveForEachEarlierWinOfItsStreak)
{
    EXPECT_EQ(PointsGained(10, true, 1), 20);
    EXPECT_EQ(PointsGained(10, true, 2), 25);
    EXPECT_EQ(PointsGained(10, true, 4), 35);
    // A loss gains the entry's count once, whatever the streak was.
    EXPECT_EQ(PointsGained(10, false, 0), 10);
    EXPECT_EQ(PointsGained(10, false, 5), 10);
    EXPECT_EQ(RewardGained(20, true), 40);
    EXPECT_EQ(RewardGained(20, false), 20);
}

TEST(ArenaRulesTest, TheRankingOrdersByPointsThenWinsThenTheEarlierFirstFight)
{
    std::vector<Standing> standings = {
        {1, 100, 3, 50}, {2, 120, 1, 90}, {3, 100, 4, 70}, {4, 100, 3, 20}, {5, 100, 3, 20}};
    SortStandings(standings);
    std::vector<std::int64_t> order;
    for (const auto& standing : standings) {
        order.push_back(standing.character);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 3, 4, 5, 1}));
}

TEST(ArenaRulesTest, TheGradeIsTheFirstRowReachedAndTheTenthRowIsGradeZero)
{
    // In chart order the rows come shuffled; the rule takes them by grade.
    std::vector<RewardRow> rows = {{9, 1, 100}, {0, 0, 1},  {1, 0, 2},  {2, 0, 3},  {3, 0, 5},
                                   {4, 0, 10},  {5, 0, 20}, {6, 1, 30}, {7, 1, 50}, {8, 1, 75}};
    struct Case {
        int rank, size, grade;
    } const cases[] = {
        {1, 1, 1},
        {2, 100, 2},
        {5, 100, 4},
        {11, 100, 6},
        {21, 100, 7},
        {30, 100, 7},
        {31, 100, 8},
        {75, 100, 9},
        {76, 100, 0},
        {100, 100, 0},
        // A share of the league is rounded up: 30 % of 71 reaches the 22nd.
        {22, 71, 7},
        {22, 70, 8},
        {0, 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardGrade(rows, c.rank, c.size), c.grade) << c.rank << " of " << c.size;
    }
    rows.pop_back();
    EXPECT_EQ(RewardGrade(rows, 1, 1), 0);
}

TEST(ArenaRulesTest, RankingsComeEveryTenMinutesAndTheWeekStartsOnMonday)
{
    const auto at = [](int day, int hour, int minute) {
        return engine::DateTime::FromParts(2030, 1, day, hour, minute)->Ticks();
    };
    EXPECT_EQ(RankingStart(at(10, 9, 37)), at(10, 9, 30));
    EXPECT_EQ(RankingStart(at(10, 9, 30)), at(10, 9, 30));
    // 7 January 2030 is a Monday.
    EXPECT_EQ(engine::DateTime::FromTicks(WeekStart(at(10, 9, 37))).DayOfWeek(), engine::DayOfWeek::Monday);
    EXPECT_EQ(WeekStart(at(10, 9, 37)), at(7, 0, 0));
    EXPECT_EQ(WeekStart(at(7, 0, 0)), at(7, 0, 0));
    EXPECT_EQ(WeekStart(at(6, 23, 59)), at(7, 0, 0) - kWeekTicks);
}

} // namespace
