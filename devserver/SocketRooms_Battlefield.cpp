// The battlefield in the real-time rooms: the schedule and status a game-room login
// hears and every later change of them, a boss's fall in a battlefield room, and the
// kick votes of its members.

#include <algorithm>

#include "devserver/SocketPackets.h"
#include "devserver/SocketRooms.h"
#include "devserver/War.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

using namespace packets;

// Keeps game rooms informed of the battlefield and runs the votes that remove a member from a
// battlefield room. The state comes from the callbacks in m_links.battlefield; TickBattlefield
// compares each report with m_toldBattlefield and sends the status on only after a change. A
// ballot enters m_kickBallots, keyed by room, through ProposeKick or StartKickVote, and leaves it
// when a cast vote, the tick or the target's departure settles it. FinishKickVote tells the room
// and, if the vote agreed, notes the player in m_votedOut, which IsVotedOutOf reads.
struct BattlefieldStatusAck {
    std::uint8_t btStatus = 0;
    std::int32_t iSecond = 0;
    std::int32_t iGenSecond = 0;
    std::vector<std::int32_t> lstBossCount;

    // The same template writes and reads a body, so the order of the Field calls is the order on
    // the wire; moving one changes the packet.
    template <class IO> void Fields(IO& io)
    {
        io.Field(btStatus);
        io.Field(iSecond);
        io.Field(iGenSecond);
        io.Field(lstBossCount);
    }
};

struct KickVoteStartReq {
    std::int64_t lTargetID = 0;

    template <class IO> void Fields(IO& io) { io.Field(lTargetID); }
};

// btResult stays 0 for a vote that starts; ProposeKick sets it to kKickRefused in the answer to a
// refused proposer.
struct KickVoteStartAck {
    std::uint8_t btResult = 0;
    std::int64_t lTargetID = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btResult);
        io.Field(lTargetID);
    }
};

struct KickVoteReq {
    bool bAgree = false;

    template <class IO> void Fields(IO& io) { io.Field(bAgree); }
};

struct KickVoteAck {
    bool bAgree = false;
    std::int64_t lTarget = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(bAgree);
        io.Field(lTarget);
    }
};

// Only the spawn row is read; the reward list behind it is the drop's business.
struct MonItemDropReq {
    std::int32_t iSpawnID = 0;

    template <class IO> void Fields(IO& io) { io.Field(iSpawnID); }
};

// A refused proposal; the proposer's screen shows nothing for it.
constexpr std::uint8_t kKickRefused = 1;

BattlefieldStatusAck StatusOf(const BattlefieldReport& report)
{
    BattlefieldStatusAck status;
    status.btStatus = static_cast<std::uint8_t>(report.status);
    status.iSecond = report.secondsLeft;
    status.iGenSecond = report.secondsOpen;
    status.lstBossCount.assign(report.bosses.begin(), report.bosses.end());
    return status;
}

BattleScheduleAck BattleSchedules()
{
    // Entry 0 is the battlefield's (parity of its hours, open seconds), entry 1 the
    // plunder's (start after midnight, length).
    const BattlefieldSchedule battlefield;
    BattleScheduleAck schedule;
    schedule.iStart = {battlefield.parity, kPlunderStartSecond};
    schedule.iDuration = {battlefield.openSeconds, kPlunderSeconds};
    return schedule;
}

} // namespace

// Without a report callback a game-room login hears neither packet, not even the schedule, which
// needs no callback itself.
void SocketRooms::SendBattlefieldState(ConnectionId to, std::int32_t type)
{
    // The client never asks: every game-room login hears both.
    if (type != kGameRoom || !m_links.battlefield.report) {
        return;
    }
    Send(to, Encode(kBattleScheduleAck, BattleSchedules()));
    Send(to, Encode(kBattlefieldStatusAck, StatusOf(m_links.battlefield.report())));
}

