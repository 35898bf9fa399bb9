#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "devserver/Arena.h"
#include "devserver/Battlefield.h"
#include "devserver/Guilds.h"
#include "devserver/War.h"
#include "engine/core/Json.h"
#include "engine/io/ByteVector.h"

namespace devserver {

using ConnectionId = std::uint64_t;

// The real-time servers' side of the protocol, apart from the sockets: logins,
// rooms, relays, the room's object states, hit echoes and chat. Frames in and out
// are plain; the socket side scrambles them. Runs on one thread.
class SocketRooms {
public:
    struct Links {
        // Sends a plain frame to a connection, if it is still there.
        std::function<void(ConnectionId, const engine::ByteVector&)> send;
        // Ends a connection later; its Dropped comes then.
        std::function<void(ConnectionId)> close;
        // The stage type of a map id (3 and above), -1 when there is no such stage.
        std::function<int(int)> stageType;
        // Notes a stage save the rooms served, by its packet's name, for the call list.
        std::function<void(int world, const std::string& packet)> record;
        // An account came onto the chat channel or left it.
        std::function<void(std::int64_t account, bool online)> chatPresence;
        // A stage save of a character names the potions its account holds after drinking.
        std::function<void(std::int64_t character, std::int64_t potions)> potionsLeft;
        // Keeps an item a character won in a game-room stage on its account (an item row
        // without its GUID); the GUID it was kept under, 0 when nothing could keep it.
        std::function<std::int64_t(std::int64_t character, const engine::Json& item)> keepStageItem;
        // Keeps a whisper for its conversation; false when it has no target to go to.
        std::function<bool(std::int64_t sender, std::int64_t target, const std::string& text)> keepWhisper;
        // The whisper room an account looks at (0: none), and one it deleted.
        std::function<void(std::int64_t account, std::int64_t partner)> viewWhisperRoom;
        std::function<void(std::int64_t account, std::int64_t partner)> deleteWhisperRoom;
        // Where a guild notice from sender goes, by the guilds file.
        std::function<GuildNoticeRoute(std::int64_t sender, int action, std::int64_t target, int value)>
            routeGuildNotice;
        // The guild war's rules: its phase, guild-chat members, plunder seats and points.
        WarLinks war;
        // The battlefield's status, its bosses and the clock its kick votes run on.
        BattlefieldLinks battlefield;
        // The arena's game-room presence, its matches and the clock of its time-outs.
        ArenaLinks arena;
    };

    explicit SocketRooms(Links links);

    // A login request after its answer was delayed, or at once; refusal is not 0 when
    // a test asked for this login to be refused with that result.
    void Login(ConnectionId from, const engine::ByteVector& frame, std::int32_t refusal);
    // Every other received frame (probes are answered by the socket side).
    void Handle(ConnectionId from, const engine::ByteVector& frame);
    // The connection has gone: its member leaves its room.
    void Dropped(ConnectionId connection);
    // Tells every game room a change of the battlefield and decides the kick votes
    // that are due (SocketRooms_Battlefield.cpp); called over and over.
    void TickBattlefield();
    // Every time-out of the rooms; the socket side calls it a few times a second.
    void Tick();

    // Test controls.
    // Tells one member of a game room to spawn a spawn group; false without the room.
    bool SpawnMonsters(int mapId, int group, int spawnId);
    // A server announcement to everybody on the chat channel.
    void Announce(const std::string& text);
    // Opens a kick vote on the named member of a battlefield room, as an accepted
    // proposal by another member would; false without such a member or while a vote
    // runs there (SocketRooms_Battlefield.cpp).
    bool StartKickVote(const std::string& name);
    // The guild war's phase told to everybody on the chat channel (SocketRooms_War.cpp).
    void TellWarPhase(WarPhase phase);
    // While held, the echoes of HP changes wait here instead of reaching their room;
    // letting them go sends the waiting ones in the order they came.
    void HoldHits(bool hold);
    // The next `times` game-room requests of that packet are lost as on a bad line:
    // neither served nor answered. False for a packet the rooms do not know.
    bool DropRequests(const std::string& packet, int times);
    // [{"type", "map", "group", "members": [{"user", "name", "team"}]}]
    engine::Json Describe() const;

private:
    // (session group, map id, group id)
    using RoomKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    // (object type, object id)
    using ObjectKey = std::pair<std::uint8_t, std::int64_t>;

