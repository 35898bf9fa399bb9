// solvane-devserver --state DIR --http-port N --socket-port N [--package DIR] [--account FILE]:
// a stand-in for the game's servers on 127.0.0.1, until SIGINT or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "devserver/DevServer.h"
#include "engine/core/NumberText.h"
#include "engine/device/Settings.h"
#include "engine/scene/Resources.h"

namespace {

constexpr const char* kUsage =
    "usage: solvane-devserver --state DIR --http-port N --socket-port N [--package DIR] [--account FILE]\n";

// Accepts 0 to 65535, both ends included. On failure `port` keeps its earlier value.
bool ReadPort(const char* text, int& port)
{
    const auto value = engine::TryParseInt(text);
    if (!value || *value < 0 || *value > 65535) {
        return false;
    }
    port = *value;
    return true;
}

// Reads strict pairs of name and value. A repeated name overwrites the earlier value, and options
// read before a fault stay set, so the result counts only when this returns true. Only --state is
// required.
bool ParseArguments(int argc, char** argv, devserver::ServerOptions& options)
{
    bool hasState = false;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // A name in last place has no value: with "--state d --http-port", i is 3 and argc is 4,
        // so the parse fails.
        if (i + 1 >= argc) {
            return false;
        }
        const char* value = argv[++i];
        if (name == "--state") {
            options.state = value;
            hasState = true;
        } else if (name == "--http-port") {
            if (!ReadPort(value, options.httpPort)) {
                return false;
            }
        } else if (name == "--socket-port") {
            if (!ReadPort(value, options.socketPort)) {
                return false;
            }
        } else if (name == "--package") {
            options.package = value;
        } else if (name == "--account") {
            options.account = value;
        } else {
            return false;
        }
    }
    return hasState;
}

} // namespace

// Exits with 2 for bad arguments, 1 when the settings or the server fail to start, and 0 after a
// stop signal.
int main(int argc, char** argv)
{
    devserver::ServerOptions options;
    // The same package the client reads (SOLVANE_PACKAGE, else the one beside bin/).
    options.package = engine::Resources::PackageFolder();
    if (!ParseArguments(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (auto loaded = engine::Settings::Load(); !loaded) {
        std::fprintf(stderr, "solvane-devserver: %s\n", loaded.Error().c_str());
        return 1;
    }
    // The starter may stop reading our output once it has the listening line.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the server exists, so threads it starts inherit the mask and a stop signal
    // waits for sigwait below instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    devserver::DevServer server(options);
    if (auto started = server.Start(); !started) {
        std::fprintf(stderr, "solvane-devserver: %s\n", started.Error().c_str());
        return 1;
    }
    std::printf("listening http=%d socket=%d\n", server.HttpPort(), server.SocketPort());
    // Output to a pipe is buffered in full, so without the flush a waiting starter would not see
    // the line.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
