/*
 * Holds an editable state machine written with names and compiles it into a form that uses indices
 * and hashed ids. The Add and Set methods change the authored lists and drop the cached result;
 * Compiled builds it again on the next request. The Compiler logs faults and leaves out or
 * replaces the faulty part, so a graph with mistakes still compiles. Its steps must run in order:
 * states refer to parameters, and transitions and the default refer to states.
 */
#include "engine/animation/AnimatorGraph.h"

#include <optional>

#include <fmt/format.h>

#include "engine/animation/CompiledGraph.h"
#include "engine/animation/NameHash.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Matches the lowercase spelling exactly; anything else is left for the caller to report.
std::optional<ParameterType> ParseType(const std::string& type)
{
    if (type == "int") {
        return ParameterType::Int;
    }
    if (type == "float") {
        return ParameterType::Float;
    }
    if (type == "bool") {
        return ParameterType::Bool;
    }
    return std::nullopt;
}

std::optional<ConditionTest> ParseTest(const std::string& test)
{
    if (test == "==") {
        return ConditionTest::Equal;
    }
    if (test == "!=") {
        return ConditionTest::NotEqual;
    }
    if (test == ">") {
        return ConditionTest::Greater;
    }
    if (test == "<") {
        return ConditionTest::Less;
    }
    // There is no ">=" or "<=": they end up here as unknown tests.
    return std::nullopt;
}

// Builds the compiled form, logging each fault under the graph's name.
class Compiler {
public:
    explicit Compiler(const std::string& name)
        : m_source(name.empty() ? "AnimatorGraph" : "AnimatorGraph " + name)
    {
        m_graph.name = name;
    }

    void Parameters(const std::vector<AnimatorParameter>& parameters)
    {
        for (const auto& parameter : parameters) {
            const auto type = ParseType(parameter.type);
            if (!type) {
                Fault(
                    fmt::format("parameter '{}' has the unknown type '{}'", parameter.name, parameter.type));
                // A skipped parameter takes no index. If the second of three has a bad type, the
                // third gets index 1, so indices can differ from the authored order.
                continue;
            }
            const int id = NameHash(parameter.name);
            // Compared by hash, the form lookups use. The first declaration wins.
            if (m_graph.FindParameter(id) >= 0) {
                Fault(fmt::format("parameter '{}' is declared twice", parameter.name));
                continue;
            }
            m_graph.parameters.push_back({parameter.name, id, *type, parameter.value});
        }
    }

    void States(const std::vector<AnimatorState>& states)
    {
        for (const auto& state : states) {
            if (FindState(state.name) >= 0) {
                Fault(fmt::format("state '{}' is declared twice", state.name));
                continue;
            }
            CompiledState compiled;
            compiled.name = state.name;
            // 0 stands for an untagged state.
            compiled.tag = state.tag.empty() ? 0 : NameHash(state.tag);
            compiled.clips = state.clips;
            if (!state.blendParameter.empty()) {
                // An unknown name is logged and leaves -1 here; the state itself is kept.
                compiled.blendParameter = Parameter(state.blendParameter, "state " + state.name);
            }
            m_graph.states.push_back(std::move(compiled));
        }
        // Transitions may lead to states declared after their own.
        for (std::size_t i = 0; i < m_graph.states.size(); ++i) {
            // Looked up by name because skipped duplicates shift the indices: of idle, idle and
            // run, run is 1 here but 2 in the source. The result is never null, since the compiled
            // names come from this list, and the first match is the one that was kept.
            const auto& source = *FindSource(states, m_graph.states[i].name);
            for (const auto& transition : source.transitions) {
                // A faulty transition is left out; the others keep their authored order.
                if (auto compiled = Transition(transition, source.name)) {
                    m_graph.states[i].transitions.push_back(std::move(*compiled));
                }
            }
        }
    }

    // Must run after States, since the targets are looked up among the compiled states.
    void AnyState(const std::vector<AnimatorTransition>& transitions)
    {
        for (const auto& transition : transitions) {
            if (auto compiled = Transition(transition, "any state")) {
                m_graph.anyState.push_back(std::move(*compiled));
            }
        }
    }

    void Default(const std::string& name)
    {
        // Without states there is no index to choose, so even a named default is passed over
        // without a fault.
        if (m_graph.states.empty()) {
            return;
        }
        // With no name given, the first state is the default. An unknown name falls back to it
        // too, after a fault.
        m_graph.defaultState = name.empty() ? 0 : FindState(name);
        if (m_graph.defaultState < 0) {
            Fault(fmt::format("the default state '{}' does not exist", name));
            m_graph.defaultState = 0;
        }
    }

    // Moves the graph out, so it must be the last call on a compiler.
    CompiledGraph Take() { return std::move(m_graph); }

private:
    static const AnimatorState* FindSource(const std::vector<AnimatorState>& states, const std::string& name)
    {
        for (const auto& state : states) {
            if (state.name == name) {
                return &state;
            }
        }
        return nullptr;
    }

