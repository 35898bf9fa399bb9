// The stand-in's battlefield: its status through the day, the bosses of each opening,
// the stage starts it refuses and how a kick vote is counted.

#include <gtest/gtest.h>

#include "devserver/Battlefield.h"
#include "engine/core/DateTime.h"

namespace {

using devserver::Battlefield;
using devserver::BattleStatus;
using devserver::KickBallot;

// Fixed timestamps are turned into ticks and handed to the battlefield rules as "now", so the
// tests never read the real clock. The schedule tests ask for the status at a moment, the boss
// tests keep one Battlefield and move it through such moments, and the ballot tests count votes
// around a deadline. Order matters within a test, because earlier kills, held statuses and votes
// stay in the object.
std::int64_t Ticks(const char* text)
{
    // The parse result is dereferenced unchecked, so the text has to be a valid date and time.
    return engine::DateTime::TryParse(text)->Ticks();
}

constexpr std::int64_t kSecond = engine::TimeSpan::TicksPerSecond;

TEST(BattlefieldScheduleTest, ReadiesTenMinutesBeforeEachOddHourAndStaysOpenHalfAnHour)
{
    struct Case {
        const char* at;
        BattleStatus status;
        // Seconds until the next change of status: at 13:30:00 that is the ready time at 14:50, 80
        // minutes or 4800 seconds away.
        int secondsLeft;
        // Seconds since the opening, 0 outside Start: at 23:10:00 the field has been open for 600
        // seconds and has 1200 of its 1800 left.
        int secondsOpen;
    };
    const Case cases[] = {
        {"2030-01-07 12:49:59", BattleStatus::Normal, 1, 0},
        {"2030-01-07 12:50:00", BattleStatus::Ready, 600, 0},
        {"2030-01-07 12:59:59", BattleStatus::Ready, 1, 0},
        {"2030-01-07 13:00:00", BattleStatus::Start, 1800, 0},
        {"2030-01-07 13:29:59", BattleStatus::Start, 1, 1799},
        {"2030-01-07 13:30:00", BattleStatus::Normal, 4800, 0},
        {"2030-01-07 14:10:00", BattleStatus::Normal, 2400, 0},
        // Past midnight the last opening was 23:00 of the day before.
        {"2030-01-08 00:05:00", BattleStatus::Normal, 2700, 0},
        {"2030-01-07 23:10:00", BattleStatus::Start, 1200, 600},
    };
    const devserver::BattlefieldSchedule schedule;
    for (const auto& item : cases) {
        const auto moment = devserver::BattlefieldAt(schedule, Ticks(item.at));
        EXPECT_EQ(moment.status, item.status) << item.at;
        EXPECT_EQ(moment.secondsLeft, item.secondsLeft) << item.at;
        EXPECT_EQ(moment.secondsOpen, item.secondsOpen) << item.at;
    }
    // The ready time and the opening it leads to are one opening.
    EXPECT_EQ(devserver::BattlefieldAt(schedule, Ticks("2030-01-07 12:55:00")).opening,
              devserver::BattlefieldAt(schedule, Ticks("2030-01-07 13:10:00")).opening);
    // With this schedule 00:05 lies inside an opening, while the default one reports Normal for
    // the same moment.
    const devserver::BattlefieldSchedule even{0, 3600};
    EXPECT_EQ(devserver::BattlefieldAt(even, Ticks("2030-01-08 00:05:00")).status, BattleStatus::Start);
    EXPECT_EQ(devserver::ParseBattleStatus("ready"), BattleStatus::Ready);
    EXPECT_EQ(devserver::ParseBattleStatus("2"), BattleStatus::Start);
    EXPECT_EQ(devserver::ParseBattleStatus("open"), std::nullopt);
}

TEST(BattlefieldBossTest, EachOpeningBringsFreshBossesAndOnlyAnOpenFieldLosesThem)
{
    Battlefield field;
    const std::int64_t open = Ticks("2030-01-07 13:05:00");
    // The ready time already belongs to the 13:00 opening, yet a kill there is refused and takes
    // nothing from its count.
    EXPECT_FALSE(field.BossDown(0, Ticks("2030-01-07 12:55:00")));
    EXPECT_TRUE(field.BossDown(1, open));
    EXPECT_TRUE(field.BossDown(1, open));
    const auto report = field.Report(open);
    EXPECT_EQ(report.status, BattleStatus::Start);
    // Two kills at index 1 leave 3 - 2 = 1 there; the other two difficulties keep their three.
    EXPECT_EQ(report.bosses, (std::array<int, 3>{3, 1, 3}));
    EXPECT_TRUE(field.BossDown(1, open));
    // The third kill emptied index 1, so a fourth is refused and the count stays at 0 instead of
    // going negative.
    EXPECT_FALSE(field.BossDown(1, open));
    EXPECT_FALSE(field.BossDown(3, open));
    EXPECT_FALSE(field.BossDown(-1, open));
    EXPECT_EQ(field.Report(open).bosses[1], 0);
    // Once closed, the counts are the next opening's.
    EXPECT_EQ(field.Report(Ticks("2030-01-07 14:52:00")).bosses[1], 3);
}

TEST(BattlefieldBossTest, AStageStartNeedsTheFieldOpenWithABossOfItsDifficultyLeft)
{
    struct Case {
        const char* at;
        int bosses;
        int difficulty;
        bool allowed;
    };
    // Difficulties run from 0 to 2. Apart from the allowed rows, each case breaks one condition:
    // no boss left, field only ready, field closed, or difficulty 3.
    const Case cases[] = {
        {"2030-01-07 13:10:00", 3, 0, true},  {"2030-01-07 13:10:00", 1, 2, true},
        {"2030-01-07 13:10:00", 0, 0, false}, {"2030-01-07 12:55:00", 3, 0, false},
        {"2030-01-07 14:10:00", 3, 1, false}, {"2030-01-07 13:10:00", 3, 3, false},
    };
    for (const auto& item : cases) {
        Battlefield field;
        field.SetBosses(item.bosses, Ticks(item.at));
        EXPECT_EQ(field.MayStart(item.difficulty, Ticks(item.at)), item.allowed)
            << item.at << " " << item.bosses;
    }
}

TEST(BattlefieldBossTest, AHeldStatusOverridesTheClockAndAHeldStartOpensAfresh)
{
    Battlefield field;
    const std::int64_t closed = Ticks("2030-01-07 14:10:00");
    field.Force(BattleStatus::Start, closed);
    auto report = field.Report(closed);
    EXPECT_EQ(report.status, BattleStatus::Start);
    // A held Start reports the full half hour, although the clock says the field is closed at
    // 14:10.
    EXPECT_EQ(report.secondsLeft, 1800);
    EXPECT_TRUE(field.BossDown(0, closed));
    EXPECT_EQ(field.Report(closed).bosses[0], 2);
    // Holding Start again counts as a new opening, so the boss killed above is back: 2 becomes 3.
    field.Force(BattleStatus::Start, closed);
    EXPECT_EQ(field.Report(closed).bosses[0], 3);
    // The clock has the field open at 13:10, so this shows that a held status can close it too.
    field.Force(BattleStatus::Ready, Ticks("2030-01-07 13:10:00"));
    report = field.Report(Ticks("2030-01-07 13:10:00"));
    EXPECT_EQ(report.status, BattleStatus::Ready);
    EXPECT_EQ(report.secondsLeft, 600);
    EXPECT_FALSE(field.MayStart(0, Ticks("2030-01-07 13:10:00")));
    // An empty status ends the hold and gives the field back to the clock.
    field.Force(std::nullopt, closed);
    EXPECT_EQ(field.Report(closed).status, BattleStatus::Normal);
}

TEST(KickBallotTest, CountsOneVoteEachAndSilenceAgreesOnceTheTimeIsOver)
{
    const std::int64_t start = Ticks("2030-01-07 13:10:00");
    const std::int64_t over = start + KickBallot::kKickVoteSeconds * kSecond;

    // All voted: decided at once by the majority.
    KickBallot agreed(9, {1, 2, 3}, start);
    EXPECT_TRUE(agreed.Vote(1, true));
    // The first vote stands. Had this "no" replaced it, the final count would be one to two and
    // the kick would fail.
    EXPECT_FALSE(agreed.Vote(1, false));
    // Number 9 is the target and has no vote.
    EXPECT_FALSE(agreed.Vote(9, false));
    EXPECT_TRUE(agreed.Vote(2, false));
    EXPECT_EQ(agreed.Outcome(start), std::nullopt);
    EXPECT_TRUE(agreed.Vote(3, true));
    EXPECT_EQ(agreed.Outcome(start), true);

    // One "no", two silent: nothing until the time is over, then the silent agree.
    KickBallot silent(9, {1, 2, 3}, start);
    EXPECT_TRUE(silent.Vote(1, false));
    // One tick before the deadline the ballot is still undecided, which Outcome reports as an
    // empty optional rather than false.
    EXPECT_EQ(silent.Outcome(over - 1), std::nullopt);
    EXPECT_EQ(silent.Outcome(over), true);

    // Two "no" outweigh one silent voter.
    KickBallot refused(9, {1, 2, 3}, start);
    refused.Vote(1, false);
    refused.Vote(2, false);
    EXPECT_EQ(refused.Outcome(over), false);

    // A tie keeps the target; a voter who left no longer counts.
    KickBallot tie(9, {1, 2}, start);
    tie.Vote(1, true);
    tie.Vote(2, false);
    EXPECT_EQ(tie.Outcome(start), false);
    KickBallot left(9, {1, 2, 3}, start);
    left.Vote(1, true);
    left.Vote(2, false);
    left.Forget(3);
    EXPECT_EQ(left.Outcome(start), false);
    // Forgetting a voter also drops a vote already cast: the tie of one to one becomes one to
    // nothing.
    left.Forget(2);
    EXPECT_EQ(left.Outcome(start), true);
}

} // namespace
