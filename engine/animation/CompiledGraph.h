#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The checked, index-based form of an AnimatorGraph that animators run.

enum class ParameterType : std::uint8_t { Int, Float, Bool };
enum class ConditionTest : std::uint8_t { Equal, NotEqual, Greater, Less };

struct CompiledParameter {
    std::string name;
    int id = 0;
    ParameterType type = ParameterType::Int;
    float initial = 0.0f;
};

struct CompiledCondition {
    int parameter = 0;
    ConditionTest test = ConditionTest::Equal;
    float value = 0.0f;
};

struct CompiledTransition {
    int to = 0;
    float duration = 0.0f;
    float exitTime = -1.0f;
    std::vector<CompiledCondition> conditions;
};

struct CompiledState {
    std::string name;
    // 0 for an untagged state.
    int tag = 0;
    std::vector<std::string> clips;
    // Index of the float parameter that picks the clip; -1 for none.
    int blendParameter = -1;
    std::vector<CompiledTransition> transitions;
};

struct CompiledGraph {
    std::string name;
    std::vector<CompiledParameter> parameters;
    std::vector<CompiledState> states;
    std::vector<CompiledTransition> anyState;
    // -1 only for a graph without states.
    int defaultState = -1;

    // The index of the parameter with this id, -1 when there is none.
    int FindParameter(int id) const;
};

} // namespace engine
