/*
 * Starts and stops a component's routines, tells whether it may run, and asks the world to remove
 * it. The owning object is reached through a handle that has to be locked first, and a failed lock
 * counts as inactive. Destroy only marks the component and queues it, so IsActiveAndEnabled turns
 * false before the removal itself.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/SceneHooks.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"

namespace engine {

Component::Component() : m_instanceId(World::NextInstanceId()) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled)
{
    SceneHooks::SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const
{
    if (!m_enabled || m_destroyed || m_destroyRequested) {
        return false;
    }
    auto object = m_object.TryLock();
    return object && !object->IsTemplate() && !object->IsDestroyed() && object->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    auto frame = routine.Release();
    if (!frame) {
        return RoutineHandle();
    }
    auto object = m_object.TryLock();
    if (m_destroyed || !object || object->IsTemplate() || object->IsDestroyed() ||
        !object->IsActiveInHierarchy()) {
        // Release took the frame out of the Routine, so a refused one must be destroyed here or it
        // would leak.
        frame.destroy();
        const auto name = object ? object->Name() : std::string("no object");
        Log::Warning(GetClass().Name(),
                     fmt::format("routine not started: '{}' is inactive or destroyed", name));
        return RoutineHandle();
    }
    auto state = std::make_shared<RoutineState>(frame, weak_from_this());
    // Linked to its promise and listed before the first Resume, because the body runs at once and
    // may itself call StopAllRoutines.
    frame.promise().state = state;
    m_routines.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    // A handle whose owner is gone or is another component is ignored.
    if (handle.State() && handle.State()->Owner().lock().get() == this) {
        handle.State()->Kill();
    }
}

void Component::StopAllRoutines()
{
    // Walks a copy, so the loop stays valid even if Kill changes m_routines.
    auto routines = m_routines;
    for (const auto& routine : routines) {
        routine->Kill();
    }
}

void Component::Destroy(const Ref<Component>& target)
{
    auto component = target.TryLock();
    if (!component || component->m_destroyed || component->m_destroyRequested) {
        return;
    }
    // Set before the routines are killed, so a Destroy made while they unwind returns early and
    // the component is queued once.
    component->m_destroyRequested = true;
    component->StopAllRoutines();
    World::QueueDestroyComponent(component);
}

bool Component::SendMessage(std::string_view method)
{
    for (const auto* entry : GetClass().FindMethods(method)) {
        // Overloads with parameters are passed over, so a base's version without any can still be
        // the one called.
        if (!entry->parameters.empty()) {
            continue;
        }
        std::string error;
        RunGuarded(GetClass().Name(), method, [&] { entry->invoke(*this, {}, error); });
        return true;
    }
    return false;
}

} // namespace engine

ENGINE_DESCRIBE(engine::Component)
