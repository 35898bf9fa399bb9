/*
 * Seats each logged-in connection in a room, routes its requests and tells the room about changes.
 * Login checks a request and hands over to Join; after that Handle passes further frames to the
 * method for their id and ignores connections without a seat. Three tables have to agree: m_seats
 * by connection, m_logins by user and session type, and m_rooms by type, map and group. Join and
 * Leave change them together, so a move is a Leave followed by a Join. A room lasts from its first
 * member to its last.
 */
#include "devserver/SocketRooms.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "devserver/SocketPackets.h"
#include "devserver/SocketPackets_Raid.h"
#include "devserver/Wire.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

using namespace packets;

// Stage types whose players fight in two teams: battlefield, arena, plunder, duel and
// real-time duel; and the free-for-all.
constexpr std::uint32_t kTwoTeamStages = 0x744;
// Not part of the mask above, whose highest bit is 10, so TeamFor tests it separately.
constexpr int kMeleeStage = 11;
// Stage types of one player against one.
constexpr std::uint32_t kDuelStages = 1u << 6 | 1u << 9 | 1u << 10;

// The game-room requests a test may have lost, by the names the client gives them.
std::optional<std::int16_t> RequestIdOf(const std::string& packet)
{
    static const std::map<std::string, std::int16_t> ids = {
        {"CS_CHANGEGROUP_REQ", kChangeGroupReq},
        {"CS_DEFEND_REQ", kDefendReq},
        {"CS_DEFENDLIST_REQ", kDefendListReq},
        {"CS_OBJACTLIST_REQ", kObjActListReq},
        {"CS_SAVESTAGERESOURCE_REQ", kSaveStageResourceReq},
        {"CS_SAVESTAGEITEM_REQ", kSaveStageItemReq},
    };
    const auto found = ids.find(packet);
    return found == ids.end() ? std::nullopt : std::optional<std::int16_t>(found->second);
}

bool IsRaidRoom(std::int32_t type, std::int32_t map)
{
    return type == kGameRoom && (map == 1 || map == 2);
}

// The range is tested first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined. For mask 0x744, stage type 9 shifts to 3, whose lowest bit is set, so the answer
// is true; stage type 7 shifts to 14 and gives false.
bool HasStageType(std::uint32_t mask, int stageType)
{
    return stageType >= 0 && stageType < 32 && (mask >> stageType & 1u) != 0;
}

// Gives the smallest number no member holds, so a gap left by a leaver is filled first: with 0 and
// 2 taken the result is 1.
std::uint8_t LowestFreeTeam(const std::vector<std::uint8_t>& teams)
{
    std::uint8_t team = 0;
    while (std::find(teams.begin(), teams.end(), team) != teams.end()) {
        ++team;
    }
    return team;
}

} // namespace

// chatPresence and arena.gameRoomPresence may stay empty, as they are tested before use below.
// send, close and stageType are called without a test and have to be set.
SocketRooms::SocketRooms(Links links) : m_links(std::move(links)) {}

// Answers with the first check that fails, so a wrong version hides a refusal passed in by the
// caller. A refused connection keeps any seat it had, because nothing changes before all checks
// have passed.
void SocketRooms::Login(ConnectionId from, const engine::ByteVector& frame, std::int32_t refusal)
{
    const auto request = Decode<LoginReq>(frame);
    LoginAck answer;
    answer.lUserID = request.lUserID;
    if (request.nCSVersion != kProtocolVersion) {
        answer.nResult = kLoginVersionMismatch;
    } else if (refusal != 0) {
        answer.nResult = refusal;
    } else if (request.eType < kGameRoom || request.eType > kChatGuild) {
        answer.nResult = 1;
    } else if (request.eType == kChatGuild && !MayEnterGuildChat(request.lUserID, request.nGroupID)) {
        // A guild's room is for its members; the login names the account it is for.
        answer.nResult = 1;
    } else if (IsVotedOutOf(request.lUserID, request.eType, request.nMapID)) {
        answer.nResult = kLoginVotedOut;
    }
    if (answer.nResult != 0) {
        engine::Log::Trace("devserver", "socket login of " + engine::ToText(request.lUserID) +
                                            " refused with " + engine::ToText(answer.nResult));
        Send(from, Encode(kLoginAck, answer));
        return;
    }
    // A session logs in once per connection; a later login of the same session on
    // another connection means the first one went stale.
    Leave(from);
    // Leave(from) has already removed this connection's own login, so whatever is found here is
    // another connection. It loses its seat before it is closed, so a later Dropped for it finds
    // nothing left to do.
    if (const ConnectionId stale = ConnectionOf(request.lUserID, request.eType); stale != 0) {
        Leave(stale);
        m_links.close(stale);
    }
    const RoomKey key =
        Join(from, request.lUserID, request.eType, request.strName, request.nMapID, request.nGroupID);
    answer.nGroupID = std::get<2>(key);
    answer.btTeam = MemberOf(from)->team;
    answer.lSeqNo = NextSequence();
    Send(from, Encode(kLoginAck, answer));
    if (request.eType == kChatChannel && m_links.chatPresence) {
        m_links.chatPresence(request.lUserID, true);
    }
    SendWarState(from, request.eType);
    SendBattlefieldState(from, request.eType);
    if (IsRaidRoom(request.eType, request.nMapID)) {
        AnnounceRaidHost(key);
    }
}

