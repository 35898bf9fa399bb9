// Grab points: reaching a docking point, stretching their chain, pulling the seized
// unit or the grabbing one, and letting go.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Record.h"
#include "game/units/JQ_GrabCtrl.h"
#include "game/units/JQ_Grip.h"
#include "tests/unit/units/FieldFixture.h"

namespace solvane::testing {
namespace {

class GrabCtrlTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        m_vHost = Monster("Host", {0, 0, 0});
        m_vTarget = Monster("Target", {0, 0, 6});
        // The game clock runs from the first whole frame on.
        Frames(2);
        m_vTarget->GetObject()->SetPosition({0, 0, 6});
        m_vHostPOS = m_vHost->GetObject()->Position();
    }

    Shared<JQ_Grip> Grip(JQ_GripType eType, float fDockingTime, float fTension)
    {
        auto vGrip = Shared<JQ_Grip>::Make();
        GripField<JQ_GripType>(vGrip, "m_eType") = eType;
        GripField<float>(vGrip, "m_fDockingTime") = fDockingTime;
        GripField<float>(vGrip, "m_fTension") = fTension;
        return vGrip;
    }

    // A grab point of the host at a local place, under an optional chain.
    Ref<JQ_GrabCtrl> GrabPoint(glm::vec3 vLocal, const Ref<engine::Object>& vParent = nullptr)
    {
        auto vOBJ = engine::Object::Create("GrabPoint", vParent ? vParent : m_vHost->GetObject());
        vOBJ->SetLocalPosition(vLocal);
        auto vGrab = vOBJ->AddComponent<JQ_GrabCtrl>();
        FieldOf<Ref<JQ_AnimatableUnit>>(vGrab, "m_vHost") = m_vHost;
        vGrab->a_vTarget(m_vTarget);
        return vGrab;
    }

    // One late step of a frame of that length.
    void Step(const Ref<JQ_GrabCtrl>& vGrab, float fSeconds, bool bPull)
    {
        Frames(1, fSeconds);
        if (bPull) {
            vGrab->LateUpdatePull();
        } else {
            vGrab->LateUpdateGrab();
        }
    }

    template <class T> static T& GripField(const Shared<JQ_Grip>& vGrip, std::string_view strName)
    {
        const auto* vField = JQ_Grip::StaticClass().FindField(strName);
        EXPECT_TRUE(vField) << strName;
        return *static_cast<T*>(vField->address(static_cast<engine::Record*>(vGrip.Get())));
    }

    Ref<JQ_FieldMonster> m_vHost;
    Ref<JQ_FieldMonster> m_vTarget;
    glm::vec3 m_vHostPOS{0.0f};
};

TEST_F(GrabCtrlTest, AThrowPullClosesItsShareOfTheGapEachFrameThenTheWholeRest)
{
    auto vGrab = GrabPoint({0, 0, 2});
    ASSERT_TRUE(vGrab->Grab(Grip(JQ_GripType::Throw, 1.0f, 1.0f)));
    vGrab->Pull();
    // A quarter of 4, a third of 3, half of 2, then all of the last 1.
    for (const float fExpectedZ : {5.0f, 4.0f, 3.0f, 2.0f}) {
        Step(vGrab, 0.25f, true);
        EXPECT_NEAR(m_vTarget->GetObject()->Position().z, fExpectedZ, 0.02f);
    }
    EXPECT_NEAR(glm::length(m_vHost->GetObject()->Position() - m_vHostPOS), 0.0f, 1e-4f);
}

TEST_F(GrabCtrlTest, AMountPullMovesTheGrabbingUnitAndNeverTheTarget)
{
    auto vGrab = GrabPoint({0, 0, 2});
    ASSERT_TRUE(vGrab->Grab(Grip(JQ_GripType::Mount, 1.0f, 0.5f)));
    vGrab->Pull();
    Step(vGrab, 0.25f, true);
    EXPECT_NEAR(m_vHost->GetObject()->Position().z - m_vHostPOS.z, 2.0f, 0.02f);
    EXPECT_NEAR(m_vTarget->GetObject()->Position().z, 6.0f, 1e-4f);
}

