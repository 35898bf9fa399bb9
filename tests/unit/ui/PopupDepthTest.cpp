// Where a popup draws: one that brings no panel would draw with the screen's own widgets,
// under the screen's layers, so it gets a panel above them; its lists stay above it.

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Panel.h"
#include "game/ui/JQ_MBType.h"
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

// A web page window at the box's own depth, whose page takes the touches far above the
// window's widgets, and a full-screen window above the box's depth with a list above it.
constexpr const char* kPagePopup = R"({"name": "popup_page", "components": [
  {"class": "Panel", "fields": {"m_depth": 60}}], "children": [
  {"name": "Page", "components": [{"class": "TextureWidget", "fields": {"m_depth": 1000}}]}]})";
constexpr const char* kScreenPopup = R"({"name": "popup_screen", "components": [
  {"class": "Panel", "fields": {"m_depth": 70}}], "children": [
  {"name": "List", "components": [{"class": "Panel", "fields": {"m_depth": 72}}]}]})";
constexpr const char* kBox = R"({"name": "popup_msgbox", "components": [
  {"class": "Panel", "fields": {"m_depth": 60}}, {"class": "JQ_MessageBoxCtrl"}]})";

class PopupDepthTest : public solvane::testing::UiTest {
protected:
    Ref<JQ_UIBase> Open(const char* strScreen)
    {
        UseTemplates({{"Prefabs/Test/screen", strScreen},
                      {"Prefabs/UI/Common/popup_archive", kBarePopup},
                      {"Prefabs/UI/Common/popup_sculpture_explan", kOwnPopup},
                      {"Prefabs/Test/popup_page", kPagePopup},
                      {"Prefabs/Test/popup_screen", kScreenPopup},
                      {"Prefabs/Base/UI/Common/popup_msgbox", kBox}});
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

// A box must be answered: it stands above the windows open when it came, whatever their
// depths, or a page or a full-screen window would hide it or take its buttons' taps.
TEST_F(PopupDepthTest, ABoxStandsAboveEveryWindowOpenBeforeIt)
{
    auto vScreen = Open(kScreen);
    ASSERT_TRUE(vScreen);
    const auto vPopups = vScreen->a_vPopupUIs();
    ASSERT_TRUE(vScreen->AddDynamicUI("Prefabs/Test/popup_page", vPopups, {}));
    auto vFirst = vScreen->MessageBox(JQ_MBType::TwoButton, "Lost", {}, {}, false);
    ASSERT_TRUE(vFirst);
    EXPECT_EQ(vFirst->GetComponent<engine::Panel>()->Depth(), 61)
        << "over the page, whose widgets' depths count only among themselves";

    ASSERT_TRUE(vScreen->AddDynamicUI("Prefabs/Test/popup_screen", vPopups, {}));
    auto vSecond = vScreen->MessageBox(JQ_MBType::OneButton, "Refused", {}, {}, false);
    ASSERT_TRUE(vSecond);
    EXPECT_EQ(vSecond->GetComponent<engine::Panel>()->Depth(), 73) << "over the window's list";
    EXPECT_EQ(PanelOf(vScreen, "popup_screen")->Depth(), 70) << "the others keep their depths";
    EXPECT_EQ(vFirst->GetComponent<engine::Panel>()->Depth(), 61);
}

TEST_F(PopupDepthTest, ABoxStandsAboveThePopupsAPopupRootDraws)
{
    auto vScreen = Open(kLayeredScreen);
    ASSERT_TRUE(vScreen);
    vScreen->OpenArchivePopup();
    auto vBox = vScreen->MessageBox(JQ_MBType::OneButton, "Lost", {}, {}, false);
    ASSERT_TRUE(vBox);
    EXPECT_EQ(vBox->GetComponent<engine::Panel>()->Depth(), 101)
        << "the archive draws with the popup root's panel at 100";
}

TEST_F(PopupDepthTest, ABoxWithNothingAboveItsDepthKeepsIt)
{
    auto vScreen = Open(kScreen);
    ASSERT_TRUE(vScreen);
    vScreen->OpenArchivePopup();
    auto vBox = vScreen->MessageBox(JQ_MBType::OneButton, "Done", {}, {}, false);
    ASSERT_TRUE(vBox);
    EXPECT_EQ(vBox->GetComponent<engine::Panel>()->Depth(), 60);
}

} // namespace