void SocketRooms::Handle(ConnectionId from, const engine::ByteVector& frame)
{
    // The seat is tested first, so a frame from an unseated connection does not use up a planned
    // loss. ChangeGroup and ListRooms rely on this test: they read m_seats with at(), which throws
    // for an unknown connection.
    if (MemberOf(from) == nullptr || TakeDrop(wire::FrameId(frame))) {
        return;
    }
    switch (wire::FrameId(frame)) {
    case kLeaveReq:
        Leave(from);
        break;
    case kChangeGroupReq:
        ChangeGroup(from, frame);
        break;
    case kBroadcasting:
        Broadcast(from, frame);
        break;
    case kObjActionList:
        ObjectActions(from, frame);
        break;
    case kObjActListReq:
        SendObjectList(from);
        break;
    case kDefendReq:
        DefendEcho(from, frame);
        break;
    case kDefendListReq:
        DefendListEcho(from, frame);
        break;
    case kChatReq:
        Chat(from, frame);
        break;
    case kWhisperReq:
        Whisper(from, frame);
        break;
    case kWhisperViewReq:
        ViewWhisperRoom(from, frame);
        break;
    case kWhisperDelReq:
        DeleteWhisperRoom(from, frame);
        break;
    case kGuildReq:
        RelayGuildNotice(from, frame);
        break;
    case kFriendReq:
        TellFriend(from, frame);
        break;
    case kShowOff:
        // Inside the class this name is the method, which hides the packet struct ShowOff.
        ShowOff(from, frame);
        break;
    case kPvpReq:
        ArenaMatch(from, frame);
        break;
    case kRtDuelInviteReq:
        InviteToDuel(from, frame);
        break;
    case kRtDuelAnswerReq:
        AnswerDuel(from, frame);
        break;
    case kFriendInviteReq:
        InviteFriend(from, frame);
        break;
    case kGameRoomListReq:
        ListRooms(from);
        break;
    case kSaveStageResourceReq:
        SaveStageResource(from, frame);
        break;
    case kSaveStageItemReq:
        SaveStageItem(from, frame);
        break;
    case kPlunderReq:
        SeatPlunder(from, frame);
        break;
    case kTerritoryEndReq:
        EndTerritory(from, frame);
        break;
    case kPlunderPointReq:
        ReportPlunderPoints(from, frame);
        break;
    case kGuildBattleInfoReq:
        SendBattleInfo(from);
        break;
    case kRaidStartReq:
        StartRaid(from);
        break;
    case kFriendInSquareReq:
        ListUninvitable(from, frame);
        break;
    case kMonItemDropReq:
        BossFell(from, frame);
        break;
    case kKickVoteStartReq:
        ProposeKick(from, frame);
        break;
    case kKickVoteReq:
        CastKickVote(from, frame);
        break;
    default:
        // The real servers drop what they do not serve; so does the stand-in.
        break;
    }
}

// Does the same clean-up as a leave request. A connection that has already left has no seat, so a
// second call changes nothing.
void SocketRooms::Dropped(ConnectionId connection)
{
    Leave(connection);
}

void SocketRooms::Tick()
{
    TickArena();
    TickBattlefield();
}

