#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class AnimatorGraph;
class AnimatorRuntime;

// Plays a state machine (an AnimatorGraph) on the bones below its object: child
// objects found by the names or paths of the clips' tracks. The graph's states name
// clips from `m_clips` by their names, so one graph serves figures with clips of their
// own.
//
// Runs in the animation phase of each frame, on scaled time: parameters set before then
// count for this frame, and late hooks see the result and may override bones. Events of
// the clips go by name to every component of this object; events passed over by a long
// frame fire in order, and those of a state being left stop once the next one is current.
// Switching the animator (or its object) off and on starts it again from the default
// state with the default parameters.
class Animator : public Component {
    ENGINE_CLASS(Animator, Component)
public:
    Animator();
    ~Animator() override;

    const Shared<AnimatorGraph>& Graph() const { return m_graph; }
    // Replaces the graph and starts again from its default state.
    void SetGraph(Shared<AnimatorGraph> graph);
    const std::vector<Shared<AnimationClip>>& Clips() const { return m_clips; }
    // Replaces the clips and starts again from the default state.
    void SetClips(std::vector<Shared<AnimationClip>> clips);

    // Parameters by the id of their name (NameHash). Setting one the graph lacks, or of
    // another type, is ignored with a warning once; reading one gives 0 or false.
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetBool(int id, bool value);
    bool GetBool(int id) const;

    // The tag id of the current state: during a transition, the state being left.
    // 0 for an untagged state or before the first frame.
    int CurrentTag() const;
    // The tag id of the state a transition leads to; 0 outside a transition.
    int NextTag() const;
    bool IsInTransition() const;
    // The current state's time over its clip's length: 1 at the end of the first pass,
    // growing past it while a looping clip repeats.
    float NormalizedTime() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationPass;

    // One evaluation: transitions, pose and events.
    void Evaluate(float seconds);
    AnimatorRuntime& Runtime() const;

    Shared<AnimatorGraph> m_graph;
    std::vector<Shared<AnimationClip>> m_clips;
    std::unique_ptr<AnimatorRuntime> m_runtime;
    bool m_restartOnEnable = false;
};

} // namespace engine
