// The exact overlap of two placed volumes, shape pair by shape pair.

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Overlap.h"

using namespace engine;

namespace {

ColliderShape Sphere(glm::vec3 center, float radius)
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center;
    // A sphere carries its radius in all three half extents.
    shape.halfExtents = glm::vec3(radius);
    return shape;
}

// The length covers the straight part alone, without the round ends. Radius 0.5 and length 2 reach
// 1 + 0.5 = 1.5 from the center along the axis, where 0, 1 and 2 stand for x, y and z.
ColliderShape Capsule(glm::vec3 center, float radius, float length, int axis,
                      glm::quat rotation = {1, 0, 0, 0})
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center;
    shape.halfExtents = glm::vec3(radius);
    shape.cylinderLength = length;
    shape.axis = axis;
    shape.rotation = rotation;
    return shape;
}

ColliderShape Box(glm::vec3 center, glm::vec3 half, glm::quat rotation = {1, 0, 0, 0})
{
    // The kind is not set here, so the box cases rely on the default kind of ColliderShape being a
    // box.
    ColliderShape shape;
    shape.center = center;
    shape.halfExtents = half;
    shape.rotation = rotation;
    return shape;
}

glm::quat TurnY(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

glm::quat TurnZ(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

struct Case {
    std::string name;
    ColliderShape a;
    ColliderShape b;
    bool overlap;
};

// Volumes that merely touch count as apart: two unit spheres at distance 2 must give false.
TEST(OverlapTest, EachPairOfShapesMeetsOnlyWhereItsVolumesShareAPoint)
{
    // The near misses are chosen so that a cruder test would fail. The sphere beyond the corner is
    // 0.4 off on each axis, less than its radius of 0.6, yet the corner is 0.69 away. The capsule
    // past the edge is 0.5 off on two axes, or 0.71 against 0.6. Two boxes turned by 45 degrees
    // reach 1.41 each along x, 2.83 together, so they are apart at 3 and overlap at 2.7.
    const std::vector<Case> cases = {
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({2.01f, 0, 0}, 1), false},
        {"spheres inside", Sphere({0, 0, 0}, 1), Sphere({1.9f, 0, 0}, 1), true},
        {"spheres touching", Sphere({0, 0, 0}, 1), Sphere({2, 0, 0}, 1), false},
        {"capsule end reaches a sphere", Capsule({0, 0, 0}, 0.5f, 2, 1), Sphere({0, 1.9f, 0}, 0.5f), true},
        {"capsule end short of a sphere", Capsule({0, 0, 0}, 0.5f, 2, 1), Sphere({0, 2.1f, 0}, 0.5f), false},
        {"crossed capsules", Capsule({0, 0, 0}, 0.2f, 4, 0), Capsule({0, 0.3f, 0}, 0.2f, 4, 2), true},
        {"crossed capsules apart", Capsule({0, 0, 0}, 0.2f, 4, 0), Capsule({0, 0.5f, 0}, 0.2f, 4, 2), false},
        {"parallel capsules", Capsule({0, 0, 0}, 0.5f, 2, 1), Capsule({0.9f, 1, 0}, 0.5f, 2, 1), true},
        {"capsule turned onto another", Capsule({0, 0, 0}, 0.3f, 2, 0, TurnY(90)), Sphere({0, 0, 1.2f}, 0.3f),
         true},
        {"sphere at a box face", Box({0, 0, 0}, {1, 1, 1}), Sphere({1.4f, 0, 0}, 0.5f), true},
        {"sphere beyond a box corner", Box({0, 0, 0}, {1, 1, 1}), Sphere({1.4f, 1.4f, 1.4f}, 0.6f), false},
        {"sphere at a turned box corner", Box({0, 0, 0}, {1, 1, 1}, TurnY(45)), Sphere({1.7f, 0, 0}, 0.4f),
         true},
        {"capsule through a box", Box({0, 0, 0}, {0.2f, 0.2f, 0.2f}), Capsule({0, 0, 0}, 0.1f, 5, 2), true},
        {"capsule past a box edge", Box({0, 0, 0}, {1, 1, 1}), Capsule({1.5f, 0, 1.5f}, 0.6f, 4, 1), false},
        {"capsule at a box edge", Box({0, 0, 0}, {1, 1, 1}), Capsule({1.3f, 0, 1.3f}, 0.6f, 4, 1), true},
        {"boxes face to face", Box({0, 0, 0}, {1, 1, 1}), Box({1.9f, 0.5f, 0}, {1, 1, 1}), true},
        {"boxes apart", Box({0, 0, 0}, {1, 1, 1}), Box({2.1f, 0, 0}, {1, 1, 1}), false},
        // Apart only along the cross of two edges: no face axis separates them.
        {"turned boxes edge to edge", Box({0, 0, 0}, {1, 1, 1}, TurnZ(45)),
         Box({3, 0, 0}, {1, 1, 1}, TurnY(45)), false},
        {"turned boxes edge into edge", Box({0, 0, 0}, {1, 1, 1}, TurnZ(45)),
         Box({2.7f, 0, 0}, {1, 1, 1}, TurnY(45)), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.name;
        // The swapped call catches a pair of kinds that is handled in one order but not in the
        // other. The case name in the message tells which row failed.
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (the other way round)";
    }
}

} // namespace
