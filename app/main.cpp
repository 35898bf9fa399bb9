// The game's entry point: the window, the frame loop and the game's start.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/device/Settings.h"
#include "engine/device/Window.h"
#include "engine/scene/World.h"

namespace {

// Frames longer than this (a stall, a debugger) count as this long, so the game does
// not leap ahead.
constexpr float kLongestFrame = 0.25f;

// Where the game begins: loads its first scene into the started world.
void StartGame()
{
    // The start screen's scene comes here; until then the world stays empty.
}

} // namespace

// The desktop's message bus keeps its connection until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

int main()
{
    if (auto settings = engine::Settings::Load(); !settings) {
        std::fprintf(stderr, "solvane: %s\n", settings.Error().c_str());
        return 1;
    }
    if (auto opened = engine::Window::Open("Solvane", 1280, 720); !opened) {
        std::fprintf(stderr, "solvane: %s\n", opened.Error().c_str());
        return 1;
    }
    engine::World::Start();
    StartGame();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine::World::QuitRequested()) {
        engine::Window::PumpEvents();
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::World::Step(std::min(seconds, kLongestFrame));
        engine::Window::Present();
    }
    engine::World::Shutdown();
    engine::Window::Close();
    return 0;
}
