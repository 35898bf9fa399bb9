#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/core/Json.h"

// What a plain HTTP request got back; status 0 when the connection closed without an answer.
struct HttpAnswer {
    int status = 0;
    std::string body;
};

// The real stand-in program, started on free loopback ports and stopped with SIGTERM.
class ServerProcess {
public:
    ServerProcess(std::filesystem::path state, std::filesystem::path package,
                  std::vector<std::string> extra = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The line it printed once listening; empty when it did not start.
    const std::string& ListeningLine() const { return m_line; }
    int HttpPort() const { return m_httpPort; }
    int SocketPort() const { return m_socketPort; }
    // Stops it and gives its exit status.
    int Stop();
    // What it wrote to standard error so far.
    std::string ErrorOutput() const;

    HttpAnswer Get(const std::string& target, const std::string& body = {}) const;
    // An API call under folder ("function" or "world1") with query pairs; the reply parsed.
    engine::Json Call(const std::string& folder, const std::string& call,
                      const std::vector<std::pair<std::string, std::string>>& query = {},
                      const std::vector<std::pair<std::string, std::string>>& headers = {}) const;

private:
    pid_t m_pid = -1;
    std::filesystem::path m_errors;
    std::string m_line;
    int m_httpPort = 0;
    int m_socketPort = 0;
};

// A plain request to 127.0.0.1:port: GET without a body, POST with one.
HttpAnswer Fetch(int port, const std::string& target, const std::string& body = {},
                 const std::vector<std::pair<std::string, std::string>>& headers = {});
// The decoded text of a reply value: tableN, row, key.
std::string Field(const engine::Json& reply, int table, std::size_t row, const std::string& key);
// The decoded rows of one table type in an account's data load (token "01").
std::vector<std::map<std::string, std::string>> LoadedTable(const ServerProcess& server,
                                                            const std::string& account, int type);
// The count of one resource type in an account's data load; "none" when it holds none.
std::string LoadedResource(const ServerProcess& server, const std::string& account, const std::string& type);