    // Returns the index among the compiled states, or -1. During the first loop of States it sees
    // only the states added so far, which is how duplicates are found.
    int FindState(const std::string& name) const
    {
        for (std::size_t i = 0; i < m_graph.states.size(); ++i) {
            if (m_graph.states[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    int Parameter(const std::string& name, const std::string& where)
    {
        const int index = m_graph.FindParameter(NameHash(name));
        if (index < 0) {
            Fault(fmt::format("{} names the unknown parameter '{}'", where, name));
        }
        return index;
    }

    std::optional<CompiledTransition> Transition(const AnimatorTransition& transition,
                                                 const std::string& from)
    {
        CompiledTransition compiled;
        compiled.to = FindState(transition.to);
        if (compiled.to < 0) {
            Fault(fmt::format("a transition from {} leads to the unknown state '{}'", from, transition.to));
            return std::nullopt;
        }
        // A negative duration becomes 0.
        compiled.duration = transition.duration > 0.0f ? transition.duration : 0.0f;
        compiled.exitTime = transition.exitTime;
        const std::string where = fmt::format("the transition from {} to {}", from, transition.to);
        for (const auto& condition : transition.conditions) {
            const int parameter = Parameter(condition.parameter, where);
            const auto test = ParseTest(condition.test);
            if (!test) {
                // Logged before the exit below, so a condition with both an unknown parameter and
                // an unknown test reports both.
                Fault(fmt::format("{} has the unknown test '{}'", where, condition.test));
            }
            if (parameter < 0 || !test) {
                // One bad condition drops the whole transition, and the conditions after it are
                // not checked.
                return std::nullopt;
            }
            compiled.conditions.push_back({parameter, *test, condition.value});
        }
        return compiled;
    }

    void Fault(const std::string& message) { Log::Error(m_source, message); }

    std::string m_source;
    CompiledGraph m_graph;
};

} // namespace

// Returns the position in `parameters`, which compiled conditions and blend parameters store in
// place of the name, or -1 when the id is absent.
int CompiledGraph::FindParameter(int id) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimatorTransition AnimatorTransition::To(std::string state)
{
    AnimatorTransition transition;
    transition.to = std::move(state);
    return transition;
}

AnimatorTransition AnimatorTransition::AtExitTime(float normalizedTime) const
{
    // Works on a copy, as Over and When do, so one prepared transition can be the base of several.
    // The result must be used: the original stays as it was.
    auto copy = *this;
    copy.exitTime = normalizedTime;
    return copy;
}

AnimatorTransition AnimatorTransition::Over(float seconds) const
{
    auto copy = *this;
    copy.duration = seconds;
    return copy;
}

AnimatorTransition AnimatorTransition::When(std::string parameter, std::string test, float value) const
{
    auto copy = *this;
    // Adds to the conditions already there, so calls can be chained to give a transition several.
    copy.conditions.push_back({std::move(parameter), std::move(test), value});
    return copy;
}

AnimatorGraph::AnimatorGraph() = default;

AnimatorGraph::AnimatorGraph(std::string name) : m_name(std::move(name)) {}

AnimatorGraph::~AnimatorGraph() = default;

void AnimatorGraph::AddParameter(std::string name, std::string type, float value)
{
    m_parameters.push_back({std::move(name), std::move(type), value});
    // Drops only this graph's reference. Whoever still holds the earlier compiled form keeps it
    // unchanged and gets the new one by calling Compiled again.
    m_compiled.reset();
}

void AnimatorGraph::AddState(AnimatorState state)
{
    m_states.push_back(std::move(state));
    m_compiled.reset();
}

void AnimatorGraph::AddTransition(const std::string& from, AnimatorTransition transition)
{
    for (auto& state : m_states) {
        // The source state must have been added already, or the transition is logged and lost. Its
        // target may be added later, as it is looked up only when the graph is compiled.
        if (state.name == from) {
            state.transitions.push_back(std::move(transition));
            m_compiled.reset();
            return;
        }
    }
    Log::Error("AnimatorGraph " + m_name, fmt::format("no state '{}' to add a transition to", from));
}

void AnimatorGraph::AddAnyStateTransition(AnimatorTransition transition)
{
    m_anyState.push_back(std::move(transition));
    m_compiled.reset();
}

void AnimatorGraph::SetDefaultState(std::string name)
{
    // The name is checked only at compile time, so the state may be added afterwards.
    m_defaultState = std::move(name);
    m_compiled.reset();
}

std::shared_ptr<const CompiledGraph> AnimatorGraph::Compiled() const
{
    // Built on the first request and shared until the next edit, so animators on one graph use one
    // compiled form and its faults are logged once per build.
    if (!m_compiled) {
        Compiler compiler(m_name);
        compiler.Parameters(m_parameters);
        compiler.States(m_states);
        compiler.AnyState(m_anyState);
        compiler.Default(m_defaultState);
        m_compiled = std::make_shared<const CompiledGraph>(compiler.Take());
    }
    return m_compiled;
}

} // namespace engine

// The compiled form is not among the graph's fields, because Compiled derives it from the others.
ENGINE_DESCRIBE(engine::AnimatorParameter, FIELD(name), FIELD(type), FIELD(value))
ENGINE_DESCRIBE(engine::AnimatorCondition, FIELD(parameter), FIELD(test), FIELD(value))
ENGINE_DESCRIBE(engine::AnimatorTransition, FIELD(to), FIELD(duration), FIELD(exitTime), FIELD(conditions))
ENGINE_DESCRIBE(engine::AnimatorState, FIELD(name), FIELD(tag), FIELD(clips), FIELD(blendParameter),
                FIELD(transitions))
ENGINE_DESCRIBE(engine::AnimatorGraph, FIELD(m_name), FIELD(m_parameters), FIELD(m_states), FIELD(m_anyState),
                FIELD(m_defaultState))