void SocketRooms::Leave(ConnectionId connection)
{
    const auto seat = m_seats.find(connection);
    if (seat == m_seats.end()) {
        return;
    }
    // A copy, because the next line destroys the entry and the rest of the method still needs it.
    const Seat left = seat->second;
    m_seats.erase(seat);
    ForgetKickVoter(left.room, left.user);
    // The login is removed only while it still points to this connection. If the entry already
    // belongs to a newer one, that one stays logged in and no absence is reported.
    if (const auto login = m_logins.find({left.user, left.type});
        login != m_logins.end() && login->second == connection) {
        m_logins.erase(login);
        if (left.type == kChatChannel && m_links.chatPresence) {
            m_links.chatPresence(left.user, false);
        }
        if (left.type == kGameRoom && m_links.arena.gameRoomPresence) {
            m_links.arena.gameRoomPresence(left.user, false);
        }
    }
    std::erase_if(m_pvpWishes, [&](const auto& wish) { return wish.second.connection == connection; });
    // Duel invitations go in both directions, sent or received, but only when a game-room seat is
    // given up, which includes a move to another group. Leaving a chat keeps them.
    if (left.type == kGameRoom) {
        std::erase_if(m_duelInvitations, [&](const auto& invitation) {
            return invitation.first == left.user || invitation.second == left.user;
        });
    }
    const auto found = m_rooms.find(left.room);
    if (found == m_rooms.end()) {
        return;
    }
    Room& room = found->second;
    LeaveAck notice;
    notice.lUserID = left.user;
    // The name is picked up while the member is being removed, as the entry is gone once erase_if
    // returns.
    std::erase_if(room.members, [&](const Member& member) {
        if (member.connection != connection) {
            return false;
        }
        notice.strName = member.name;
        return true;
    });
    // The objects of a room live as long as somebody is in it.
    if (room.members.empty()) {
        m_startedRaids.erase(left.room);
        // The battle is over once its room empties: a later one of the same number is new.
        std::erase_if(m_votedOut, [&](const auto& entry) { return entry.second == left.room; });
        m_rooms.erase(found);
        return;
    }
    SendToRoom(room, Encode(kLeaveAck, notice));
    if (IsRaidRoom(std::get<0>(left.room), std::get<1>(left.room))) {
        AnnounceRaidHost(left.room);
    }
}

void SocketRooms::ChangeGroup(ConnectionId from, const engine::ByteVector& frame)
{
    // Seat and name are copied, since Leave destroys both entries before Join needs them.
    const Seat seat = m_seats.at(from);
    const std::string name = MemberOf(from)->name;
    const auto request = Decode<ChangeGroupReq>(frame);
    ChangeGroupAck answer;
    answer.eType = seat.type;
    answer.lTargetID = request.lTargetID;
    std::int32_t map = request.nMapID;
    std::int32_t group = request.nGroup;
    if (request.lTargetID > 0) {
        // Joining a user: into that user's room of the same session group.
        const ConnectionId target = ConnectionOf(request.lTargetID, seat.type);
        // A full battlefield is refused here because Join would otherwise pick another room, away
        // from the user to be joined. The player stays seated, and the answer names the room he is
        // in.
        if (target == 0 || !MayJoinUser(target) || IsFullBattlefield(m_seats.at(target).room)) {
            answer.btResult = 1;
            answer.nMapID = std::get<1>(seat.room);
            answer.nGroup = std::get<2>(seat.room);
            answer.lSeqNo = NextSequence();
            Send(from, Encode(kChangeGroupAck, answer));
            return;
        }
        map = std::get<1>(m_seats.at(target).room);
        group = std::get<2>(m_seats.at(target).room);
    }
    // Comes after the last refusal, so a refused player does not lose the seat.
    Leave(from);
    if (seat.type == kChatGuild && group == 0) {
        // No guild any more: the session has no room, and its client shuts it down.
        answer.lSeqNo = NextSequence();
        // Without a seat, Handle ignores this connection until it logs in again.
        Send(from, Encode(kChangeGroupAck, answer));
        return;
    }
    const RoomKey key = Join(from, seat.user, seat.type, name, map, group);
    answer.nGroup = std::get<2>(key);
    answer.nMapID = map;
    answer.btTeam = MemberOf(from)->team;
    answer.lSeqNo = NextSequence();
    Send(from, Encode(kChangeGroupAck, answer));
    if (IsRaidRoom(seat.type, map)) {
        AnnounceRaidHost(key);
    }
}

