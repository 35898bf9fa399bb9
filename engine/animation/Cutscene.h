#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;
class Object;
class CutsceneTrack;
struct ClipEvent;

// A method called by name at a time of a cutscene, with the arguments of a clip event
// (see ClipEvent). It goes to every component of `target` (the cutscene's own object
// when none) and of each of its parents, so a cutscene hung under its controller
// reaches it.
struct CutsceneCall {
    ENGINE_STRUCT(CutsceneCall)

    ClipEvent AsEvent() const;

    float time = 0.0f;
    Ref<Object> target;
    std::string method;
    int intArg = 0;
    float floatArg = 0.0f;
    bool boolArg = false;
    std::string stringArg;
    Ref<Object> objectArg;
};

// A timed sequence: the actor tracks on the objects below it (CutsceneTrack) and calls
// at times. It runs in the animation phase on real time, so it plays on while the time
// scale is 0. It ends at `m_length` (or at its last key or call when no length is set)
// and then raises its finished callbacks.
class Cutscene : public Component {
    ENGINE_CLASS(Cutscene, Component)
public:
    // Starts from the beginning, binding actors by name; restarts a running play
    // without raising the finished callbacks.
    void Play();
    // Ends a running play; the finished callbacks run before this returns. Nothing
    // when it does not play.
    void Stop();
    bool IsPlaying() const { return m_playing; }
    // Seconds since the play started.
    float Time() const { return m_time; }
    float Length() const;

    // Runs, in the order added, each time a play ends (at its length or by Stop).
    void AddFinishedCallback(Shared<Callback> callback);

protected:
    void OnCreate() override;

private:
    friend class AnimationPass;

    void Advance(float realSeconds);
    void Finish();
    std::vector<Ref<CutsceneTrack>> Tracks() const;

    float m_length = 0.0f;
    std::vector<CutsceneCall> m_calls;
    std::vector<Shared<Callback>> m_onFinished;

    bool m_playing = false;
    float m_time = 0.0f;
    // Calls before this index have run in the current play.
    std::size_t m_nextCall = 0;
    std::vector<CutsceneCall> m_sortedCalls;
    int m_play = 0;
};

} // namespace engine
