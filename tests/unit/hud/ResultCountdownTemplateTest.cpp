// The packaged result window's countdown to the next run of a repeated stage: the way
// to stop it must stay in reach, whatever the reward list holds.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "tests/support/PackagedTemplateTest.h"

namespace {

class ResultCountdownTemplateTest : public solvane::testing::PackagedTemplateTest {};

TEST_F(ResultCountdownTemplateTest, TheCountdownsCancelStandsClearOfTheRewardList)
{
    auto vRoot = Make("result_window");
    ASSERT_TRUE(vRoot);
    ASSERT_TRUE(vRoot->GetComponent<JQ_ResultCtrl>());
    auto vCancel = vRoot->Find("Consecutively/Cancel");
    auto vView = vRoot->Find("ItemBox/ItemView");
    ASSERT_TRUE(vCancel && vView);
    auto vButton = vCancel->GetComponent<engine::Sprite>();
    auto vPanel = vView->GetComponent<engine::Panel>();
    ASSERT_TRUE(vButton && vPanel);

    // The list's clip region, centred on its object, against the button's face.
    const glm::vec3 vViewAt = vView->Position();
    const glm::vec4 vClip = vPanel->BaseClipRegion();
    const glm::vec3 vCancelAt = vCancel->Position();
    const float fHalfWidth = static_cast<float>(vButton->Width()) / 2.0f;
    const float fHalfHeight = static_cast<float>(vButton->Height()) / 2.0f;
    const bool bApartSideways = vCancelAt.x + fHalfWidth <= vViewAt.x + vClip.x - vClip.z / 2.0f ||
                                vCancelAt.x - fHalfWidth >= vViewAt.x + vClip.x + vClip.z / 2.0f;
    const bool bApartUpright = vCancelAt.y + fHalfHeight <= vViewAt.y + vClip.y - vClip.w / 2.0f ||
                               vCancelAt.y - fHalfHeight >= vViewAt.y + vClip.y + vClip.w / 2.0f;
    EXPECT_TRUE(bApartSideways || bApartUpright)
        << "cancel at (" << vCancelAt.x << ", " << vCancelAt.y << "), list at (" << vViewAt.x << ", "
        << vViewAt.y << ") " << vClip.z << " x " << vClip.w;
}

} // namespace