    struct Member {
        ConnectionId connection = 0;
        std::int64_t user = 0;
        std::string name;
        std::uint8_t team = 0;
    };

    struct KeptObject {
        std::int32_t sequence = 0;
        engine::ByteVector item;
    };

    struct Room {
        // In the order they came in.
        std::vector<Member> members;
        std::map<ObjectKey, std::size_t> objectIndex;
        std::vector<KeptObject> objects;
        // A plunder room's attackers whose core fell and whose points are not counted yet.
        std::vector<std::int64_t> fallenCoreAttackers;
    };

    // A user's wish for an arena match.
    struct PvpWish {
        ConnectionId connection = 0;
        std::int64_t target = 0;
        std::int32_t map = 0;
        std::int32_t serial = 0;
        // Server-clock ticks of the request; unanswered wishes run out.
        std::int64_t since = 0;
    };

    // Two players the arena matched, until both are in their room.
    struct ArenaPairing {
        RoomKey room;
        std::array<std::int64_t, 2> users{};
        std::array<std::string, 2> names;
        std::int64_t since = 0;
    };

    struct Seat {
        std::int64_t user = 0;
        std::int32_t type = 0;
        RoomKey room;
    };

    void ChangeGroup(ConnectionId from, const engine::ByteVector& frame);
    // The member of a connection leaves its room; the rest are told, an emptied room
    // is forgotten with its objects.
    void Leave(ConnectionId connection);
    void Broadcast(ConnectionId from, const engine::ByteVector& frame);
    void ObjectActions(ConnectionId from, const engine::ByteVector& frame);
    void SendObjectList(ConnectionId to);
    void DefendEcho(ConnectionId from, const engine::ByteVector& frame);
    void DefendListEcho(ConnectionId from, const engine::ByteVector& frame);
    // Sends an HP echo to the sender's room, or keeps it while hits are held.
    void EchoHit(ConnectionId from, const engine::ByteVector& echo);
    void Chat(ConnectionId from, const engine::ByteVector& frame);
    void Whisper(ConnectionId from, const engine::ByteVector& frame);
    void ViewWhisperRoom(ConnectionId from, const engine::ByteVector& frame);
    void DeleteWhisperRoom(ConnectionId from, const engine::ByteVector& frame);
    // A friend action told to its target: the sender's nickname with the action.
    void TellFriend(ConnectionId from, const engine::ByteVector& frame);
    void ShowOff(ConnectionId from, const engine::ByteVector& frame);
    // A guild change told to the guild's chat room (SocketRooms_Guild.cpp).
    void RelayGuildNotice(ConnectionId from, const engine::ByteVector& frame);
    // The arena (SocketRooms_Arena.cpp): matching two wishes, and the wishes and
    // pairings whose time is up.
    void ArenaMatch(ConnectionId from, const engine::ByteVector& frame);
    void TickArena();
    std::int64_t ArenaNow() const;
    void InviteFriend(ConnectionId from, const engine::ByteVector& frame);
    // The real-time raid rooms (SocketRooms_Raid.cpp): the group a login without one
    // gets, whether a raid room takes one more, the start, and who cannot be invited.
    std::int32_t PickGroup(std::int32_t type, std::int32_t map) const;
    bool RaidRoomTakes(const RoomKey& key) const;
    bool MayJoinUser(ConnectionId target) const;
    void StartRaid(ConnectionId from);
    void ListUninvitable(ConnectionId from, const engine::ByteVector& frame);
    void InviteToDuel(ConnectionId from, const engine::ByteVector& frame);
    void AnswerDuel(ConnectionId from, const engine::ByteVector& frame);
    void ListRooms(ConnectionId from);
    void SaveStageResource(ConnectionId from, const engine::ByteVector& frame);
    void SaveStageItem(ConnectionId from, const engine::ByteVector& frame);
    // The guild war (SocketRooms_War.cpp): the phase and schedules a login hears, the
    // guild chat's members, plunder seats, a fallen core, its points and the counters.
    void SendWarState(ConnectionId to, std::int32_t type);
    bool MayEnterGuildChat(std::int64_t user, std::int32_t guild) const;
    void SeatPlunder(ConnectionId from, const engine::ByteVector& frame);
    void EndTerritory(ConnectionId from, const engine::ByteVector& frame);
    void ReportPlunderPoints(ConnectionId from, const engine::ByteVector& frame);
    void SendBattleInfo(ConnectionId from);
    // The team a game-room login takes in a plunder room it was seated for; none for another room.
    std::optional<std::uint8_t> PlunderTeam(std::int64_t user, const RoomKey& key) const;
    // The battlefield (SocketRooms_Battlefield.cpp): what a game-room login hears, a
    // boss's fall and the kick votes.
    void SendBattlefieldState(ConnectionId to, std::int32_t type);
    bool IsBattlefieldRoom(const RoomKey& key) const;
    // A battlefield room with both teams full, which nobody joins by following a member.
    bool IsFullBattlefield(const RoomKey& key) const;
    // The user was voted out of a battle of that map that still goes on.
    bool IsVotedOutOf(std::int64_t user, std::int32_t type, std::int32_t map) const;
    void BossFell(ConnectionId from, const engine::ByteVector& frame);
    void ProposeKick(ConnectionId from, const engine::ByteVector& frame);
    void CastKickVote(ConnectionId from, const engine::ByteVector& frame);
    void FinishKickVote(const RoomKey& key, std::int64_t target, bool agreed);
    void ForgetKickVoter(const RoomKey& key, std::int64_t user);
    // Whether a request is to be lost; counts it off.
    bool TakeDrop(std::int16_t id);

