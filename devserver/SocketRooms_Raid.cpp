// The real-time raid rooms: how a room is picked, who may start it, and which of a
// player's friends can still be asked in.
#include <algorithm>

#include "devserver/SocketPackets.h"
#include "devserver/SocketPackets_Raid.h"
#include "devserver/SocketRooms.h"

namespace devserver {
namespace {

using namespace packets;

// The room kinds: a matched room and an invitation room.
constexpr std::int32_t kMatchedRaidMap = 1;
constexpr std::int32_t kInviteRaidMap = 2;
// The sample content's real-time raid stage, where a started room goes.
constexpr std::int32_t kRealTimeRaidStage = 160101;
constexpr std::size_t kRaidRoomSeats = 3;
constexpr std::int32_t kHubMap = 0;

constexpr std::uint8_t kStartRefused = 1;

} // namespace

std::int32_t SocketRooms::PickGroup(std::int32_t type, std::int32_t map) const
{
    if (type != kGameRoom || (map != kMatchedRaidMap && map != kInviteRaidMap)) {
        return FreeGroup(type, map);
    }
    // An invitation room is the inviter's own: only invited players join it by number.
    if (map == kMatchedRaidMap) {
        for (auto room = m_rooms.lower_bound({type, map, 1}); room != m_rooms.end(); ++room) {
            const auto& [roomType, roomMap, group] = room->first;
            if (roomType != type || roomMap != map) {
                break;
            }
            if (room->second.members.size() < kRaidRoomSeats && !m_startedRaids.contains(room->first)) {
                return group;
            }
        }
    }
    return UnusedGroup(type, map);
}

bool SocketRooms::RaidRoomTakes(const RoomKey& key) const
{
    const auto found = m_rooms.find(key);
    const std::size_t members = found == m_rooms.end() ? 0 : found->second.members.size();
    return members < kRaidRoomSeats && !m_startedRaids.contains(key);
}

bool SocketRooms::MayJoinUser(ConnectionId target) const
{
    const auto seat = m_seats.find(target);
    if (seat == m_seats.end()) {
        return false;
    }
    const auto& [type, map, group] = seat->second.room;
    if (type != kGameRoom || (map != kMatchedRaidMap && map != kInviteRaidMap)) {
        return true;
    }
    return RaidRoomTakes(seat->second.room);
}

void SocketRooms::StartRaid(ConnectionId from)
{
    const auto seat = m_seats.find(from);
    if (seat == m_seats.end()) {
        return;
    }
    const RoomKey key = seat->second.room;
    const auto& [type, map, group] = key;
    const auto found = m_rooms.find(key);
    if (type != kGameRoom || (map != kMatchedRaidMap && map != kInviteRaidMap) || found == m_rooms.end() ||
        m_startedRaids.contains(key)) {
        return;
    }
    const Room& room = found->second;
    const bool host = !room.members.empty() && room.members.front().connection == from;
    if (!host && room.members.size() < kRaidRoomSeats) {
        RaidStartAck refusal;
        refusal.btResult = kStartRefused;
        Send(from, Encode(kRaidStartAck, refusal));
        return;
    }
    // The first start counts; the requests of the other members that follow do not.
    m_startedRaids.insert(key);
    RaidStartAck start;
    start.nGroup = m_nextMatchGroup++;
    start.nMapID = kRealTimeRaidStage;
    SendToRoom(room, Encode(kRaidStartAck, start));
}

void SocketRooms::ListUninvitable(ConnectionId from, const engine::ByteVector& frame)
{
    const auto seat = m_seats.find(from);
    if (seat == m_seats.end()) {
        return;
    }
    const RoomKey asker = seat->second.room;
    const auto request = Decode<FriendInSquare>(frame);
    FriendInSquare answer;
    for (const std::int64_t user : request.lstFriend) {
        const ConnectionId connection = ConnectionOf(user, kGameRoom);
        const auto found = m_seats.find(connection);
        const bool reachable = connection != 0 && found != m_seats.end();
        const bool inHub = reachable && std::get<1>(found->second.room) == kHubMap;
        const bool inRoom = reachable && found->second.room == asker;
        if (!reachable || !inHub || inRoom) {
            answer.lstFriend.push_back(user);
        }
    }
    Send(from, Encode(kFriendInSquareAck, answer));
}

} // namespace devserver
