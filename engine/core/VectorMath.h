#pragma once

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Vectors that differ by less than this in every direction count as equal, so small
// float drift does not split cases that should be one.
inline constexpr float kVectorEpsilon = 1e-5f;

inline bool ApproximatelyEqual(glm::vec3 a, glm::vec3 b)
{
    const glm::vec3 difference = a - b;
    return glm::dot(difference, difference) < kVectorEpsilon * kVectorEpsilon;
}

// The unit vector along v; a vector too short to have a direction gives zero, never NaN.
inline glm::vec3 SafeNormalize(glm::vec3 v)
{
    const float length = glm::length(v);
    return length > kVectorEpsilon ? v / length : glm::vec3(0.0f);
}

// a + (b - a) * t with t held to 0..1.
inline float ClampedLerp(float a, float b, float t)
{
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * clamped;
}

inline glm::vec3 ClampedLerp(glm::vec3 a, glm::vec3 b, float t)
{
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * clamped;
}

// The shorter way from a to b, t held to 0..1.
inline glm::quat ClampedSlerp(glm::quat a, glm::quat b, float t)
{
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return glm::normalize(glm::slerp(a, b, clamped));
}

// The rotation that turns direction `from` onto direction `to`; identity when either
// has no direction.
inline glm::quat FromToRotation(glm::vec3 from, glm::vec3 to)
{
    const glm::vec3 a = SafeNormalize(from);
    const glm::vec3 b = SafeNormalize(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + kVectorEpsilon) {
        // Opposite directions: half a turn about any axis across them.
        glm::vec3 axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), a);
        if (glm::dot(axis, axis) < kVectorEpsilon) {
            axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), a);
        }
        return glm::angleAxis(3.14159265358979f, SafeNormalize(axis));
    }
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

// The rotation whose forward (z) looks along `forward` with its up (y) as near `up`
// as it can be; identity when `forward` has no direction.
inline glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f))
{
    const glm::vec3 z = SafeNormalize(forward);
    if (z == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    glm::vec3 x = SafeNormalize(glm::cross(up, z));
    if (x == glm::vec3(0.0f)) {
        // Looking straight along the up hint: any right will do.
        x = SafeNormalize(glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), z));
        if (x == glm::vec3(0.0f)) {
            x = glm::vec3(1.0f, 0.0f, 0.0f);
        }
    }
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

} // namespace engine
