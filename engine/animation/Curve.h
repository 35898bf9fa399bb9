#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Reflect.h"

namespace engine {

// One key of a curve: a value at a time, with the slopes on its left and right.
struct CurveKey {
    ENGINE_STRUCT(CurveKey)

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve of Hermite keys, in ascending time. Between two keys it follows the cubic
// Hermite spline of their values and tangents; before the first key it holds the first
// value and after the last key the last value.
struct Curve {
    ENGINE_STRUCT(Curve)

    Curve() = default;
    // The keys are sorted by time (stably).
    explicit Curve(std::vector<CurveKey> keys);

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    // Inserts a key after the keys of the same or an earlier time.
    void AddKey(CurveKey key);
    // Times of the first and the last key; 0 without keys.
    float StartTime() const;
    float EndTime() const;

    std::vector<CurveKey> keys;
};

// Three curves for the components of a vector (a position, Euler angles, a scale).
// A component without keys keeps the value it is given as rest.
struct CurveXYZ {
    ENGINE_STRUCT(CurveXYZ)

    // Whether any of the three curves has keys.
    bool IsAnimated() const { return !x.IsEmpty() || !y.IsEmpty() || !z.IsEmpty(); }
    glm::vec3 Evaluate(float time, glm::vec3 rest) const;
    float EndTime() const;

    Curve x;
    Curve y;
    Curve z;
};

} // namespace engine
