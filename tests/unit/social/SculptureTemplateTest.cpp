// The packaged statue popup: it opens on its basic view, and the hall of honor button
// turns to the second view and opens the panel there; the own row takes no tap.

#include <gtest/gtest.h>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Button.h"
#include "game/social/JQ_HallOfHonorCtrl.h"
#include "game/social/JQ_SculptureExplanCtrl.h"
#include "tests/support/PackagedTemplateTest.h"

namespace solvane::testing {
namespace {

// Works on the popup as it is packaged, not on a small template written for the test, so the
// object paths below must match the real layout.
class SculptureTemplateTest : public PackagedTemplateTest {
protected:
    static void Press(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        auto vButton = vRoot->Find(strPath)->GetComponent<engine::Button>();
        ASSERT_TRUE(vButton) << strPath;
        // Runs the button's click callbacks directly, without a touch or a hit test; a hidden or
        // covered button would be pressed just the same.
        Callback::InvokeAll(vButton->OnClickList());
    }
    static bool Shown(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        return vRoot->Find(strPath)->IsActiveSelf();
    }
};

TEST_F(SculptureTemplateTest, TheHallButtonTurnsToTheHallOfHonor)
{
    auto vRoot = Make("popup_sculpture_explan");
    ASSERT_TRUE(vRoot);
    auto vPopup = vRoot->GetComponent<JQ_SculptureExplanCtrl>();
    ASSERT_TRUE(vPopup);
    // No callback is given, so applying would reach nothing; the test only looks at the views. One
    // update then settles which of the two buttons is shown.
    vPopup->ResetSculptureExplan(nullptr);
    vPopup->UpdateFrame(0.1f);
    EXPECT_TRUE(Shown(vRoot, "Window/Basic"));
    EXPECT_FALSE(Shown(vRoot, "Window/HallOfHonor"));
    EXPECT_TRUE(Shown(vRoot, "Window/Basic/Apply"));
    EXPECT_FALSE(Shown(vRoot, "Window/Basic/NotYet"));

    auto vHall = vRoot->Find("Window/HallOfHonor")->GetComponent<JQ_HallOfHonorCtrl>();
    ASSERT_TRUE(vHall);
    // The panel has no category until it is opened, so the change to accumulate below proves that
    // the button opened it and did not merely show it.
    EXPECT_EQ(vHall->a_eCurrCategory(), JQ_HallOfHonorCategoryType::count);
    Press(vRoot, "Window/Basic/HallButton");
    EXPECT_FALSE(Shown(vRoot, "Window/Basic"));
    EXPECT_TRUE(Shown(vRoot, "Window/HallOfHonor"));
    EXPECT_EQ(vHall->a_eCurrCategory(), JQ_HallOfHonorCategoryType::accumulate) << "the panel opened";

    Press(vRoot, "Window/HallOfHonor/Previous");
    EXPECT_EQ(vHall->a_eCurrCategory(), JQ_HallOfHonorCategoryType::duration);
    // An empty click list means that tapping the player's own row does nothing.
    EXPECT_TRUE(
        vRoot->Find("Window/HallOfHonor/Mine")->GetComponent<engine::Button>()->OnClickList().empty());
    Press(vRoot, "Window/HallOfHonor/Back");
    EXPECT_TRUE(Shown(vRoot, "Window/Basic"));
}

} // namespace
} // namespace solvane::testing