void SocketRooms::ListRooms(ConnectionId from)
{
    const std::int32_t type = std::get<0>(m_seats.at(from).room);
    const std::int32_t map = std::get<1>(m_seats.at(from).room);
    GameRoomListAck list;
    list.iMapID = map;
    // The keys sort by type, then map, then group, so all rooms of one map lie next to each other.
    // INT_MIN starts at the lowest possible group, and the first key of another type or map ends
    // the walk.
    for (auto room = m_rooms.lower_bound({type, map, INT_MIN}); room != m_rooms.end(); ++room) {
        const auto& [roomType, roomMap, group] = room->first;
        if (roomType != type || roomMap != map) {
            break;
        }
        const auto& members = room->second.members;
        list.lstGroup.push_back(group);
        list.lstTeam1.push_back(static_cast<std::int32_t>(std::count_if(
            members.begin(), members.end(), [](const Member& member) { return member.team == 0; })));
        list.lstTeam2.push_back(static_cast<std::int32_t>(std::count_if(
            members.begin(), members.end(), [](const Member& member) { return member.team == 1; })));
        list.lstCanEnter.push_back(members.size() < Capacity(type, map));
    }
    // One empty channel besides, so there is always somewhere to move to.
    list.lstGroup.push_back(UnusedGroup(type, map));
    list.lstTeam1.push_back(0);
    list.lstTeam2.push_back(0);
    list.lstCanEnter.push_back(true);
    Send(from, Encode(kGameRoomListAck, list));
}

// Sets how many coming requests of this kind are lost; a new call replaces the old count. Counts
// below 1 are turned down, so TakeDrop can count down to exactly 0: with 2, the first two requests
// are lost and the third is served.
bool SocketRooms::DropRequests(const std::string& packet, int times)
{
    const auto id = RequestIdOf(packet);
    if (!id || times < 1) {
        return false;
    }
    m_drops[*id] = times;
    return true;
}

bool SocketRooms::TakeDrop(std::int16_t id)
{
    const auto found = m_drops.find(id);
    if (found == m_drops.end()) {
        return false;
    }
    if (--found->second == 0) {
        m_drops.erase(found);
    }
    engine::Log::Trace("devserver", "a game-room request was lost on purpose: " + std::to_string(id));
    return true;
}

// Expects a connection without a seat, or the old room would keep a member entry for it; Login and
// ChangeGroup call Leave first. The group in the returned key may differ from the one asked for,
// so answers are built from the key.
SocketRooms::RoomKey SocketRooms::Join(ConnectionId connection, std::int64_t user, std::int32_t type,
                                       const std::string& name, std::int32_t map, std::int32_t group)
{
    // Group 0 asks the server to pick one; any other is kept, full or not, but for a
    // full battlefield room: its two teams seat four each.
    if (group == 0 || IsFullBattlefield({type, map, group})) {
        group = PickGroup(type, map);
    }
    const RoomKey key{type, map, group};
    Room& room = m_rooms[key];
    // A plunder team, where there is one, wins over TeamFor. The newcomer is not in the list yet
    // while TeamFor looks at it, so only the others are counted.
    room.members.push_back({connection, user, name, PlunderTeam(user, key).value_or(TeamFor(key, room))});
    m_seats[connection] = {user, type, key};
    m_logins[{user, type}] = connection;
    // Reported here and not in Login, so that a move, whose Leave reported an absence, ends with
    // the player present again.
    if (type == kGameRoom && m_links.arena.gameRoomPresence) {
        m_links.arena.gameRoomPresence(user, true);
    }
    return key;
}

// Takes the lowest numbered room with a seat left. With six seats, 6 members in group 1 and 4 in
// group 2, the answer is 2; if all are full, it is a number no room has yet.
std::int32_t SocketRooms::FreeGroup(std::int32_t type, std::int32_t map) const
{
    for (auto room = m_rooms.lower_bound({type, map, 1}); room != m_rooms.end(); ++room) {
        const auto& [roomType, roomMap, group] = room->first;
        if (roomType != type || roomMap != map) {
            break;
        }
        if (room->second.members.size() < Capacity(type, map)) {
            return group;
        }
    }
    return UnusedGroup(type, map);
}

std::int32_t SocketRooms::UnusedGroup(std::int32_t type, std::int32_t map) const
{
    std::int32_t unused = 1;
    while (m_rooms.contains({type, map, unused})) {
        ++unused;
    }
    return unused;
}

// Serves the listing and the search for a room; it does not stop a Join that names a full room,
// battlefields apart. Maps 0, 1 and 2 are settled before stageType is asked.
std::size_t SocketRooms::Capacity(std::int32_t type, std::int32_t map) const
{
    if (type != kGameRoom) {
        return 100;
    }
    if (map == 0) {
        return 50;
    }
    if (IsRaidRoom(type, map)) {
        return 3;
    }
    if (m_links.stageType(map) == kBattlefieldStageType) {
        return 2 * kBattlefieldTeamSeats;
    }
    return HasStageType(kDuelStages, m_links.stageType(map)) ? 2 : 6;
}

