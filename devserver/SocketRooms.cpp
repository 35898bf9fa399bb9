#include "devserver/SocketRooms.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "devserver/SocketPackets.h"
#include "devserver/Wire.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

using namespace packets;

constexpr const char* kPacketListName = "CPacket";

// Stage types whose players fight in two teams: battlefield, arena, plunder, duel and
// real-time duel; and the free-for-all.
constexpr std::uint32_t kTwoTeamStages = 0x744;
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

bool HasStageType(std::uint32_t mask, int stageType)
{
    return stageType >= 0 && stageType < 32 && (mask >> stageType & 1u) != 0;
}

// The object an object-action item belongs to: its three pre-data items.
bool ReadObjectTag(engine::ByteSpan item, std::pair<std::uint8_t, std::int64_t>& object,
                   std::int32_t& sequence)
{
    if (wire::FramePreDataCount(item) != 3) {
        return false;
    }
    wire::Reader reader(item);
    return reader.PreByte(object.first) && reader.PreLong(object.second) && reader.PreInt(sequence);
}

// A list of object-action items in one frame.
engine::ByteVector ObjectList(const std::vector<engine::ByteSpan>& items)
{
    wire::Writer writer(kObjActionList);
    writer.List(kPacketListName, static_cast<std::int32_t>(items.size()));
    for (const auto& item : items) {
        writer.Raw(item);
    }
    return writer.Finish();
}

std::uint8_t LowestFreeTeam(const std::vector<std::uint8_t>& teams)
{
    std::uint8_t team = 0;
    while (std::find(teams.begin(), teams.end(), team) != teams.end()) {
        ++team;
    }
    return team;
}

} // namespace

SocketRooms::SocketRooms(Links links) : m_links(std::move(links)) {}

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
    if (IsRaidRoom(request.eType, request.nMapID)) {
        AnnounceRaidHost(key);
    }
}

void SocketRooms::Handle(ConnectionId from, const engine::ByteVector& frame)
{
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
    case kShowOff:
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
    default:
        // The real servers drop what they do not serve; so does the stand-in.
        break;
    }
}

void SocketRooms::Dropped(ConnectionId connection)
{
    Leave(connection);
}

