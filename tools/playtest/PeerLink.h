#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace solvane::playtest {

// One end of the line between the two clients' processes, a local stream socket: one
// message a line. A line break inside a message goes out as a blank.
class PeerLink {
public:
    PeerLink() = default;
    // Takes the socket and closes it when it goes.
    explicit PeerLink(int socket) : m_socket(socket) {}
    ~PeerLink();
    PeerLink(const PeerLink&) = delete;
    PeerLink& operator=(const PeerLink&) = delete;
    PeerLink(PeerLink&& other) noexcept;
    PeerLink& operator=(PeerLink&& other) noexcept;

    bool IsOpen() const { return m_socket >= 0; }
    engine::Status Send(std::string_view message);
    // Waits for the next message; fails when the other end has gone.
    engine::Result<std::string> Receive();
    void Close();

private:
    int m_socket = -1;
    std::string m_buffer;
};

} // namespace solvane::playtest
