#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
class World;

// A behaviour on a scene object. The scene owns it; everyone else holds a Ref.
//
// Hooks, in the order the world calls them: creation (inside AddComponent or the copy
// of a template, after its fields are set; for an inactive object at its first
// activation), enable, start (before its first frame), fixed step, frame, late, and at
// the end disable and destruction. A disabled component loses only its per-frame hooks
// (start, fixed, frame, late): it still takes calls, runs routines and gets the others.
class Component : public std::enable_shared_from_this<Component> {
    ENGINE_ROOT_CLASS(Component)
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Ref<Object> GetObject() const { return m_object; }
    // Unique among live objects, components and sounds.
    int InstanceId() const { return m_instanceId; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and neither it nor its
    // object destroyed (an object destroyed this frame gets no more per-frame hooks).
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_destroyed; }

    // This component as a handle of its own class (or a base of it).
    template <class T> Ref<T> SelfAs() const
    {
        return Ref<T>(std::dynamic_pointer_cast<T>(std::const_pointer_cast<Component>(shared_from_this())));
    }
    Ref<Component> Self() const
    {
        return Ref<Component>(std::const_pointer_cast<Component>(shared_from_this()));
    }

    // Runs the routine to its first wait and returns its handle. The routine belongs to
    // this component's object and is unwound when the object is destroyed or
    // deactivated. An inactive object starts nothing and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Takes the component out of its object's searches at once; its disable and
    // destruction hooks run, and it is removed, at the end of the frame.
    static void Destroy(const Ref<Component>& target);

    // Calls a described method of this name without arguments, if there is one.
    // Returns whether a method was found.
    bool SendMessage(std::string_view method);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    virtual void OnPause(bool paused) {}
    // After a scene was loaded and its creation hooks ran, on every live component.
    virtual void OnSceneLoaded(const std::string& sceneName) {}

private:
    friend class Object;
    friend class World;
    friend class RoutineState;
    friend class SceneHooks;
    friend class TemplateCopier;

    Ref<Object> m_object;
    int m_instanceId;
    bool m_enabled = true;
    bool m_created = false;
    bool m_enableDelivered = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_destroyRequested = false;
    std::vector<std::shared_ptr<RoutineState>> m_routines;
};

} // namespace engine
