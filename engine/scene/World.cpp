#include "engine/scene/World.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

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
    // The same order, kept only of the components that the start pass and each
    // per-frame pass must visit: those not started yet, and those whose class
    // overrides the hook.
    std::vector<std::weak_ptr<Component>> unstarted;
    std::vector<std::weak_ptr<Component>> fixedSteppers;
    std::vector<std::weak_ptr<Component>> framers;
    std::vector<std::weak_ptr<Component>> lateFramers;
    // Live components by their own class, for the searches.
    std::unordered_map<const ClassInfo*, std::vector<std::weak_ptr<Component>>> byClass;
    std::unordered_map<const ClassInfo*, std::uint64_t> made;
    // Objects and components destroyed since the lists above were last swept.
    std::size_t destroyedSinceSweep = 0;
    std::map<int, PhaseHook> hooks;
    // The hooks of each phase as of the last change, shared with a pass that runs them.
    std::map<FramePhase, std::shared_ptr<const std::vector<std::function<void()>>>> phaseHooks;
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
    auto& cached = State().phaseHooks[phase];
    if (!cached) {
        auto hooks = std::make_shared<std::vector<std::function<void()>>>();
        for (const auto& [id, entry] : State().hooks) {
            if (entry.phase == phase) {
                hooks->push_back(entry.hook);
            }
        }
        cached = std::move(hooks);
    }
    // Pinned: a hook may add or remove hooks, which takes effect from the next run.
    const auto hooks = cached;
    for (const auto& hook : *hooks) {
        RunGuarded("World", "phase hook", hook);
    }
}

// Calls `visit` on the components of `list` that were there when the pass began;
// what the calls add waits for the next pass.
template <class Visit> void VisitList(const std::vector<std::weak_ptr<Component>>& list, Visit visit)
{
    const std::size_t count = list.size();
    // A hook that shuts the world down empties the list.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (auto component = list[i].lock()) {
            visit(*component);
        }
    }
}

void SweepList(std::vector<std::weak_ptr<Component>>& list)
{
    std::erase_if(list, [](const std::weak_ptr<Component>& weak) { return weak.expired(); });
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
        ++state.destroyedSinceSweep;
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
    // A sweep walks every list, so it waits until a share of them may have gone; the
    // passes and searches skip what is gone meanwhile.
    if (state.destroyedSinceSweep > 0 && state.destroyedSinceSweep * 32 >= state.live.size()) {
        state.destroyedSinceSweep = 0;
        SweepList(state.live);
        SweepList(state.fixedSteppers);
        SweepList(state.framers);
        SweepList(state.lateFramers);
        for (auto& [type, list] : state.byClass) {
            SweepList(list);
        }
    }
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
    state.unstarted.clear();
    state.fixedSteppers.clear();
    state.framers.clear();
    state.lateFramers.clear();
    state.byClass.clear();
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
        VisitList(state.fixedSteppers, [](Component& component) {
            if (component.m_started && Runs(component)) {
                SceneHooks::FixedStep(component);
            }
        });
        RunPhaseHooks(FramePhase::FixedStep);
        clock.inFixedStep = false;
    }
    if (steps == kMaxFixedStepsPerFrame) {
        clock.fixedAccumulator = 0.0;
    }

    // Components made by start hooks get their frame hooks from the next frame, as
    // they start then.
    const std::size_t framers = state.framers.size();
    VisitList(state.unstarted, [](Component& component) {
        if (component.m_created && !component.m_started && Runs(component)) {
            SceneHooks::Start(component);
        }
    });
    std::erase_if(state.unstarted, [](const std::weak_ptr<Component>& weak) {
        auto component = weak.lock();
        return !component || component->m_started || component->m_destroyed;
    });
    for (std::size_t i = 0; i < framers && i < state.framers.size(); ++i) {
        if (auto component = state.framers[i].lock(); component && component->m_started && Runs(*component)) {
            SceneHooks::Frame(*component);
        }
    }
    RunPhaseHooks(FramePhase::Loading);
    RoutineState::RunFramePass();
    RunPhaseHooks(FramePhase::Animation);
    VisitList(state.lateFramers, [](Component& component) {
        if (component.m_started && Runs(component)) {
            SceneHooks::LateFrame(component);
        }
    });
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

