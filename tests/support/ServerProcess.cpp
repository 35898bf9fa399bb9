/*
 * Runs a server program as a child process and sends it HTTP requests over loopback. The
 * constructor forks, starts the program and reads its first output line through a pipe, which
 * yields the two port numbers the later requests depend on. Get and Call go through Fetch, which
 * opens a new connection per request and reads until the server closes it. Field, LoadedTable and
 * LoadedResource build on Call's parsed replies and undo the base64 of their texts.
 */
#include "tests/support/ServerProcess.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Text.h"

namespace {

// Found beside the running test binary through the /proc link, so the working directory does not
// matter.
std::filesystem::path ProgramPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "solvane-devserver";
}

} // namespace

ServerProcess::ServerProcess(std::filesystem::path state, std::filesystem::path package,
                             std::vector<std::string> extra)
{
    m_errors = state.string() + ".stderr";
    int pipeEnds[2];
    // Without a pipe nothing is started: m_pid stays -1, which Stop takes as no child, and both
    // ports stay 0.
    if (::pipe(pipeEnds) != 0) {
        return;
    }
    std::vector<std::string> words = {ProgramPath().string(), "--state", state.string(), "--http-port",   "0",
                                      "--socket-port",        "0",       "--package",    package.string()};
    words.insert(words.end(), extra.begin(), extra.end());
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        // Appending keeps what an earlier process with the same state path wrote, so ErrorOutput
        // then returns the text of both runs.
        const int errors = ::open(m_errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(errors, STDERR_FILENO);
        ::close(pipeEnds[0]);
        // The pointers lead into words, which must stay unchanged until execv has replaced the
        // process.
        std::vector<char*> argv;
        for (auto& word : words) {
            argv.push_back(word.data());
        }
        // execv needs the closing null. It returns only on failure, and _exit then ends the child
        // without running the test program's own exit handlers.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // Up to the first line break, or until the program ends.
    char c;
    // With the parent's write end closed, read gives 0 as soon as the child is gone. The 30000 ms
    // limit applies to the wait for one byte, not to the whole line.
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    while (::poll(&waiting, 1, 30000) > 0 && ::read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        m_line += c;
    }
    ::close(pipeEnds[0]);
    // "listening http=8080 socket=8081" gives 8080 and 8081; a line that does not match leaves
    // both ports 0.
    std::sscanf(m_line.c_str(), "listening http=%d socket=%d", &m_httpPort, &m_socketPort);
}

ServerProcess::~ServerProcess()
{
    Stop();
}

// Blocks until the child has ended. Resetting m_pid makes a second call, such as the destructor's
// after an explicit Stop, return -1 without signalling anything.
int ServerProcess::Stop()
{
    if (m_pid <= 0) {
        return -1;
    }
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    // A child ended by a signal has no exit code and gives -1; one whose execv failed gives 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::ErrorOutput() const
{
    std::ifstream file(m_errors);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

HttpAnswer ServerProcess::Get(const std::string& target, const std::string& body) const
{
    return Fetch(m_httpPort, target, body);
}

// Builds targets such as /world1/jq_load_data.html?TOKEN=01&lAccNo=5. Only the values are
// URL-encoded, so keys must be plain already.
engine::Json ServerProcess::Call(const std::string& folder, const std::string& call,
                                 const std::vector<std::pair<std::string, std::string>>& query,
                                 const std::vector<std::pair<std::string, std::string>>& headers) const
{
    std::string target = "/" + folder + "/" + call + ".html";
    for (std::size_t i = 0; i < query.size(); ++i) {
        target += (i == 0 ? "?" : "&") + query[i].first + "=" + engine::UrlEncode(query[i].second);
    }
    return engine::Json::Parse(Fetch(m_httpPort, target, {}, headers).body).tree;
}

HttpAnswer Fetch(int port, const std::string& target, const std::string& body,
                 const std::vector<std::pair<std::string, std::string>>& headers)
{
    HttpAnswer answer;
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return answer;
    }
    std::string request = (body.empty() ? "GET " : "POST ") + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& [name, value] : headers) {
        request += name + ": " + value + "\r\n";
    }
    // The reading loop below ends when the server closes the connection, which is what
    // "Connection: close" asks for.
    request += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    ::send(descriptor, request.data(), request.size(), MSG_NOSIGNAL);
    std::string data;
    char buffer[16 * 1024];
    ssize_t count;
    while ((count = ::recv(descriptor, buffer, sizeof buffer, 0)) > 0) {
        data.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    const auto headEnd = data.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return answer;
    }
    std::sscanf(data.c_str(), "HTTP/1.1 %d", &answer.status);
    answer.body = data.substr(headEnd + 4);
    return answer;
}

std::string Field(const engine::Json& reply, int table, std::size_t row, const std::string& key)
{
    const auto& value = reply["table" + std::to_string(table)][row][key];
    return engine::Base64DecodeText(value.Text()).value_or("<not base64>");
}

// Tables come in pairs: an even one whose row 0 names the type, then an odd one with the rows.
// Pair 1 is table2 and table3. The first missing even number ends the search, and rows of several
// pairs with the same type are joined.
std::vector<std::map<std::string, std::string>> LoadedTable(const ServerProcess& server,
                                                            const std::string& account, int type)
{
    const auto data = server.Call("world1", "jq_load_data", {{"TOKEN", "01"}, {"lAccNo", account}});
    std::vector<std::map<std::string, std::string>> rows;
    for (int pair = 0; data.Contains("table" + std::to_string(pair * 2)); ++pair) {
        if (Field(data, pair * 2, 0, "Table Type") != std::to_string(type)) {
            continue;
        }
        for (const auto& row : data["table" + std::to_string(pair * 2 + 1)].Items()) {
            std::map<std::string, std::string> plain;
            for (const auto& [key, value] : row.Members()) {
                plain[key] = engine::Base64DecodeText(value.Text()).value_or("<not base64>");
            }
            rows.push_back(std::move(plain));
        }
    }
    return rows;
}

// Resources are table type 2, and the first row with a matching "Type" wins. Its rows must have
// that column, since at() throws on a missing key.
std::string LoadedResource(const ServerProcess& server, const std::string& account, const std::string& type)
{
    for (const auto& row : LoadedTable(server, account, 2)) {
        if (row.at("Type") == type) {
            return row.at("Count");
        }
    }
    return "none";
}
