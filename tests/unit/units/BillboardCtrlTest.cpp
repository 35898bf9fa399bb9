// Billboards over a unit: the glide to their point above its head and the parts that
// face the camera.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/Object.h"
#include "game/hud/JQ_BillboardCtrl.h"
#include "tests/unit/units/FieldFixture.h"

namespace solvane::testing {
namespace {

// Tolerance for results that pass through rotations or several frames; the landing test uses a
// tighter one.
constexpr float kNear = 1e-3f;

// A billboard is hung over a monster at the origin and checked for where it rests, how it glides
// there and how its parts turn. The host's agent is 2 high, so the resting point is (0, 3, 0) as
// long as no camera is set.
class BillboardCtrlTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        m_vHost = Monster("Host", {0, 0, 0});
        m_vHost->GetObject()->SetPosition({0, 0, 0});
        auto vOBJ = engine::Object::Create("Gauge");
        // Starting 10 away along z leaves a distance that the glide tests can measure.
        vOBJ->SetPosition({0, 0, -10});
        m_vBillboard = vOBJ->AddComponent<JQ_BillboardCtrl>();
    }

    void Follow(float fSpeed)
    {
        // The speed is set before the host, so the glide never runs with another one.
        FieldOf<float>(m_vBillboard, "m_fFollowSpeed") = fSpeed;
        m_vBillboard->a_vHostUnit(m_vHost);
    }

    glm::vec3 Where() const { return m_vBillboard->GetObject()->Position(); }

    Ref<JQ_FieldMonster> m_vHost;
    Ref<JQ_BillboardCtrl> m_vBillboard;
};

TEST_F(BillboardCtrlTest, ItRestsAboveTheHeadAlongTheCamerasUp)
{
    // The agent is 2 high; the billboard docks 1 above that.
    m_vBillboard->ResetPosition(m_vHost);
    EXPECT_LT(glm::length(Where() - glm::vec3(0, 3, 0)), kNear);

    auto vCamera = engine::Object::Create("Camera");
    vCamera->SetEulerAngles({90, 0, 0});
    m_vBillboard->a_vCamera(vCamera);
    m_vBillboard->ResetPosition(m_vHost);
    // Only the last unit follows the camera's up; the height of the agent stays along the world's
    // y.
    EXPECT_LT(glm::length(Where() - (glm::vec3(0, 2, 0) + vCamera->Up())), kNear);
}

TEST_F(BillboardCtrlTest, ItGlidesAtItsSpeedAndLandsExactlyOnItsPoint)
{
    // At speed 0 the billboard has a host but stays where it is.
    Follow(0.0f);
    Frames(3);
    EXPECT_LT(glm::length(Where() - glm::vec3(0, 0, -10)), kNear);

    m_vBillboard->GetObject()->SetPosition({0, 3, -10});
    Follow(4.0f);
    // The height already matches, so only z changes: 4 times 0.5 s is 2, from -10 to -8.
    Frames(1, 0.5f);
    EXPECT_LT(glm::length(Where() - glm::vec3(0, 3, -8)), kNear);
    // This step could cover 40 but only 8 are left, so the glide must stop at the point, and the
    // next long frame must not move it on.
    Frames(1, 10.0f);
    EXPECT_LT(glm::length(Where() - glm::vec3(0, 3, 0)), 1e-5f);
    Frames(1, 10.0f);
    EXPECT_LT(glm::length(Where() - glm::vec3(0, 3, 0)), 1e-5f);
}

TEST_F(BillboardCtrlTest, PartsFaceTheCameraFullyOrByTheirYawAlone)
{
    auto vCamera = engine::Object::Create("Camera");
    vCamera->SetPosition({0, 10, -10});
    auto vFull = engine::Object::Create("Full", m_vBillboard->GetObject());
    auto vFlat = engine::Object::Create("Flat", m_vBillboard->GetObject());
    m_vBillboard->EntryTranform(vFull, false);
    m_vBillboard->EntryTranform(vFlat, true);
    Frames(1);
    // Without a camera nothing turns.
    EXPECT_LT(glm::length(vFull->Forward() - glm::vec3(0, 0, 1)), kNear);

    m_vBillboard->a_vCamera(vCamera);
    m_vBillboard->GetObject()->SetPosition({0, 0, 0});
    Frames(1);
    const glm::vec3 vToCamera = glm::normalize(vCamera->Position() - vFull->Position());
    EXPECT_LT(glm::length(vFull->Forward() - vToCamera), kNear);
    // Yaw only, turned round: the flat part shows its back side's face upright.
    const glm::vec3 vEuler = vFlat->LocalEulerAngles();
    EXPECT_NEAR(vEuler.x, 0.0f, kNear);
    EXPECT_NEAR(vEuler.z, 0.0f, kNear);
    // The camera is on the negative z side, so the flat part's forward points away from it, and
    // the camera's height adds no tilt.
    EXPECT_LT(glm::length(vFlat->Forward() - glm::vec3(0, 0, 1)), kNear);

    m_vBillboard->CleanupBundle();
    vCamera->SetPosition({10, 0, 0});
    Frames(1);
    // After the cleanup the part no longer follows: the camera has moved, but the old direction
    // remains.
    EXPECT_LT(glm::length(vFull->Forward() - vToCamera), kNear);
}

} // namespace
} // namespace solvane::testing
