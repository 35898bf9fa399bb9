/*
 * Carries text messages over a stream socket, which keeps no message boundaries of its own, by
 * ending each with a line break. Send writes until the whole line is out; Receive gathers bytes in
 * a buffer until a line is complete and keeps what follows for its next call. The object owns its
 * descriptor, with -1 for closed, and a move hands over the descriptor and the buffered bytes
 * together.
 */
#include "tools/playtest/PeerLink.h"

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace solvane::playtest {

PeerLink::~PeerLink()
{
    Close();
}

PeerLink::PeerLink(PeerLink&& other) noexcept
    : m_socket(std::exchange(other.m_socket, -1)), m_buffer(std::move(other.m_buffer))
{
}

PeerLink& PeerLink::operator=(PeerLink&& other) noexcept
{
    // Without this test, a move onto itself would close the very socket it should keep.
    if (this != &other) {
        Close();
        m_socket = std::exchange(other.m_socket, -1);
        m_buffer = std::move(other.m_buffer);
    }
    return *this;
}

void PeerLink::Close()
{
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    m_buffer.clear();
}

engine::Status PeerLink::Send(std::string_view message)
{
    if (!IsOpen()) {
        return engine::Failure("the other client is not running");
    }
    std::string line(message);
    std::replace(line.begin(), line.end(), '\n', ' ');
    line.push_back('\n');
    std::size_t sent = 0;
    while (sent < line.size()) {
        // A peer that has gone is an error here, not a signal that ends this process.
        const auto written = ::send(m_socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return engine::Failure("the other client has gone");
        }
        // The socket may take only part of the line; the loop sends the rest.
        sent += static_cast<std::size_t>(written);
    }
    return {};
}

engine::Result<std::string> PeerLink::Receive()
{
    if (!IsOpen()) {
        return engine::Failure("the other client is not running");
    }
    for (;;) {
        // The buffer is searched before the socket is read, because one read can bring several
        // lines. After "a\nb\n" this call gives "a" and the next gives "b" without waiting.
        if (const auto end = m_buffer.find('\n'); end != std::string::npos) {
            std::string message = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return message;
        }
        char chunk[4096];
        const auto got = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means that the other end closed. A line begun but not finished is not delivered.
        if (got <= 0) {
            return engine::Failure("the other client has gone");
        }
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

} // namespace solvane::playtest
