#pragma once

#include <filesystem>
#include <sys/types.h>

#include "engine/core/Result.h"

namespace solvane::playtest {

// The stand-in server beside the client: the program next to this one, on free
// loopback ports, its accounts in a folder of their own. While it runs the client's
// API address points at it (SOLVANE_API_URL).
class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts it and waits for its listening line.
    engine::Status Start(const std::filesystem::path& state);
    // Ends it and waits for it; nothing when it is not running.
    void Stop();
    int HttpPort() const { return m_httpPort; }

private:
    pid_t m_pid = -1;
    int m_httpPort = 0;
};

} // namespace solvane::playtest
