#include "tools/playtest/Supervisor.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tools/playtest/ClientKiller.h"
#include "tools/playtest/ExecArguments.h"

namespace solvane::playtest {
namespace {

// A killed launch's stand-in server ends on its own (it goes with its parent); this
// only bounds one that would not.
constexpr auto kOrphanLimit = std::chrono::seconds(15);

// Waits for the processes a killed launch left, which come to this one.
void ReapOrphans()
{
    const auto limit = std::chrono::steady_clock::now() + kOrphanLimit;
    while (std::chrono::steady_clock::now() < limit) {
        int status = 0;
        const pid_t ended = ::waitpid(-1, &status, WNOHANG);
        if (ended < 0 && errno != EINTR) {
            return;
        }
        if (ended == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::printf("solvane-playtest: a process of the killed client is still running\n");
}

// Where the kill landed in the write it waited for: a temporary file still beside the
// target means before the rename.
void ReportLanding(const ClientKiller::Word& word, const std::filesystem::path& dataFolder)
{
    if (word.target.empty()) {
        std::printf("line %d: the client was killed\n", word.line);
        return;
    }
    const auto target = (dataFolder / word.target).lexically_normal();
    int temporaries = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        if (ClientKiller::IsTemporaryOf(entry.path().filename().string(), target.filename().string())) {
            ++temporaries;
        }
    }
    std::printf("line %d: the client was killed as it wrote %s: %s\n", word.line, word.target.c_str(),
                temporaries > 0 ? "its temporary file stood, the rename had not come"
                                : "no temporary file stood, the rename had come");
}

} // namespace

std::filesystem::path HandOnFile(const std::filesystem::path& dataFolder)
{
    return dataFolder.string() + "-kill";
}

int Supervise(Launch launch)
{
    // What a killed launch leaves running comes to this process, to be waited for.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const auto handOn = HandOnFile(launch.dataFolder);
    for (;;) {
        std::vector<std::string> words = {"/proc/self/exe", launch.journey};
        if (!launch.shots.empty()) {
            words.insert(words.end(), {"--shots", launch.shots});
        }
        words.insert(words.end(), {"--data-folder", launch.dataFolder.string(), "--from",
                                   std::to_string(launch.from), "--launched"});
        // Made before the fork: the child only calls what is safe between fork and exec.
        auto argv = ExecArguments(words);
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t parent = ::getpid();
        const pid_t child = ::fork();
        if (child == 0) {
            // A launch does not outlive the journey that ctest may stop.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) {
                ::_exit(1);
            }
            // /proc/self/exe still starts this program when a build has replaced its file.
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        if (child < 0) {
            std::perror("solvane-playtest: launch");
            return 1;
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) {
            ReapOrphans();
            return WEXITSTATUS(status);
        }
        const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        std::error_code error;
        auto word = signal == SIGKILL && std::filesystem::exists(handOn, error)
                        ? ClientKiller::ReadWord(handOn)
                        : engine::Result<ClientKiller::Word>(engine::Failure("no kill was asked for"));
        std::filesystem::remove(handOn, error);
        ReapOrphans();
        if (!word) {
            std::printf("%s: the client died of signal %d (%s): %s\ndata folder kept: %s\n",
                        launch.journey.c_str(), signal, ::strsignal(signal), word.Error().c_str(),
                        launch.dataFolder.c_str());
            return 1;
        }
        ReportLanding(word.Value(), launch.dataFolder);
        launch.from = word.Value().next;
    }
}

} // namespace solvane::playtest
