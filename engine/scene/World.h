#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/ClassInfo.h"

namespace engine {

class Object;
class Component;
class Scene;

// The parts of a frame, in the order they run. Engine modules (input, physics,
// animation, drawing) hook into them; all but Draw also run without a window.
enum class FramePhase : std::uint8_t {
    Input,
    FixedStep,
    // Before the routine pass: finished loads (scenes, bundles) are completed here, so
    // the routines waiting for them see the result when they resume.
    Loading,
    Animation,
    Layout,
    Draw,
};

// The clocks of the frame.
class Time {
public:
    // Scaled seconds of the last frame; 0 while the time scale is 0.
    static float Delta();
    static float UnscaledDelta();
    static float Scale();
    static void SetScale(float scale);
    // Scaled seconds since the world started.
    static double SinceStart();
    // Real seconds since the world started, whatever the time scale.
    static double RealSinceStart();
    static float FixedDelta();
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

// One world per process: the current scene, the objects kept across scenes, the
// destruction queue and the frame loop.
//
// A frame: input, fixed steps, start hooks, frame hooks, loading, routines, animation,
// late hooks, layout and drawing, end-of-frame routines, destruction.
class World {
public:
    // Starts an empty world with an empty scene called `sceneName`.
    static void Start(std::string sceneName = "");
    // Tears everything down: quit hooks, then destruction of every object.
    static void Shutdown();
    static bool IsRunning();

    // Runs one frame of `realSeconds` length.
    static void Step(float realSeconds);

    static Scene& CurrentScene();
    // Replaces the current scene: the old scene's objects are destroyed (their hooks
    // run), the new roots are adopted in order and created root first, then every
    // component hears OnSceneLoaded.
    static void ReplaceScene(std::shared_ptr<Scene> scene);

    // The first active component of a kind among the objects of the current scene and
    // the kept ones, depth first in their order.
    template <class T> static Ref<T> FindFirst() { return FindFirst(T::StaticClass()).template As<T>(); }
    static Ref<Component> FindFirst(const ClassInfo& type);
    static std::vector<Ref<Component>> FindAll(const ClassInfo& type);
    // The same into a list the caller keeps.
    static void FindAll(const ClassInfo& type, std::vector<Ref<Component>>& out);
    // How many components of exactly this class were ever made live.
    static std::uint64_t MadeCount(const ClassInfo& type);
    // Puts components in the order of the scene walk of FindAll; those not in the world
    // are left out.
    static void SortInTreeOrder(std::vector<Ref<Component>>& components);
    static Ref<Object> FindObject(std::string_view name);

    // A hook of an engine module into a phase; returns an id for RemovePhaseHook.
    static int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    static void RemovePhaseHook(int id);

    // Application events.
    static void Pause(bool paused);
    static void Quit();
    static bool QuitRequested();

    // Internals for Object and Component.
    static void Adopt(const std::shared_ptr<Object>& root);
    static void Keep(const std::shared_ptr<Object>& root);
    static void Release(const std::shared_ptr<Object>& root);
    static void QueueDestroy(const std::shared_ptr<Object>& target);
    static void QueueDestroyLater(const Ref<Object>& target, float realSeconds);
    static void QueueDestroyComponent(const std::shared_ptr<Component>& target);
    static void RegisterComponent(const std::shared_ptr<Component>& component);
    static int NextInstanceId();
    static bool Searchable(const Component& component);
};

// A loaded scene: its name and its root objects in order.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }
    const std::vector<std::shared_ptr<Object>>& Roots() const { return m_roots; }

    // Used while the scene is built (by the scene reader) before it is made current.
    void AddRoot(std::shared_ptr<Object> root);
    void RemoveRoot(const Object* root);

private:
    std::string m_name;
    std::vector<std::shared_ptr<Object>> m_roots;
};

} // namespace engine
