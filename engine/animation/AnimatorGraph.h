#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Record.h"

namespace engine {

struct CompiledGraph;

// A parameter of a graph: its name, its type ("int", "float" or "bool") and the value
// an animator starts with.
struct AnimatorParameter {
    ENGINE_STRUCT(AnimatorParameter)

    std::string name;
    std::string type = "int";
    float value = 0.0f;
};

// A test of one parameter: `test` is "==", "!=", ">" or "<" against `value`; a bool
// reads as 1 or 0.
struct AnimatorCondition {
    ENGINE_STRUCT(AnimatorCondition)

    std::string parameter;
    std::string test = "==";
    float value = 0.0f;
};

// A way out of a state into the state named `to`. It is taken when every condition
// holds and, with `exitTime` at 0 or above, once the state's normalized time has
// reached it (1 is the end of the clip). Over `duration` seconds the poses blend; a
// duration of 0 changes the state at once.
struct AnimatorTransition {
    ENGINE_STRUCT(AnimatorTransition)

    static AnimatorTransition To(std::string state);
    // Builders for code: each returns the changed copy.
    AnimatorTransition AtExitTime(float normalizedTime = 1.0f) const;
    AnimatorTransition Over(float seconds) const;
    AnimatorTransition When(std::string parameter, std::string test, float value) const;

    std::string to;
    float duration = 0.0f;
    float exitTime = -1.0f;
    std::vector<AnimatorCondition> conditions;
};

// A state: it plays one of its clips, named as the animator's clips are named. With
// several clips and a `blendParameter`, the whole part of that float parameter picks
// the clip (clamped to the list). A state whose clip the animator lacks lasts no time
// and leaves the pose as it is. `tag` is looked up by its hash.
struct AnimatorState {
    ENGINE_STRUCT(AnimatorState)

    std::string name;
    std::string tag;
    std::vector<std::string> clips;
    std::string blendParameter;
    std::vector<AnimatorTransition> transitions;
};

// A state machine of one layer, authored as data and shared by every animator that
// plays it: parameters, states with their transitions, transitions from any state
// (taken from every state but their own destination, before the state's own), and the
// default state (the first state when none is named).
//
// The adders below build a graph in code. Finish it before animators play it: an
// animator keeps the form it started with.
class AnimatorGraph : public Record {
    ENGINE_CLASS(AnimatorGraph, Record)
public:
    AnimatorGraph();
    explicit AnimatorGraph(std::string name);
    ~AnimatorGraph() override;

    const std::string& Name() const { return m_name; }

    void AddParameter(std::string name, std::string type, float value = 0.0f);
    void AddState(AnimatorState state);
    // Adds a transition to the state named `from`; logs and drops it when there is none.
    void AddTransition(const std::string& from, AnimatorTransition transition);
    void AddAnyStateTransition(AnimatorTransition transition);
    void SetDefaultState(std::string name);

    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    const std::vector<AnimatorState>& States() const { return m_states; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return m_anyState; }

    // The checked form that animators run: names resolved to indexes and ids. Faults
    // (an unknown state, parameter, type or test) are logged once and leave out what
    // they touch.
    std::shared_ptr<const CompiledGraph> Compiled() const;

private:
    std::string m_name;
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_anyState;
    std::string m_defaultState;
    mutable std::shared_ptr<const CompiledGraph> m_compiled;
};

} // namespace engine
