#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// The battlefield's status as its status packet codes it.
enum class BattleStatus : std::uint8_t { Normal = 0, Ready = 1, Start = 2 };

// Easy, normal and hard: one stage and one boss count each.
inline constexpr int kBattlefieldDifficulties = 3;
// The status turns to ready this long before an opening.
inline constexpr int kBattlefieldReadySeconds = 10 * 60;
// The bosses each difficulty has at an opening.
inline constexpr int kBattlefieldBossesPerOpening = 3;
// A battlefield room holds two teams of this many.
inline constexpr int kBattlefieldTeamSeats = 4;
// The stage type of a battlefield stage row.
inline constexpr int kBattlefieldStageType = 2;

// The daily hours: every hour whose number has the parity opens the battlefield for
// openSeconds. The schedule packet's battlefield entry carries the two.
struct BattlefieldSchedule {
    int parity = 1;
    int openSeconds = 30 * 60;
};

// Where the clock stands in the schedule.
struct BattlefieldMoment {
    BattleStatus status = BattleStatus::Normal;
    // Seconds to the next change: to the opening while ready, to the close while
    // open, to the next ready otherwise.
    int secondsLeft = 0;
    // Seconds since the opening while open, else 0.
    int secondsOpen = 0;
    // The tick of the opening that runs, or of the next one.
    std::int64_t opening = 0;
};

BattlefieldMoment BattlefieldAt(const BattlefieldSchedule& schedule, std::int64_t ticks);

// What the status packet tells.
struct BattlefieldReport {
    BattleStatus status = BattleStatus::Normal;
    int secondsLeft = 0;
    int secondsOpen = 0;
    std::array<int, kBattlefieldDifficulties> bosses{};
};

// The battlefield the rules keep: the clock's status or one a test holds, and the
// bosses left of the opening that runs. Each new opening brings fresh bosses.
class Battlefield {
public:
    explicit Battlefield(BattlefieldSchedule schedule = {});

    const BattlefieldSchedule& Schedule() const { return m_schedule; }
    BattlefieldReport Report(std::int64_t ticks);
    // Holds the status there; none follows the clock again. A held start is an opening
    // of its own.
    void Force(std::optional<BattleStatus> status, std::int64_t ticks);
    // Sets every difficulty's bosses left in the opening that runs or comes next.
    void SetBosses(int count, std::int64_t ticks);
    // A boss of the difficulty fell; false when that changed no count (not open, none
    // left, no such difficulty).
    bool BossDown(int difficulty, std::int64_t ticks);
    // A stage of the difficulty may start only while open with a boss left.
    bool MayStart(int difficulty, std::int64_t ticks);

    // What outlives a restart: the opening the counts belong to, and the counts.
    struct Kept {
        std::optional<std::int64_t> opening;
        std::array<int, kBattlefieldDifficulties> bosses{};

        bool operator==(const Kept&) const = default;
    };
    Kept Keep() const { return {m_opening, m_bosses}; }
    void Restore(const Kept& kept);

private:
    BattlefieldMoment MomentAt(std::int64_t ticks) const;
    // Brings the boss counts to the opening of the moment.
    void Refresh(const BattlefieldMoment& moment);

    BattlefieldSchedule m_schedule;
    std::optional<BattleStatus> m_forced;
    std::optional<std::int64_t> m_opening;
    std::array<int, kBattlefieldDifficulties> m_bosses{};
};

// A kick vote of one room: every member but the target votes once; a voter silent
// for kKickVoteSeconds agrees.
class KickBallot {
public:
    static constexpr int kKickVoteSeconds = 10;

    KickBallot(std::int64_t target, std::vector<std::int64_t> voters, std::int64_t startTicks);

    std::int64_t Target() const { return m_target; }
    // Counts a voter's first vote; false for anybody else or a later vote.
    bool Vote(std::int64_t voter, bool agree);
    // A voter who left the room no longer counts.
    void Forget(std::int64_t voter);
    // Decided once every voter has voted or the time is over: true when more than half
    // of the voters agree.
    std::optional<bool> Outcome(std::int64_t ticks) const;

private:
    std::int64_t m_target = 0;
    std::int64_t m_startTicks = 0;
    // Voter and vote, none while silent.
    std::vector<std::pair<std::int64_t, std::optional<bool>>> m_votes;
};

// What the socket rooms ask the rules about the battlefield.
struct BattlefieldLinks {
    // The status and bosses left now, by the server clock.
    std::function<BattlefieldReport()> report;
    // A boss of a battlefield stage fell in its room.
    std::function<void(int stageId)> bossDown;
    // The server clock's ticks.
    std::function<std::int64_t()> now;
};

// "normal"/"0", "ready"/"1", "start"/"2".
std::optional<BattleStatus> ParseBattleStatus(const std::string& text);

} // namespace devserver
