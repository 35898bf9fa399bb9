// Moving units on the floor: their shadows on the ground, pushes that stop at an edge or carry a unit over a
// fall edge, push directions and side forces, dodges, move states and the way back onto the mesh.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/scene/Object.h"
#include "game/net/JQ_JoyCMD.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderObjCtrl.h"
#include "tests/unit/units/FieldFixture.h"

namespace solvane::testing {
namespace {

class MoveableUnitTest : public FieldTest {
protected:
    // An attacker at vFrom facing vFacing, with a weapon of that push.
    Ref<JQ_ColliderCtrl> Attack(glm::vec3 vFrom, glm::vec3 vFacing, JQ_PushDIR ePushDIR, float fVelocity,
                                float fTime)
    {
        auto vAttacker = Monster("Attacker", vFrom);
        // Exactly there, whatever height the mesh has.
        vAttacker->GetObject()->SetPosition(vFrom);
        vAttacker->GetObject()->LookAt(vFrom + vFacing);
        return Weapon(vAttacker, ePushDIR, fVelocity, fTime);
    }

    // Frames until the push has run out, at most two seconds.
    void UntilPushEnds(const Ref<JQ_FieldMonster>& vUnit)
    {
        for (int i = 0; i < 120 && vUnit->a_fPushTime() > 0.0f; ++i) {
            Frames(1);
        }
    }
};

TEST_F(MoveableUnitTest, APushStopsAtTheEdgeOfTheMeshOutsideAFallZone)
{
    auto vUnit = Monster("Unit", {7, 0, 0});
    Frames(2);
    vUnit->DoPUSH(Attack({3, 0, 0}, {1, 0, 0}, JQ_PushDIR::Attacker, 10.0f, 1.0f));
    UntilPushEnds(vUnit);
    Frames(2);

    const glm::vec3 vPOS = vUnit->GetObject()->Position();
    EXPECT_GT(vPOS.x, 9.0f);
    EXPECT_LE(vPOS.x, kFieldHalf);
    EXPECT_NEAR(glm::length(vUnit->a_vUnitPOS() - vUnit->a_vNavPOS()), 0.0f, 0.01f);
    EXPECT_FALSE(vUnit->CheckFall());
    EXPECT_FALSE(vUnit->IsDead());
    EXPECT_TRUE(vUnit->a_vNavAgent()->IsEnabled());
}

TEST_F(MoveableUnitTest, TheStickWalksAUnitAlongTheMeshUntilItsEdge)
{
    // The stick's step 18 walks it towards +z, at the far edge 4 units on.
    auto vUnit = Monster("Unit", {0, 0, 6});
    vUnit->Settle(JQ_MoveableUnit::m_iAnimMove);
    for (int i = 0; i < 120; ++i) {
        // As the animation step passes the stick on each frame.
        vUnit->UpdateNetstick(JQ_JoyCMD::None, 18);
        Frames(1);
    }
    const glm::vec3 vPOS = vUnit->GetObject()->Position();
    // Two seconds at walking speed would be six units; the edge stops it on the mesh.
    EXPECT_GT(vPOS.z, 9.0f);
    EXPECT_LE(vPOS.z, kFieldHalf);
    EXPECT_NEAR(vPOS.x, 0.0f, 0.1f);
    EXPECT_TRUE(vUnit->a_vNavAgent()->IsOnNavMesh());
    EXPECT_FALSE(vUnit->CheckFall());

    // A pushed stick walks, a released one stands.
    vUnit->UpdateNetstick(JQ_JoyCMD::None, 18);
    EXPECT_EQ(vUnit->a_iMoveState(), 1);
    vUnit->UpdateNetstick(JQ_JoyCMD::None, -1);
    EXPECT_EQ(vUnit->a_iMoveState(), 0);
}

TEST_F(MoveableUnitTest, AShadowLiesOnTheGroundUnderTheUnitEvenWhenItIsLifted)
{
    auto vUnit = Monster("Unit", {2, 0, 0});
    auto vShadow = vUnit->GetObject()->AddComponent<engine::BlobShadow>();
    Frames(2);
    ASSERT_TRUE(vShadow->IsEnabled());
    ASSERT_TRUE(vShadow->Ground());
    const float fGround = vUnit->GetObject()->Position().y;
    EXPECT_NEAR(*vShadow->Ground(), fGround, 0.1f);

    // Held off the mesh, as a grab holds it.
    vUnit->Settle(JQ_MoveableUnit::m_iAnimGrabHit);
    vUnit->DisableNAV();
    vUnit->GetObject()->SetPosition(vUnit->GetObject()->Position() + glm::vec3(0, 2, 0));
    Frames(1);
    ASSERT_GT(vUnit->GetObject()->Position().y, fGround + 1.5f);
    EXPECT_TRUE(vShadow->IsEnabled());
    EXPECT_NEAR(*vShadow->Ground(), fGround, 0.1f);
}

TEST_F(MoveableUnitTest, APushOverTheEdgeOfAFallZoneEndsInAFall)
{
    FallZone();
    auto vUnit = Monster("Unit", {9.2f, 0, 0});
    auto vShadow = vUnit->GetObject()->AddComponent<engine::BlobShadow>();
    Frames(2);
    ASSERT_TRUE(vUnit->a_vFall());
    vUnit->DoPUSH(Attack({6, 0, 0}, {1, 0, 0}, JQ_PushDIR::Attacker, 8.0f, 0.5f));
    Frames(10);
    // The agent waits at the edge while the unit itself goes on beyond it.
    EXPECT_GT(vUnit->a_vUnitPOS().x, kFieldHalf);
    EXPECT_LE(vUnit->a_vNavPOS().x, kFieldHalf);
    EXPECT_TRUE(vUnit->CheckFall());
    UntilPushEnds(vUnit);
    Frames(3);

    EXPECT_EQ(vUnit->a_iActiveAnimState(), JQ_MoveableUnit::m_iAnimFall);
    // No ground under a falling unit, so no shadow drops with it.
    EXPECT_FALSE(vShadow->IsEnabled());
    EXPECT_TRUE(vUnit->IsDead());
    EXPECT_TRUE(vUnit->a_vRigidbody()->UseGravity());
    EXPECT_FALSE(vUnit->a_vNavAgent()->IsEnabled());
    // A fallen unit stays off the mesh.
    vUnit->EnableNavAgent(true);
    EXPECT_FALSE(vUnit->a_vNavAgent()->IsEnabled());
}

TEST_F(MoveableUnitTest, ARevivedUnitThatFellStandsOnTheMeshAgain)
{
    FallZone();
    auto vUnit = Monster("Unit", {9.2f, 0, 0});
    auto vShadow = vUnit->GetObject()->AddComponent<engine::BlobShadow>();
    Frames(2);
    vUnit->DoPUSH(Attack({6, 0, 0}, {1, 0, 0}, JQ_PushDIR::Attacker, 8.0f, 0.5f));
    UntilPushEnds(vUnit);
    Frames(30);
    ASSERT_TRUE(vUnit->IsDead());
    ASSERT_FALSE(vShadow->IsEnabled());

    vUnit->Revival(1, nullptr);
    vUnit->Settle();
    Frames(2);
    EXPECT_FALSE(vUnit->a_vRigidbody()->UseGravity());
    EXPECT_TRUE(vUnit->a_vNavAgent()->IsEnabled());
    EXPECT_TRUE(vUnit->a_vNavAgent()->IsOnNavMesh());
    EXPECT_LE(vUnit->GetObject()->Position().x, kFieldHalf);
    EXPECT_FALSE(vUnit->CheckFall());
    EXPECT_TRUE(vUnit->CanControl());
    EXPECT_TRUE(vShadow->IsEnabled());
}

TEST_F(MoveableUnitTest, PushDirectionsFollowTheirKind)
{
    struct Case {
        JQ_PushDIR ePushDIR;
        glm::vec3 vAttackerPOS;
        glm::vec3 vExpected;
    };
    // The unit stands at the origin facing +z; the attacker faces +x.
    const Case vCases[] = {
        {JQ_PushDIR::None, {-2, 0, 0}, {0, 0, 0}},
        {JQ_PushDIR::Attacker, {-2, 0, 0}, {4, 0, 0}},
        {JQ_PushDIR::Defender, {-2, 0, 0}, {0, 0, -4}},
        {JQ_PushDIR::Radiate, {0, 0, -2}, {0, 0, 4}},
        // No way to radiate from the unit's own place.
        {JQ_PushDIR::Radiate, {0, 0, 0}, {0, 0, 0}},
    };
    auto vUnit = Monster("Unit", {0, 0, 0});
    for (const auto& vCase : vCases) {
        auto vWeapon = Attack(vCase.vAttackerPOS, {1, 0, 0}, vCase.ePushDIR, 4.0f, 0.5f);
        vUnit->GetObject()->SetPosition({0, 0, 0});
        vUnit->DoPUSH(vWeapon);
        const glm::vec3 vPush = vUnit->a_vPushDIR();
        const bool bPushed = vCase.vExpected != glm::vec3(0.0f);
        EXPECT_FLOAT_EQ(vUnit->a_fPushTime(), bPushed ? 0.5f : 0.0f) << static_cast<int>(vCase.ePushDIR);
        if (bPushed) {
            EXPECT_NEAR(glm::length(vPush - vCase.vExpected), 0.0f, 1e-4f)
                << static_cast<int>(vCase.ePushDIR);
        }
        engine::Object::Destroy(vWeapon->GetObject()->Parent());
        vUnit->ResetMoveFactors();
    }
}

TEST_F(MoveableUnitTest, SideForcesOfAFallZoneBendPushesAwayFromTheAttacker)
{
    struct Case {
        int iSideForceType;
        float fAttackerZ;
        // The sign of the bend along z, 0 for none.
        float fBend;
    };
    const Case vCases[] = {
        {2, -1.0f, 1.0f}, // two-way, attacker on the -z side: bent towards +z
        {2, 1.0f, -1.0f}, // two-way, attacker on the +z side: bent towards -z
        {1, -1.0f, 1.0f}, // one-way, from its own side
        {1, 1.0f, 0.0f},  // one-way, from the far side: the zone is ignored
    };
    for (const auto& vCase : vCases) {
        auto vZone = FallZone(5.0f, vCase.iSideForceType);
        auto vUnit = Monster("Unit", {9.2f, 0, 0});
        Frames(2);
        ASSERT_TRUE(vUnit->a_vFall());
        vUnit->DoPUSH(Attack({7.2f, 0, vCase.fAttackerZ}, {1, 0, 0}, JQ_PushDIR::Attacker, 4.0f, 0.5f));
        const glm::vec3 vPush = vUnit->a_vPushDIR();
        // A bent push keeps its speed.
        EXPECT_NEAR(glm::length(vPush), 4.0f, 1e-4f);
        if (vCase.fBend == 0.0f) {
            EXPECT_NEAR(vPush.z, 0.0f, 1e-5f);
        } else {
            EXPECT_GT(vPush.z * vCase.fBend, 1.0f);
        }
        engine::Object::Destroy(vZone->GetObject());
        engine::Object::Destroy(vUnit->GetObject());
        Frames(1);
    }
}

TEST_F(MoveableUnitTest, ADodgeIsRefusedForTwoSecondsAndCannotBePushed)
{
    auto vUnit = Monster("Unit", {0, 0, 0});
    vUnit->DoDODGE();
    EXPECT_FLOAT_EQ(vUnit->a_fDodgeTime(), 2.0f);
    EXPECT_EQ(vUnit->a_iCurAnimState(), JQ_MoveableUnit::m_iAnimDodge);
    Frames(2);
    ASSERT_EQ(vUnit->a_iActiveAnimState(), JQ_MoveableUnit::m_iAnimDodge);
    EXPECT_FALSE(vUnit->CanPushed());

    vUnit->Settle();
    EXPECT_TRUE(vUnit->CanPushed());
    Frames(30);
    vUnit->DoDODGE();
    EXPECT_EQ(vUnit->a_iCurAnimState(), JQ_MoveableUnit::m_iAnimIdle);
    Frames(100);
    EXPECT_FLOAT_EQ(vUnit->a_fDodgeTime(), 0.0f);
    vUnit->DoDODGE();
    EXPECT_EQ(vUnit->a_iCurAnimState(), JQ_MoveableUnit::m_iAnimDodge);
}

TEST_F(MoveableUnitTest, MoveStatesSetTheAgentSpeedAndSmallDestinationChangesAreDropped)
{
    auto vUnit = Monster("Unit", {0, 0, 0});
    auto vAgent = vUnit->a_vNavAgent();
    // The template's dash speed was below the walking speed.
    EXPECT_FLOAT_EQ(vUnit->a_fDashSpeed(), 3.0f);
    vUnit->SetMoveState(2);
    EXPECT_EQ(vUnit->a_iMoveState(), 2);

    vUnit->ResetDestination({0, 0, 5});
    ASSERT_TRUE(vAgent->HasPath());
    vUnit->ResetDestination({0.02f, 3, 5});
    EXPECT_NEAR(vAgent->Destination().x, 0.0f, 1e-4f);
    vUnit->ResetDestination({0.05f, 0, 5});
    EXPECT_NEAR(vAgent->Destination().x, 0.05f, 1e-3f);

    vUnit->ResetPath();
    EXPECT_EQ(vUnit->a_iMoveState(), 0);
    EXPECT_FALSE(vAgent->HasPath());
}

TEST_F(MoveableUnitTest, AMonsterAlwaysWalksAndMayAlwaysDash)
{
    auto vUnit = Monster("Unit", {0, 0, 0});
    EXPECT_TRUE(vUnit->CanDash({50, 0, 50}));
    vUnit->Dash();
    EXPECT_EQ(vUnit->a_iMoveState(), 1);
}

TEST_F(MoveableUnitTest, AStandingUnitWithItsAgentOffGoesBackToItsLastMeshPoint)
{
    for (const bool bUseNavMesh : {true, false}) {
        auto vUnit = Monster("Unit", {2, 0, 2});
        vUnit->a_bUseNavMesh(bUseNavMesh);
        Frames(2);
        vUnit->EnableNavAgent(false);
        vUnit->GetObject()->SetPosition({20, 0, 20});
        Frames(2);
        EXPECT_EQ(vUnit->a_vNavAgent()->IsEnabled(), bUseNavMesh);
        const glm::vec3 vPOS = vUnit->GetObject()->Position();
        EXPECT_EQ(glm::length(glm::vec2(vPOS.x - 2.0f, vPOS.z - 2.0f)) < 0.1f, bUseNavMesh);
        engine::Object::Destroy(vUnit->GetObject());
        Frames(1);
    }
}

} // namespace
} // namespace solvane::testing
