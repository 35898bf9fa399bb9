#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The 1vs1 arena's own rules, apart from the calls: leagues by points, what a match
// gains, the ranking's order and its reward grades, and the clock of the ranking and
// of the weekly payout.
namespace devserver::arena {

inline constexpr int kLeagueCount = 7;
inline constexpr int kNoLeague = 255;
// Ten reward rows a league; the last of them pays everybody ranked below the others.
inline constexpr int kGradeCount = 10;
inline constexpr int kListSize = 20;
inline constexpr int kStreakBonus = 5;

// The ranking is worked out anew every ten minutes of the server clock.
inline constexpr std::int64_t kRankingTicks = 10LL * 60 * 10'000'000;
inline constexpr std::int64_t kWeekTicks = 7LL * 24 * 60 * 60 * 10'000'000;

// Fee types of the calls: the arena key or odin.
inline constexpr int kKeyFee = 1;
inline constexpr int kOdinFee = 0;

// The league of a points total: the last league whose threshold it reaches.
int LeagueOf(int points);

// Points a match gains: the entry's arena-point count twice for a win, once for a
// loss, and a win in a streak adds kStreakBonus for every earlier win of it.
int PointsGained(int count, bool win, int newStreak);
// Fame and potions: the entry's count twice for a win, once for a loss.
int RewardGained(int count, bool win);

// A character as the ranking orders it.
struct Standing {
    std::int64_t character = 0;
    int points = 0;
    int wins = 0;
    // Ticks of its first fight; the earlier one ranks higher among equals.
    std::int64_t firstFight = 0;
};
// Most points first, then most wins, then the earlier first fight.
void SortStandings(std::vector<Standing>& standings);

// One row of the weekly reward chart as the grade rule reads it. Kind 0 reaches the
// row with a league rank of at most value, kind 1 within the best value per cent.
struct RewardRow {
    int grade = 0;
    int kind = 0;
    int value = 0;
};
// The grade the replies carry for a league rank (1 the first) among size characters:
// rows taken in grade order, the first reached gives its place + 1, the tenth gives 0
// (the screen shows row g - 1, and row 9 for g = 0). Rows not ten: 0.
int RewardGrade(std::vector<RewardRow> rows, int leagueRank, int leagueSize);

// The start of the ranking period and of the arena week (Monday 00:00) holding ticks.
std::int64_t RankingStart(std::int64_t ticks);
std::int64_t WeekStart(std::int64_t ticks);

} // namespace devserver::arena

namespace devserver {

// What the socket rooms ask of the arena's rules: game-room presence, so that the fee
// check pairs only players who can be reached, whether a match a wish is for still
// stands between the two accounts, and the server clock the time-outs run on.
struct ArenaLinks {
    std::function<void(std::int64_t account, bool online)> gameRoomPresence;
    std::function<bool(std::int64_t account, std::int64_t opponent, std::int32_t serial)> matchStands;
    std::function<std::int64_t()> nowTicks;
};

} // namespace devserver
