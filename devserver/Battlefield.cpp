/*
 * Turns server ticks into the battlefield's status, keeps the bosses left of one opening, and
 * settles kick votes. BattlefieldAt is pure arithmetic on the schedule, and MomentAt lays a held
 * status over its result. Report, Force, SetBosses and MayStart hand that moment to Refresh before
 * they use the counts, so the counts belong to the opening named in m_opening. KickBallot shares
 * only the tick unit with this. Nothing here locks, so callers must serialize calls on one object.
 */
#include "devserver/Battlefield.h"

#include <algorithm>
#include <utility>

namespace devserver {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerHour = 3600;
// A held start is not an opening of the clock, whose openings are ticks of the clock.
constexpr std::int64_t kForcedOpening = -1;

} // namespace

// With parity 1 and 1800 open seconds, second 4000 is in hour 1: open for 400 seconds, 1400 left.
// Second 7300 looks back to the same opening at 3600, finds it closed, and counts towards 10800.
BattlefieldMoment BattlefieldAt(const BattlefieldSchedule& schedule, std::int64_t ticks)
{
    const std::int64_t second = std::max<std::int64_t>(0, ticks) / kTicksPerSecond;
    const std::int64_t hour = second / kSecondsPerHour;
    // Hours are counted from a midnight, so an hour's number and its hour of the day
    // have the same parity. Openings come every two hours.
    const std::int64_t lastOpening = (hour % 2 == schedule.parity % 2 ? hour : hour - 1) * kSecondsPerHour;
    // A span of two hours or more leaves no gap, yet each opening still gets its own tick; zero or
    // less never opens.
    const std::int64_t open = std::clamp<std::int64_t>(schedule.openSeconds, 0, 2 * kSecondsPerHour);
    BattlefieldMoment moment;
    if (second >= lastOpening && second - lastOpening < open) {
        moment.status = BattleStatus::Start;
        moment.secondsOpen = static_cast<int>(second - lastOpening);
        moment.secondsLeft = static_cast<int>(open - moment.secondsOpen);
        moment.opening = lastOpening * kTicksPerSecond;
        return moment;
    }
    const std::int64_t nextOpening = lastOpening + 2 * kSecondsPerHour;
    const auto toOpening = static_cast<int>(nextOpening - second);
    moment.opening = nextOpening * kTicksPerSecond;
    if (toOpening <= kBattlefieldReadySeconds) {
        moment.status = BattleStatus::Ready;
        moment.secondsLeft = toOpening;
    } else {
        // At second 7300 the opening is 3500 seconds off, so ready is 2900 away.
        moment.secondsLeft = toOpening - kBattlefieldReadySeconds;
    }
    return moment;
}

Battlefield::Battlefield(BattlefieldSchedule schedule) : m_schedule(schedule) {}

BattlefieldMoment Battlefield::MomentAt(std::int64_t ticks) const
{
    BattlefieldMoment moment = BattlefieldAt(m_schedule, ticks);
    if (!m_forced) {
        return moment;
    }
    // Held ready and normal keep the clock's opening, so holding them does not refill the bosses
    // by itself.
    moment.status = *m_forced;
    moment.secondsOpen = 0;
    switch (*m_forced) {
    case BattleStatus::Start:
        moment.secondsLeft = m_schedule.openSeconds;
        moment.opening = kForcedOpening;
        break;
    case BattleStatus::Ready:
        moment.secondsLeft = kBattlefieldReadySeconds;
        break;
    case BattleStatus::Normal:
        moment.secondsLeft = 0;
        break;
    }
    return moment;
}

void Battlefield::Refresh(const BattlefieldMoment& moment)
{
    // An empty m_opening equals no tick, so the first call fills. Between openings the moment
    // already names the next one, so the refill happens at the close, and counts set during the
    // wait last into the start.
    if (m_opening == moment.opening) {
        return;
    }
    m_opening = moment.opening;
    m_bosses.fill(kBattlefieldBossesPerOpening);
}

