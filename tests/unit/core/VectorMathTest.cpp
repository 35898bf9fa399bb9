/*
 * Checks the vector and rotation helpers, above all at their edges: zero vectors, factors outside
 * 0 to 1, and opposite or parallel directions. Rotations are mostly judged by the vectors they
 * turn.
 */
#include <gtest/gtest.h>

#include "engine/core/VectorMath.h"

using engine::ApproximatelyEqual;

TEST(VectorMathTest, ZeroHasNoDirectionAndNearVectorsAreEqual)
{
    EXPECT_EQ(engine::SafeNormalize(glm::vec3(0.0f)), glm::vec3(0.0f));
    EXPECT_TRUE(ApproximatelyEqual(engine::SafeNormalize(glm::vec3(0, 3, 4)), glm::vec3(0, 0.6f, 0.8f)));
    // The two differences, about 0.000001 and 0.0001, lie on either side of the tolerance.
    EXPECT_TRUE(ApproximatelyEqual(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.000001f)));
    EXPECT_FALSE(ApproximatelyEqual(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.0001f)));
}

TEST(VectorMathTest, LerpsHoldTheirFactor)
{
    EXPECT_EQ(engine::ClampedLerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(engine::ClampedLerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(engine::ClampedLerp(2.0f, 4.0f, 7.0f), 4.0f);
    // The constructor takes w first, so this is the identity rotation.
    const glm::quat a(1, 0, 0, 0);
    const glm::quat b = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    // A factor of 2 is held at 1 and gives b. Turned vectors are compared because q and -q are the
    // same rotation.
    EXPECT_TRUE(
        ApproximatelyEqual(engine::ClampedSlerp(a, b, 2.0f) * glm::vec3(0, 0, 1), b * glm::vec3(0, 0, 1)));
}

TEST(VectorMathTest, FromToAndLookRotationsTurnForwardWhereAsked)
{
    const glm::vec3 forward(0, 0, 1);
    // Opposite directions leave the turning axis open, and the lengths need not be 1.
    const struct {
        glm::vec3 from;
        glm::vec3 to;
    } cases[] = {{forward, glm::vec3(1, 0, 0)},
                 {forward, glm::vec3(0, 0, -1)},
                 {glm::vec3(0, 2, 0), glm::vec3(0, -1, 0)},
                 {forward, glm::vec3(1, 1, 1)}};
    for (const auto& row : cases) {
        const glm::vec3 turned = engine::FromToRotation(row.from, row.to) * engine::SafeNormalize(row.from);
        EXPECT_TRUE(ApproximatelyEqual(turned, engine::SafeNormalize(row.to)));
    }
    EXPECT_EQ(engine::FromToRotation(glm::vec3(0.0f), forward), glm::quat(1, 0, 0, 0));

    const glm::quat look = engine::LookRotation(glm::vec3(1, 0, 0));
    EXPECT_TRUE(ApproximatelyEqual(look * forward, glm::vec3(1, 0, 0)));
    EXPECT_TRUE(ApproximatelyEqual(look * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0))) << "the up hint holds";
    // Looking straight down is parallel to the up hint, so only the forward direction is checked.
    const glm::quat down = engine::LookRotation(glm::vec3(0, -1, 0));
    EXPECT_TRUE(ApproximatelyEqual(down * forward, glm::vec3(0, -1, 0)));
}
