/*
 * Moves the actors of one cutscene track along its curves, in the space of the cutscene's object.
 * Bind settles who the actors are when a play starts. Apply then reads each actor's present
 * placement, replaces the keyed components and writes the result back in world space.
 */
#include "engine/animation/CutsceneTrack.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/World.h"

namespace engine {

Ref<Object> CutsceneTrack::Actor() const
{
    return m_actors.empty() ? Ref<Object>() : m_actors.front();
}

void CutsceneTrack::SetActor(Ref<Object> actor)
{
    m_actors = {std::move(actor)};
}

void CutsceneTrack::SetActors(std::vector<Ref<Object>> actors)
{
    m_actors = std::move(actors);
}

float CutsceneTrack::EndTime() const
{
    return std::max(m_position.EndTime(), m_rotation.EndTime());
}

void CutsceneTrack::Bind()
{
    const bool anyActor = std::any_of(m_actors.begin(), m_actors.end(),
                                      [](const Ref<Object>& actor) { return static_cast<bool>(actor); });
    if (anyActor || m_actorName.empty()) {
        return;
    }
    if (auto found = World::FindObject(m_actorName)) {
        // Replaces the whole list; when no object is found the list stays as it was and Apply
        // moves nothing.
        m_actors = {found};
    }
}

void CutsceneTrack::Apply(float time, const Object& space) const
{
    const glm::quat spaceRotation = space.Rotation();
    for (const auto& handle : m_actors) {
        auto actor = handle.TryLock();
        if (!actor) {
            continue;
        }
        // Components without keys keep the actor's placement in the cutscene's space.
        if (m_position.IsAnimated()) {
            // With just y keyed, to 3, an actor at (2, 0, 5) in this space goes to (2, 3, 5).
            const glm::vec3 local = m_position.Evaluate(time, space.InverseTransformPoint(actor->Position()));
            actor->SetPosition(space.TransformPoint(local));
        }
        if (m_rotation.IsAnimated()) {
            // The inverse takes the world rotation into the cutscene's space: about one shared
            // axis, a space at 90 degrees and an actor at 120 give 30.
            const glm::vec3 current = EulerFromRotation(glm::inverse(spaceRotation) * actor->Rotation());
            actor->SetRotation(spaceRotation * RotationFromEuler(m_rotation.Evaluate(time, current)));
        }
    }
}

} // namespace engine

ENGINE_DESCRIBE(engine::CutsceneTrack, FIELD(m_actors), FIELD(m_actorName), FIELD(m_position),
                FIELD(m_rotation))