// A missing report callback skips only the status part, a missing clock only the ballots. BossFell
// calls this too, so a vote can also be decided between regular rounds.
void SocketRooms::TickBattlefield()
{
    if (m_links.battlefield.report) {
        const BattlefieldReport report = m_links.battlefield.report();
        // The first round only notes it: every login so far heard it as it came in.
        const bool changed = m_toldBattlefield && (m_toldBattlefield->status != report.status ||
                                                   m_toldBattlefield->bosses != report.bosses);
        // Only status and boss counts are compared. The seconds may differ from one report to the
        // next, and a report that goes from 50 to 49 seconds left but is otherwise equal sends
        // nothing.
        if (changed) {
            SendToEveryone(kGameRoom, Encode(kBattlefieldStatusAck, StatusOf(report)));
        }
        m_toldBattlefield = report;
    }
    if (!m_links.battlefield.now || m_kickBallots.empty()) {
        return;
    }
    const std::int64_t now = m_links.battlefield.now();
    // The key is copied, not referenced, because the map entry it comes from is erased before
    // FinishKickVote uses it.
    std::vector<std::tuple<RoomKey, std::int64_t, bool>> decided;
    for (const auto& [key, ballot] : m_kickBallots) {
        if (const auto outcome = ballot.Outcome(now)) {
            decided.emplace_back(key, ballot.Target(), *outcome);
        }
    }
    // Finishing one makes its target leave, which touches the ballots.
    for (const auto& [key, target, agreed] : decided) {
        // Erased before the result goes out, so the leave that follows finds no ballot for this
        // room and cannot settle it a second time.
        m_kickBallots.erase(key);
        FinishKickVote(key, target, agreed);
    }
}

// Reads only the key, so it can answer for a room that is not in m_rooms. Map 0 is ruled out
// before stageType is asked.
bool SocketRooms::IsBattlefieldRoom(const RoomKey& key) const
{
    const auto& [type, map, group] = key;
    return type == kGameRoom && map != 0 && m_links.stageType(map) == kBattlefieldStageType;
}

// Counts both teams together, whichever side the members are on. A room not in m_rooms is not
// full.
bool SocketRooms::IsFullBattlefield(const RoomKey& key) const
{
    const auto room = m_rooms.find(key);
    return IsBattlefieldRoom(key) && room != m_rooms.end() &&
           room->second.members.size() >= 2 * static_cast<std::size_t>(kBattlefieldTeamSeats);
}

// The map of the sender's own seat says which battlefield lost its boss; the spawn row from the
// packet goes only into the trace.
void SocketRooms::BossFell(ConnectionId from, const engine::ByteVector& frame)
{
    const RoomKey key = m_seats.at(from).room;
    if (!IsBattlefieldRoom(key) || !m_links.battlefield.bossDown) {
        return;
    }
    const auto request = Decode<MonItemDropReq>(frame);
    engine::Log::Trace("devserver",
                       "a battlefield boss fell by spawn row " + engine::ToText(request.iSpawnID));
    // Must come before the tick, which asks for a fresh report and sends it only if it differs
    // from the last one noted.
    m_links.battlefield.bossDown(std::get<1>(key));
    // Everybody hears the new count at once.
    TickBattlefield();
}

// A refusal goes to the proposer alone, a start to everybody but the target, the proposer
// included. The sender must already have a seat: MemberOf is dereferenced and m_seats.at throws
// without one.
void SocketRooms::ProposeKick(ConnectionId from, const engine::ByteVector& frame)
{
    const std::int64_t proposer = MemberOf(from)->user;
    const RoomKey key = m_seats.at(from).room;
    const Room& room = m_rooms.at(key);
    const auto request = Decode<KickVoteStartReq>(frame);
    const bool targetHere = std::any_of(room.members.begin(), room.members.end(), [&](const Member& member) {
        return member.user == request.lTargetID;
    });
    KickVoteStartAck answer;
    answer.lTargetID = request.lTargetID;
    // A room holds one ballot at a time, and the target must be another member of this same room:
    // user 5 naming 5, or naming somebody elsewhere, is refused. The clock is required because the
    // ballot is built with the current time.
    if (!IsBattlefieldRoom(key) || !targetHere || request.lTargetID == proposer ||
        m_kickBallots.contains(key) || !m_links.battlefield.now) {
        answer.btResult = kKickRefused;
        Send(from, Encode(kKickVoteStartAck, answer));
        return;
    }
    // The target gets no vote: with users 1, 2, 3 and 4 in the room and 3 as target, the voters
    // are 1, 2 and 4.
    std::vector<std::int64_t> voters;
    for (const Member& member : room.members) {
        if (member.user != request.lTargetID) {
            voters.push_back(member.user);
        }
    }
    m_kickBallots.emplace(key, KickBallot(request.lTargetID, voters, m_links.battlefield.now()));
    const engine::ByteVector start = Encode(kKickVoteStartAck, answer);
    for (const Member& member : room.members) {
        if (member.user != request.lTargetID) {
            Send(member.connection, start);
        }
    }
}

