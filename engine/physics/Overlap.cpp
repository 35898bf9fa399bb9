#include "engine/physics/Overlap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace engine {
namespace {

// The smallest size a volume is given, as the collision world gives it.
constexpr float kSmallest = 1e-4f;

// A sphere swept along a segment: a capsule, or a sphere when both ends meet.
struct Swept {
    glm::vec3 from;
    glm::vec3 to;
    float radius;
};

struct Box {
    glm::vec3 center;
    glm::mat3 axes;
    glm::vec3 half;
};

Swept SweptOf(const ColliderShape& shape)
{
    const float radius = std::max(shape.halfExtents.x, kSmallest);
    if (shape.kind == ColliderShape::Kind::Sphere) {
        return {shape.center, shape.center, radius};
    }
    glm::vec3 axis{0.0f};
    axis[std::clamp(shape.axis, 0, 2)] = 1.0f;
    const glm::vec3 along = shape.rotation * axis * (std::max(shape.cylinderLength, 0.0f) * 0.5f);
    return {shape.center - along, shape.center + along, radius};
}

Box BoxOf(const ColliderShape& shape)
{
    return {shape.center, glm::mat3_cast(shape.rotation), glm::max(shape.halfExtents, glm::vec3(kSmallest))};
}

// The squared distance between two segments (after the closest-points construction of
// two clamped line parameters).
float SegmentsDistanceSquared(const Swept& a, const Swept& b)
{
    const glm::vec3 d1 = a.to - a.from;
    const glm::vec3 d2 = b.to - b.from;
    const glm::vec3 r = a.from - b.from;
    const float lengthA = glm::dot(d1, d1);
    const float lengthB = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    constexpr float kPoint = 1e-12f;
    float s = 0.0f;
    float t = 0.0f;
    if (lengthA <= kPoint && lengthB <= kPoint) {
        return glm::dot(r, r);
    }
    if (lengthA <= kPoint) {
        t = std::clamp(f / lengthB, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (lengthB <= kPoint) {
            s = std::clamp(-c / lengthA, 0.0f, 1.0f);
        } else {
            const float between = glm::dot(d1, d2);
            const float denominator = lengthA * lengthB - between * between;
            s = denominator > 0.0f ? std::clamp((between * f - c * lengthB) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (between * s + f) / lengthB;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / lengthA, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((between - c) / lengthA, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 gap = (a.from + d1 * s) - (b.from + d2 * t);
    return glm::dot(gap, gap);
}

// The squared distance from a point in the box's own frame to the box.
float OutsideSquared(glm::vec3 local, glm::vec3 half)
{
    const glm::vec3 outside = glm::max(glm::abs(local) - half, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

// The squared distance from a segment to a box. It is convex along the segment, so a
// narrowing search over the segment finds its least value.
float SegmentBoxDistanceSquared(const Swept& segment, const Box& box)
{
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const glm::vec3 from = toLocal * (segment.from - box.center);
    const glm::vec3 to = toLocal * (segment.to - box.center);
    const auto at = [&](float t) { return OutsideSquared(from + (to - from) * t, box.half); };
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < 40 && high - low > 1e-6f; ++i) {
        const float left = low + (high - low) / 3.0f;
        const float right = high - (high - low) / 3.0f;
        if (at(left) <= at(right)) {
            high = right;
        } else {
            low = left;
        }
    }
    return std::min({at(0.0f), at(1.0f), at((low + high) * 0.5f)});
}

// Two boxes overlap unless one of the fifteen axes of their faces and edge pairs
// separates them.
bool BoxesOverlap(const Box& a, const Box& b)
{
    // Edges that run nearly alike make a cross axis of almost no length; the small
    // addition keeps such an axis from separating boxes that meet.
    constexpr float kParallel = 1e-6f;
    glm::mat3 rotation;
    glm::mat3 absolute;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            rotation[j][i] = glm::dot(a.axes[i], b.axes[j]);
            absolute[j][i] = std::abs(rotation[j][i]) + kParallel;
        }
    }
    const glm::vec3 worldGap = b.center - a.center;
    const glm::vec3 gap{glm::dot(worldGap, a.axes[0]), glm::dot(worldGap, a.axes[1]),
                        glm::dot(worldGap, a.axes[2])};
    const auto r = [&](int i, int j) { return rotation[j][i]; };
    const auto ar = [&](int i, int j) { return absolute[j][i]; };
    for (int i = 0; i < 3; ++i) {
        const float reachB = b.half[0] * ar(i, 0) + b.half[1] * ar(i, 1) + b.half[2] * ar(i, 2);
        if (std::abs(gap[i]) >= a.half[i] + reachB) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const float reachA = a.half[0] * ar(0, j) + a.half[1] * ar(1, j) + a.half[2] * ar(2, j);
        const float along = gap[0] * r(0, j) + gap[1] * r(1, j) + gap[2] * r(2, j);
        if (std::abs(along) >= reachA + b.half[j]) {
            return false;
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float reachA = a.half[i1] * ar(i2, j) + a.half[i2] * ar(i1, j);
            const float reachB = b.half[j1] * ar(i, j2) + b.half[j2] * ar(i, j1);
            const float along = gap[i2] * r(i1, j) - gap[i1] * r(i2, j);
            if (std::abs(along) >= reachA + reachB) {
                return false;
            }
        }
    }
    return true;
}

bool IsBox(const ColliderShape& shape)
{
    return shape.kind == ColliderShape::Kind::Box;
}

} // namespace

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b)
{
    if (IsBox(a) && IsBox(b)) {
        return BoxesOverlap(BoxOf(a), BoxOf(b));
    }
    if (IsBox(a) || IsBox(b)) {
        const Swept swept = SweptOf(IsBox(a) ? b : a);
        return SegmentBoxDistanceSquared(swept, BoxOf(IsBox(a) ? a : b)) < swept.radius * swept.radius;
    }
    const Swept first = SweptOf(a);
    const Swept second = SweptOf(b);
    const float reach = first.radius + second.radius;
    return SegmentsDistanceSquared(first, second) < reach * reach;
}

} // namespace engine