TEST_F(GrabCtrlTest, TheGrabPointReachesTheDockingPointOverItsTimeAndThenFollowsIt)
{
    auto vSlow = GrabPoint({0, 0, 2});
    ASSERT_TRUE(vSlow->Grab(Grip(JQ_GripType::Throw, 0.5f, 1.0f)));
    Step(vSlow, 0.25f, false);
    EXPECT_NEAR(vSlow->GetObject()->Position().z, 4.0f, 1e-3f);
    Step(vSlow, 0.25f, false);
    EXPECT_NEAR(vSlow->GetObject()->Position().z, 6.0f, 1e-3f);

    auto vAtOnce = GrabPoint({0, 0, 1});
    ASSERT_TRUE(vAtOnce->Grab(Grip(JQ_GripType::Throw, 0.0f, 1.0f)));
    Step(vAtOnce, 0.1f, false);
    EXPECT_NEAR(vAtOnce->GetObject()->Position().z, 6.0f, 1e-3f);
    m_vTarget->GetObject()->SetPosition({1, 0, 6});
    Step(vAtOnce, 0.1f, false);
    EXPECT_NEAR(vAtOnce->GetObject()->Position().x, 1.0f, 1e-3f);
}

TEST_F(GrabCtrlTest, AChainBelowItsRootTurnsAndStretchesTowardsTheDockingPoint)
{
    auto vRoot = engine::Object::Create("Root", m_vHost->GetObject());
    auto vLink = engine::Object::Create("Link", vRoot);
    vLink->SetLocalPosition({0, 0, 1});
    auto vGrab = GrabPoint({0, 0, 1}, vLink);
    FieldOf<Ref<engine::Object>>(vGrab, "m_vRoot") = vRoot;
    ASSERT_TRUE(vGrab->Grab(Grip(JQ_GripType::Throw, 0.0f, 1.0f)));
    Step(vGrab, 0.1f, false);
    // The chain was 2 long and now reaches 6: the link sits three times as far.
    EXPECT_NEAR(glm::length(vLink->LocalPosition()), 3.0f, 1e-3f);
    EXPECT_NEAR(vGrab->GetObject()->Position().z, 6.0f, 1e-3f);

    // A grab point right below its root leaves the root alone.
    auto vDirect = GrabPoint({0, 0, 1}, vRoot);
    FieldOf<Ref<engine::Object>>(vDirect, "m_vRoot") = vRoot;
    const glm::quat vBefore = vRoot->Rotation();
    ASSERT_TRUE(vDirect->Grab(Grip(JQ_GripType::Throw, 0.0f, 1.0f)));
    m_vTarget->GetObject()->SetPosition({3, 0, 3});
    Step(vDirect, 0.1f, false);
    EXPECT_NEAR(glm::dot(vRoot->Rotation(), vBefore), 1.0f, 1e-5f);
}

TEST_F(GrabCtrlTest, ReleasingTellsTheSeizedUnitOnlyWhenTheGrabFinishes)
{
    for (const bool bFinish : {false, true}) {
        auto vGrab = GrabPoint({0, 0, 2});
        ASSERT_TRUE(vGrab->Grab(Grip(JQ_GripType::Throw, 0.5f, 1.0f)));
        m_vTarget->EnableNavAgent(false);
        vGrab->ReleaseGrab(bFinish);
        // The seized unit's way back onto the mesh is its end of the grip.
        EXPECT_EQ(m_vTarget->a_vNavAgent()->IsEnabled(), bFinish);
        EXPECT_FALSE(vGrab->a_vTarget());
        EXPECT_FALSE(vGrab->a_vGrip());
    }
}

TEST_F(GrabCtrlTest, AGrabNeedsAGripAndTwoLivingUnits)
{
    auto vGrab = GrabPoint({0, 0, 2});
    EXPECT_FALSE(vGrab->Grab(nullptr));
    m_vTarget->Settle(JQ_AnimatableUnit::m_iAnimDead);
    EXPECT_FALSE(vGrab->Grab(Grip(JQ_GripType::Throw, 0.5f, 1.0f)));
    EXPECT_FALSE(vGrab->a_vGrip());
}

} // namespace
} // namespace solvane::testing
