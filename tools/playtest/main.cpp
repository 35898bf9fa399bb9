// solvane-playtest FILE.journey [--shots DIR]: plays the client from a journey.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "game/foundation/JQ_Util.h"
#include "tools/playtest/ClientHost.h"
#include "tools/playtest/ExecArguments.h"
#include "tools/playtest/Journey.h"
#include "tools/playtest/JourneyRunner.h"
#include "tools/playtest/PeerLink.h"
#include "tools/playtest/SecondClient.h"
#include "tools/playtest/ServerProcess.h"
#include "tools/playtest/Supervisor.h"

namespace {

using solvane::playtest::ClientHost;
using solvane::playtest::JourneyRunner;
using solvane::playtest::JourneyStep;
using solvane::playtest::PeerLink;
using solvane::playtest::SecondClient;
using solvane::playtest::ServerProcess;

struct Arguments {
    std::string journey;
    std::string shots;
    // Set when a restart hands the journey on to a fresh process.
    std::string dataFolder;
    std::size_t from = 0;
    // The journey's second client, started by the first: its link is descriptor 3 and
    // the first client's server answers on this port.
    bool peer = false;
    int serverPort = 0;
    // A launch of the supervisor's, which plays; without it the process supervises.
    bool launched = false;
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

// A restart is a new process on the same data folder, as when a player starts the
// game again: nothing of the old client survives in memory.
int Restart(const Arguments& arguments, std::size_t next)
{
    // /proc/self/exe still starts this program when a build has replaced its file.
    std::vector<std::string> words = {"/proc/self/exe", arguments.journey};
    if (!arguments.shots.empty()) {
        words.insert(words.end(), {"--shots", arguments.shots});
    }
    words.insert(words.end(),
                 {"--data-folder", arguments.dataFolder, "--from", std::to_string(next), "--launched"});
    auto argv = solvane::playtest::ExecArguments(words);
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(argv[0], argv.data());
    std::perror("solvane-playtest: restart");
    return 1;
}

void NoDisplayNeeded(const std::string& dataFolder)
{
    ::setenv("SOLVANE_HOME", dataFolder.c_str(), 1);
    // No display is needed: a context without a window, and no sound device.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
}

// The failed line's screen and the last lines of the log of one client.
void PrintClient(const Arguments& arguments, int line, JourneyRunner& runner, const std::string& suffix)
{
    const auto stem = std::filesystem::path(arguments.journey).stem().string();
    if (auto shot = runner.SaveShot(stem + "-failed-line" + std::to_string(line) + suffix)) {
        std::printf("screenshot: %s\n", shot.Value().c_str());
    } else {
        std::printf("no screenshot: %s\n", shot.Error().c_str());
    }
    std::printf("log (last lines):\n");
    for (const auto& entry : runner.RecentLog()) {
        std::printf("  %s\n", entry.c_str());
    }
    std::fflush(stdout);
}

void PrintFailure(const Arguments& arguments, const JourneyStep* step, const std::string& message,
                  JourneyRunner& runner, const ServerProcess& server, SecondClient* second)
{
    const int line = step ? step->line : 0;
    // The screen and log of the client the failure came from.
    const bool onSecond = second && ((step && step->client == 2) || message.starts_with("client 2: "));
    const bool named = message.starts_with("client ");
    // A line of an included file is named by that file, within the journey it failed in.
    const std::string where = step && !step->includedFrom.empty()
                                  ? fmt::format("{}:{} (in {})", step->includedFrom, line, arguments.journey)
                                  : fmt::format("{}:{}", arguments.journey, line);
    std::printf("%s: %s%s\n", where.c_str(), onSecond && !named ? "client 2: " : "", message.c_str());
    if (onSecond) {
        std::fflush(stdout);
        second->Report(line);
    } else {
        PrintClient(arguments, line, runner, "");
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
    if (second && second->HasPlayed()) {
        std::printf("data folder of client 2 kept: %s\n", second->DataFolder().c_str());
    }
}

// The second client's process: it plays the lines the first client sends it.
int PlayPeer(const Arguments& arguments, const std::vector<JourneyStep>& steps)
{
    NoDisplayNeeded(arguments.dataFolder);
    PeerLink link(solvane::playtest::kPeerDescriptor);
    ServerProcess server;
    if (arguments.serverPort > 0) {
        server.Attach(arguments.serverPort);
    }
    const auto shots = arguments.shots.empty() ? std::filesystem::path(arguments.dataFolder) / "shots"
                                               : std::filesystem::path(arguments.shots);
    JourneyRunner runner(std::filesystem::path(arguments.journey).stem().string(), shots);
    const std::string earlierLog = arguments.dataFolder + "-log";
    runner.ReadEarlierLog(earlierLog);
    std::error_code absolute;
    runner.SetPlace({arguments.serverPort > 0 ? &server : nullptr, arguments.dataFolder,
                     std::filesystem::absolute(arguments.journey, absolute).parent_path()});
    runner.SetPartner([&link](bool& due) { return solvane::playtest::RequestFrame(link, due); });
    if (auto started = ClientHost::Start(); !started) {
        (void)link.Send("fail " + started.Error());
        return 1;
    }
    const auto name = std::filesystem::path(arguments.journey).filename().string();
    JQ_Util::RandomSeed(static_cast<int>(ClientHost::HashOf(name + "#client2") & 0x7fffffff));
    bool stopped = false;
    solvane::playtest::PeerCommands commands;
    commands.frame = [&runner](bool& due, bool& quit) {
        auto framed = runner.FrameForPeer(due);
        quit = runner.Quit();
        return framed;
    };
    commands.step = [&runner, &steps](std::size_t index, bool& quit) {
        if (index >= steps.size()) {
            return engine::Status(engine::Failure("no line of that number"));
        }
        auto played = runner.PlayStep(steps[index]);
        quit = runner.Quit();
        return played;
    };
    commands.report = [&arguments, &runner](int line) { PrintClient(arguments, line, runner, "-client2"); };
    commands.stop = [&stopped, &runner, &earlierLog]() -> engine::Status {
        if (std::exchange(stopped, true)) {
            return {};
        }
        ClientHost::Stop();
        (void)runner.WriteLog(earlierLog);
        if (auto errors = runner.TakeErrors(); !errors.empty()) {
            return engine::Failure("logged error while quitting: " + errors.front());
        }
        return {};
    };
    return solvane::playtest::ServePeer(link, commands);
}

// The journey's launches, on a fresh data folder unless one is given.
int Supervise(Arguments& arguments)
{
    if (arguments.dataFolder.empty()) {
        arguments.dataFolder = MakeDataFolder().string();
        if (arguments.dataFolder.empty()) {
            std::perror("solvane-playtest: data folder");
            return 1;
        }
        ClientHost::SeedDeviceId(arguments.dataFolder,
                                 std::filesystem::path(arguments.journey).filename().string());
    }
    return solvane::playtest::Supervise(
        {arguments.journey, arguments.shots, arguments.dataFolder, arguments.from});
}

int Play(Arguments& arguments, const std::vector<JourneyStep>& steps)
{
    if (arguments.dataFolder.empty()) {
        std::printf("%s: a launch needs its data folder\n", arguments.journey.c_str());
        return 1;
    }
    NoDisplayNeeded(arguments.dataFolder);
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
                     std::filesystem::absolute(arguments.journey, absolute).parent_path(),
                     solvane::playtest::HandOnFile(arguments.dataFolder), earlierLog});
    if (auto started = ClientHost::Start(); !started) {
        std::printf("%s: the client did not start: %s\n", arguments.journey.c_str(), started.Error().c_str());
        return 1;
    }
    const auto name = std::filesystem::path(arguments.journey).filename().string();
    // A journey with lines for client 2 starts it at the first of them; after a restart
    // of the journey it comes back with the first client if it played before.
    const bool twoClients =
        std::any_of(steps.begin(), steps.end(), [](const JourneyStep& step) { return step.client == 2; });
    const std::string secondFolder = arguments.dataFolder + "-2";
    std::optional<SecondClient> second;
    if (twoClients) {
        second.emplace(
            SecondClient::Setup{arguments.journey, secondFolder, shots, server.HttpPort(), name + "#2"});
        runner.SetSecondClient(&*second);
        if (second->HasPlayed()) {
            if (auto started = second->Start(); !started) {
                std::printf("%s: %s\n", arguments.journey.c_str(), started.Error().c_str());
                ClientHost::Stop();
                return 1;
            }
        }
    }
    SecondClient* secondClient = second ? &*second : nullptr;
    // The game's shared draws follow the journey, not the clock; each restart goes on
    // with a seed of its own.
    JQ_Util::RandomSeed(
        static_cast<int>(ClientHost::HashOf(name + "#" + std::to_string(arguments.from)) & 0x7fffffff));
    auto outcome = runner.Run(steps, arguments.from);
    if (outcome.kind == JourneyRunner::Outcome::Kind::Failed) {
        PrintFailure(arguments, &steps[outcome.step], outcome.message, runner, server, secondClient);
        if (second) {
            (void)second->Stop();
        }
        ClientHost::Stop();
        return 1;
    }
    // The second client quits first, as the journey's last frames were both clients'.
    const auto secondStopped = second ? second->Stop() : engine::Status();
    ClientHost::Stop();
    if (auto errors = runner.TakeErrors(); !errors.empty() || !secondStopped) {
        const auto message =
            !secondStopped ? secondStopped.Error() : "logged error while quitting: " + errors.front();
        PrintFailure(arguments, nullptr, message, runner, server, secondClient);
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
    (void)engine::RemoveAll(secondFolder);
    (void)engine::RemoveAll(secondFolder + "-log");
    std::printf("%s: passed\n", arguments.journey.c_str());
    return 0;
}

// An included file sits beside the journey and is named plainly, without a folder.
solvane::playtest::JourneyIncludeReader IncludeBeside(const std::string& journey)
{
    const auto folder = std::filesystem::path(journey).parent_path();
    return [folder](const std::string& name) -> engine::Result<std::string> {
        if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name.starts_with(".")) {
            return engine::Failure("a plain file name beside the journey");
        }
        std::ifstream file(folder / name);
        if (!file) {
            return engine::Failure("no such file beside the journey");
        }
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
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
    app.add_flag("--peer", arguments.peer)->group("");
    app.add_option("--server-port", arguments.serverPort)->group("");
    app.add_flag("--launched", arguments.launched)->group("");
    CLI11_PARSE(app, argc, argv);

    std::ifstream file(arguments.journey);
    std::stringstream text;
    text << file.rdbuf();
    auto steps = solvane::playtest::ParseJourney(text.str(), IncludeBeside(arguments.journey));
    if (!steps) {
        std::printf("%s: %s\n", arguments.journey.c_str(), steps.Error().c_str());
        return 2;
    }
    if (arguments.peer) {
        return PlayPeer(arguments, steps.Value());
    }
    if (!arguments.launched) {
        return Supervise(arguments);
    }
    return Play(arguments, steps.Value());
}
