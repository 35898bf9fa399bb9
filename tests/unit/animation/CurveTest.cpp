// Hermite key curves: values between keys, clamping outside them.

#include <gtest/gtest.h>

#include "engine/animation/Curve.h"
#include "engine/animation/NameHash.h"

using namespace engine;

// Keys are time, value, tangent in, tangent out. The first key's tangent in and the last key's
// tangent out lie outside the curve and have no effect on it.
TEST(CurveTest, FollowsTheHermiteSplineOfValuesAndTangents)
{
    // Flat ends: an ease from 0.3 down to -0.3, 0.3 - 1.8 t^2 + 1.2 t^3.
    const Curve ease({{0.0f, 0.3f, 1.0f, 0.0f}, {1.0f, -0.3f, 0.0f, 1.0f}});
    // Tangents of 1 at both ends: the identity on 0..1.
    const Curve identity({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
    // Over a segment of 2 seconds the tangents scale with its length: 10 t, linear.
    const Curve linear({{1.0f, 0.0f, 0.0f, 10.0f}, {3.0f, 20.0f, 10.0f, 0.0f}});
    // Worked values: ease at 0.25 is 0.3 - 0.1125 + 0.01875 = 0.20625, and linear at 2.9 is 10
    // times the 1.9 s since its first key, so 19.
    const struct {
        const Curve* curve;
        float time;
        float expected;
    } cases[] = {
        {&ease, 0.0f, 0.3f},   {&ease, 0.25f, 0.20625f}, {&ease, 0.5f, 0.0f},     {&ease, 0.75f, -0.20625f},
        {&ease, 1.0f, -0.3f},  {&identity, 0.1f, 0.1f},  {&identity, 0.5f, 0.5f}, {&identity, 0.9f, 0.9f},
        {&linear, 1.5f, 5.0f}, {&linear, 2.0f, 10.0f},   {&linear, 2.9f, 19.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
    }
}

TEST(CurveTest, HoldsItsEndValuesOutsideItsKeys)
{
    // The keys are given in reverse order, and the tangents of 100 point outwards: a curve that
    // went on along them would be far from -1 and 5 at these times.
    const Curve curve({{2.0f, 5.0f, 0.0f, 100.0f}, {1.0f, -1.0f, 100.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.StartTime(), 1.0f) << "keys are sorted";
    EXPECT_FLOAT_EQ(curve.EndTime(), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-50.0f), -1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), -1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1e9f), 5.0f);

    EXPECT_FLOAT_EQ(Curve().Evaluate(3.0f), 0.0f) << "no keys";
    // With one key there is no segment to interpolate, so its value holds at all times and its
    // tangents do not matter.
    const Curve single({{4.0f, 7.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(single.Evaluate(0.0f), 7.0f);
    EXPECT_FLOAT_EQ(single.Evaluate(9.0f), 7.0f);
}

// Sorted, the values are 0 at 0, 0 then 1 at 1, and 2 at 2. Just before 1 the first segment still
// gives 0, and at exactly 1 the later key counts. Between 1 and 2 the flat tangents give the
// midpoint 1.5 at half way.
TEST(CurveTest, KeysOfOneTimeJumpAndAddedKeysKeepTheOrder)
{
    Curve step;
    step.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    step.AddKey({2.0f, 2.0f, 0.0f, 0.0f});
    step.AddKey({1.0f, 0.0f, 0.0f, 0.0f});
    step.AddKey({1.0f, 1.0f, 0.0f, 0.0f}); // after the key of the same time: a jump at 1
    EXPECT_FLOAT_EQ(step.Evaluate(0.999f), 0.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 1.5f);
}

TEST(CurveTest, CurveXYZKeepsRestComponentsWithoutKeys)
{
    CurveXYZ curves;
    curves.y = Curve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f, 0.0f}});
    EXPECT_TRUE(curves.IsAnimated());
    // Only y has keys: half way from 1 to 3 it is 2, replacing the given 0. x and z come from the
    // rest value passed in.
    const glm::vec3 value = curves.Evaluate(0.5f, {7.0f, 0.0f, -2.0f});
    EXPECT_FLOAT_EQ(value.x, 7.0f);
    EXPECT_FLOAT_EQ(value.y, 2.0f);
    EXPECT_FLOAT_EQ(value.z, -2.0f);
    EXPECT_FALSE(CurveXYZ().IsAnimated());
}

TEST(CurveTest, NameIdsAreStable)
{
    // The static_assert also demands that NameHash can run at compile time.
    static_assert(NameHash("m_iAnimState") == NameHash("m_iAnimState"));
    EXPECT_NE(NameHash("200"), NameHash("201"));
    // Fixed results, so a change to the hash shows up here. Both lie above the signed range and
    // wrap: 2166136261 becomes -2128831035.
    EXPECT_EQ(NameHash(""), static_cast<std::int32_t>(2166136261u));
    EXPECT_EQ(NameHash("a"), static_cast<std::int32_t>(0xe40c292cu));
}
