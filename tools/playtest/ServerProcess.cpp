#include "tools/playtest/ServerProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace solvane::playtest {
namespace {

constexpr int kStartMilliseconds = 30000;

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
        Stop();
        return engine::Failure("the stand-in server did not start");
    }
    const std::string address = "http://127.0.0.1:" + std::to_string(m_httpPort) + "/function/";
    ::setenv("SOLVANE_API_URL", address.c_str(), 1);
    return {};
}

void ServerProcess::Stop()
{
    if (m_pid <= 0) {
        return;
    }
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    m_httpPort = 0;
    ::unsetenv("SOLVANE_API_URL");
}

} // namespace solvane::playtest