    // Seats a member in a room (group 0 picks one) and gives the room's key.
    RoomKey Join(ConnectionId connection, std::int64_t user, std::int32_t type, const std::string& name,
                 std::int32_t map, std::int32_t group);
    // The first room of the map with a free place, else a new one.
    std::int32_t FreeGroup(std::int32_t type, std::int32_t map) const;
    // The lowest group number of the map that no room has.
    std::int32_t UnusedGroup(std::int32_t type, std::int32_t map) const;
    std::size_t Capacity(std::int32_t type, std::int32_t map) const;
    std::uint8_t TeamFor(const RoomKey& key, const Room& room) const;
    void AnnounceRaidHost(const RoomKey& key);
    const Member* MemberOf(ConnectionId connection) const;
    Room* RoomOf(ConnectionId connection);
    // The connection of a user's session of one group type, 0 when not logged in.
    ConnectionId ConnectionOf(std::int64_t user, std::int32_t type) const;
    void SendToRoom(const Room& room, const engine::ByteVector& frame);
    void SendToEveryone(std::int32_t type, const engine::ByteVector& frame);
    void Send(ConnectionId to, const engine::ByteVector& frame);
    std::int64_t NextSequence() { return ++m_sequence; }

    Links m_links;
    std::map<RoomKey, Room> m_rooms;
    std::map<ConnectionId, Seat> m_seats;
    std::map<std::pair<std::int64_t, std::int32_t>, ConnectionId> m_logins;
    std::map<std::int64_t, PvpWish> m_pvpWishes;
    std::vector<ArenaPairing> m_arenaPairings;
    // Invited user → the user whose duel invitation waits for an answer.
    std::map<std::int64_t, std::int64_t> m_duelInvitations;
    std::int64_t m_sequence = 0;
    bool m_holdHits = false;
    // Held HP echoes with the room they are for.
    std::vector<std::pair<RoomKey, engine::ByteVector>> m_heldHits;
    // Rooms made for a match or a duel, apart from the numbers the server picks.
    std::int32_t m_nextMatchGroup = 50001;
    std::int64_t m_nextItemSerial = 9000000000;
    // (character, request number) → the serial its item was saved under, so that a
    // repeated request saves nothing twice.
    std::map<std::pair<std::int64_t, std::int32_t>, std::int64_t> m_savedItems;
    // User → the plunder room and team its last plunder request was given.
    std::map<std::int64_t, std::pair<RoomKey, std::uint8_t>> m_plunderSeats;
    // The rooms plunder requests made: the battle counters count their members.
    std::vector<RoomKey> m_plunderRooms;
    // Raid rooms whose start went out; they take nobody more.
    std::set<RoomKey> m_startedRaids;
    // Packet id → how many more of its requests are lost.
    std::map<std::int16_t, int> m_drops;
    // The running kick vote of a battlefield room, and the battlefield as last told.
    std::map<RoomKey, KickBallot> m_kickBallots;
    // (user, map) → the battlefield room the user was voted out of, while it lasts.
    std::map<std::pair<std::int64_t, std::int32_t>, RoomKey> m_votedOut;
    std::optional<BattlefieldReport> m_toldBattlefield;
};

} // namespace devserver
