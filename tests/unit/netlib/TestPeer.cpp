/*
 * Plays the remote side of a connection for network tests and records the packets that the client
 * library delivers. TestPeer listens on a loopback port picked by the kernel and holds one
 * connection at a time, with frame counters that start again at each Accept. A test gives Port to
 * the client, calls Accept, and then reads or writes frames. StalledListener fills its own backlog
 * so that later connects hang, while EventLog passes packets from the pushing thread to a waiting
 * test under one mutex.
 */
#include "tests/unit/netlib/TestPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "game/net/lib/Crypt.h"

namespace nettest {
namespace {

int RemainingMs(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A deadline already past must become 0, because poll takes a negative timeout as a wait
    // without end.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool WaitReadable(int descriptor, std::chrono::steady_clock::time_point deadline)
{
    pollfd entry{descriptor, POLLIN, 0};
    // A timeout gives 0 and a failure -1, and both count as not readable. A hang-up also gives 1,
    // so the recv that follows has to tell data from end of stream.
    return ::poll(&entry, 1, RemainingMs(deadline)) == 1;
}

} // namespace

TestPeer::TestPeer()
{
    m_nListen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname reads back below.
    address.sin_port = 0;
    ::bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_nListen, 8);
    socklen_t length = sizeof address;
    ::getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length);
    m_nPort = ntohs(address.sin_port);
}

TestPeer::~TestPeer()
{
    CloseConnection();
    ::close(m_nListen);
}

bool TestPeer::Accept(std::chrono::milliseconds timeout)
{
    // The former connection goes first, so it is closed even when the wait then times out.
    CloseConnection();
    if (!WaitReadable(m_nListen, std::chrono::steady_clock::now() + timeout)) {
        return false;
    }
    m_nConnection = ::accept(m_nListen, nullptr, nullptr);
    // Small frames go out at once instead of waiting for earlier ones to be acknowledged.
    const int on = 1;
    ::setsockopt(m_nConnection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_nSent = 0;
    m_nReceived = 0;
    return m_nConnection >= 0;
}

bool TestPeer::ReadExactly(std::uint8_t* out, std::size_t size,
                           std::chrono::steady_clock::time_point deadline)
{
    std::size_t done = 0;
    while (done < size) {
        // One deadline covers all the pieces, so a slow trickle of bytes cannot stretch the wait.
        if (!WaitReadable(m_nConnection, deadline)) {
            return false;
        }
        const auto n = ::recv(m_nConnection, out + done, size - done, 0);
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<W6NetLib::CPacket> TestPeer::ReadFrame(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Bytes frame(2);
    if (!ReadExactly(frame.data(), 2, deadline)) {
        return std::nullopt;
    }
    // The length is little-endian and counts its own two bytes: 0x20 0x01 gives 288, which leaves
    // 286 to read.
    const std::size_t length = frame[0] | (frame[1] << 8);
    // This also keeps length - 2 from wrapping around for a length of 0 or 1.
    if (length < 16) {
        return std::nullopt;
    }
    frame.resize(length);
    if (!ReadExactly(frame.data() + 2, length - 2, deadline)) {
        return std::nullopt;
    }
    auto packet = FromBytes(frame);
    // The counter moves on even if decryption fails, but not for a frame cut short before this
    // point.
    if (!W6NetLib::Crypt::Decrypt(m_nReceived++, packet)) {
        return std::nullopt;
    }
    packet.Rewind(16);
    return packet;
}

bool TestPeer::ReadsEnd(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::uint8_t byte = 0;
    while (WaitReadable(m_nConnection, deadline)) {
        // Data still pending is thrown away byte by byte until the end; a recv error counts as the
        // end too.
        const auto n = ::recv(m_nConnection, &byte, 1, 0);
        if (n <= 0) {
            return true;
        }
    }
    return false;
}

Bytes TestPeer::Scramble(W6NetLib::CPacket packet)
{
    packet.SetSize();
    // The order of Scramble calls, not of writes, fixes a frame's counter.
    W6NetLib::Crypt::Encrypt(m_nSent++, packet);
    return Frame(packet);
}

void TestPeer::WriteFrame(W6NetLib::CPacket packet)
{
    WriteRaw(Scramble(std::move(packet)));
}

void TestPeer::WriteRaw(const Bytes& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a closed client could kill the test process with
        // SIGPIPE.
        const auto n = ::send(m_nConnection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

void TestPeer::CloseConnection()
{
    if (m_nConnection >= 0) {
        ::close(m_nConnection);
        m_nConnection = -1;
    }
}

StalledListener::StalledListener()
{
    m_nListen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_nListen, 0);
    socklen_t length = sizeof address;
    ::getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length);
    m_nPort = ntohs(address.sin_port);
    // A backlog of 0 may still admit a connection, so several are started, non-blocking to keep
    // the constructor from hanging.
    for (int i = 0; i < 4; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        m_vFillers.push_back(filler);
    }
    // The handshakes go on after connect returns and need a moment to fill the queue.
    std::this_thread::sleep_for(100ms);
}

StalledListener::~StalledListener()
{
    for (const int filler : m_vFillers) {
        ::close(filler);
    }
    ::close(m_nListen);
}

void EventLog::Push(W6NetLib::CPacket packet)
{
    Event event;
    event.wID = packet.GetID();
    event.host = packet.SHost();
    // Read at push time, since the host's error may change before a test looks at the event.
    event.eError = event.host->GetSockError();
    event.packet = std::move(packet);
    {
        std::lock_guard lock(m_lock);
        m_events.push_back(std::move(event));
    }
    m_changed.notify_all();
}

std::optional<Event> EventLog::Wait(const std::function<bool(const Event&)>& match,
                                    std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_lock);
    std::optional<Event> found;
    // The predicate runs once before any waiting, so an event pushed earlier is found. It runs
    // under the lock, so match must not call back into this log.
    m_changed.wait_for(lock, timeout, [&] {
        for (auto it = m_events.begin(); it != m_events.end(); ++it) {
            if (match(*it)) {
                found = std::move(*it);
                m_events.erase(it);
                return true;
            }
        }
        return false;
    });
    return found;
}

int EventLog::Count(const std::function<bool(const Event&)>& match)
{
    std::lock_guard lock(m_lock);
    int count = 0;
    for (const auto& event : m_events) {
        count += match(event) ? 1 : 0;
    }
    return count;
}

} // namespace nettest
