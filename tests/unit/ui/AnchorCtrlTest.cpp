// The anchor helper: a full-screen shade under an off-centre window.
#include <gtest/gtest.h>

#include "engine/device/Window.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "game/ui/AnchorCtrl.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

class AnchorCtrlTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The window has the design size, so the expected shade edges are plain halves of 1280 by
        // 720 around the root: -640 to 640 across and -360 to 360 up.
        engine::Window::SetSize(engine::UiRoot::kDesignWidth, engine::UiRoot::kDesignHeight);
        // The panel sits at (-330, -10). A shade that merely stayed centred on its parent would
        // span -970 to 310 across, so the expected edges hold only once the anchor has undone the
        // panel's offset.
        UseTemplates({
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "UiRoot"}],
                "children": [{"name": "Panel", "position": [-330, -10, 0], "children": [
                  {"name": "Result", "active": false, "children": [{"name": "Shade", "components": [
                    {"class": "Sprite", "fields": {"m_width": 1280, "m_height": 720}},
                    {"class": "AnchorCtrl", "fields": {"m_UI": "#Panel/Result/Shade:Sprite"}}]}]}]}]})"},
            {"Prefabs/Test/shade", R"({"name": "Popup", "components": [{"class": "Sprite"},
                {"class": "AnchorCtrl", "fields": {"m_UI": "#:Sprite"}}]})"},
        });
    }

    // The sprite's corners in the world: left, bottom, right, top.
    static glm::vec4 Edges(const engine::Ref<engine::Sprite>& vSprite)
    {
        auto corners = vSprite->WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
};

TEST_F(AnchorCtrlTest, AWindowShownDuringAFrameHasItsShadeOverTheScreenBeforeItIsDrawn)
{
    auto vScreen = Spawn("Prefabs/Test/screen");
    ASSERT_TRUE(vScreen);
    // These frames pass while Result is still inactive, so the shade's place must come from the
    // activation below and not from them.
    Frames(2);
    auto vResult = vScreen->Find("Panel/Result");
    auto vShade = vResult->Find("Shade")->GetComponent<engine::Sprite>();

    // No frame runs between showing the window and its drawing here.
    vResult->SetActive(true);
    EXPECT_EQ(Edges(vShade), glm::vec4(-640, -360, 640, 360));
    // The following frame must leave the shade where it is; a correction applied a second time
    // would move the edges.
    Frames(1);
    EXPECT_EQ(Edges(vShade), glm::vec4(-640, -360, 640, 360));
}

TEST_F(AnchorCtrlTest, ACopyPlacedUnderItsScreenAfterItIsMadeTakesThatScreensRoot)
{
    // Another screen's root, found first by a search of the world.
    auto vOther = engine::Object::Create("Other");
    // Far off to the side, this root makes a wrong choice visible: a shade centred on it would run
    // from 2360 to 3640.
    vOther->SetLocalPosition({3000, 0, 0});
    vOther->AddComponent<engine::UiRoot>();
    auto vScreen = Spawn("Prefabs/Test/screen");
    ASSERT_TRUE(vScreen);
    auto vPopup = Spawn("Prefabs/Test/shade");
    ASSERT_TRUE(vPopup);
    // The parent is set only after Spawn has returned, so a root settled while the copy was being
    // made could not be this screen's.
    vPopup->SetParent(vScreen->Find("Panel"), false);
    Frames(1);
    EXPECT_EQ(Edges(vPopup->GetComponent<engine::Sprite>()), glm::vec4(-640, -360, 640, 360));
}

} // namespace