// Opens the same kind of ballot as ProposeKick, but by a member's name and without a proposer, so
// a refusal shows only in the return value. The first battlefield room holding that name decides:
// if it already has a ballot the result is false, and later rooms are not searched.
bool SocketRooms::StartKickVote(const std::string& name)
{
    for (const auto& [key, room] : m_rooms) {
        const auto target = std::find_if(room.members.begin(), room.members.end(),
                                         [&](const Member& member) { return member.name == name; });
        if (!IsBattlefieldRoom(key) || target == room.members.end()) {
            continue;
        }
        if (m_kickBallots.contains(key) || !m_links.battlefield.now) {
            return false;
        }
        std::vector<std::int64_t> voters;
        for (const Member& member : room.members) {
            if (member.user != target->user) {
                voters.push_back(member.user);
            }
        }
        KickVoteStartAck answer;
        answer.lTargetID = target->user;
        m_kickBallots.emplace(key, KickBallot(target->user, voters, m_links.battlefield.now()));
        const engine::ByteVector start = Encode(kKickVoteStartAck, answer);
        for (const Member& member : room.members) {
            if (member.user != answer.lTargetID) {
                Send(member.connection, start);
            }
        }
        return true;
    }
    return false;
}

void SocketRooms::CastKickVote(ConnectionId from, const engine::ByteVector& frame)
{
    // Every vote that arrives is noted, counted or not, so tests see what clients sent.
    if (m_links.record) {
        m_links.record(0, "CS_KICKVOTE_REQ");
    }
    const RoomKey key = m_seats.at(from).room;
    const auto ballot = m_kickBallots.find(key);
    if (ballot == m_kickBallots.end() || !m_links.battlefield.now) {
        return;
    }
    const auto request = Decode<KickVoteReq>(frame);
    // A vote the ballot does not take ends here, without asking for an outcome.
    if (!ballot->second.Vote(MemberOf(from)->user, request.bAgree)) {
        return;
    }
    // No outcome yet leaves the ballot open; a later vote, or the tick asking again with a later
    // time, can still settle it.
    const auto outcome = ballot->second.Outcome(m_links.battlefield.now());
    if (!outcome) {
        return;
    }
    // Read before the erase, which destroys the ballot the iterator points to.
    const std::int64_t target = ballot->second.Target();
    m_kickBallots.erase(ballot);
    FinishKickVote(key, target, *outcome);
}

// The result goes out while the target is still a member, so the target's room hears it before the
// leave. If the target has already gone, an agreed vote does nothing more.
void SocketRooms::FinishKickVote(const RoomKey& key, std::int64_t target, bool agreed)
{
    const auto room = m_rooms.find(key);
    if (room == m_rooms.end()) {
        return;
    }
    KickVoteAck outcome;
    outcome.bAgree = agreed;
    outcome.lTarget = target;
    SendToRoom(room->second, Encode(kKickVoteAck, outcome));
    if (!agreed) {
        return;
    }
    const auto kicked = std::find_if(room->second.members.begin(), room->second.members.end(),
                                     [&](const Member& member) { return member.user == target; });
    if (kicked != room->second.members.end()) {
        // Keyed by user and map, with the room as the value: user 7 voted out of group 2 on map
        // 300 is stored under {7, 300}. A later agreed vote on the same map replaces the entry.
        m_votedOut[{target, std::get<1>(key)}] = key;
        // The target's connection stays; its client goes home by a login of its own.
        Leave(kicked->connection);
    }
}

// The entry counts only while a room under the noted key exists. The group is not asked for, so it
// holds for the whole map, not just the room that voted.
bool SocketRooms::IsVotedOutOf(std::int64_t user, std::int32_t type, std::int32_t map) const
{
    const auto found = m_votedOut.find({user, map});
    return type == kGameRoom && found != m_votedOut.end() && m_rooms.contains(found->second);
}

void SocketRooms::ForgetKickVoter(const RoomKey& key, std::int64_t user)
{
    const auto ballot = m_kickBallots.find(key);
    if (ballot == m_kickBallots.end()) {
        return;
    }
    // A target gone leaves nothing to decide; a voter gone no longer counts, and the
    // next tick decides when the rest have voted.
    if (ballot->second.Target() == user) {
        m_kickBallots.erase(ballot);
        return;
    }
    ballot->second.Forget(user);
}

} // namespace devserver
