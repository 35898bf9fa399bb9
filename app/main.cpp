// The game's entry point: the window, the frame loop and the game's start.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/device/Settings.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"

namespace {

// Frames longer than this (a stall, a debugger) count as this long, so the game does
// not leap ahead.
constexpr float kLongestFrame = 0.25f;

// The scene the client opens on launch; its start screen brings the game up.
constexpr const char* kFirstScene = "ui_scene_start";

void StartGame()
{
    engine::SceneManager::LoadAsync(kFirstScene);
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
    const auto dataFolder = engine::Settings::DataFolder();
    if (auto made = engine::CreateDirectories(dataFolder); !made) {
        std::fprintf(stderr, "solvane: %s\n", made.Error().c_str());
        return 1;
    }
    engine::Log::OpenFile((dataFolder / "log.txt").string());
    if (auto opened = engine::Window::Open("Solvane", 1280, 720); !opened) {
        std::fprintf(stderr, "solvane: %s\n", opened.Error().c_str());
        return 1;
    }
    engine::Input::Install();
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
