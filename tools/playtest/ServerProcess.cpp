/*
 * Runs a helper server as a child process, or steers one already running, and talks to it over
 * loopback HTTP. Start forks the program, reads its listening line through a pipe to learn the
 * port, and points SOLVANE_API_URL at it; Attach takes a known port and starts nothing. The port
 * is the mark of a usable server: Control refuses to send while it is 0, and Calls goes through
 * Control. The process id is set only for an own child, so Stop can tell which servers are its to
 * end.
 */
#include "tools/playtest/ServerProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/io/Request.h"

namespace solvane::playtest {
namespace {

constexpr int kStartMilliseconds = 30000;
// A control is answered at once; this only bounds a server that hangs.
constexpr auto kControlLimit = std::chrono::seconds(10);

} // namespace

ServerProcess::~ServerProcess()
{
    Stop();
}

engine::Status ServerProcess::Start(const std::filesystem::path& state)
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto program = self.parent_path() / "solvane-devserver";
    if (error || !std::filesystem::exists(program)) {
        return engine::Failure("the stand-in server is not built beside " + self.string());
    }
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return engine::Failure("no pipe for the stand-in server");
    }
    // Both ports go out as 0; the HTTP port in use is read back from the listening line below.
    std::vector<std::string> words = {program.string(), "--state", state.string(), "--http-port", "0",
                                      "--socket-port",  "0"};
    // Made before the fork: the child only calls what is safe between fork and exec.
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        // It goes with the player even when the player dies without stopping it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) {
            ::_exit(1);
        }
        ::dup2(ends[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    // Read byte by byte up to the newline, with the time limit starting anew for each byte. The
    // parent has closed its write end by now, so a child that dies early gives end of file instead
    // of a full wait. "listening http=8123 socket=8124" sets m_httpPort to 8123.
    std::string line;
    char c = 0;
    pollfd waiting{ends[0], POLLIN, 0};
    while (::poll(&waiting, 1, kStartMilliseconds) > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    ::close(ends[0]);
    int socketPort = 0;
    if (m_pid < 0 ||
        std::sscanf(line.c_str(), "listening http=%d socket=%d", &m_httpPort, &socketPort) != 2) {
        // Waits for a child that did start, and clears the port, which sscanf may have filled
        // before failing on the second number.
        Stop();
        return engine::Failure("the stand-in server did not start");
    }
    const std::string address = "http://127.0.0.1:" + std::to_string(m_httpPort) + "/function/";
    ::setenv("SOLVANE_API_URL", address.c_str(), 1);
    return {};
}

void ServerProcess::Attach(int httpPort)
{
    // An own child must end first, or its id would stay beside the port of a server that is not
    // it.
    Stop();
    m_httpPort = httpPort;
    const std::string address = "http://127.0.0.1:" + std::to_string(m_httpPort) + "/function/";
    ::setenv("SOLVANE_API_URL", address.c_str(), 1);
}

void ServerProcess::Stop()
{
    // An attached server has a port but no process id, so both are tested: Stop must still forget
    // the port and clear the address then.
    if (m_pid <= 0 && m_httpPort == 0) {
        return;
    }
    // Only a real child is signalled: kill with -1 would reach every process this one may signal.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
    m_httpPort = 0;
    ::unsetenv("SOLVANE_API_URL");
}

} // namespace solvane::playtest

namespace solvane::playtest {

engine::Result<std::string>
ServerProcess::Control(const std::string& verb,
                       const std::vector<std::pair<std::string, std::string>>& fields,
                       std::optional<std::string> body) const
{
    if (m_httpPort == 0) {
        return engine::Failure("the stand-in server is not running");
    }
    std::string address = "http://127.0.0.1:" + std::to_string(m_httpPort) + "/control/" + verb;
    if (!fields.empty()) {
        address += "?" + engine::FormEncode(fields);
    }
    // No body leaves this empty, while an empty body still makes a buffer of no bytes.
    std::optional<engine::ByteVector> post;
    if (body) {
        post = engine::ByteVector(body->begin(), body->end());
    }
    engine::Request request(address, std::move(post));
    const auto limit = std::chrono::steady_clock::now() + kControlLimit;
    while (!request.IsDone()) {
        if (std::chrono::steady_clock::now() > limit) {
            request.Abort();
            return engine::Failure("the stand-in server did not answer " + verb);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!request.Error().empty()) {
        // The answer's "error" text is preferred as the reason; the request's own error stands in
        // when the answer is not JSON or names none.
        const auto parsed = engine::Json::Parse(request.Text());
        const auto reason = parsed.Ok() ? parsed.tree["error"].Text() : std::string();
        return engine::Failure("server " + verb + ": " + (reason.empty() ? request.Error() : reason));
    }
    return request.Text();
}

engine::Result<std::vector<ServerProcess::Call>> ServerProcess::Calls() const
{
    auto answer = Control("calls", {});
    if (!answer) {
        return engine::Failure(answer.Error());
    }
    const auto parsed = engine::Json::Parse(answer.Value());
    if (!parsed.Ok() || !parsed.tree.IsArray()) {
        return engine::Failure("the server's call list is not a list");
    }
    std::vector<Call> calls;
    for (const auto& entry : parsed.tree.Items()) {
        // A world that is not a number becomes -1, kept apart from 0, the start-up address.
        calls.push_back({engine::TryParseInt(entry["world"].Text()).value_or(-1), entry["call"].Text()});
    }
    return calls;
}

} // namespace solvane::playtest
