#include "tools/playtest/ClientHost.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Input.h"
#include "engine/device/Settings.h"
#include "engine/device/UrlOpener.h"
#include "engine/device/Window.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"

namespace solvane::playtest {
namespace {

constexpr const char* kSource = "Playtest";

// Journeys run unattended: an address the game opens is written to the log, and no
// browser starts.
class LoggedUrlOpener : public engine::UrlOpener {
public:
    engine::Status Open(std::string_view address) override
    {
        if (!engine::IsWebAddress(address)) {
            engine::Log::Warning(kSource, "refused an address that is not http or https");
            return engine::Failure("not a web address");
        }
        engine::Log::Trace(kSource, "would open " + std::string(address));
        return {};
    }
};

std::string FirstScene()
{
    if (const char* named = std::getenv("SOLVANE_FIRST_SCENE"); named && *named) {
        return named;
    }
    if (auto builtIn = engine::Resources::BuiltIn()) {
        const auto scenes = builtIn->SceneNames();
        if (!scenes.empty()) {
            return scenes.front();
        }
    }
    return {};
}

} // namespace

engine::Status ClientHost::Start()
{
    if (auto settings = engine::Settings::Load(); !settings) {
        return settings;
    }
    engine::Log::OpenFile((engine::Settings::DataFolder() / "log.txt").string());
    if (auto opened = engine::Window::Open("Solvane", 1280, 720); !opened) {
        return opened;
    }
    engine::Input::Install();
    engine::UrlOpener::Install(std::make_unique<LoggedUrlOpener>());
    engine::World::Start();
    const auto scene = FirstScene();
    if (scene.empty()) {
        engine::Log::Warning(kSource,
                             "no first scene: the package has none and SOLVANE_FIRST_SCENE is not set");
        return {};
    }
    engine::SceneManager::LoadAsync(scene);
    return {};
}

void ClientHost::Frame(float seconds)
{
    engine::Window::PumpEvents();
    engine::World::Step(seconds);
}

void ClientHost::Stop()
{
    if (engine::World::IsRunning() && !engine::World::QuitRequested()) {
        engine::World::Quit();
    }
    engine::World::Shutdown();
    engine::Input::Reset();
    engine::ResetDeviceServices();
    engine::Window::Close();
}

} // namespace solvane::playtest
