/*
 * Serves a loopback TCP port with one io_context run by one thread, so the connections and the
 * rooms need no lock. Accepted sockets are read in a loop; the bytes are cut into frames,
 * unscrambled and handed to the rooms, whose answers come back through the links to be scrambled,
 * queued and written one at a time. Listen comes first, then Start, which builds the rooms and the
 * thread. From then on the public controls post their work to that thread and wait for the result,
 * until Stop cuts the connections and joins it.
 */
#include "devserver/SocketServer.h"

#include <array>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "devserver/Faults.h"
#include "devserver/Loopback.h"
#include "devserver/SocketPackets.h"
#include "devserver/SocketRooms.h"
#include "devserver/Wire.h"
#include "engine/core/Log.h"

namespace devserver {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// A peer that reads nothing while this much waits for it is cut off.
constexpr std::size_t kMostQueued = std::size_t{8} * 1024 * 1024;
// The most bytes one read takes; a longer frame arrives over several reads and is put together by
// the cutter.
constexpr std::size_t kReadSize = 4096;
constexpr const char* kLoginFault = "CS_LOGIN_REQ";

// Held by shared_ptr: each pending read, write or timer keeps its own reference, so the buffer and
// the queue outlive a Close until the last handler has run.
struct Connection {
    explicit Connection(ConnectionId number, tcp::socket peer) : id(number), socket(std::move(peer)) {}

    ConnectionId id;
    tcp::socket socket;
    // Keeps the tail of a frame that has not fully arrived between reads.
    wire::FrameCutter cutter;
    // The scrambling counters of the next frame in and out.
    std::uint32_t received = 0;
    // Moves on when a frame is queued, not when it is written, so frames must leave in the order
    // they were scrambled.
    std::uint32_t sent = 0;
    // The front frame is the one being written, and asio reads its bytes in place; it may be
    // popped only when that write has ended.
    std::deque<engine::ByteVector> queue;
    // Bytes in the queue, the front frame being written included.
    std::size_t queued = 0;
    // True while a write is under way; two at once on one socket would mix their bytes.
    bool writing = false;
    // Set once by Close. Handlers that were already pending still run afterwards and must look at
    // it first.
    bool closed = false;
    std::array<std::uint8_t, kReadSize> buffer{};
};

} // namespace

struct SocketServerState {
    // The guard keeps run() from returning while no handler is pending.
    SocketServerState() : guard(asio::make_work_guard(context)) {}

    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> guard;
    tcp::acceptor acceptor{context};
    std::thread thread;
    // The port bound at the start, kept so that a line brought up again returns on the same one.
    int port = 0;
    SocketServer::Setup setup;
    // Empty until Start, because the rooms need their links when they are built.
    std::optional<SocketRooms> rooms;
    std::map<ConnectionId, std::shared_ptr<Connection>> connections;
    // Counts up and is not reused, so a late send or close for an ended connection finds nothing
    // instead of reaching a newer peer.
    ConnectionId nextId = 1;
    SocketLine line = SocketLine::Up;
    // Lets Stop return at once before Start or when called a second time.
    bool running = false;
};

