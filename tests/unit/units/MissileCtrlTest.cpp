// Homing missiles: converging on the target over the flight time, landing on it, and
// what makes them stop pursuing.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "game/units/JQ_MissileCtrl.h"
#include "tests/unit/units/FieldFixture.h"

namespace solvane::testing {
namespace {

// Flies missiles from the origin at a target 4 units along +z and checks where they are after
// frames of a quarter second. Each test names only the settings it changes, and Missile() writes
// them into the component's fields before activating it and handing it the target. Designated
// initializers must follow the order in which the fields are declared here.
struct MissileSetup {
    float fHitTime = 1.0f;
    float fDelay = 0.0f;
    float fLostTime = 0.0f;
    bool bFireOnTargetPOS = false;
    bool bIgnorePitch = false;
};

class MissileCtrlTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        m_vTarget = Monster("Target", {0, 0, 4});
        // Placed again by hand because the mesh may give the monster another height, and the
        // checks allow only tiny differences.
        m_vTarget->GetObject()->SetPosition({0, 0, 4});
    }

    Ref<JQ_MissileCtrl> Missile(const MissileSetup& vSetup)
    {
        auto vOBJ = engine::Object::Create("Missile");
        vOBJ->SetActive(false);
        auto vMissile = vOBJ->AddComponent<JQ_MissileCtrl>();
        FieldOf<float>(vMissile, "m_fHitTime") = vSetup.fHitTime;
        FieldOf<float>(vMissile, "m_fDelay") = vSetup.fDelay;
        FieldOf<float>(vMissile, "m_fLostTime") = vSetup.fLostTime;
        FieldOf<bool>(vMissile, "m_bFireOnTargetPOS") = vSetup.bFireOnTargetPOS;
        FieldOf<bool>(vMissile, "m_bIgnorePitch") = vSetup.bIgnorePitch;
        // With this off, the tests can expect the missile at the target's own position.
        FieldOf<bool>(vMissile, "m_bUseHitPoint") = false;
        vOBJ->SetActive(true);
        vMissile->a_vTarget(m_vTarget);
        return vMissile;
    }

    float Z(const Ref<JQ_MissileCtrl>& vMissile) { return vMissile->GetObject()->Position().z; }

    Ref<JQ_FieldMonster> m_vTarget;
};

TEST_F(MissileCtrlTest, FourConvergingStepsThenOneThatLandsOnTheTarget)
{
    // With blend factor b, the expected z is b * old z + (1 - b) * 4 * (1 - b): 0.75 * 0 + 0.25 *
    // 1 = 0.25, then 0.5 * 0.25 + 0.5 * 2 = 1.125, then 0.25 * 1.125 + 0.75 * 3 = 2.53125, and at
    // b = 0 the full 4.
    auto vMissile = Missile({});
    // Blend factors 1, 0.75, 0.5 and 0.25, then 0.
    for (const float fExpected : {0.0f, 0.25f, 1.125f, 2.53125f, 4.0f}) {
        Frames(1, 0.25f);
        EXPECT_NEAR(Z(vMissile), fExpected, 1e-4f);
    }
    EXPECT_FALSE(vMissile->UpdateMissile());
    // A landed missile must not follow a target that moves on.
    m_vTarget->GetObject()->SetPosition({0, 0, 8});
    Frames(2, 0.25f);
    EXPECT_NEAR(Z(vMissile), 4.0f, 1e-4f);
}

TEST_F(MissileCtrlTest, FiringOnTheTargetPointLandsAndFacesItAtOnce)
{
    auto vMissile = Missile({.bFireOnTargetPOS = true});
    Frames(1, 0.25f);
    EXPECT_NEAR(Z(vMissile), 4.0f, 1e-4f);
    EXPECT_NEAR(vMissile->GetObject()->Forward().z, 1.0f, 1e-4f);
}

TEST_F(MissileCtrlTest, ADelayHoldsTheMissileWhileMoreThanAFrameOfItIsLeft)
{
    auto vMissile = Missile({.fHitTime = 0.5f, .fDelay = 0.5f});
    Frames(1, 0.25f);
    EXPECT_NEAR(Z(vMissile), 0.0f, 1e-4f);
    // After the first frame 0.25 of the delay is left, no more than a frame, so the flight starts:
    // factors 1, 0.5 and 0 land it on the third of these frames.
    Frames(3, 0.25f);
    EXPECT_NEAR(Z(vMissile), 4.0f, 1e-4f);
}

TEST_F(MissileCtrlTest, ATargetThatDiesOrIsLostInFlightIsDropped)
{
    auto vMissile = Missile({});
    Frames(2, 0.25f);
    m_vTarget->Settle(JQ_AnimatableUnit::m_iAnimDead);
    Frames(1, 0.25f);
    EXPECT_FALSE(vMissile->a_vTarget());
    // Read after the frame that dropped the target, so the next two frames must add no movement at
    // all.
    const float fWhere = Z(vMissile);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Z(vMissile), fWhere);

    m_vTarget->Settle();
    // The flight of 4 seconds is far longer than the lost time, so landing can't be what drops the
    // target after two frames.
    auto vLost = Missile({.fHitTime = 4.0f, .fLostTime = 0.5f});
    Frames(1, 0.25f);
    EXPECT_TRUE(vLost->a_vTarget());
    Frames(1, 0.25f);
    EXPECT_FALSE(vLost->a_vTarget());
    // Without a lost time a live target is pursued to the end.
    auto vKept = Missile({.fHitTime = 4.0f});
    // Twelve frames are 3 of the 4 seconds, so the missile is still in flight.
    Frames(12, 0.25f);
    EXPECT_TRUE(vKept->a_vTarget());
}

TEST_F(MissileCtrlTest, IgnoringPitchStillClosesInOnTheTargetsHeight)
{
    m_vTarget->GetObject()->SetPosition({0, 3, 4});
    auto vMissile = Missile({.fHitTime = 0.5f, .bIgnorePitch = true});
    // Factors 1 and 0.5 leave it in flight, still level though the target is 3 higher; the third
    // frame, at 0, lands it.
    Frames(2, 0.25f);
    EXPECT_NEAR(vMissile->GetObject()->Forward().y, 0.0f, 1e-4f);
    Frames(1, 0.25f);
    EXPECT_NEAR(vMissile->GetObject()->Position().y, 3.0f, 1e-3f);
}

} // namespace
} // namespace solvane::testing
