/*
 * Opens and closes popups through a screen and checks which ones end up under its popup container.
 * SetUp registers small JSON templates, spawns one screen from them and keeps its JQ_UIBase in
 * m_vScreen, so the tests start from a screen with no popup open. The tests call the screen's open
 * and close methods and then read back the child names of the container, in order, or the
 * reference the screen holds to a controller.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/social/JQ_SculptureExplanCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// A popup template carrying one controller class, or none for "".
std::pair<std::string, std::string> Popup(const std::string& strPath, const std::string& strClass)
{
    // The name is what follows the last slash, so "Prefabs/UI/Common/popup_mission" gives
    // "popup_mission". A path without a slash is used whole, because npos + 1 wraps to 0.
    const std::string strName = strPath.substr(strPath.rfind('/') + 1);
    if (strClass.empty()) {
        return {strPath, R"({"name": ")" + strName + R"("})"};
    }
    return {strPath, R"({"name": ")" + strName + R"(", "components": [{"class": ")" + strClass + R"("}]})"};
}

class PopupTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The templates have to be registered before Spawn looks one up. The second entry of
        // m_vDynamicUIs is null on purpose: the index test needs a slot that exists but holds
        // nothing.
        UseTemplates({
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups",
                         "m_vDynamicUIs": ["@Prefabs/Test/item", null]}}],
              "children": [{"name": "Root"}, {"name": "Popups"}]})"},
            {"Prefabs/Test/bare_screen", R"({"name": "BareScreen", "components": [{"class": "JQ_UIBase",
              "fields": {"m_vRootUI": "#Root"}}], "children": [{"name": "Root"}]})"},
            Popup("Prefabs/Test/item", ""),
            Popup("Prefabs/UI/Common/popup_materialsbox", "JQ_MaterialBoxCtrl"),
            Popup("Prefabs/UI/Common/popup_mission", "JQ_MissionInfoCtrl"),
            Popup("Prefabs/UI/Common/popup_attend", "JQ_MissionInfoCtrl"),
            Popup("Prefabs/UI/Common/popup_sculpture_explan", "JQ_SculptureExplanCtrl"),
            // Templates that lack their controller.
            Popup("Prefabs/UI/Common/popup_setting_menu", ""),
            Popup("Prefabs/UI/Common/popup_archive", ""),
        });
        auto vObject = Spawn("Prefabs/Test/screen");
        ASSERT_TRUE(vObject);
        m_vScreen = vObject->GetComponent<JQ_UIBase>();
    }

    std::vector<std::string> Popups() const { return ChildNames(m_vScreen->a_vPopupUIs()); }

    Ref<JQ_UIBase> m_vScreen;
};

TEST_F(PopupTest, AFeaturePopupOpensOnce)
{
    m_vScreen->OpenMaterialsBoxPopup();
    m_vScreen->OpenMaterialsBoxPopup();
    EXPECT_EQ(Popups(), std::vector<std::string>{"popup_materialsbox"});
    m_vScreen->OnCloseMaterialBox();
    // The container is read only after a frame has run, so a popup whose removal waits for the end
    // of the frame is gone by then.
    Frames(1);
    EXPECT_TRUE(Popups().empty());
    m_vScreen->OpenMaterialsBoxPopup();
    EXPECT_EQ(Popups().size(), 1u) << "closed, it opens again";
}

TEST_F(PopupTest, MissionPopupsOpenAlwaysAndAttendanceWaitsForThem)
{
    m_vScreen->OpenMissionPopup();
    m_vScreen->OpenMissionPopup();
    const auto vOpen = m_vScreen->a_vPopupUIs()->Children();
    // Stops the test here if a popup is absent, since vOpen[1] is read next.
    ASSERT_EQ(vOpen.size(), 2u);
    EXPECT_TRUE(m_vScreen->a_vMissionCTRL() == vOpen[1]->GetComponent<JQ_MissionInfoCtrl>())
        << "names the second";

    m_vScreen->OpenAttendPopup();
    EXPECT_EQ(Popups().size(), 2u) << "a mission popup is open";
}

TEST_F(PopupTest, AReusedPopupIsOnlyInitialisedAgain)
{
    EXPECT_TRUE(m_vScreen->OnOpenSculptureExplanCTRL(nullptr));
    const auto vFirst = m_vScreen->a_vSculptureExplanCTRL();
    EXPECT_TRUE(m_vScreen->OnOpenSculptureExplanCTRL(nullptr));
    EXPECT_TRUE(m_vScreen->a_vSculptureExplanCTRL() == vFirst);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_TRUE(m_vScreen->OnCloseSculptureExplanCTRL());
    EXPECT_FALSE(m_vScreen->OnCloseSculptureExplanCTRL()) << "already closed";
}

TEST_F(PopupTest, AMissingControllerDestroysOrKeepsThePopupByItsRow)
{
    // No frame runs before the check, so the popup must already be out of the container when the
    // call returns.
    m_vScreen->OpenOptionSettingMenu();
    EXPECT_TRUE(Popups().empty()) << "the settings menu is useless without its controller";
    m_vScreen->OpenArchivePopup();
    m_vScreen->OpenArchivePopup();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"popup_archive", "popup_archive"}))
        << "kept, but with no reference the next call opens another";
}

TEST_F(PopupTest, RequestsThatCannotBeMetOpenNothing)
{
    EXPECT_FALSE(m_vScreen->OpenUpgradeStoneSelector(0));
    // Closing what was never opened must leave the screen as it was; the guild war call also
    // reports false.
    m_vScreen->CloseChattingCTRL();
    EXPECT_FALSE(m_vScreen->OnCloseGuildWarPopupCTRL());
    EXPECT_TRUE(Popups().empty());
}

TEST_F(PopupTest, WithoutAPopupRootPopupsGoUnderTheRootUI)
{
    auto vBare = Spawn("Prefabs/Test/bare_screen")->GetComponent<JQ_UIBase>();
    ASSERT_TRUE(vBare);
    vBare->OpenMaterialsBoxPopup();
    EXPECT_EQ(ChildNames(vBare->a_vRootUI()), std::vector<std::string>{"popup_materialsbox"});
    EXPECT_FALSE(vBare->OnOpenSculptureExplanCTRL(nullptr)) << "this one needs a popup root";
}

TEST_F(PopupTest, DynamicUIByIndexChecksTheIndex)
{
    // Index 0 is the "item" template, the one usable entry.
    auto vItem = m_vScreen->AddDynamicUI(0, m_vScreen->a_vPopupUIs());
    ASSERT_TRUE(vItem);
    EXPECT_EQ(vItem->Name(), "item");
    EXPECT_TRUE(vItem->Parent() == m_vScreen->a_vPopupUIs());
    // -1 lies before the list, 1 is the null entry and 2 is just past the two entries.
    for (int iIndex : {-1, 1, 2}) {
        EXPECT_FALSE(m_vScreen->AddDynamicUI(iIndex)) << iIndex;
    }
    // The failed calls named no parent, so both containers are checked for strays: the popups
    // still hold the one item and the root holds nothing.
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_TRUE(ChildNames(m_vScreen->a_vRootUI()).empty());
}

} // namespace