namespace {

// Ends a connection once; later calls return at the flag. The caller must hold a shared_ptr of its
// own, not the map's element, since the erase would destroy that one while it is still in use.
void Close(SocketServerState& state, const std::shared_ptr<Connection>& connection)
{
    if (connection->closed) {
        return;
    }
    connection->closed = true;
    // The peer may already be gone, so errors of the shutdown and close change nothing.
    ErrorCode ignored;
    connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
    connection->socket.close(ignored);
    // Erased before the rooms hear of it: whatever they send to this id while handling the drop
    // finds no connection.
    state.connections.erase(connection->id);
    state.rooms->Dropped(connection->id);
}

// Closes later, for callers inside the rooms, which a close must not re-enter.
void CloseSoon(SocketServerState& state, const std::shared_ptr<Connection>& connection)
{
    // The lambda holds the connection until it runs. Several posts for one connection are
    // possible; those after the first end at the closed flag.
    asio::post(state.context, [&state, connection] { Close(state, connection); });
}

// Needs a non-empty queue and no write under way. Each finished write starts the next, so the
// chain runs until the queue is empty.
void WriteNext(SocketServerState& state, const std::shared_ptr<Connection>& connection)
{
    connection->writing = true;
    asio::async_write(connection->socket, asio::buffer(connection->queue.front()),
                      [&state, connection](const ErrorCode& error, std::size_t) {
                          connection->writing = false;
                          // Closing the socket cancels a pending write, whose handler then arrives
                          // here with nothing left to do.
                          if (connection->closed) {
                              return;
                          }
                          if (error) {
                              Close(state, connection);
                              return;
                          }
                          // The size is taken off before the pop, while the frame still exists.
                          connection->queued -= connection->queue.front().size();
                          connection->queue.pop_front();
                          if (!connection->queue.empty()) {
                              WriteNext(state, connection);
                          }
                      });
}

// Scrambles a copy of a plain frame under the connection's next counter and queues it.
void Send(SocketServerState& state, const std::shared_ptr<Connection>& connection, engine::ByteVector frame)
{
    if (connection->closed) {
        return;
    }
    // The counter is used up here, so the frame has to be queued right after, before another one
    // is scrambled.
    wire::Scramble(state.setup.keys, connection->sent++, frame);
    connection->queued += frame.size();
    connection->queue.push_back(std::move(frame));
    // The new frame counts too: with exactly 8388608 bytes waiting the peer is kept, with one more
    // it is cut off.
    if (connection->queued > kMostQueued) {
        engine::Log::Warning("devserver", "a socket peer that reads nothing was cut off");
        CloseSoon(state, connection);
        return;
    }
    // When a write is under way its handler picks up the new frame by itself.
    if (!connection->writing) {
        WriteNext(state, connection);
    }
}

void SendTo(SocketServerState& state, ConnectionId id, const engine::ByteVector& frame)
{
    // An id that has already gone is passed over silently. The frame is copied for Send, since the
    // same plain frame may go to several peers, each with its own counter.
    if (const auto found = state.connections.find(id); found != state.connections.end()) {
        Send(state, found->second, frame);
    }
}

// A login, through the faults a test switched on for it.
void Login(SocketServerState& state, const std::shared_ptr<Connection>& connection,
           const engine::ByteVector& frame)
{
    const std::optional<Fault> fault = state.setup.faults->Take(kLoginFault);
    if (!fault) {
        state.rooms->Login(connection->id, frame, 0);
        return;
    }
    switch (fault->kind) {
    case FaultKind::Drop:
    case FaultKind::Hold:
        // The socket side has no controls to wait for: a held login stays unanswered.
        engine::Log::Trace("devserver", "socket login dropped");
        // The connection stays open and its incoming counter has already moved on, so later frames
        // are still read.
        return;
    case FaultKind::Refuse:
        // The login still goes through the rooms, with the fault's result in place of the 0 an
        // ordinary one carries.
        state.rooms->Login(connection->id, frame, fault->result);
        return;
    case FaultKind::Flood:
    case FaultKind::Drip:
    case FaultKind::Swell:
        // Faults of an HTTP answer's length, pace and rows: a login answers as ever.
        state.rooms->Login(connection->id, frame, 0);
        return;
    case FaultKind::Cut:
        engine::Log::Trace("devserver", "socket login cut");
        CloseSoon(state, connection);
        return;
    case FaultKind::Lie:
    case FaultKind::Garble: {
        // A frame whose length field no frame can have.
        engine::ByteVector broken(wire::kHeaderSize, 0);
        broken[0] = 15;
        // Queued without Send: these bytes go out unscrambled and the outgoing counter stays where
        // it is.
        connection->queued += broken.size();
        connection->queue.push_back(std::move(broken));
        if (!connection->writing) {
            WriteNext(state, connection);
        }
        return;
    }
    case FaultKind::Delay: {
        // The handler holds the timer as well; destroying the timer at the end of this block would
        // cancel the wait.
        auto timer = std::make_shared<asio::steady_timer>(state.context);
        timer->expires_after(std::chrono::milliseconds(fault->milliseconds));
        // The frame is copied, as the caller's is reused for the next one. Other frames are
        // handled during the delay, and the connection may have closed by the time it ends.
        timer->async_wait([&state, connection, frame, timer](const ErrorCode& error) {
            if (!error && !connection->closed) {
                state.rooms->Login(connection->id, frame, 0);
            }
        });
        return;
    }
    }
}

// Takes the whole frames out of what arrived; false when the connection had to end.
bool Received(SocketServerState& state, const std::shared_ptr<Connection>& connection, std::size_t count)
{
    connection->cutter.Append(engine::ByteSpan(connection->buffer.data(), count));
    engine::ByteVector frame;
    // One read can bring several frames or only part of one, so frames are taken until the cutter
    // has no whole one left; the rest waits for the next read.
    while (true) {
        const auto next = connection->cutter.Take(frame);
        if (next == wire::FrameCutter::Next::Incomplete) {
            return true;
        }
        // After a wrong length nothing tells where the next frame begins, so the stream cannot be
        // picked up again.
        if (next == wire::FrameCutter::Next::Invalid) {
            engine::Log::Warning("devserver", "a socket peer sent a length no frame has; closed");
            Close(state, connection);
            return false;
        }
        if (!wire::Unscramble(state.setup.keys, connection->received, frame)) {
            engine::Log::Warning("devserver", "a socket frame failed its check value; closed");
            Close(state, connection);
            return false;
        }
        // Counted before the silent check: frames ignored while the line is silent still move the
        // counter, and the peer's later frames unscramble once the line is up again.
        ++connection->received;
        if (state.line == SocketLine::Silent) {
            continue;
        }
        const std::int16_t id = wire::FrameId(frame);
        if (id == packets::kAliveProbe) {
            Send(state, connection, wire::Writer(packets::kAliveAnswer).Finish());
        } else if (id == packets::kLoginReq) {
            Login(state, connection, frame);
        } else if (id != packets::kAliveAnswer) {
            state.rooms->Handle(connection->id, frame);
        }
        if (connection->closed) {
            return false;
        }
    }
}

// Keeps one read pending at a time. The next starts only after Received is done, because it fills
// the same buffer.
void Read(SocketServerState& state, const std::shared_ptr<Connection>& connection)
{
    connection->socket.async_read_some(asio::buffer(connection->buffer),
                                       [&state, connection](const ErrorCode& error, std::size_t count) {
                                           if (connection->closed) {
                                               return;
                                           }
                                           // The peer's orderly end of the stream arrives as an
                                           // error too.
                                           if (error) {
                                               Close(state, connection);
                                               return;
                                           }
                                           if (Received(state, connection, count)) {
                                               Read(state, connection);
                                           }
                                       });
}

void AcceptNext(SocketServerState& state)
{
    state.acceptor.async_accept([&state](const ErrorCode& error, tcp::socket peer) {
        // Closing the acceptor aborts the pending accept. Its handler must end here even if
        // SetLine has opened the acceptor again meanwhile, or two accept chains would run side by
        // side.
        if (error == asio::error::operation_aborted || !state.acceptor.is_open()) {
            return;
        }
        if (!error) {
            ErrorCode ignored;
            // Small frames go out at once instead of waiting to be joined with later ones.
            peer.set_option(tcp::no_delay(true), ignored);
            auto connection = std::make_shared<Connection>(state.nextId++, std::move(peer));
            // Entered in the map before the first read, so that answers to its first frame find
            // the connection.
            state.connections.emplace(connection->id, connection);
            Read(state, connection);
        }
        AcceptNext(state);
    });
}

// The rooms' time-outs are looked at four times a second, on the rooms' thread.
void TickSoon(SocketServerState& state)
{
    // A new timer for each round, started after the tick has run, so a slow tick pushes the next
    // one back rather than piling up. It goes on while the line is down.
    auto timer = std::make_shared<asio::steady_timer>(state.context);
    timer->expires_after(std::chrono::milliseconds(250));
    timer->async_wait([&state, timer](const ErrorCode& error) {
        if (error) {
            return;
        }
        state.rooms->Tick();
        TickSoon(state);
    });
}

void CloseAll(SocketServerState& state)
{
    ErrorCode ignored;
    state.acceptor.close(ignored);
    // Close erases from the map, which would break a loop over it, so the loop runs over copies.
    std::vector<std::shared_ptr<Connection>> open;
    open.reserve(state.connections.size());
    for (const auto& [id, connection] : state.connections) {
        open.push_back(connection);
    }
    for (const auto& connection : open) {
        Close(state, connection);
    }
}

// Runs work on the server's thread and gives its result.
template <class Work> auto OnServerThread(SocketServerState& state, Work work) -> decltype(work())
{
    // The future also carries an exception back to the caller. The thread must be running, and the
    // caller must not be on it, or it would wait for itself.
    std::packaged_task<decltype(work())()> task(std::move(work));
    auto result = task.get_future();
    asio::post(state.context, std::move(task));
    return result.get();
}

} // namespace

