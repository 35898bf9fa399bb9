#include "engine/scene/World.h"

#include <algorithm>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/SceneHooks.h"

namespace engine {
namespace {

// Real seconds a frame may count at most, so a stall does not run a burst of steps.
constexpr int kMaxFixedStepsPerFrame = 5;

struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    double sinceStart = 0.0;
    double realSinceStart = 0.0;
    float fixedDelta = 0.02f;
    double fixedAccumulator = 0.0;
    bool inFixedStep = false;
    std::int64_t frames = 0;
    int targetFrameRate = 60;
};

struct DelayedDestroy {
    Ref<Object> target;
    double at;
};

struct PhaseHook {
    FramePhase phase;
    std::function<void()> hook;
};

struct WorldState {
    bool running = false;
    bool quitRequested = false;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>("");
    std::vector<std::shared_ptr<Object>> kept;
    std::deque<std::shared_ptr<Object>> destroyQueue;
    std::deque<std::shared_ptr<Component>> componentQueue;
    std::vector<DelayedDestroy> delayed;
    // Every live component in the order it was made: the order of every pass.
    std::vector<std::weak_ptr<Component>> live;
    std::map<int, PhaseHook> hooks;
    int nextHook = 1;
    int nextInstanceId = 1;
    Clock clock;
};

WorldState& State()
{
    static WorldState state;
    return state;
}

// The live components as they are now, pinned for the length of a pass.
std::vector<std::shared_ptr<Component>> LiveSnapshot()
{
    std::vector<std::shared_ptr<Component>> result;
    const auto& live = State().live;
    result.reserve(live.size());
    for (const auto& weak : live) {
        if (auto component = weak.lock()) {
            result.push_back(std::move(component));
        }
    }
    return result;
}

void RunPhaseHooks(FramePhase phase)
{
    std::vector<std::function<void()>> hooks;
    for (const auto& [id, entry] : State().hooks) {
        if (entry.phase == phase) {
            hooks.push_back(entry.hook);
        }
    }
    for (auto& hook : hooks) {
        RunGuarded("World", "phase hook", hook);
    }
}

template <class Visit> bool VisitTree(const std::shared_ptr<Object>& object, Visit& visit)
{
    if (!object->IsActiveSelf()) {
        return false;
    }
    if (visit(*object)) {
        return true;
    }
    for (const auto& child : object->ChildrenOwned()) {
        if (VisitTree(child, visit)) {
            return true;
        }
    }
    return false;
}

// Visits the active objects of the scene and then the kept ones, depth first, until
// `visit` answers true.
template <class Visit> void VisitActiveObjects(Visit visit)
{
    auto roots = State().scene->Roots();
    roots.insert(roots.end(), State().kept.begin(), State().kept.end());
    for (const auto& root : roots) {
        if (VisitTree(root, visit)) {
            return;
        }
    }
}

void DestroyNow(const std::shared_ptr<Object>& object)
{
    SceneHooks::MarkDestroyed(*object);
    SceneHooks::DestroyTree(*object);
}

void RunDestruction()
{
    auto& state = State();
    const double now = state.clock.realSinceStart;
    std::vector<DelayedDestroy> ready;
    std::vector<DelayedDestroy> later;
    for (auto& entry : state.delayed) {
        (entry.at <= now ? ready : later).push_back(std::move(entry));
    }
    state.delayed = std::move(later);
    for (const auto& entry : ready) {
        Object::Destroy(entry.target);
    }
    // Destruction hooks may destroy more; they are handled in the same pass.
    while (!state.destroyQueue.empty() || !state.componentQueue.empty()) {
        if (!state.componentQueue.empty()) {
            auto component = std::move(state.componentQueue.front());
            state.componentQueue.pop_front();
            SceneHooks::DestroyComponent(*component);
            continue;
        }
        auto object = std::move(state.destroyQueue.front());
        state.destroyQueue.pop_front();
        SceneHooks::DestroyTree(*object);
    }
    std::erase_if(state.live, [](const std::weak_ptr<Component>& weak) { return weak.expired(); });
}

bool Runs(const Component& component)
{
    return component.IsActiveAndEnabled();
}

} // namespace

float Time::Delta()
{
    const auto& clock = State().clock;
    return clock.inFixedStep ? clock.fixedDelta : clock.delta;
}

