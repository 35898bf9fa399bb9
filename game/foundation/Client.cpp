#include "game/foundation/Client.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Input.h"
#include "engine/device/Settings.h"
#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"
#include "game/foundation/JQ_Constant.h"

namespace solvane {
namespace {

// The scene the client opens on launch; its start screen brings the game up.
std::string FirstScene()
{
    if (const char* named = std::getenv("SOLVANE_FIRST_SCENE"); named && *named) {
        return named;
    }
    return JQ_Constant::m_strSceneStart;
}

} // namespace

engine::Status Client::Start()
{
    if (auto settings = engine::Settings::Load(); !settings) {
        return settings;
    }
    const auto dataFolder = engine::Settings::DataFolder();
    if (auto made = engine::CreateDirectories(dataFolder); !made) {
        return made;
    }
    engine::Log::OpenFile((dataFolder / "log.txt").string());
    if (auto opened = engine::Window::Open("Solvane", 1280, 720); !opened) {
        return opened;
    }
    engine::Input::Install();
    engine::World::Start();
    engine::SceneManager::LoadAsync(FirstScene());
    return {};
}

void Client::Frame(float seconds)
{
    engine::Window::PumpEvents();
    engine::World::Step(seconds);
}

void Client::Stop()
{
    if (engine::World::IsRunning() && !engine::World::QuitRequested()) {
        engine::World::Quit();
    }
    engine::World::Shutdown();
    engine::Input::Reset();
    engine::ResetDeviceServices();
    engine::Window::Close();
}

} // namespace solvane