std::uint8_t SocketRooms::TeamFor(const RoomKey& key, const Room& room) const
{
    const auto& [type, map, group] = key;
    std::vector<std::uint8_t> teams;
    for (const Member& member : room.members) {
        teams.push_back(member.team);
    }
    if (type != kGameRoom || map == 0) {
        return 0;
    }
    // Raid members and free-for-all fighters each hold a number of their own.
    if (IsRaidRoom(type, map)) {
        return LowestFreeTeam(teams);
    }
    const int stageType = m_links.stageType(map);
    if (stageType == kMeleeStage) {
        return LowestFreeTeam(teams);
    }
    if (HasStageType(kTwoTeamStages, stageType)) {
        const auto blue = std::count(teams.begin(), teams.end(), std::uint8_t{0});
        const auto red = std::count(teams.begin(), teams.end(), std::uint8_t{1});
        // The newcomer goes to team 1 only if it is smaller: 2 against 1 gives team 1, while 2
        // against 2 or an empty room gives team 0.
        return red < blue ? 1 : 0;
    }
    // Players of one stage together fight on one side.
    return 0;
}

void SocketRooms::AnnounceRaidHost(const RoomKey& key)
{
    const auto found = m_rooms.find(key);
    if (found == m_rooms.end() || found->second.members.empty()) {
        return;
    }
    // The longest-standing member hosts.
    RaidHostAck host;
    // Join appends and erase_if keeps the order, so the front is the oldest member. If slots 0, 1
    // and 2 are taken and the first leaves, slot 1 hosts; a newcomer gets slot 0 but stands at the
    // back, so slot 1 stays host.
    host.btSlot = found->second.members.front().team;
    SendToRoom(found->second, Encode(kRaidHostAck, host));
}

// Null means the connection has no seat. The pointer leads into the room's member vector, so a
// Join or Leave on that room may make it invalid; copy what is needed beyond that.
const SocketRooms::Member* SocketRooms::MemberOf(ConnectionId connection) const
{
    const auto seat = m_seats.find(connection);
    if (seat == m_seats.end()) {
        return nullptr;
    }
    const auto room = m_rooms.find(seat->second.room);
    if (room == m_rooms.end()) {
        return nullptr;
    }
    for (const Member& member : room->second.members) {
        if (member.connection == connection) {
            return &member;
        }
    }
    return nullptr;
}

SocketRooms::Room* SocketRooms::RoomOf(ConnectionId connection)
{
    const auto seat = m_seats.find(connection);
    if (seat == m_seats.end()) {
        return nullptr;
    }
    const auto room = m_rooms.find(seat->second.room);
    return room == m_rooms.end() ? nullptr : &room->second;
}

// Returns 0 if the user has no session of this type. The type is part of the key, so one user can
// hold a game room, a chat channel and a guild chat at the same time.
ConnectionId SocketRooms::ConnectionOf(std::int64_t user, std::int32_t type) const
{
    const auto login = m_logins.find({user, type});
    return login == m_logins.end() ? 0 : login->second;
}

// A sender who is a member gets the frame too. The loop walks the live list, so the send link must
// not lead back to a Join or Leave of this room.
void SocketRooms::SendToRoom(const Room& room, const engine::ByteVector& frame)
{
    for (const Member& member : room.members) {
        Send(member.connection, frame);
    }
}

void SocketRooms::SendToEveryone(std::int32_t type, const engine::ByteVector& frame)
{
    for (const auto& [key, room] : m_rooms) {
        if (std::get<0>(key) == type) {
            SendToRoom(room, frame);
        }
    }
}

void SocketRooms::Send(ConnectionId to, const engine::ByteVector& frame)
{
    if (frame.empty()) {
        engine::Log::Warning("devserver", "a packet too long for one frame was not sent");
        return;
    }
    m_links.send(to, frame);
}

// A snapshot ordered by type, map and group. Numbers are given as text, and of a room's objects
// only the count.
engine::Json SocketRooms::Describe() const
{
    auto rooms = engine::Json::Array();
    for (const auto& [key, room] : m_rooms) {
        const auto& [type, map, group] = key;
        auto entry = engine::Json::Object();
        entry.Set("type", engine::ToText(type));
        entry.Set("map", engine::ToText(map));
        entry.Set("group", engine::ToText(group));
        auto members = engine::Json::Array();
        for (const Member& member : room.members) {
            auto described = engine::Json::Object();
            described.Set("user", engine::ToText(member.user));
            described.Set("name", member.name);
            described.Set("team", engine::ToText(member.team));
            members.Add(std::move(described));
        }
        entry.Set("members", std::move(members));
        entry.Set("objects", engine::ToText(room.objects.size()));
        rooms.Add(std::move(entry));
    }
    return rooms;
}

} // namespace devserver
