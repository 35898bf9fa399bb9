// Where a popup draws: one that brings no panel would draw with the screen's own widgets,
// under the screen's layers, so it gets a panel above them; its lists stay above it.

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Panel.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// The screen's layers: a bar at 30, a banner at 36 and a hidden box at 90 that draws
// nothing while hidden.
constexpr const char* kScreen = R"({"name": "Screen", "components": [{"class": "Panel"},
  {"class": "JQ_UIBase", "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Root/Popups"}}],
  "children": [{"name": "Root", "children": [
    {"name": "Bar", "components": [{"class": "Panel", "fields": {"m_depth": 30}}]},
    {"name": "Banner", "components": [{"class": "Panel", "fields": {"m_depth": 36}}]},
    {"name": "Box", "active": false, "components": [{"class": "Panel", "fields": {"m_depth": 90}}]},
    {"name": "Popups"}]}]})";

// The same screen whose popup root draws its popups with a panel of its own.
constexpr const char* kLayeredScreen = R"({"name": "Screen", "components": [{"class": "Panel"},
  {"class": "JQ_UIBase", "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Root/Popups"}}],
  "children": [{"name": "Root", "children": [
    {"name": "Bar", "components": [{"class": "Panel", "fields": {"m_depth": 30}}]},
    {"name": "Popups", "components": [{"class": "Panel", "fields": {"m_depth": 100}}]}]}]})";

// A popup without a panel, with a list that clips at depth 2.
constexpr const char* kBarePopup = R"({"name": "popup_archive", "children": [
  {"name": "List", "components": [{"class": "Panel", "fields": {"m_depth": 2}}]}]})";

// A popup that brings its own depth.
constexpr const char* kOwnPopup = R"({"name": "popup_sculpture_explan", "components": [
  {"class": "Panel", "fields": {"m_depth": 40}}, {"class": "JQ_SculptureExplanCtrl"}]})";

class PopupDepthTest : public solvane::testing::UiTest {
protected:
    Ref<JQ_UIBase> Open(const char* strScreen)
    {
        UseTemplates({{"Prefabs/Test/screen", strScreen},
                      {"Prefabs/UI/Common/popup_archive", kBarePopup},
                      {"Prefabs/UI/Common/popup_sculpture_explan", kOwnPopup}});
        auto vObject = Spawn("Prefabs/Test/screen");
        return vObject ? vObject->GetComponent<JQ_UIBase>() : nullptr;
    }
    static Ref<engine::Panel> PanelOf(const Ref<JQ_UIBase>& vScreen, const std::string& strPath)
    {
        auto vObject = vScreen->a_vPopupUIs()->Find(strPath);
        return vObject ? vObject->GetComponent<engine::Panel>() : nullptr;
    }
};

TEST_F(PopupDepthTest, APopupWithoutAPanelDrawsAboveTheScreensShownLayers)
{
    auto vScreen = Open(kScreen);
    ASSERT_TRUE(vScreen);
    vScreen->OpenArchivePopup();
    auto vPanel = PanelOf(vScreen, "popup_archive");
    ASSERT_TRUE(vPanel) << "it would have drawn with the screen's root, under the bar";
    EXPECT_EQ(vPanel->Depth(), 37) << "above the banner; the hidden box draws nothing";
    auto vList = PanelOf(vScreen, "popup_archive/List");
    ASSERT_TRUE(vList);
    EXPECT_GT(vList->Depth(), vPanel->Depth()) << "its list stays above its window";

    // A second one opens above the first.
    vScreen->OpenArchivePopup();
    const auto vOpen = vScreen->a_vPopupUIs()->Children();
    ASSERT_EQ(vOpen.size(), 2u);
    auto vSecond = vOpen[1]->GetComponent<engine::Panel>();
    ASSERT_TRUE(vSecond);
    EXPECT_EQ(vSecond->Depth(), 37) << "the same depth, drawn after the first";
}

TEST_F(PopupDepthTest, PopupsThatHaveAPanelAboveThemKeepTheirDepths)
{
    auto vScreen = Open(kLayeredScreen);
    ASSERT_TRUE(vScreen);
    vScreen->OpenArchivePopup();
    EXPECT_FALSE(PanelOf(vScreen, "popup_archive")) << "the popup root's panel draws it";
    EXPECT_EQ(PanelOf(vScreen, "popup_archive/List")->Depth(), 2);

    EXPECT_TRUE(vScreen->OnOpenSculptureExplanCTRL(nullptr));
    EXPECT_EQ(PanelOf(vScreen, "popup_sculpture_explan")->Depth(), 40) << "its own depth holds";
}

} // namespace