float Time::UnscaledDelta()
{
    return State().clock.unscaledDelta;
}

float Time::Scale()
{
    return State().clock.scale;
}

void Time::SetScale(float scale)
{
    State().clock.scale = scale >= 0.0f ? scale : 0.0f;
}

double Time::SinceStart()
{
    return State().clock.sinceStart;
}

double Time::RealSinceStart()
{
    return State().clock.realSinceStart;
}

float Time::FixedDelta()
{
    return State().clock.fixedDelta;
}

std::int64_t Time::FrameCount()
{
    return State().clock.frames;
}

int Time::TargetFrameRate()
{
    return State().clock.targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    State().clock.targetFrameRate = framesPerSecond;
}

void World::Start(std::string sceneName)
{
    auto& state = State();
    state.running = true;
    state.quitRequested = false;
    state.scene = std::make_shared<Scene>(std::move(sceneName));
    state.clock = Clock{};
}

void World::Shutdown()
{
    auto& state = State();
    if (!state.running) {
        return;
    }
    // Hooks that run during teardown see a stopped world and make nothing new.
    state.running = false;
    RoutineState::KillAll();
    auto roots = state.scene->Roots();
    roots.insert(roots.end(), state.kept.begin(), state.kept.end());
    state.scene = std::make_shared<Scene>("");
    state.kept.clear();
    for (const auto& root : roots) {
        DestroyNow(root);
    }
    RunDestruction();
    RoutineState::KillAll();
    state.delayed.clear();
    state.live.clear();
}

bool World::IsRunning()
{
    return State().running;
}

void World::Step(float realSeconds)
{
    auto& state = State();
    auto& clock = state.clock;
    clock.unscaledDelta = realSeconds;
    clock.delta = realSeconds * clock.scale;
    clock.sinceStart += clock.delta;
    clock.realSinceStart += realSeconds;
    ++clock.frames;

    RunPhaseHooks(FramePhase::Input);

    clock.fixedAccumulator += clock.delta;
    int steps = 0;
    while (clock.fixedAccumulator >= clock.fixedDelta && steps < kMaxFixedStepsPerFrame) {
        clock.fixedAccumulator -= clock.fixedDelta;
        ++steps;
        clock.inFixedStep = true;
        for (const auto& component : LiveSnapshot()) {
            if (component->m_started && Runs(*component)) {
                SceneHooks::FixedStep(*component);
            }
        }
        RunPhaseHooks(FramePhase::FixedStep);
        clock.inFixedStep = false;
    }
    if (steps == kMaxFixedStepsPerFrame) {
        clock.fixedAccumulator = 0.0;
    }

    auto components = LiveSnapshot();
    // The cheap flags first: the activation walk up the tree is the costly part, and
    // nearly every component has started long ago.
    for (const auto& component : components) {
        if (component->m_created && !component->m_started && Runs(*component)) {
            SceneHooks::Start(*component);
        }
    }
    for (const auto& component : components) {
        if (component->m_started && Runs(*component)) {
            SceneHooks::Frame(*component);
        }
    }
    RunPhaseHooks(FramePhase::Loading);
    RoutineState::RunFramePass();
    RunPhaseHooks(FramePhase::Animation);
    for (const auto& component : LiveSnapshot()) {
        if (component->m_started && Runs(*component)) {
            SceneHooks::LateFrame(*component);
        }
    }
    RunPhaseHooks(FramePhase::Layout);
    RunPhaseHooks(FramePhase::Draw);
    RoutineState::RunEndOfFramePass();
    RunDestruction();
}

Scene& World::CurrentScene()
{
    return *State().scene;
}