SocketServer::SocketServer() : m_state(std::make_unique<SocketServerState>()) {}

SocketServer::~SocketServer()
{
    // A thread still joinable when destroyed would end the program.
    Stop();
}

engine::Status SocketServer::Listen(int port)
{
    return BindLoopback(m_state->acceptor, m_port, port);
}

void SocketServer::Start(Setup setup)
{
    SocketServerState& state = *m_state;
    state.port = m_port;
    state.setup = std::move(setup);
    SocketRooms::Links links;
    // The rooms know connections only by their ids, looked up anew at each call.
    links.send = [&state](ConnectionId id, const engine::ByteVector& frame) { SendTo(state, id, frame); };
    links.close = [&state](ConnectionId id) {
        if (const auto found = state.connections.find(id); found != state.connections.end()) {
            // Posted, so whole frames already in the cutter may still be handled before the
            // connection ends.
            CloseSoon(state, found->second);
        }
    };
    links.stageType = state.setup.stageType;
    links.record = state.setup.record;
    links.chatPresence = state.setup.chatPresence;
    links.potionsLeft = state.setup.potionsLeft;
    links.keepStageItem = state.setup.keepStageItem;
    links.keepWhisper = state.setup.keepWhisper;
    links.viewWhisperRoom = state.setup.viewWhisperRoom;
    links.deleteWhisperRoom = state.setup.deleteWhisperRoom;
    links.routeGuildNotice = state.setup.routeGuildNotice;
    links.war = state.setup.war;
    links.battlefield = state.setup.battlefield;
    links.arena = state.setup.arena;
    state.rooms.emplace(std::move(links));
    state.running = true;
    // The first accept and the first timer are set up before the thread exists, so nothing runs
    // against them yet.
    AcceptNext(state);
    TickSoon(state);
    state.thread = std::thread([&state] { state.context.run(); });
}

