// Rays against the world's colliders and against one collider, and clicks.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Shared by all ClickCounter instances and kept between tests, so a test has to reset it before
// counting.
int g_clicks = 0;

class ClickCounter : public Component {
    ENGINE_CLASS(ClickCounter, Component)
public:
    void OnClick() { ++g_clicks; }
};

} // namespace

// OnClick overrides nothing, so this description is what makes the method known to the engine.
ENGINE_DESCRIBE(ClickCounter, METHOD(OnClick))

namespace {

using RaycastTest = solvane::testing::WorldTest;

// The collider keeps its default size, which the tests take as a unit cube: at z = 5 its front
// face is at 4.5.
Ref<BoxCollider> Box(const char* name, glm::vec3 position, const char* layer = "Default")
{
    auto object = Object::Create(name);
    object->SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<BoxCollider>();
}

TEST_F(RaycastTest, HitsTheNearestColliderOnTheMask)
{
    auto far = Box("far", {0, 0, 10});
    auto near = Box("near", {0, 0, 5}, "Units");

    // The direction has length 2 on purpose. The distance must still come out in world units, 4.5
    // and not 2.25.
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_NEAR(hit->distance, 4.5f, 0.05f);
    EXPECT_NEAR(hit->point.z, 4.5f, 0.05f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 0.01f);

    // The near box is on the Units layer, so this mask lets the ray pass through it to the far
    // one.
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Only({"Default"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);

    // A range of 4 ends short of the face at 4.5. A direction of zero length gives no hit rather
    // than an error.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100.0f));

    // Switched off, a collider is not seen; moved, it is seen where it is now.
    near->SetEnabled(false);
    far->GetObject()->SetPosition({0, 0, 3});
    // No frame runs between the move and this ray, so the query itself must pick up the new
    // position: 3 - 0.5 = 2.5.
    hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);
    EXPECT_NEAR(hit->distance, 2.5f, 0.05f);
}

TEST_F(RaycastTest, RayAgainstOneCapsule)
{
    auto object = Object::Create("character");
    object->SetPosition({0, 0, 5});
    auto capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    capsule->SetRadius(0.4f);
    // The height includes the round ends, so the capsule spans y from 0 to 2 and is straight from
    // 0.4 to 1.6. The ray at 1.5 meets the straight side at 5 - 0.4 = 4.6.
    capsule->SetHeight(2.0f);

    Ray ray{{0, 1.5f, 0}, {0, 0, 1}};
    auto hit = capsule->Raycast(ray, 1000.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.6f, 0.05f);
    EXPECT_EQ(hit->collider, capsule);

    // Over the top of the capsule (it reaches up to y = 2) and beside it.
    EXPECT_FALSE(capsule->Raycast(Ray{{0, 2.2f, 0}, {0, 0, 1}}, 1000.0f));
    EXPECT_FALSE(capsule->Raycast(Ray{{0.5f, 1, 0}, {0, 0, 1}}, 1000.0f));
    // Switched off, the capsule still answers its own ray.
    capsule->SetEnabled(false);
    EXPECT_TRUE(capsule->Raycast(ray, 1000.0f));
}

TEST_F(RaycastTest, ClickReachesTheNearestColliderObject)
{
    g_clicks = 0;
    auto button = Object::Create("prop");
    button->SetPosition({0, 0, 4});
    button->AddComponent<SphereCollider>();
    button->AddComponent<ClickCounter>();

    // Click both finds the collider and calls the handler on its object. The ray the other way
    // must leave the count alone.
    auto clicked = Physics::Click(Ray{{0, 0, 0}, {0, 0, 1}});
    EXPECT_TRUE(clicked);
    EXPECT_EQ(g_clicks, 1);
    EXPECT_FALSE(Physics::Click(Ray{{0, 0, 0}, {0, 0, -1}}));
    EXPECT_EQ(g_clicks, 1);
}

TEST_F(RaycastTest, BodiesFallOnlyOnFreeAxesWhileUsingGravity)
{
    auto falling = Object::Create("falling");
    auto body = falling->AddComponent<RigidBody>();
    auto held = Object::Create("held");
    auto heldBody = held->AddComponent<RigidBody>();
    heldBody->SetFrozen(Freeze::PositionY, true);
    auto resting = Object::Create("resting");
    resting->AddComponent<RigidBody>()->SetUseGravity(false);

    // Fifty steps of 0.02 seconds sum to 0.49 or 0.51 of g, depending on whether position or speed
    // is stepped first; the tolerance below allows either.
    Frames(50, Time::FixedDelta());
    // One second of free fall by simple steps: about g/2.
    EXPECT_NEAR(falling->Position().y, -0.5f * RigidBody::kGravity, 0.25f);
    EXPECT_EQ(held->Position().y, 0.0f);
    EXPECT_EQ(resting->Position().y, 0.0f);
    EXPECT_TRUE(heldBody->IsFrozen(Freeze::PositionY));
    // Freezing one axis must not read as the whole position being frozen.
    EXPECT_FALSE(heldBody->IsFrozen(Freeze::Position));

    // Gravity off: the body stops where it is.
    body->SetUseGravity(false);
    const float stopped = falling->Position().y;
    Frames(10, Time::FixedDelta());
    // The comparison is exact, since any speed left over from the fall would show as drift.
    EXPECT_EQ(falling->Position().y, stopped);
}

} // namespace
