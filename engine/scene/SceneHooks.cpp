/*
 * Delivers the life-cycle hooks of components and keeps the flags that pair them. OnCreate comes
 * once, when the object is first active; OnEnable and OnDisable then alternate, tracked by
 * m_enableDelivered, and OnDestroy follows only if OnCreate was delivered. The tree functions
 * handle an object's own components before its children. Flags change before the hook they belong
 * to is called, so a hook that re-enters these functions does not get the same call twice.
 */
#include "engine/scene/SceneHooks.h"

#include <memory>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

template <class Body> void Guard(const Component& component, const char* what, Body&& body)
{
    RunGuarded(component.GetClass().Name(), what, std::forward<Body>(body));
}

// Components of one object as they are now; hooks may add or remove some.
std::vector<std::shared_ptr<Component>> Snapshot(const Object& object)
{
    // The copy also shares ownership, so a component removed by a hook stays valid until the loop
    // is over.
    return object.ComponentsOwned();
}

} // namespace

void SceneHooks::CreateAndEnable(Component& component)
{
    auto object = component.GetObject().TryLock();
    if (!object || object->IsTemplate() || component.m_destroyed || !object->IsActiveInHierarchy()) {
        return;
    }
    if (!component.m_created) {
        component.m_created = true;
        Guard(component, "OnCreate", [&] { component.OnCreate(); });
    }
    // Everything is tested again because OnCreate may have disabled or destroyed the component or
    // deactivated its object.
    if (component.m_enabled && !component.m_enableDelivered && !component.m_destroyed &&
        object->IsActiveInHierarchy()) {
        component.m_enableDelivered = true;
        Guard(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void SceneHooks::SetEnabled(Component& component, bool enabled)
{
    if (component.m_enabled == enabled) {
        return;
    }
    component.m_enabled = enabled;
    // Before creation only the flag changes; CreateAndEnable() reads it once the object becomes
    // active.
    if (!component.m_created || component.m_destroyed) {
        return;
    }
    if (enabled) {
        CreateAndEnable(component);
    } else if (component.m_enableDelivered) {
        component.m_enableDelivered = false;
        Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void SceneHooks::ActivateTree(Object& root)
{
    if (root.IsTemplate() || root.m_destroyed || !root.IsActiveInHierarchy()) {
        return;
    }
    auto keep = root.shared_from_this();
    for (const auto& component : Snapshot(root)) {
        CreateAndEnable(*component);
    }
    // Copied because hooks may add or remove children. An inactive child is turned away by the
    // test at the top, along with its whole subtree.
    for (const auto& child : std::vector<std::shared_ptr<Object>>(root.m_children)) {
        ActivateTree(*child);
    }
}

void SceneHooks::DeactivateTree(Object& root)
{
    auto keep = root.shared_from_this();
    for (const auto& component : Snapshot(root)) {
        // Routines stop even on a component that is disabled or was never enabled. They are not
        // resumed by a later activation, which delivers just OnEnable to a component already
        // created.
        component->StopAllRoutines();
        if (component->m_enableDelivered) {
            component->m_enableDelivered = false;
            Guard(*component, "OnDisable", [&] { component->OnDisable(); });
        }
    }
    for (const auto& child : std::vector<std::shared_ptr<Object>>(root.m_children)) {
        // A child that is itself switched off was inactive already, so nothing below it has an
        // OnDisable due.
        if (child->m_activeSelf) {
            DeactivateTree(*child);
        }
    }
}

// Marks the objects and stops their routines but calls no component hooks. The components' own
// flags stay clear, so a later DestroyTree() still delivers OnDisable and OnDestroy.
void SceneHooks::MarkDestroyed(Object& root)
{
    root.m_destroyed = true;
    for (const auto& component : Snapshot(root)) {
        component->StopAllRoutines();
    }
    for (const auto& child : std::vector<std::shared_ptr<Object>>(root.m_children)) {
        MarkDestroyed(*child);
    }
}

void SceneHooks::DestroyTree(Object& root)
{
    auto keep = root.shared_from_this();
    for (const auto& component : Snapshot(root)) {
        component->StopAllRoutines();
        if (component->m_destroyed) {
            continue;
        }
        if (component->m_enableDelivered) {
            component->m_enableDelivered = false;
            Guard(*component, "OnDisable", [&] { component->OnDisable(); });
        }
        // Set between the two hooks: OnDisable still sees a live component, while OnDestroy can
        // neither enable it again nor cause a second OnDestroy.
        component->m_destroyed = true;
        if (component->m_created) {
            Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
        // Routines started by the destruction hook itself end here too.
        component->StopAllRoutines();
    }
    for (const auto& child : std::vector<std::shared_ptr<Object>>(root.m_children)) {
        DestroyTree(*child);
    }
}

void SceneHooks::DestroyComponent(Component& component)
{
    // The erase below may release the last other reference while the component is still in use
    // here.
    auto keep = component.shared_from_this();
    if (!component.m_destroyed) {
        if (component.m_enableDelivered) {
            component.m_enableDelivered = false;
            Guard(component, "OnDisable", [&] { component.OnDisable(); });
        }
        component.m_destroyed = true;
        if (component.m_created) {
            Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
        component.StopAllRoutines();
    }
    // Done even if the component was destroyed earlier, so it leaves the object's list in either
    // case.
    if (auto object = component.GetObject().TryLock()) {
        std::erase(object->m_components, keep);
    }
}

void SceneHooks::Start(Component& component)
{
    if (component.m_started) {
        return;
    }
    // Set first, so OnStart is not repeated if it fails or leads back here.
    component.m_started = true;
    Guard(component, "OnStart", [&] { component.OnStart(); });
}

// This and the calls below test no flags: the caller decides which components are due.
void SceneHooks::FixedStep(Component& component)
{
    Guard(component, "OnFixedStep", [&] { component.OnFixedStep(); });
}

void SceneHooks::Frame(Component& component)
{
    Guard(component, "OnFrame", [&] { component.OnFrame(); });
}

void SceneHooks::LateFrame(Component& component)
{
    Guard(component, "OnLateFrame", [&] { component.OnLateFrame(); });
}

void SceneHooks::Quit(Component& component)
{
    Guard(component, "OnQuit", [&] { component.OnQuit(); });
}

void SceneHooks::Pause(Component& component, bool paused)
{
    Guard(component, "OnPause", [&] { component.OnPause(paused); });
}

void SceneHooks::SceneLoaded(Component& component, const std::string& sceneName)
{
    Guard(component, "OnSceneLoaded", [&] { component.OnSceneLoaded(sceneName); });
}

} // namespace engine
