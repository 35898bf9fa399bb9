/*
 * Works out arena leagues, match gains, the order of standings, reward grades and period starts
 * from the arguments alone. Nothing is kept between calls, so they may come in any order.
 * SortStandings changes its caller's list, while RewardGrade sorts its own copy of the rows.
 */
#include "devserver/Arena.h"

#include <algorithm>
#include <array>

#include "engine/core/Sort.h"

namespace devserver::arena {
namespace {

// The points each league starts at, Bronze to Master.
constexpr std::array<int, kLeagueCount> kLeaguePoints = {0, 100, 250, 450, 700, 1000, 1400};

} // namespace

int LeagueOf(int points)
{
    int league = 0;
    // 300 points pass 100 and 250 but not 450, giving league 2. Totals below 100 stay in league 0.
    for (int next = 1; next < kLeagueCount && points >= kLeaguePoints[static_cast<std::size_t>(next)];
         ++next) {
        league = next;
    }
    return league;
}

int PointsGained(int count, bool win, int newStreak)
{
    if (!win) {
        return count;
    }
    // With a count of 10, the third win in a row gives 20 + 5 * 2 = 30.
    return count * 2 + kStreakBonus * std::max(0, newStreak - 1);
}

int RewardGained(int count, bool win)
{
    return win ? count * 2 : count;
}

void SortStandings(std::vector<Standing>& standings)
{
    engine::StableSort(standings, [](const Standing& one, const Standing& other) {
        if (one.points != other.points) {
            return one.points > other.points;
        }
        if (one.wins != other.wins) {
            return one.wins > other.wins;
        }
        if (one.firstFight != other.firstFight) {
            return one.firstFight < other.firstFight;
        }
        return one.character < other.character;
    });
}

int RewardGrade(std::vector<RewardRow> rows, int leagueRank, int leagueSize)
{
    if (rows.size() != static_cast<std::size_t>(kGradeCount) || leagueRank < 1 || leagueSize < 1) {
        return 0;
    }
    engine::StableSort(rows,
                       [](const RewardRow& one, const RewardRow& other) { return one.grade < other.grade; });
    // Stops before the tenth row, whose place is answered by the 0 at the end.
    for (std::size_t place = 0; place + 1 < rows.size(); ++place) {
        const RewardRow& row = rows[place];
        // A share of the league is rounded up, so that a small league's first reaches it.
        const int reach = row.kind == 0 ? row.value : (row.value * leagueSize + 99) / 100;
        const bool reached = leagueRank <= reach;
        if (reached) {
            return static_cast<int>(place) + 1;
        }
    }
    return 0;
}

std::int64_t RankingStart(std::int64_t ticks)
{
    return ticks - ticks % kRankingTicks;
}

std::int64_t WeekStart(std::int64_t ticks)
{
    // Day 0 of the ticks (1 January of year 1) is a Monday.
    return ticks - ticks % kWeekTicks;
}

} // namespace devserver::arena
