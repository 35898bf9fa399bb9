// The play relayed inside a room: broadcasts, the states of its objects, the echo of
// hits, monster spawns and the stage's saves.

#include <vector>

#include "devserver/SocketPackets.h"
#include "devserver/SocketRooms.h"
#include "devserver/Wire.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

using namespace packets;

// Relays play between the members of a room and answers the stage's saves. Object states are kept
// in the Room, the newest per object, so ObjectActions passes on only newer ones and
// SendObjectList can replay them to one connection. Hits are decoded, encoded again as answers and
// sent through EchoHit, which queues them in m_heldHits while HoldHits is on. Saves go to the
// m_links callbacks that are set, and m_savedItems keeps a repeated item save from making a second
// item.
constexpr const char* kPacketListName = "CPacket";

// The object an object-action item belongs to: its three pre-data items.
bool ReadObjectTag(engine::ByteSpan item, std::pair<std::uint8_t, std::int64_t>& object,
                   std::int32_t& sequence)
{
    // An item with any other count carries no object tag, and ObjectActions then leaves it out of
    // both the room's store and the relay.
    if (wire::FramePreDataCount(item) != 3) {
        return false;
    }
    wire::Reader reader(item);
    // Read in wire order, stopping at the first failure. On false the outputs may be partly filled
    // and must not be used.
    return reader.PreByte(object.first) && reader.PreLong(object.second) && reader.PreInt(sequence);
}

// A list of object-action items in one frame.
engine::ByteVector ObjectList(const std::vector<engine::ByteSpan>& items)
{
    wire::Writer writer(kObjActionList);
    // The count is written ahead of the items, so it must equal the number of Raw calls below. The
    // items go in as the bytes they came in, without their bodies being read.
    writer.List(kPacketListName, static_cast<std::int32_t>(items.size()));
    for (const auto& item : items) {
        writer.Raw(item);
    }
    return writer.Finish();
}

// The item row a stage's item save describes, in the accounts file's form.
engine::Json StageItemRow(const SaveStageItemReq& request)
{
    auto row = engine::Json::Object();
    row.Set("Item ID", engine::ToText(request.iItemID));
    row.Set("Grade", engine::ToText(request.btGrade));
    row.Set("Upgrade", engine::ToText(request.btLevel));
    row.Set("EXP", engine::ToText(request.lExp));
    row.Set("Transcendence", engine::ToText(request.btTranscend));
    row.Set("Reinforce", engine::ToText(request.btReinforce));
    // Gives the pairs OptionID0 and OptionRateID0 up to OptionID2 and OptionRateID2.
    for (std::size_t i = 0; i < 3; ++i) {
        row.Set("OptionID" + std::to_string(i), engine::ToText(request.iOption[i]));
        row.Set("OptionRateID" + std::to_string(i), engine::ToText(request.fOptionRate[i]));
    }
    return row;
}

} // namespace

// Passes the frame on unchanged. Exactly one pre-data long above 0 addresses it to that user
// within the sender's room, and if the user is not there nobody hears it. Any other frame, one
// with target 0 included, goes to the room.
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
        // The sequence decides, not the arrival: with 7 kept, an item of 7 or 5 is dropped and one
        // of 8 replaces it. The same holds inside one frame, where 3 then 4 for a new object
        // relays both, but 4 then 3 relays only 4.
        const auto kept = room.objectIndex.find(object);
        if (kept == room.objectIndex.end()) {
            // The size is taken before push_back, so it is the slot about to be filled: with four
            // objects kept, the fifth gets index 4. Swapping the two lines would make every new
            // index one too high.
            room.objectIndex.emplace(object, room.objects.size());
            // The item is only a view, so the room keeps its own copy to outlast the frame.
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

// Replays the states in the order the objects were first seen, in as many lists as the frame limit
// asks for. The closing kObjActListAck follows them, and goes out even when the room holds no
// objects.
void SocketRooms::SendObjectList(ConnectionId to)
{
    const Room& room = *RoomOf(to);
    constexpr std::size_t kListHead = wire::kHeaderSize + 2 + 7 + 4;
    std::vector<engine::ByteSpan> batch;
    std::size_t size = kListHead;
    for (const KeptObject& object : room.objects) {
        // If a third item would cross the limit, the first two are sent and the third opens a new
        // batch, counted from kListHead again. The check for an empty batch keeps a single
        // oversized item from sending an empty list ahead of it.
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
        // Ends at the announced count or at the first object that cannot be opened, so a list cut
        // short still echoes the changes read before that point.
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
        // EndObject needs the mark of this same object to close it, so the two calls must stay
        // paired around Fields.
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

// A held echo keeps the room's key, not a pointer, since the room may be gone at release. The key
// is taken now, so a sender who changes rooms meanwhile does not take the hit along.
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
    // Moved into a local first, so the loop walks a list that nothing called from it can change.
    // The echoes go out in the order they were queued.
    auto held = std::move(m_heldHits);
    m_heldHits.clear();
    for (const auto& [key, echo] : held) {
        // A room emptied meanwhile has nobody left to tell.
        if (const auto room = m_rooms.find(key); room != m_rooms.end()) {
            SendToRoom(room->second, echo);
        }
    }
}

// The answer returns the index, experience and gold just as they came; the potions left go only to
// their callback.
void SocketRooms::SaveStageResource(ConnectionId from, const engine::ByteVector& frame)
{
    const auto request = Decode<SaveStageResourceReq>(frame);
    if (m_links.record) {
        m_links.record(request.nGameDB, "CS_SAVESTAGERESOURCE_REQ");
    }
    if (m_links.potionsLeft) {
        m_links.potionsLeft(request.lCharNo, request.lPotion);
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
    const auto [saved, fresh] = m_savedItems.try_emplace({request.lCharNo, request.nIndex}, 0);
    if (fresh) {
        // The item is the account's from here on, as its drop card showed.
        saved->second =
            m_links.keepStageItem ? m_links.keepStageItem(request.lCharNo, StageItemRow(request)) : 0;
        // 0 means no serial was given, by a missing callback or by one that returned 0. With
        // m_nextItemSerial at 40, character 3's index 2 then gets 40; the same request again is
        // answered with 40 and the counter stays at 41.
        if (saved->second == 0) {
            saved->second = m_nextItemSerial++;
        }
    }
    SaveStageItemAck answer;
    answer.nIndex = request.nIndex;
    answer.lGUID = saved->second;
    Send(from, Encode(kSaveStageItemAck, answer));
}

// False means there is nobody to ask: no such room, or one without members.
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

} // namespace devserver
