#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Handle.h"
#include "engine/scene/Record.h"
#include "engine/scene/Value.h"

namespace engine {

class Object;

// The curves of one transform in a clip. Which transform: `bone` is a path of names
// below the animated object ("hips/spine/head") or a single name found at any depth by
// its hash; when `bone` is empty, `boneHash` names it by id; when both are empty the
// track moves the animated object itself. Rotation curves are Euler angles in degrees.
struct BoneTrack {
    ENGINE_STRUCT(BoneTrack)

    // The id the track's transform is looked up by (0 for the animated object).
    std::int32_t LookupHash() const;

    std::string bone;
    std::int32_t boneHash = 0;
    CurveXYZ position;
    CurveXYZ rotation;
    CurveXYZ scale;
};

// A method called by name at a time of a clip, on every component of the animated
// object. A method without parameters gets no argument; one with a single parameter gets
// the argument of its type: `intArg` (integers and enums), `floatArg`, `boolArg`,
// `stringArg` or `objectArg` (an object or a template).
struct ClipEvent {
    ENGINE_STRUCT(ClipEvent)

    float time = 0.0f;
    std::string method;
    int intArg = 0;
    float floatArg = 0.0f;
    bool boolArg = false;
    std::string stringArg;
    Ref<Object> objectArg;
};

// A clip: a length, a loop flag, curves for transforms and timed events. Clips are
// shared records: many animators and clip players play one without changing it.
class AnimationClip : public Record {
    ENGINE_CLASS(AnimationClip, Record)
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The authored length in seconds, or, when none is set, the time of the last key
    // or event.
    float Length() const;
    void SetLength(float seconds) { m_length = seconds; }
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }

    const std::vector<BoneTrack>& Tracks() const { return m_tracks; }
    void AddTrack(BoneTrack track) { m_tracks.push_back(std::move(track)); }
    const std::vector<ClipEvent>& Events() const { return m_events; }
    void AddEvent(ClipEvent event) { m_events.push_back(std::move(event)); }

private:
    std::string m_name;
    float m_length = 0.0f;
    bool m_loop = false;
    std::vector<BoneTrack> m_tracks;
    std::vector<ClipEvent> m_events;
};

// Calls `method` on every component of `receiver` that has it, as animation events do:
// the first overload of no parameter or of one parameter that the event's arguments can
// fill; a return value is dropped. Returns whether any component took the call.
bool SendEvent(Object& receiver, const ClipEvent& event);

} // namespace engine
