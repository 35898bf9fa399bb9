#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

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
    // Steers a server that another process started (the first client's), pointing
    // this client's API address at it; Stop leaves it running.
    void Attach(int httpPort);
    // Ends it and waits for it; nothing when it is not running.
    void Stop();
    int HttpPort() const { return m_httpPort; }

    // One call the server was asked for: its world (0 for the start-up address) and
    // its name.
    struct Call {
        int world = 0;
        std::string name;
    };

    // Sends a test control ("/control/VERB?fields", with the body as a POST) and waits
    // for its answer; a refused control fails with the server's reason.
    engine::Result<std::string> Control(const std::string& verb,
                                        const std::vector<std::pair<std::string, std::string>>& fields,
                                        std::optional<std::string> body = std::nullopt) const;
    // Every call the server was asked for since it started, in order.
    engine::Result<std::vector<Call>> Calls() const;

private:
    pid_t m_pid = -1;
    int m_httpPort = 0;
};

} // namespace solvane::playtest
