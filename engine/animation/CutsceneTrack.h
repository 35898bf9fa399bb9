#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Object;

// An actor track of a cutscene, on a child object of the cutscene: keyed positions and
// Euler rotations (in the cutscene object's space) applied to its actors while the
// cutscene plays. The actors are set in the template or by code; when none is set at
// play, the active object called `m_actorName` becomes the actor. A single-actor track
// has one entry; a multi-actor track moves every entry alike.
class CutsceneTrack : public Component {
    ENGINE_CLASS(CutsceneTrack, Component)
public:
    Ref<Object> Actor() const;
    // Makes `actor` the only actor.
    void SetActor(Ref<Object> actor);
    const std::vector<Ref<Object>>& Actors() const { return m_actors; }
    void SetActors(std::vector<Ref<Object>> actors);
    const std::string& ActorName() const { return m_actorName; }

    float EndTime() const;

private:
    friend class Cutscene;

    // Finds the actor by name when none is set.
    void Bind();
    // Places the actors at `time` relative to `space`.
    void Apply(float time, const Object& space) const;

    std::vector<Ref<Object>> m_actors;
    std::string m_actorName;
    CurveXYZ m_position;
    CurveXYZ m_rotation;
};

} // namespace engine
