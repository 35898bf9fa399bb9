// The arena's side of the game rooms: two players who wish for each other are matched
// into a room of their own; a wish that nobody answers in time, or whose target has
// cancelled or gone, is refused, and a matched player who does not come into the room
// in time is told to the other as gone.

#include <algorithm>
#include <chrono>

#include "devserver/SocketPackets.h"
#include "devserver/SocketRooms.h"
#include "engine/core/DateTime.h"

namespace devserver {

using namespace packets;

namespace {

constexpr std::int64_t kWishTicks = 15 * engine::TimeSpan::TicksPerSecond;
constexpr std::int64_t kArrivalTicks = 20 * engine::TimeSpan::TicksPerSecond;
// A pairing neither player reached is forgotten after this.
constexpr std::int64_t kForgetTicks = 60 * engine::TimeSpan::TicksPerSecond;
constexpr std::uint8_t kNoMatch = 1;

// The answer to a wish that comes to nothing.
engine::ByteVector NoMatch(std::int32_t map, std::int32_t serial)
{
    PvpAck answer;
    answer.btResult = kNoMatch;
    answer.iArenaSerialNo = serial;
    answer.nMapID = map;
    return Encode(kPvpAck, answer);
}

} // namespace

std::int64_t SocketRooms::ArenaNow() const
{
    if (m_links.arena.nowTicks) {
        return m_links.arena.nowTicks();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
               .count() *
           engine::TimeSpan::TicksPerMillisecond;
}

void SocketRooms::ArenaMatch(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    const std::int64_t user = member.user;
    const auto request = Decode<PvpReq>(frame);
    const PvpWish wish{from, request.lTargetID, request.nMapID, request.iArenaSerialNo, ArenaNow()};
    // A wish is for a match of the sender's own account with its target; one naming a
    // match of others is refused at once.
    if (wish.target > 0 && m_links.arena.matchStands &&
        !m_links.arena.matchStands(user, wish.target, wish.serial)) {
        Send(from, NoMatch(wish.map, wish.serial));
        return;
    }
    const auto other = std::find_if(m_pvpWishes.begin(), m_pvpWishes.end(), [&](const auto& entry) {
        const auto& [otherUser, otherWish] = entry;
        return otherUser != user && otherWish.map == wish.map &&
               (otherWish.target == 0 || otherWish.target == user) &&
               (wish.target == 0 || wish.target == otherUser);
    });
    if (other == m_pvpWishes.end()) {
        m_pvpWishes[user] = wish;
        return;
    }
    const std::int64_t otherUser = other->first;
    const PvpWish opponent = other->second;
    m_pvpWishes.erase(other);
    m_pvpWishes.erase(user);
    // Both go to a room of their own on this server; an empty address keeps it.
    PvpAck match;
    match.nGroup = m_nextMatchGroup++;
    match.nMapID = wish.map;
    match.iArenaSerialNo = wish.serial;
    Send(from, Encode(kPvpAck, match));
    match.iArenaSerialNo = opponent.serial;
    Send(opponent.connection, Encode(kPvpAck, match));
    const Member* opponentMember = MemberOf(opponent.connection);
    m_arenaPairings.push_back(
        {RoomKey{kGameRoom, match.nMapID, match.nGroup},
         {user, otherUser},
         {member.name, opponentMember != nullptr ? opponentMember->name : std::string()},
         wish.since});
}

void SocketRooms::TickArena()
{
    const std::int64_t now = ArenaNow();
    std::vector<std::pair<ConnectionId, PvpWish>> refused;
    std::erase_if(m_pvpWishes, [&](const auto& entry) {
        const auto& [user, wish] = entry;
        const bool late = now - wish.since >= kWishTicks;
        const bool targetGone = wish.target > 0 && ConnectionOf(wish.target, kGameRoom) == 0;
        // The target's match with this one was cancelled (or never was) on the rules' side.
        const bool cancelled = wish.target > 0 && m_links.arena.matchStands &&
                               !m_links.arena.matchStands(wish.target, user, wish.serial);
        if (!late && !targetGone && !cancelled) {
            return false;
        }
        refused.emplace_back(wish.connection, wish);
        return true;
    });
    for (const auto& [connection, wish] : refused) {
        Send(connection, NoMatch(wish.map, wish.serial));
    }

    std::erase_if(m_arenaPairings, [&](const ArenaPairing& pairing) {
        if (now - pairing.since < kArrivalTicks) {
            return false;
        }
        const auto room = m_rooms.find(pairing.room);
        std::array<const Member*, 2> present{};
        if (room != m_rooms.end()) {
            for (const Member& member : room->second.members) {
                for (std::size_t side = 0; side < 2; ++side) {
                    if (member.user == pairing.users[side]) {
                        present[side] = &member;
                    }
                }
            }
        }
        if (present[0] != nullptr && present[1] != nullptr) {
            return true;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            if (present[side] != nullptr) {
                // The one who did not come is gone as far as the other can tell.
                LeaveAck notice;
                notice.lUserID = pairing.users[1 - side];
                notice.strName = pairing.names[1 - side];
                Send(present[side]->connection, Encode(kLeaveAck, notice));
                return true;
            }
        }
        return now - pairing.since >= kForgetTicks;
    });
}

} // namespace devserver