void SocketServer::Stop()
{
    SocketServerState& state = *m_state;
    if (!state.running) {
        return;
    }
    state.running = false;
    // The sockets are closed on their own thread, where no other handler can be using them.
    asio::post(state.context, [&state] {
        CloseAll(state);
        state.guard.reset();
        // Without this the tick timer, which renews itself, would keep run() going and the join
        // would not return.
        state.context.stop();
    });
    state.thread.join();
}

// Down closes the acceptor and the connections. Up and Silent open the acceptor again only if it
// was closed, so a change between those two keeps the connections.
engine::Status SocketServer::SetLine(SocketLine line)
{
    return OnServerThread(*m_state, [&state = *m_state, line]() -> engine::Status {
        if (line == SocketLine::Down) {
            CloseAll(state);
        } else if (!state.acceptor.is_open()) {
            int port = 0;
            // When the port cannot be bound again the line keeps its former state and the caller
            // gets the status.
            if (auto bound = BindLoopback(state.acceptor, port, state.port); !bound) {
                return bound;
            }
            AcceptNext(state);
        }
        state.line = line;
        return {};
    });
}

bool SocketServer::SpawnMonsters(int mapId, int group, int spawnId)
{
    return OnServerThread(*m_state, [&state = *m_state, mapId, group, spawnId] {
        return state.rooms->SpawnMonsters(mapId, group, spawnId);
    });
}

bool SocketServer::StartKickVote(const std::string& name)
{
    return OnServerThread(*m_state, [&state = *m_state, name] { return state.rooms->StartKickVote(name); });
}

// Returns when the rooms have done the work; the frames are queued by then but may not have been
// written.
void SocketServer::Announce(const std::string& text)
{
    OnServerThread(*m_state, [&state = *m_state, text] { state.rooms->Announce(text); });
}

void SocketServer::TellWarPhase(WarPhase phase)
{
    OnServerThread(*m_state, [&state = *m_state, phase] { state.rooms->TellWarPhase(phase); });
}

void SocketServer::HoldHits(bool hold)
{
    OnServerThread(*m_state, [&state = *m_state, hold] { state.rooms->HoldHits(hold); });
}

bool SocketServer::DropRequests(const std::string& packet, int times)
{
    return OnServerThread(
        *m_state, [&state = *m_state, packet, times] { return state.rooms->DropRequests(packet, times); });
}

// Built between two handlers on the server's thread, so it shows the rooms at a single moment.
engine::Json SocketServer::Describe()
{
    return OnServerThread(*m_state, [&state = *m_state] { return state.rooms->Describe(); });
}

} // namespace devserver
