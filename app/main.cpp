// The game's entry point: the client and its real-time loop.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/device/Window.h"
#include "engine/scene/World.h"
#include "game/foundation/Client.h"

namespace {

// Frames longer than this (a stall, a debugger) count as this long, so the game does
// not leap ahead.
constexpr float kLongestFrame = 0.25f;

} // namespace

// The desktop's message bus keeps its connection until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

int main()
{
    if (auto started = solvane::Client::Start(); !started) {
        std::fprintf(stderr, "solvane: %s\n", started.Error().c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine::World::QuitRequested()) {
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        solvane::Client::Frame(std::min(seconds, kLongestFrame));
        engine::Window::Present();
    }
    solvane::Client::Stop();
    return 0;
}
