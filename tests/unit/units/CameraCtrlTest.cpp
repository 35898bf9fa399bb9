// The follow camera: where it stands in each mode, how it follows, warps between modes
// and centres, and carries the listener.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/scene/Object.h"
#include "game/units/JQ_CameraCtrl.h"
#include "tests/unit/units/FieldFixture.h"

namespace solvane::testing {
namespace {

// Expected places are worked out through sines and cosines, so they are compared within a
// thousandth instead of exactly.
constexpr float kNear = 1e-3f;

class CameraCtrlTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        m_vTarget = Monster("Target", {0, 0, 0});
        m_vTarget->GetObject()->SetPosition({0, 0, 0});
        auto vOBJ = engine::Object::Create("Camera");
        // Placed in the scene 30 degrees down, looking along +z.
        vOBJ->SetEulerAngles({30, 0, 0});
        // Added after the angles are set: tests that never call InitCamera still expect the pitch
        // of 30 degrees that the object was placed with.
        m_vCamera = vOBJ->AddComponent<JQ_CameraCtrl>();
        m_vCamera->a_fDistance(10.0f);
        m_vListener = engine::Object::Create("Ears")->AddComponent<engine::AudioListener>();
        FieldOf<Ref<engine::AudioListener>>(m_vCamera, "m_vAudioListener") = m_vListener;
    }

    glm::vec3 Where() const { return m_vCamera->GetObject()->Position(); }

    // Ten back along a view pitched 30 degrees down from the target's place.
    static glm::vec3 Behind(glm::vec3 vTarget) { return vTarget + glm::vec3(0, 5, -8.660254f); }

    static void ExpectNear(glm::vec3 a, glm::vec3 b)
    {
        EXPECT_LT(glm::length(a - b), kNear) << a.x << "," << a.y << "," << a.z;
    }

    Ref<JQ_FieldMonster> m_vTarget;
    Ref<JQ_CameraCtrl> m_vCamera;
    Ref<engine::AudioListener> m_vListener;
};

