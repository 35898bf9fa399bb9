/*
 * Serves built-in resources from one bundle shared by the whole process. Each loader gets it
 * through BuiltIn() and passes the path on; without a bundle it answers with null, nullopt or
 * false, so callers need no separate check.
 */
#include "engine/scene/Resources.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/scene/Bundle.h"

namespace engine {
namespace {

struct BuiltInState {
    std::mutex mutex;
    bool opened = false;
    Shared<Bundle> bundle;
};

BuiltInState& State()
{
    static BuiltInState state;
    return state;
}

} // namespace

std::filesystem::path Resources::PackageFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("SOLVANE_PACKAGE"); folder && *folder) {
        return folder;
    }
    return Settings::InstallFolder() / "package";
}

std::filesystem::path Resources::BuiltInBundlePath()
{
    return PackageFolder() / "resources";
}

Shared<Bundle> Resources::BuiltIn()
{
    auto& state = State();
    // Held during the opening as well, so a second thread waits for the result instead of finding
    // opened set and the bundle still null.
    std::lock_guard lock(state.mutex);
    if (!state.opened) {
        // Set before the outcome is known: a failed opening is not tried again, and later calls
        // return null.
        state.opened = true;
        auto opened = Bundle::Open(BuiltInBundlePath());
        if (opened) {
            state.bundle = opened.Value();
        } else {
            Log::Warning("Resources", "no built-in resources: " + opened.Error());
        }
    }
    return state.bundle;
}

Ref<Object> Resources::LoadTemplate(std::string_view path)
{
    auto bundle = BuiltIn();
    return bundle ? bundle->LoadTemplate(path) : nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    auto bundle = BuiltIn();
    return bundle ? bundle->LoadText(path) : std::nullopt;
}

std::optional<ByteVector> Resources::LoadPicture(std::string_view path)
{
    auto bundle = BuiltIn();
    return bundle ? bundle->LoadPicture(path) : std::nullopt;
}

std::optional<ByteVector> Resources::LoadBytes(std::string_view path)
{
    auto bundle = BuiltIn();
    return bundle ? bundle->LoadBytes(path) : std::nullopt;
}

bool Resources::HasScene(std::string_view sceneName)
{
    auto bundle = BuiltIn();
    return bundle && bundle->HasScene(sceneName);
}

} // namespace engine