BattlefieldReport Battlefield::Report(std::int64_t ticks)
{
    const BattlefieldMoment moment = MomentAt(ticks);
    Refresh(moment);
    BattlefieldReport report;
    report.status = moment.status;
    report.secondsLeft = moment.secondsLeft;
    report.secondsOpen = moment.secondsOpen;
    report.bosses = m_bosses;
    return report;
}

void Battlefield::Force(std::optional<BattleStatus> status, std::int64_t ticks)
{
    m_forced = status;
    // Without the reset, a second held start would find kForcedOpening already stored and keep the
    // used-up counts.
    if (status == BattleStatus::Start) {
        // Held open afresh: its bosses are new ones.
        m_opening.reset();
    }
    Refresh(MomentAt(ticks));
}

void Battlefield::SetBosses(int count, std::int64_t ticks)
{
    // Refreshing first matters: a later Refresh for a new opening would overwrite the count set
    // here.
    Refresh(MomentAt(ticks));
    m_bosses.fill(std::max(0, count));
}

bool Battlefield::BossDown(int difficulty, std::int64_t ticks)
{
    if (!MayStart(difficulty, ticks)) {
        return false;
    }
    // MayStart has checked the index and a count above zero, so this cannot go negative.
    --m_bosses[static_cast<std::size_t>(difficulty)];
    return true;
}

bool Battlefield::MayStart(int difficulty, std::int64_t ticks)
{
    const BattlefieldMoment moment = MomentAt(ticks);
    Refresh(moment);
    return moment.status == BattleStatus::Start && difficulty >= 0 && difficulty < kBattlefieldDifficulties &&
           m_bosses[static_cast<std::size_t>(difficulty)] > 0;
}

void Battlefield::Restore(const Kept& kept)
{
    m_opening = kept.opening;
    for (std::size_t difficulty = 0; difficulty < m_bosses.size(); ++difficulty) {
        m_bosses[difficulty] = std::max(0, kept.bosses[difficulty]);
    }
}

KickBallot::KickBallot(std::int64_t target, std::vector<std::int64_t> voters, std::int64_t startTicks)
    : m_target(target), m_startTicks(startTicks)
{
    for (const std::int64_t voter : voters) {
        m_votes.emplace_back(voter, std::nullopt);
    }
}

bool KickBallot::Vote(std::int64_t voter, bool agree)
{
    const auto found =
        std::find_if(m_votes.begin(), m_votes.end(), [&](const auto& vote) { return vote.first == voter; });
    // The second test asks whether a vote exists, not what it says, so a cast no is final too.
    if (found == m_votes.end() || found->second) {
        return false;
    }
    found->second = agree;
    return true;
}

void KickBallot::Forget(std::int64_t voter)
{
    std::erase_if(m_votes, [&](const auto& vote) { return vote.first == voter; });
}

// Of three voters with one yes, one no and one silent, nothing is decided before the time is up;
// then 2 * 2 > 3 passes. A tie fails, and so does an empty ballot, at once.
std::optional<bool> KickBallot::Outcome(std::int64_t ticks) const
{
    const bool timeUp = ticks - m_startTicks >= kKickVoteSeconds * kTicksPerSecond;
    std::size_t agreeing = 0;
    std::size_t silent = 0;
    for (const auto& [voter, vote] : m_votes) {
        if (!vote) {
            ++silent;
        } else if (*vote) {
            ++agreeing;
        }
    }
    if (silent > 0 && !timeUp) {
        return std::nullopt;
    }
    // Silence agrees.
    agreeing += silent;
    return agreeing * 2 > m_votes.size();
}

std::optional<BattleStatus> ParseBattleStatus(const std::string& text)
{
    if (text == "normal" || text == "0") {
        return BattleStatus::Normal;
    }
    if (text == "ready" || text == "1") {
        return BattleStatus::Ready;
    }
    if (text == "start" || text == "2") {
        return BattleStatus::Start;
    }
    return std::nullopt;
}

} // namespace devserver