void SocketRooms::Leave(ConnectionId connection)
{
    const auto seat = m_seats.find(connection);
    if (seat == m_seats.end()) {
        return;
    }
    const Seat left = seat->second;
    m_seats.erase(seat);
    if (const auto login = m_logins.find({left.user, left.type});
        login != m_logins.end() && login->second == connection) {
        m_logins.erase(login);
    }
    std::erase_if(m_pvpWishes, [&](const auto& wish) { return wish.second.connection == connection; });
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
    std::erase_if(room.members, [&](const Member& member) {
        if (member.connection != connection) {
            return false;
        }
        notice.strName = member.name;
        return true;
    });
    // The objects of a room live as long as somebody is in it.
    if (room.members.empty()) {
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
        if (target == 0) {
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
    Leave(from);
    if (seat.type == kChatGuild && group == 0) {
        // No guild any more: the session has no room, and its client shuts it down.
        answer.lSeqNo = NextSequence();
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

void SocketRooms::Broadcast(ConnectionId from, const engine::ByteVector& frame)
{
    const Room* room = RoomOf(from);
    // The body is the senders' business; only its one possible target is read.
    wire::Reader reader(frame);
    std::int64_t target = 0;
    if (wire::FramePreDataCount(frame) == 1 && reader.PreLong(target) && target > 0) {
        for (const Member& member : room->members) {
            if (member.user == target) {
                Send(member.connection, frame);
            }
        }
        return;
    }
    SendToRoom(*room, frame);
}

void SocketRooms::ObjectActions(ConnectionId from, const engine::ByteVector& frame)
{
    Room& room = *RoomOf(from);
    wire::Reader reader(frame);
    reader.SkipPreData();
    std::int32_t count = 0;
    if (!reader.List(kPacketListName, count)) {
        return;
    }
    std::vector<engine::ByteSpan> relayed;
    engine::ByteSpan item;
    for (std::int32_t index = 0; index < count && reader.Raw(item); ++index) {
        ObjectKey object;
        std::int32_t sequence = 0;
        if (!ReadObjectTag(item, object, sequence)) {
            continue;
        }
        const auto kept = room.objectIndex.find(object);
        if (kept == room.objectIndex.end()) {
            room.objectIndex.emplace(object, room.objects.size());
            room.objects.push_back({sequence, engine::ByteVector(item.begin(), item.end())});
        } else if (sequence > room.objects[kept->second].sequence) {
            room.objects[kept->second] = {sequence, engine::ByteVector(item.begin(), item.end())};
        } else {
            // An older state than the one the room holds.
            continue;
        }
        relayed.push_back(item);
    }
    if (!relayed.empty()) {
        SendToRoom(room, ObjectList(relayed));
    }
}

void SocketRooms::SendObjectList(ConnectionId to)
{
    const Room& room = *RoomOf(to);
    constexpr std::size_t kListHead = wire::kHeaderSize + 2 + 7 + 4;
    std::vector<engine::ByteSpan> batch;
    std::size_t size = kListHead;
    for (const KeptObject& object : room.objects) {
        if (!batch.empty() && size + object.item.size() > wire::kMaxSentFrame) {
            Send(to, ObjectList(batch));
            batch.clear();
            size = kListHead;
        }
        batch.push_back(object.item);
        size += object.item.size();
    }
    if (!batch.empty()) {
        Send(to, ObjectList(batch));
    }
    Send(to, wire::Writer(kObjActListAck).Finish());
}

void SocketRooms::DefendEcho(ConnectionId from, const engine::ByteVector& frame)
{
    EchoHit(from, Encode(kDefendAck, Decode<Defend>(frame)));
}

void SocketRooms::DefendListEcho(ConnectionId from, const engine::ByteVector& frame)
{
    wire::Reader reader(frame);
    reader.SkipPreData();
    std::int32_t count = 0;
    std::vector<Defend> changes;
    if (reader.List(kDefendReqName, count)) {
        for (std::int32_t index = 0; index < count && reader.BeginObject(); ++index) {
            Defend change;
            change.Fields(reader);
            reader.EndObject();
            changes.push_back(std::move(change));
        }
    }
    if (changes.empty()) {
        return;
    }
    wire::Writer writer(kDefendListAck);
    writer.List(kDefendAckName, static_cast<std::int32_t>(changes.size()));
    for (Defend& change : changes) {
        const std::size_t mark = writer.BeginObject();
        change.Fields(writer);
        writer.EndObject(mark);
    }
    const engine::ByteVector echo = writer.Finish();
    if (echo.empty()) {
        engine::Log::Warning("devserver", "a hit list too long to echo was dropped");
        return;
    }
    EchoHit(from, echo);
}

void SocketRooms::EchoHit(ConnectionId from, const engine::ByteVector& echo)
{
    const auto seat = m_seats.find(from);
    if (seat == m_seats.end()) {
        return;
    }
    if (m_holdHits) {
        m_heldHits.emplace_back(seat->second.room, echo);
        return;
    }
    if (const auto room = m_rooms.find(seat->second.room); room != m_rooms.end()) {
        SendToRoom(room->second, echo);
    }
}

void SocketRooms::HoldHits(bool hold)
{
    m_holdHits = hold;
    if (hold) {
        return;
    }
    auto held = std::move(m_heldHits);
    m_heldHits.clear();
    for (const auto& [key, echo] : held) {
        // A room emptied meanwhile has nobody left to tell.
        if (const auto room = m_rooms.find(key); room != m_rooms.end()) {
            SendToRoom(room->second, echo);
        }
    }
}

void SocketRooms::Chat(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    const auto request = Decode<ChatReq>(frame);
    ChatAck line;
    line.eType = request.eType;
    line.eShowType = request.eShowType;
    line.strName = member.name;
    line.strChat = request.strChat;
    line.lUnitID = request.lUnitID;
    SendToEveryone(kChatChannel, Encode(kChatAck, line));
}

void SocketRooms::Whisper(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    const auto request = Decode<WhisperReq>(frame);
    WhisperAck whisper;
    whisper.lSender = member.user;
    whisper.strSenderName = member.name;
    whisper.strText = request.strText;
    const engine::ByteVector encoded = Encode(kWhisperAck, whisper);
    // The sender gets its own line back; that is how its whisper reaches its log.
    if (const ConnectionId target = ConnectionOf(request.lTarget, kChatChannel);
        target != 0 && target != from) {
        Send(target, encoded);
    }
    Send(from, encoded);
}

void SocketRooms::ShowOff(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    auto line = Decode<packets::ShowOff>(frame);
    // The line names its sender as the server knows it, not as the body claims.
    line.lUserID = member.user;
    line.strName = member.name;
    const engine::ByteVector encoded = Encode(kShowOff, line);
    if (line.eType == kEveryGroup) {
        SendToEveryone(kChatChannel, encoded);
        return;
    }
    std::vector<ConnectionId> reached;
    auto reach = [&](const Room* room) {
        if (room == nullptr) {
            return;
        }
        for (const Member& other : room->members) {
            if (std::find(reached.begin(), reached.end(), other.connection) == reached.end()) {
                reached.push_back(other.connection);
                Send(other.connection, encoded);
            }
        }
    };
    const ConnectionId own = ConnectionOf(member.user, line.eType);
    reach(own != 0 ? RoomOf(own) : RoomOf(from));
    if (line.btGuild != 0) {
        if (const ConnectionId guild = ConnectionOf(member.user, kChatGuild); guild != 0) {
            reach(RoomOf(guild));
        }
    }
}

void SocketRooms::ArenaMatch(ConnectionId from, const engine::ByteVector& frame)
{
    const std::int64_t user = MemberOf(from)->user;
    const auto request = Decode<PvpReq>(frame);
    const PvpWish wish{from, request.lTargetID, request.nMapID, request.iArenaSerialNo};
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
}

void SocketRooms::InviteToDuel(ConnectionId from, const engine::ByteVector& frame)
{
    const std::int64_t user = MemberOf(from)->user;
    const auto request = Decode<RtDuelInviteReq>(frame);
    const ConnectionId target = ConnectionOf(request.lTargetID, kGameRoom);
    if (target == 0 || target == from) {
        return;
    }
    m_duelInvitations[request.lTargetID] = user;
    RtDuelInviteAck invitation;
    invitation.lInvitorID = user;
    Send(target, Encode(kRtDuelInviteAck, invitation));
}

void SocketRooms::AnswerDuel(ConnectionId from, const engine::ByteVector& frame)
{
    const std::int64_t user = MemberOf(from)->user;
    const auto request = Decode<RtDuelAnswerReq>(frame);
    // Only the invitation that is waiting for this user can be answered.
    const auto invitation = m_duelInvitations.find(user);
    if (invitation == m_duelInvitations.end() || invitation->second != request.lInvitorID) {
        return;
    }
    m_duelInvitations.erase(invitation);
    RtDuelAnswerAck outcome;
    outcome.btResult = request.btResult;
    outcome.nMapID = request.nMapID;
    if (request.btResult == 0) {
        outcome.nGroup = m_nextMatchGroup++;
    }
    const engine::ByteVector encoded = Encode(kRtDuelAnswerAck, outcome);
    if (const ConnectionId invitor = ConnectionOf(request.lInvitorID, kGameRoom); invitor != 0) {
        Send(invitor, encoded);
    }
    Send(from, encoded);
}

void SocketRooms::InviteFriend(ConnectionId from, const engine::ByteVector& frame)
{
    const Member& member = *MemberOf(from);
    const Seat& seat = m_seats.at(from);
    const auto request = Decode<FriendInviteReq>(frame);
    const ConnectionId target = ConnectionOf(request.lTargetID, kGameRoom);
    if (target == 0 || target == from) {
        return;
    }
    // The invitation names the room the inviter is really in.
    FriendInviteAck invitation;
    invitation.strName = member.name;
    invitation.nMapID = std::get<1>(seat.room);
    invitation.nGroupID = std::get<2>(seat.room);
    invitation.lFriendID = member.user;
    Send(target, Encode(kFriendInviteAck, invitation));
}

void SocketRooms::ListRooms(ConnectionId from)
{
    const std::int32_t type = std::get<0>(m_seats.at(from).room);
    const std::int32_t map = std::get<1>(m_seats.at(from).room);
    GameRoomListAck list;
    list.iMapID = map;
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

void SocketRooms::SaveStageResource(ConnectionId from, const engine::ByteVector& frame)
{
    const auto request = Decode<SaveStageResourceReq>(frame);
    if (m_links.record) {
        m_links.record(request.nGameDB, "CS_SAVESTAGERESOURCE_REQ");
    }
    // The record carries the stage's totals, so a repeat of it changes nothing.
    SaveStageResourceAck answer;
    answer.nIndex = request.nIndex;
    answer.lExp = request.lExp;
    answer.lGold = request.lGold;
    Send(from, Encode(kSaveStageResourceAck, answer));
}

void SocketRooms::SaveStageItem(ConnectionId from, const engine::ByteVector& frame)
{
    const auto request = Decode<SaveStageItemReq>(frame);
    if (m_links.record) {
        m_links.record(request.iGameDB, "CS_SAVESTAGEITEM_REQ");
    }
    // A request sent again, its answer lost, names the item saved the first time.
    const auto [saved, fresh] = m_savedItems.try_emplace({request.lCharNo, request.nIndex}, m_nextItemSerial);
    if (fresh) {
        ++m_nextItemSerial;
    }
    SaveStageItemAck answer;
    answer.nIndex = request.nIndex;
    answer.lGUID = saved->second;
    Send(from, Encode(kSaveStageItemAck, answer));
}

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

SocketRooms::RoomKey SocketRooms::Join(ConnectionId connection, std::int64_t user, std::int32_t type,
                                       const std::string& name, std::int32_t map, std::int32_t group)
{
    // Group 0 asks the server to pick one; any other is kept, full or not.
    if (group == 0) {
        group = FreeGroup(type, map);
    }
    const RoomKey key{type, map, group};
    Room& room = m_rooms[key];
    room.members.push_back({connection, user, name, TeamFor(key, room)});
    m_seats[connection] = {user, type, key};
    m_logins[{user, type}] = connection;
    return key;
}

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
    host.btSlot = found->second.members.front().team;
    SendToRoom(found->second, Encode(kRaidHostAck, host));
}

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

ConnectionId SocketRooms::ConnectionOf(std::int64_t user, std::int32_t type) const
{
    const auto login = m_logins.find({user, type});
    return login == m_logins.end() ? 0 : login->second;
}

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

bool SocketRooms::SpawnMonsters(int mapId, int group, int spawnId)
{
    const auto found = m_rooms.find({kGameRoom, mapId, group});
    if (found == m_rooms.end() || found->second.members.empty()) {
        return false;
    }
    // Whoever receives it picks the rows and announces them to the room, so one does.
    MonSpawnAck spawn;
    spawn.iSpawnID = spawnId;
    Send(found->second.members.front().connection, Encode(kMonSpawnAck, spawn));
    return true;
}

void SocketRooms::Announce(const std::string& text)
{
    ChatAck line;
    line.eType = kEveryGroup;
    line.eShowType = kShowAnnounce;
    line.strChat = text;
    SendToEveryone(kChatChannel, Encode(kChatAck, line));
}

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
