// solvane-playtest FILE.journey [--shots DIR]: plays the client from a journey.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "game/foundation/JQ_Util.h"
#include "tools/playtest/ClientHost.h"
#include "tools/playtest/Journey.h"
#include "tools/playtest/JourneyRunner.h"
#include "tools/playtest/ServerProcess.h"

namespace {

using solvane::playtest::ClientHost;
using solvane::playtest::JourneyRunner;
using solvane::playtest::JourneyStep;
using solvane::playtest::ServerProcess;

struct Arguments {
    std::string journey;
    std::string shots;
    // Set when a restart hands the journey on to a fresh process.
    std::string dataFolder;
    std::size_t from = 0;
};

std::filesystem::path MakeDataFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/solvane-playtest.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

std::uint64_t HashOf(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// The same device id in every run of a journey, so that runs repeat.
void SeedDeviceId(const std::filesystem::path& folder, const std::string& journeyName)
{
    const auto hash = HashOf(journeyName);
    char id[33];
    std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(hash),
                  static_cast<unsigned long long>(hash * 31 + 7));
    (void)engine::WriteFileAtomic(folder / "DeviceId", std::string_view(id));
}

// A restart is a new process on the same data folder, as when a player starts the
// game again: nothing of the old client survives in memory.
int Restart(const Arguments& arguments, std::size_t next)
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "solvane-playtest: cannot find its own program to restart: %s\n",
                     error.message().c_str());
        return 1;
    }
    std::vector<std::string> words = {self.string(), arguments.journey};
    if (!arguments.shots.empty()) {
        words.insert(words.end(), {"--shots", arguments.shots});
    }
    words.insert(words.end(), {"--data-folder", arguments.dataFolder, "--from", std::to_string(next)});
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(argv[0], argv.data());
    std::perror("solvane-playtest: restart");
    return 1;
}

void PrintFailure(const Arguments& arguments, const JourneyStep* step, const std::string& message,
                  JourneyRunner& runner, const ServerProcess& server)
{
    const int line = step ? step->line : 0;
    std::printf("%s:%d: %s\n", arguments.journey.c_str(), line, message.c_str());
    const auto stem = std::filesystem::path(arguments.journey).stem().string();
    if (auto shot = runner.SaveShot(stem + "-failed-line" + std::to_string(line))) {
        std::printf("screenshot: %s\n", shot.Value().c_str());
    } else {
        std::printf("no screenshot: %s\n", shot.Error().c_str());
    }
    std::printf("log (last lines):\n");
    for (const auto& entry : runner.RecentLog()) {
        std::printf("  %s\n", entry.c_str());
    }
    if (auto calls = server.Calls()) {
        std::printf("calls the server was asked for since it started:");
        for (const auto& call : calls.Value()) {
            std::printf(" %s", call.world == 0 ? call.name.c_str()
                                               : (call.name + "@" + std::to_string(call.world)).c_str());
        }
        std::printf("\n");
    }
    std::printf("data folder kept: %s\n", arguments.dataFolder.c_str());
}

int Play(Arguments& arguments, const std::vector<JourneyStep>& steps)
{
    const bool fresh = arguments.dataFolder.empty();
    if (fresh) {
        arguments.dataFolder = MakeDataFolder().string();
        if (arguments.dataFolder.empty()) {
            std::perror("solvane-playtest: data folder");
            return 1;
        }
        SeedDeviceId(arguments.dataFolder, std::filesystem::path(arguments.journey).filename().string());
    }
    ::setenv("SOLVANE_HOME", arguments.dataFolder.c_str(), 1);
    // No display is needed: a context without a window, and no sound device.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    const auto shots = arguments.shots.empty() ? std::filesystem::path(arguments.dataFolder) / "shots"
                                               : std::filesystem::path(arguments.shots);

    // The server's accounts sit beside the client's data folder, out of the client's reach,
    // and outlive a restart as they would for a player.
    const std::string serverState = arguments.dataFolder + "-server";
    ServerProcess server;
    if (auto started = server.Start(serverState); !started) {
        std::printf("%s: %s\n", arguments.journey.c_str(), started.Error().c_str());
        return 1;
    }

    JourneyRunner runner(std::filesystem::path(arguments.journey).stem().string(), shots);
    // Beside the data folder, as the server's state is: the log of earlier launches.
    const std::string earlierLog = arguments.dataFolder + "-log";
    runner.ReadEarlierLog(earlierLog);
    std::error_code absolute;
    runner.SetPlace({&server, arguments.dataFolder,
                     std::filesystem::absolute(arguments.journey, absolute).parent_path()});
    if (auto started = ClientHost::Start(); !started) {
        std::printf("%s: the client did not start: %s\n", arguments.journey.c_str(), started.Error().c_str());
        return 1;
    }
    // The game's shared draws follow the journey, not the clock; each restart goes on
    // with a seed of its own.
    const auto name = std::filesystem::path(arguments.journey).filename().string();
    JQ_Util::RandomSeed(static_cast<int>(HashOf(name + "#" + std::to_string(arguments.from)) & 0x7fffffff));
    auto outcome = runner.Run(steps, arguments.from);
    if (outcome.kind == JourneyRunner::Outcome::Kind::Failed) {
        PrintFailure(arguments, &steps[outcome.step], outcome.message, runner, server);
        ClientHost::Stop();
        return 1;
    }
    ClientHost::Stop();
    if (auto errors = runner.TakeErrors(); !errors.empty()) {
        PrintFailure(arguments, nullptr, "logged error while quitting: " + errors.front(), runner, server);
        return 1;
    }
    server.Stop();
    if (outcome.kind == JourneyRunner::Outcome::Kind::Restart) {
        if (auto written = runner.WriteLog(earlierLog); !written) {
            std::printf("%s: the log does not carry over: %s\n", arguments.journey.c_str(),
                        written.Error().c_str());
        }
        return Restart(arguments, outcome.step);
    }
    (void)engine::RemoveAll(arguments.dataFolder);
    (void)engine::RemoveAll(serverState);
    (void)engine::RemoveAll(earlierLog);
    std::printf("%s: passed\n", arguments.journey.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Plays the client from a journey script, with no display needed."};
    Arguments arguments;
    app.add_option("FILE", arguments.journey, "the journey to play")->required()->check(CLI::ExistingFile);
    app.add_option("--shots", arguments.shots, "folder for the pictures that `shot` and failures take");
    app.add_option("--data-folder", arguments.dataFolder)->group("");
    app.add_option("--from", arguments.from)->group("");
    CLI11_PARSE(app, argc, argv);

    std::ifstream file(arguments.journey);
    std::stringstream text;
    text << file.rdbuf();
    auto steps = solvane::playtest::ParseJourney(text.str());
    if (!steps) {
        std::printf("%s: %s\n", arguments.journey.c_str(), steps.Error().c_str());
        return 2;
    }
    return Play(arguments, steps.Value());
}