namespace {

// Past this many candidates, one walk over the scene costs less than placing each.
constexpr std::size_t kMostToPlace = 32;

// Where a component stands in the order of the scene walk (roots, then the kept ones,
// each object before its children and its components before those): the object's path
// of child places (each one up, so that 0 can mark the components), then 0 and the
// component's place. Empty when its object is not in the world.
std::vector<std::size_t> TreeKey(const Component& component)
{
    std::vector<std::size_t> key;
    auto object = component.GetObject().TryLock();
    if (!object) {
        return key;
    }
    const auto& components = object->ComponentsOwned();
    const auto own = std::find_if(components.begin(), components.end(),
                                  [&](const auto& entry) { return entry.get() == &component; });
    key.push_back(static_cast<std::size_t>(own - components.begin()));
    key.push_back(0);
    for (auto parent = object->Parent().TryLock(); parent; parent = parent->Parent().TryLock()) {
        const auto& children = parent->ChildrenOwned();
        const auto place = std::find(children.begin(), children.end(), object);
        key.push_back(static_cast<std::size_t>(place - children.begin()) + 1);
        object = parent;
    }
    const auto& roots = State().scene->Roots();
    const auto& kept = State().kept;
    if (auto root = std::find(roots.begin(), roots.end(), object); root != roots.end()) {
        key.push_back(static_cast<std::size_t>(root - roots.begin()) + 1);
    } else if (auto keptRoot = std::find(kept.begin(), kept.end(), object); keptRoot != kept.end()) {
        key.push_back(roots.size() + static_cast<std::size_t>(keptRoot - kept.begin()) + 1);
    } else {
        key.clear();
        return key;
    }
    std::reverse(key.begin(), key.end());
    return key;
}

// The live components that are `type` or derive from it, in creation order within each
// class; none past `limit` (then the caller walks the scene instead).
bool Candidates(const ClassInfo& type, std::vector<Ref<Component>>& found, std::size_t limit)
{
    for (const auto& [exact, list] : State().byClass) {
        if (!exact->IsA(type)) {
            continue;
        }
        for (const auto& weak : list) {
            auto component = weak.lock();
            if (!component || !World::Searchable(*component)) {
                continue;
            }
            if (found.size() == limit) {
                return false;
            }
            found.emplace_back(component);
        }
    }
    return true;
}

} // namespace

bool World::Searchable(const Component& component)
{
    // What the scene walk meets: not on its way out, on a live object that is active in
    // the hierarchy.
    if (component.m_destroyed || component.m_destroyRequested) {
        return false;
    }
    auto object = component.GetObject().TryLock();
    return object && !object->IsTemplate() && !object->IsDestroyed() && object->IsActiveInHierarchy();
}

void World::SortInTreeOrder(std::vector<Ref<Component>>& components)
{
    if (components.size() < 2) {
        return;
    }
    std::vector<std::pair<std::vector<std::size_t>, Ref<Component>>> keyed;
    keyed.reserve(components.size());
    for (const auto& component : components) {
        auto pinned = component.TryLock();
        auto key = pinned ? TreeKey(*pinned) : std::vector<std::size_t>();
        if (!key.empty()) {
            keyed.emplace_back(std::move(key), component);
        }
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    components.clear();
    for (auto& [key, component] : keyed) {
        components.push_back(std::move(component));
    }
}

Ref<Component> World::FindFirst(const ClassInfo& type)
{
    std::vector<Ref<Component>> candidates;
    if (Candidates(type, candidates, kMostToPlace)) {
        SortInTreeOrder(candidates);
        return candidates.empty() ? Ref<Component>() : candidates.front();
    }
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
    FindAll(type, found);
    return found;
}

std::uint64_t World::MadeCount(const ClassInfo& type)
{
    const auto& made = State().made;
    auto found = made.find(&type);
    return found == made.end() ? 0 : found->second;
}

void World::FindAll(const ClassInfo& type, std::vector<Ref<Component>>& found)
{
    found.clear();
    if (Candidates(type, found, kMostToPlace)) {
        SortInTreeOrder(found);
        return;
    }
    found.clear();
    VisitActiveObjects([&](Object& object) {
        auto here = object.GetComponents(type);
        found.insert(found.end(), here.begin(), here.end());
        return false;
    });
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
    state.phaseHooks.erase(phase);
    return id;
}

void World::RemovePhaseHook(int id)
{
    auto& state = State();
    if (auto found = state.hooks.find(id); found != state.hooks.end()) {
        state.phaseHooks.erase(found->second.phase);
        state.hooks.erase(found);
    }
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
    auto& state = State();
    state.live.push_back(component);
    state.unstarted.push_back(component);
    const ClassInfo& type = component->GetClass();
    const std::uint8_t hooks = type.FrameHooks();
    if (hooks & ClassInfo::kFixedStepHook) {
        state.fixedSteppers.push_back(component);
    }
    if (hooks & ClassInfo::kFrameHook) {
        state.framers.push_back(component);
    }
    if (hooks & ClassInfo::kLateFrameHook) {
        state.lateFramers.push_back(component);
    }
    state.byClass[&type].push_back(component);
    ++state.made[&type];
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
