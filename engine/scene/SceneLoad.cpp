#include "engine/scene/SceneLoad.h"

#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace engine {

struct SceneLoad::Work {
    std::mutex mutex;
    std::atomic<float> progress{0.0f};
    bool finished = false;
    std::optional<Result<ByteVector>> data;
    // The baked navigation mesh, when the scene has one.
    std::optional<ByteVector> navigation;
};

namespace {

std::atomic<int> g_readsInFlight{0};

// The scene's mesh from its own bundle, else from the built-in resources.
std::optional<ByteVector> ReadNavigation(Bundle& source, const std::string& sceneName)
{
    const auto asset = NavMesh::AssetName(sceneName);
    if (auto bytes = source.LoadBytes(asset)) {
        return bytes;
    }
    auto builtIn = Resources::BuiltIn();
    return builtIn && builtIn.Get() != &source ? builtIn->LoadBytes(asset) : std::nullopt;
}

// Agents of the new scene walk on its mesh from their first hooks on; a scene
// without one leaves none.
void UseNavigation(const std::string& sceneName, const std::optional<ByteVector>& bytes)
{
    if (!bytes) {
        NavMesh::SetCurrent(nullptr);
        return;
    }
    auto mesh = NavMesh::Load(*bytes);
    if (!mesh) {
        Log::Error("SceneManager", "scene " + sceneName + ": damaged navigation mesh: " + mesh.Error());
        NavMesh::SetCurrent(nullptr);
        return;
    }
    NavMesh::SetCurrent(std::move(mesh).Value());
}

} // namespace

LoadActivity::Scope::Scope()
{
    g_readsInFlight.fetch_add(1);
}

LoadActivity::Scope::~Scope()
{
    g_readsInFlight.fetch_sub(1);
}

int LoadActivity::InFlight()
{
    return g_readsInFlight.load();
}

bool SceneLoad::IsDone() const
{
    return m_done;
}

float SceneLoad::Progress() const
{
    if (m_done) {
        return 1.0f;
    }
    return m_work ? 0.9f * m_work->progress.load() : 0.0f;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name, Shared<Bundle> bundle)
{
    auto load = std::make_shared<SceneLoad>();
    load->m_name = name;
    Shared<Bundle> source;
    if (bundle && !bundle->IsClosed() && bundle->HasScene(name)) {
        source = bundle;
    } else if (auto builtIn = Resources::BuiltIn(); builtIn && builtIn->HasScene(name)) {
        source = builtIn;
    }
    if (!source) {
        // Nothing to load: the caller goes on at once and the current scene stays.
        Log::Warning("SceneManager", "no scene '" + name + "' in " + (bundle ? bundle->Name() + " or " : "") +
                                         "the built-in scenes");
        load->m_done = true;
        return load;
    }
    load->m_bundle = source;
    auto work = std::make_shared<SceneLoad::Work>();
    load->m_work = work;
    // Counted from here, not from the thread's start, which may come frames later.
    auto reading = std::make_shared<LoadActivity::Scope>();
    std::thread([work, source, name, reading] {
        auto data = source->ReadSceneData(name, &work->progress);
        auto navigation = data ? ReadNavigation(*source, name) : std::nullopt;
        std::lock_guard lock(work->mutex);
        work->data.emplace(std::move(data));
        work->navigation = std::move(navigation);
        work->finished = true;
    }).detach();
    load->m_hook = World::AddPhaseHook(FramePhase::Loading, [load] {
        std::optional<Result<ByteVector>> data;
        std::optional<ByteVector> navigation;
        {
            std::lock_guard lock(load->m_work->mutex);
            if (!load->m_work->finished) {
                return;
            }
            data = std::move(load->m_work->data);
            navigation = std::move(load->m_work->navigation);
        }
        World::RemovePhaseHook(load->m_hook);
        // Done only once the scene is current, whichever way this ends.
        struct Finish {
            SceneLoad& load;
            ~Finish() { load.m_done = true; }
        } finish{*load};
        if (!*data) {
            Log::Error("SceneManager", data->Error());
            return;
        }
        auto scene = load->m_bundle->BuildScene(load->m_name, data->Value());
        if (!scene) {
            Log::Error("SceneManager", scene.Error());
            return;
        }
        UseNavigation(load->m_name, navigation);
        World::ReplaceScene(std::move(scene).Value());
        load->m_succeeded = true;
    });
    return load;
}

} // namespace engine