TEST_F(CameraCtrlTest, WithoutATargetTheCameraWaitsSwitchedOff)
{
    EXPECT_FALSE(m_vCamera->GetObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(m_vCamera->a_fDIR(), 0.0f);
    Frames(3);
    ExpectNear(Where(), glm::vec3(0.0f));
    ExpectNear(m_vListener->GetObject()->Position(), glm::vec3(0.0f));
}

TEST_F(CameraCtrlTest, AFreeCameraSnapsBehindItsTargetThenFollowsByItsFollowTime)
{
    m_vCamera->SetCamTarget(m_vTarget);
    EXPECT_TRUE(m_vCamera->GetObject()->IsActiveSelf());
    Frames(1);
    // Distance 10 at a pitch of 30 degrees is 10 x sin 30 = 5 up and 10 x cos 30 = 8.660254 back,
    // which is where Behind gets its offset.
    ExpectNear(Where(), Behind({0, 0, 0}));
    EXPECT_NEAR(m_vCamera->GetObject()->Forward().y, -0.5f, kNear);
    // The listener is not at the camera's place, (0, 5, -8.66), but at the origin, where the
    // target stands.
    ExpectNear(m_vListener->GetObject()->Position(), glm::vec3(0.0f));

    // A follow time of a second in frames of a quarter: a quarter of the way each frame.
    m_vCamera->a_fFollowTime(1.0f);
    m_vTarget->GetObject()->SetPosition({4, 0, 0});
    Frames(1, 0.25f);
    ExpectNear(Where(), Behind({1, 0, 0}));
    // With the follow time ignored the camera reaches x = 4 in one frame; another eased frame
    // would have stopped at 1 + 3 x 0.25 = 1.75.
    m_vCamera->a_bIgnoreFollow(true);
    Frames(1, 0.25f);
    ExpectNear(Where(), Behind({4, 0, 0}));
}

TEST_F(CameraCtrlTest, ACentredCameraKeepsTheCentreBeyondItsTarget)
{
    auto vCenter = Monster("Boss", {0, 0, 8});
    vCenter->GetObject()->SetPosition({0, 0, 8});
    m_vCamera->InitCamera(JQ_CamTYPE::centered, vCenter, 30.0f, 0.0f, 0.0f);
    m_vCamera->SetCamTarget(m_vTarget);
    m_vTarget->GetObject()->SetPosition({6, 0, 8});
    Frames(1);
    // The centre lies towards -x of the target, so the camera stands on +x.
    const glm::vec3 vPOS = Where();
    // Target (6, 0, 8) and centre (0, 0, 8): looking along -x, the camera stands 8.66 further out
    // on the other side, at x = 14.66.
    EXPECT_NEAR(vPOS.x, 6.0f + 8.660254f, kNear);
    EXPECT_NEAR(vPOS.z, 8.0f, kNear);
    EXPECT_EQ(m_vCamera->a_lCenterID(), vCenter->a_lUnitID());

    // Without a centre unit the world's origin is the centre.
    m_vCamera->ResetCenter(nullptr);
    // No warp time, so the new centre takes full effect in the single frame that follows.
    m_vCamera->a_fWarpTime(0.0f);
    m_vTarget->GetObject()->SetPosition({0, 0, 5});
    Frames(1);
    // From the target at z = 5 the origin lies towards -z, so the camera stands at z = 13.66 and x
    // stays 0.
    EXPECT_NEAR(Where().z, 5.0f + 8.660254f, kNear);
    EXPECT_NEAR(Where().x, 0.0f, kNear);
}

TEST_F(CameraCtrlTest, AModeChangeWarpsFromWhereTheCameraIsAndTheSameModeDoesNot)
{
    auto vCenter = Monster("Boss", {0, 0, 8});
    vCenter->GetObject()->SetPosition({0, 0, 8});
    // Direction 90 looks along +x, while the centre lies along +z. The free place (-8.66, 5, 0)
    // and the centred one (0, 5, -8.66) therefore differ, and a warp between them can be seen.
    m_vCamera->InitCamera(JQ_CamTYPE::free, vCenter, 30.0f, 90.0f, 0.0f);
    m_vCamera->a_fWarpTime(1.0f);
    m_vCamera->SetCamTarget(m_vTarget);
    Frames(1);
    const glm::vec3 vFree = Where();

    m_vCamera->ToFreeTYPE();
    Frames(1, 0.25f);
    ExpectNear(Where(), vFree);

    m_vCamera->ToCenteredTYPE();
    // The first warp frame blends by 0, then by a quarter, a half...
    Frames(1, 0.25f);
    ExpectNear(Where(), vFree);
    Frames(1, 0.25f);
    const glm::vec3 vCentred = m_vCamera->GetCamPOS(JQ_CamTYPE::centered);
    // A quarter of the way from (-8.66, 5, 0) to (0, 5, -8.66) is about (-6.5, 5, -2.17).
    ExpectNear(Where(), vFree + (vCentred - vFree) * 0.25f);
    // The blend goes on through 0.5 and 0.75 to 1 in the third of these frames; the fourth shows
    // that it stays there.
    Frames(4, 0.25f);
    ExpectNear(Where(), vCentred);
}

TEST_F(CameraCtrlTest, LeavingTheCentredModeKeepsItsDirectionOnlyWhenAsked)
{
    auto vCenter = Monster("Boss", {0, 0, 8});
    // Seen from the target the centre now lies along +x, a direction of 90, which cannot be
    // mistaken for the 45 given to InitCamera.
    vCenter->GetObject()->SetPosition({8, 0, 0});
    m_vCamera->InitCamera(JQ_CamTYPE::centered, vCenter, 30.0f, 45.0f, 0.0f);
    m_vCamera->SetCamTarget(m_vTarget);
    Frames(1);
    m_vCamera->EnableKeepDIR();
    m_vCamera->ToFreeTYPE();
    EXPECT_NEAR(m_vCamera->a_fDIR(), 90.0f, kNear);

    m_vCamera->ToCenteredTYPE();
    m_vCamera->DisableKeepDIR();
    m_vCamera->ToFreeTYPE();
    // Without keeping, the free mode goes back to its own direction, the 45 from InitCamera, and
    // drops the 90 of the centred view.
    EXPECT_NEAR(m_vCamera->a_fDIR(), 45.0f, kNear);
}

TEST_F(CameraCtrlTest, ACameraPlacedSwitchedOffComesOnWithItsTarget)
{
    auto vOBJ = engine::Object::Create("LateCamera");
    vOBJ->SetActive(false);
    vOBJ->SetEulerAngles({30, 0, 0});
    auto vCamera = vOBJ->AddComponent<JQ_CameraCtrl>();
    vCamera->a_fDistance(10.0f);
    vCamera->SetCamTarget(m_vTarget);
    Frames(2);
    EXPECT_TRUE(vOBJ->IsActiveSelf());
    ExpectNear(vOBJ->Position(), Behind({0, 0, 0}));
}

TEST_F(CameraCtrlTest, BothSidesNeedAFrontAndAnEnd)
{
    auto vFront = Monster("Front", {0, 0, 8});
    m_vCamera->InitCameraBothSide(true);
    // A front monster exists, but neither side has been given to the camera yet, so the call
    // leaves the centre empty.
    EXPECT_FALSE(m_vCamera->a_vCenter());
    auto vEnd = Monster("End", {0, 0, -8});
    FieldOf<Ref<JQ_UnitBase>>(m_vCamera, "m_vFront") = vFront;
    FieldOf<Ref<JQ_UnitBase>>(m_vCamera, "m_vEnd") = vEnd;
    // With both sides set, false picks the end as the centre and true picks the front.
    m_vCamera->InitCameraBothSide(false);
    EXPECT_TRUE(m_vCamera->a_vCenter() == vEnd);
    m_vCamera->InitCameraBothSide(true);
    EXPECT_TRUE(m_vCamera->a_vCenter() == vFront);
}

} // namespace
} // namespace solvane::testing
