#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "game/net/lib/CPacket.h"
#include "game/net/lib/CSessionHost.h"
#include "game/net/lib/SOCK_ERROR.h"
#include "tests/unit/netlib/NetTestSupport.h"

namespace nettest {

using namespace std::chrono_literals;

// A server on 127.0.0.1 written against the wire alone: plain sockets, frames cut by
// their length field, scrambled with its own counters per direction.
class TestPeer {
public:
    TestPeer();
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    int Port() const { return m_nPort; }
    // Takes the next connection (closing the one before); false after the timeout.
    bool Accept(std::chrono::milliseconds timeout = 5s);
    // The next frame from the client, unscrambled; none on a timeout, a close or a bad
    // check value.
    std::optional<W6NetLib::CPacket> ReadFrame(std::chrono::milliseconds timeout = 5s);
    // True when the client closed its side (a read gives end of stream) in time.
    bool ReadsEnd(std::chrono::milliseconds timeout = 5s);
    // Scrambles a frame under the next counter and returns its wire bytes.
    Bytes Scramble(W6NetLib::CPacket packet);
    void WriteFrame(W6NetLib::CPacket packet);
    void WriteRaw(const Bytes& bytes);
    void CloseConnection();

private:
    bool ReadExactly(std::uint8_t* out, std::size_t size, std::chrono::steady_clock::time_point deadline);

    int m_nListen = -1;
    int m_nConnection = -1;
    int m_nPort = 0;
    std::uint32_t m_nSent = 0;
    std::uint32_t m_nReceived = 0;
};

// A listener whose queue of connections is full, so that a new connect never ends.
class StalledListener {
public:
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;
    int Port() const { return m_nPort; }

private:
    int m_nListen = -1;
    int m_nPort = 0;
    std::vector<int> m_vFillers;
};

// What the library's callback delivered, with the host and the error it had then.
struct Event {
    short wID = 0;
    std::shared_ptr<W6NetLib::CSessionHost> host;
    W6NetLib::SOCK_ERROR eError = W6NetLib::SOCK_ERROR::NONE;
    W6NetLib::CPacket packet;
};

class EventLog {
public:
    void Push(W6NetLib::CPacket packet);
    // Waits for the first event that matches and takes it out.
    std::optional<Event> Wait(const std::function<bool(const Event&)>& match,
                              std::chrono::milliseconds timeout = 5s);
    // Events that match, now.
    int Count(const std::function<bool(const Event&)>& match);

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Event> m_events;
};

} // namespace nettest
