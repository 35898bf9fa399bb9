#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/animation/BoneBinding.h"
#include "engine/animation/CompiledGraph.h"
#include "engine/core/Handle.h"

namespace engine {

class AnimationClip;
class Object;
struct ClipEvent;

// The running state of one animator: parameter values, the state of its layer and the
// transition under way, and the bones it moves.
class AnimatorRuntime {
public:
    // Starts again from the graph's default state and default parameter values.
    void Restart(std::shared_ptr<const CompiledGraph> graph);
    // Forgets the bones, so the next evaluation binds the clips again.
    void Unbind() { m_needsBind = true; }
    void SetClips(const std::vector<Shared<AnimationClip>>& clips);

    const CompiledGraph* Graph() const { return m_graph.get(); }

    // Index of the parameter of this id and type, -1 when the graph lacks it.
    int Parameter(int id, ParameterType type) const;
    double Value(int parameter) const { return m_values[static_cast<std::size_t>(parameter)]; }
    void SetValue(int parameter, double value) { m_values[static_cast<std::size_t>(parameter)] = value; }
    // True the first time a fault is reported for this key (a parameter or method id).
    bool FirstWarning(int key) { return m_warned.insert(key).second; }

    int CurrentTag() const;
    int NextTag() const;
    bool InTransition() const { return m_transition.active; }
    float NormalizedTime() const;

    // Advances by `seconds`, takes at most one transition, poses the bones below `root`
    // and returns the events passed, in the order they are to be sent.
    std::vector<const ClipEvent*> Evaluate(float seconds, Object& root);

private:
    struct Playback {
        int state = -1;
        // Progress through the state's clip: 1 at its end.
        float normalized = 0.0f;
        // No time has passed since the state was entered: events at its start are due.
        bool fresh = true;
    };

    struct Transition {
        bool active = false;
        Playback target;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };

    // The clip the state plays now (index into the clips), -1 for none.
    int ClipOf(int state) const;
    float LengthOf(int clip) const;
    float NormalizedOf(const Playback& playback) const;
    void Advance(Playback& playback, float seconds, std::vector<const ClipEvent*>& events) const;
    const CompiledTransition* FindTransition() const;
    bool Holds(const CompiledTransition& transition) const;
    void Begin(const CompiledTransition& transition);
    void MapClips();
    engine::Pose PoseOf(const Playback& playback) const;

    std::shared_ptr<const CompiledGraph> m_graph;
    std::vector<Shared<AnimationClip>> m_clips;
    // Every type is kept as a double, which holds any int exactly.
    std::vector<double> m_values;
    // For each state, the index in m_clips of each clip it names (-1: missing).
    std::vector<std::vector<int>> m_stateClips;
    std::unordered_set<int> m_warned;
    Playback m_current;
    Transition m_transition;
    BoneBinding m_bones;
    bool m_needsBind = true;
};

} // namespace engine
