#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devserver/Arena.h"
#include "devserver/Battlefield.h"
#include "devserver/Guilds.h"
#include "devserver/War.h"
#include "devserver/WireScrambler.h"
#include "engine/core/Json.h"
#include "engine/core/Result.h"

namespace devserver {

class FaultSwitches;

// How the socket port behaves: serving; closed, with every connection cut; or open
// but answering nothing, not even keep-alive probes.
enum class SocketLine : std::uint8_t { Up, Down, Silent };

// The sockets and the thread behind SocketServer, kept out of this header.
struct SocketServerState;

// The real-time servers' port on 127.0.0.1: one TCP port for the game room, the chat
// channel and the guild chat. Each connection's frames are unscrambled and scrambled
// with counters of its own from 0 in each direction; keep-alive probes are answered
// at once; everything else goes to the rooms (SocketRooms) on one thread.
class SocketServer {
public:
    struct Setup {
        wire::ScrambleKeys keys;
        // Faults for "CS_LOGIN_REQ": delay, drop, refuse with a result, garble.
        FaultSwitches* faults = nullptr;
        // The stage type of a map id, -1 for none.
        std::function<int(int)> stageType;
        // Notes each stage save served, by world and packet name.
        std::function<void(int, const std::string&)> record;
        // The chat channel's presence and whispers, kept by the rules (SocketRooms::Links).
        std::function<void(std::int64_t, bool)> chatPresence;
        std::function<void(std::int64_t, std::int64_t)> potionsLeft;
        std::function<std::int64_t(std::int64_t, const engine::Json&)> keepStageItem;
        std::function<bool(std::int64_t, std::int64_t, const std::string&)> keepWhisper;
        std::function<void(std::int64_t, std::int64_t)> viewWhisperRoom;
        std::function<void(std::int64_t, std::int64_t)> deleteWhisperRoom;
        // Where a guild notice goes, by the guilds file (SocketRooms::Links).
        std::function<GuildNoticeRoute(std::int64_t, int, std::int64_t, int)> routeGuildNotice;
        // The guild war's rules (SocketRooms::Links).
        WarLinks war;
        // The battlefield's rules (SocketRooms::Links).
        BattlefieldLinks battlefield;
        // The arena's rules (SocketRooms::Links).
        ArenaLinks arena;
    };

    SocketServer();
    ~SocketServer();
    SocketServer(const SocketServer&) = delete;
    SocketServer& operator=(const SocketServer&) = delete;

    // Binds and listens; port 0 takes a free one.
    engine::Status Listen(int port);
    int Port() const { return m_port; }
    void Start(Setup setup);
    // Cuts every connection and waits for the thread.
    void Stop();

    // Test controls, run on the server's thread; Start must have been called.
    engine::Status SetLine(SocketLine line);
    bool SpawnMonsters(int mapId, int group, int spawnId);
    // Opens a kick vote on the named member of a battlefield room (SocketRooms).
    bool StartKickVote(const std::string& name);
    void Announce(const std::string& text);
    // The guild war's new phase to everybody on the chat channel.
    void TellWarPhase(WarPhase phase);
    void HoldHits(bool hold);
    // False for a packet the rooms do not know.
    bool DropRequests(const std::string& packet, int times);
    engine::Json Describe();

private:
    std::unique_ptr<SocketServerState> m_state;
    int m_port = 0;
};

} // namespace devserver
