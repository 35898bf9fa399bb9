// The stage maps' follow camera: the lens rides on the camera controller's own object,
// so the view stands at the controller's distance and the stage's pitch.

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"
#include "game/units/JQ_CamTYPE.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_UnitBase.h"
#include "tests/support/WorldTest.h"

namespace {

class StageMapCameraTest : public solvane::testing::WorldTest {};

} // namespace

TEST_F(StageMapCameraTest, TheViewStandsAtTheCameraDistanceAndTheStagePitch)
{
    const auto strBundle = engine::Resources::PackageFolder() / "Assets" / "stage";
    auto vBundle = engine::Bundle::Open(strBundle);
    ASSERT_TRUE(vBundle) << strBundle;
    // The pitch every stage row of the sample game gives its camera.
    constexpr float kPitch = 35.0f;
    for (const char* strMap :
         {"stage_plains", "stage_coast", "stage_peaks", "stage_daily_fire", "stage_daily_ice",
          "stage_daily_thunder", "stage_daily_poison", "stage_daily_dark"}) {
        auto vLoad = engine::SceneManager::LoadAsync(strMap, vBundle.Value());
        ASSERT_TRUE(FramesUntil([&] { return vLoad->IsDone(); })) << strMap;
        // The play scene's first frame, which finds no player in this bare world.
        Frames(1);
        auto vRig = engine::World::FindObject("World")->Find("CameraRig");
        ASSERT_TRUE(vRig) << strMap;
        auto vCamera = vRig->GetComponent<JQ_CameraCtrl>();
        ASSERT_TRUE(vCamera) << strMap;

        // One of the map's standing stones stands in for the player.
        auto vStone = engine::World::FindObject("World")->Find("Stone1");
        ASSERT_TRUE(vStone) << strMap;
        auto vTarget = vStone->GetComponent<JQ_UnitBase>();
        ASSERT_TRUE(vTarget) << strMap;
        vCamera->a_fFollowTime(0.0f);
        vCamera->InitCamera(JQ_CamTYPE::free, nullptr, kPitch, 0.0f, 0.0f);
        vCamera->SetCamTarget(vTarget);
        Frames(2);

        auto vLens = engine::Camera::Main();
        ASSERT_TRUE(vLens) << strMap;
        const glm::vec3 vOffset = vLens->GetObject()->Position() - vTarget->a_vCamTarget();
        EXPECT_NEAR(glm::length(vOffset), vCamera->a_fDistance(), 0.01f) << strMap;
        const float fElevation = glm::degrees(std::asin(vOffset.y / glm::length(vOffset)));
        EXPECT_NEAR(fElevation, kPitch, 0.1f) << strMap;
    }
}
