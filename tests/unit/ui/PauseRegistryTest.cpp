/*
 * Tests how pause controls on popups decide whether play may go on, as JQ_UIBase::a_bCanPlay()
 * reports it. The fixture spawns small JSON screens and popups, and the tests add and destroy
 * popups, reading a_bCanPlay() and the a_dicPauseCtrl() map after each step. That state is reached
 * through static calls on JQ_UIBase, so it follows the current screen and not the object a test
 * holds. A screen therefore has to be spawned before its popups, and with no current screen play
 * is refused.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/ui/JQ_PauseCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// A screen that uses the sockets, as the hub and the stage screens do.
class JQ_TestNetScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_TestNetScreen, JQ_UIBase)
public:
    // This answer is the only difference from the plain test screen, so a different pause result
    // for the same popup comes from it.
    bool a_bUseNET() override { return true; }
};

} // namespace

ENGINE_DESCRIBE(JQ_TestNetScreen)

namespace {

class PauseRegistryTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The two screens share one layout, and the pause popups differ only in their flags and in
        // how many controls they carry, so each expectation traces back to a single setting.
        UseTemplates({
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
              "children": [{"name": "Root"}, {"name": "Popups"}]})"},
            {"Prefabs/Test/net_screen", R"({"name": "NetScreen", "components": [{"class": "JQ_TestNetScreen",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
              "children": [{"name": "Root"}, {"name": "Popups"}]})"},
            {"Prefabs/Test/pause_single", R"({"name": "PauseSingle", "components": [{"class": "JQ_PauseCtrl",
              "fields": {"m_bPauseOnSingle": true}}]})"},
            {"Prefabs/Test/pause_both", R"({"name": "PauseBoth", "components": [{"class": "JQ_PauseCtrl",
              "fields": {"m_bPauseOnSingle": true, "m_bPauseOnNetwork": true}}]})"},
            {"Prefabs/Test/pause_twice", R"({"name": "PauseTwice", "components": [
              {"class": "JQ_PauseCtrl", "fields": {"m_bPauseOnSingle": true}},
              {"class": "JQ_PauseCtrl", "fields": {"m_bPauseOnSingle": true}}]})"},
            {"Prefabs/Test/pause_unused", R"({"name": "PauseUnused", "components": [{"class": "JQ_PauseCtrl",
              "fields": {"m_bPauseOnSingle": true, "m_bUseOnSingle": false}}]})"},
        });
    }

    // Gives null when nothing was spawned, so tests assert the result before use. Asking for
    // JQ_UIBase also finds the derived JQ_TestNetScreen.
    Ref<JQ_UIBase> Screen(const std::string& strPath)
    {
        auto vObject = Spawn(strPath);
        return vObject ? vObject->GetComponent<JQ_UIBase>() : nullptr;
    }
};

TEST_F(PauseRegistryTest, PlayStopsOnlyWhileAPausingPopupIsShown)
{
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay()) << "no current screen";
    auto vScreen = Screen("Prefabs/Test/screen");
    ASSERT_TRUE(vScreen);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());

    auto vPopup = vScreen->AddDynamicUI("Prefabs/Test/pause_single");
    ASSERT_TRUE(vPopup);
    EXPECT_TRUE(vPopup->Parent() == vScreen->a_vRootUI()) << "no parent given: the root UI";
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay());
    vScreen->DestroyUI(vPopup);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());

    // A control whose use on single-player screens is off never pauses them.
    vScreen->AddDynamicUI("Prefabs/Test/pause_unused");
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());
}

TEST_F(PauseRegistryTest, ASinglePlayerPauseDoesNotStopANetworkedScreen)
{
    auto vScreen = Screen("Prefabs/Test/net_screen");
    ASSERT_TRUE(vScreen);
    vScreen->AddDynamicUI("Prefabs/Test/pause_single");
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());
    // The popup above is still open and did not stop play, so the change to false comes from
    // m_bPauseOnNetwork, the one flag this popup adds.
    vScreen->AddDynamicUI("Prefabs/Test/pause_both");
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay());
}

TEST_F(PauseRegistryTest, ControlsWithOnePauseIdHoldOneEntry)
{
    auto vScreen = Screen("Prefabs/Test/screen");
    ASSERT_TRUE(vScreen);
    auto vPopup = vScreen->AddDynamicUI("Prefabs/Test/pause_twice");
    ASSERT_TRUE(vPopup);
    const auto vCtrls = vPopup->GetComponents<JQ_PauseCtrl>();
    ASSERT_EQ(vCtrls.size(), 2u);
    // Registers the second control again, so it is surely the latest under the shared id. The map
    // must then still hold one entry, and that entry must be this control.
    JQ_UIBase::AddPauseCtrl(vCtrls[1]);
    ASSERT_EQ(vScreen->a_dicPauseCtrl().size(), 1u);
    EXPECT_TRUE(vScreen->a_dicPauseCtrl().begin()->second == vCtrls[1])
        << "the later one replaces the earlier";
    vScreen->DestroyUI(vPopup);
    EXPECT_TRUE(vScreen->a_dicPauseCtrl().empty());
}

TEST_F(PauseRegistryTest, APausingPopupDestroyedAnotherWayNoLongerPauses)
{
    auto vScreen = Screen("Prefabs/Test/screen");
    ASSERT_TRUE(vScreen);
    // The holder lets a popup go down with its parent, a path that never passes through DestroyUI.
    auto vHolder = engine::Object::Create("Holder", vScreen->a_vPopupUIs());
    auto vByParent = vScreen->AddDynamicUI("Prefabs/Test/pause_single", vHolder);
    auto vByItself = vScreen->AddDynamicUI("Prefabs/Test/pause_both");
    ASSERT_TRUE(vByParent && vByItself);
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay());

    engine::Object::Destroy(vByItself);
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay()) << "the popup under the holder still pauses";
    engine::Object::Destroy(vHolder);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay()) << "at once, before the frame ends";
    EXPECT_TRUE(vScreen->a_dicPauseCtrl().empty()) << "the dead entries are dropped";
    // Checks again after a frame, so that whatever the destruction leaves for later cannot bring
    // the pause back.
    Frames(1);
    EXPECT_TRUE(JQ_UIBase::a_bCanPlay());
}

TEST_F(PauseRegistryTest, TheRegistryBelongsToTheCurrentScreen)
{
    auto vOld = Screen("Prefabs/Test/screen");
    auto vNew = Screen("Prefabs/Test/screen");
    ASSERT_TRUE(vOld && vNew);
    EXPECT_TRUE(JQ_UIBase::a_vCurrentUI() == vNew);
    // The call goes through vOld, yet the entry lands in vNew, because the screen spawned last is
    // the current one.
    vOld->AddDynamicUI("Prefabs/Test/pause_single");
    EXPECT_TRUE(vOld->a_dicPauseCtrl().empty());
    EXPECT_EQ(vNew->a_dicPauseCtrl().size(), 1u);

    // The old screen goes first: its teardown must leave vNew in place as the current screen.
    engine::Object::Destroy(vOld->GetObject());
    Frames(1);
    EXPECT_TRUE(JQ_UIBase::a_vCurrentUI() == vNew) << "only the current screen clears itself";
    engine::Object::Destroy(vNew->GetObject());
    Frames(1);
    EXPECT_FALSE(JQ_UIBase::a_vCurrentUI());
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay());
    auto vLeft = engine::Object::Create("Left");
    JQ_UIBase::AddPauseCtrl(vLeft->AddComponent<JQ_PauseCtrl>());
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay()) << "nothing registers between two screens, and play waits";
}

} // namespace