void World::ReplaceScene(std::shared_ptr<Scene> scene)
{
    auto& state = State();
    auto old = std::exchange(state.scene, std::make_shared<Scene>(scene ? scene->Name() : ""));
    for (const auto& root : std::vector<std::shared_ptr<Object>>(old->Roots())) {
        DestroyNow(root);
    }
    old.reset();
    if (!scene) {
        return;
    }
    // The new roots were built as templates; they become live in order, root first.
    auto roots = scene->Roots();
    for (const auto& root : roots) {
        root->ForEachInTree([](Object& object) {
            object.m_isTemplate = false;
            for (const auto& component : object.m_components) {
                RegisterComponent(component);
            }
        });
        state.scene->AddRoot(root);
    }
    for (const auto& root : roots) {
        SceneHooks::ActivateTree(*root);
    }
    const std::string name = state.scene->Name();
    // What stays in memory from scene to scene: after many trips these come back to
    // the level of the first one, or something leaks. Objects neither in the scene nor
    // kept are templates, or held by something that should have let them go.
    int inScene = 0;
    int kept = 0;
    for (const auto& root : state.scene->Roots()) {
        root->ForEachInTree([&inScene](Object&) { ++inScene; });
    }
    for (const auto& root : state.kept) {
        root->ForEachInTree([&kept](Object&) { ++kept; });
    }
    Log::Trace("World",
               fmt::format("scene {}: {} objects ({} in the scene, {} kept across scenes), {} routines, "
                           "{} records",
                           name, Object::LiveCount(), inScene, kept, RoutineState::LiveCount(),
                           RecordCount()));
    // Like the application events, only components whose creation hook ran hear it.
    for (const auto& component : LiveSnapshot()) {
        if (!component->IsDestroyed() && component->m_created) {
            SceneHooks::SceneLoaded(*component, name);
        }
    }
}

Ref<Component> World::FindFirst(const ClassInfo& type)
{
    Ref<Component> found;
    VisitActiveObjects([&](Object& object) {
        found = object.GetComponent(type);
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Component>> World::FindAll(const ClassInfo& type)
{
    std::vector<Ref<Component>> found;
    VisitActiveObjects([&](Object& object) {
        auto here = object.GetComponents(type);
        found.insert(found.end(), here.begin(), here.end());
        return false;
    });
    return found;
}

Ref<Object> World::FindObject(std::string_view name)
{
    Ref<Object> found;
    VisitActiveObjects([&](Object& object) {
        if (object.Name() == name) {
            found = object.Self();
            return true;
        }
        return false;
    });
    return found;
}

int World::AddPhaseHook(FramePhase phase, std::function<void()> hook)
{
    auto& state = State();
    const int id = state.nextHook++;
    state.hooks.emplace(id, PhaseHook{phase, std::move(hook)});
    return id;
}

void World::RemovePhaseHook(int id)
{
    State().hooks.erase(id);
}

void World::Pause(bool paused)
{
    for (const auto& component : LiveSnapshot()) {
        if (!component->IsDestroyed() && component->m_created) {
            SceneHooks::Pause(*component, paused);
        }
    }
}

void World::Quit()
{
    State().quitRequested = true;
    for (const auto& component : LiveSnapshot()) {
        if (!component->IsDestroyed() && component->m_created) {
            SceneHooks::Quit(*component);
        }
    }
}

bool World::QuitRequested()
{
    return State().quitRequested;
}

void World::Adopt(const std::shared_ptr<Object>& root)
{
    auto& roots = State().scene->Roots();
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
        State().scene->AddRoot(root);
    }
}

void World::Keep(const std::shared_ptr<Object>& root)
{
    auto& state = State();
    if (std::find(state.kept.begin(), state.kept.end(), root) != state.kept.end()) {
        return;
    }
    state.scene->RemoveRoot(root.get());
    state.kept.push_back(root);
}

void World::Release(const std::shared_ptr<Object>& root)
{
    auto& state = State();
    state.scene->RemoveRoot(root.get());
    std::erase(state.kept, root);
}

void World::QueueDestroy(const std::shared_ptr<Object>& target)
{
    State().destroyQueue.push_back(target);
}

void World::QueueDestroyLater(const Ref<Object>& target, float realSeconds)
{
    State().delayed.push_back({target, State().clock.realSinceStart + realSeconds});
}

void World::QueueDestroyComponent(const std::shared_ptr<Component>& target)
{
    State().componentQueue.push_back(target);
}

void World::RegisterComponent(const std::shared_ptr<Component>& component)
{
    State().live.push_back(component);
}

int World::NextInstanceId()
{
    return State().nextInstanceId++;
}

void Scene::AddRoot(std::shared_ptr<Object> root)
{
    m_roots.push_back(std::move(root));
}

void Scene::RemoveRoot(const Object* root)
{
    std::erase_if(m_roots, [&](const std::shared_ptr<Object>& entry) { return entry.get() == root; });
}

} // namespace engine
