// The town's banner popup: the order of its banners, one dot each, the automatic
// advance that wraps, drags that never pass an end, and the pause while a tap asks.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/widgets/Grid.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/shop/JQ_ADScreenCtrl.h"
#include "game/shop/JQ_ADScreenItemCtrl.h"
#include "game/shop/JQ_ADScreenItemDATA.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "game/ui/JQ_MBType.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

using Kind = JQ_WebDownloadType;

// Builds one banner in the form the popup takes it: the download row parsed through FromJSON, plus
// the kind and the picture set on the item itself. The kind goes into both the row and the item
// from the same argument, so the two cannot disagree. Passing bPicture as false leaves the texture
// unset, which is how a test gets a banner that must not reach the strip.
Shared<JQ_ADScreenItemDATA> Banner(const std::string& strName, Kind eKind, bool bPicture = true)
{
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "FileName", strName);
    JQ_JSONCtrl::SetData(vRow, "Type", std::to_string(static_cast<int>(eKind)));
    JQ_JSONCtrl::SetData(vRow, "Link", "6711");
    auto vData = Shared<JQ_WebDownData>::Make();
    vData->FromJSON(vRow);
    auto vItem = Shared<JQ_ADScreenItemDATA>::Make();
    vItem->a_vDATA(vData);
    vItem->a_eType(eKind);
    if (bPicture) {
        vItem->a_vTexture(engine::Texture::Solid(2, 2, glm::vec4(1.0f)));
    }
    return vItem;
}

// Each test opens one strip through Open, which fills it and adds its dots, and then either calls
// the strip directly or lets frames pass to run its timer. The templates give the strip fixed
// measures, so positions and times in the tests can be worked out by hand.
class BannerPopupTest : public PlayModeTest {
protected:
    TemplateList Templates() const override
    {
        // The clip region is 100 wide, as is a cell of the Banners grid, so one banner fills the
        // view. m_fRefreshTime is the 2 seconds that the timing tests count against. m_vGrid holds
        // the banner grid first and the dot grid second, and the tests ask for them as texture and
        // tab_point, so the order matters.
        return {
            {"Prefabs/UI/Common/ui_item_adscreen",
             R"({"name": "banner", "components": [{"class": "TextureWidget"},
                {"class": "JQ_ADScreenItemCtrl", "fields": {"m_vTexture": "#:TextureWidget"}}]})"},
            {"Prefabs/UI/Common/ui_item_package_point",
             R"({"name": "dot", "children": [{"name": "On", "components": [{"class": "Sprite"}]}]})"},
            {"Prefabs/Test/ad_screen",
             R"({"name": "ads", "components": [{"class": "JQ_ADScreenCtrl", "fields": {"m_fRefreshTime": 2,
                "m_vScrollView": ["#Strip:ScrollView", null], "m_vGrid": ["#Strip/Banners:Grid", "#Dots:Grid"]}}],
                "children": [{"name": "Strip", "components": [{"class": "Panel", "fields": {"m_clipping": 1,
                "m_clipRegion": [0, 0, 100, 50]}}, {"class": "ScrollView", "fields": {"m_movement": 0}}],
                "children": [{"name": "Banners", "components": [{"class": "Grid", "fields": {"m_cellWidth": 100}}]}]},
                {"name": "Dots", "components": [{"class": "Grid", "fields": {"m_cellWidth": 20}}]}]})"},
        };
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        LoadStages({});
    }

    Ref<JQ_ADScreenCtrl> Open(const std::vector<Shared<JQ_ADScreenItemDATA>>& vBanners)
    {
        auto vStrip = Make("Prefabs/Test/ad_screen")->GetComponent<JQ_ADScreenCtrl>();
        // The strip is handed to the screen before it has any items, so it is already known there
        // when a tap opens a box on m_vScreen.
        m_vScreen->a_vADScreenCTRL(vStrip);
        vStrip->CreateADItem(vBanners);
        // The dots come after the items, since there must be one for each banner that was kept,
        // not for each one passed in.
        vStrip->AddPackagePoint();
        return vStrip;
    }

    // Reads the names from the item objects under the banner grid, so the result shows what was
    // really built and in which order. A banner that got no item is simply absent.
    static std::vector<std::string> Names(const Ref<JQ_ADScreenCtrl>& vStrip)
    {
        std::vector<std::string> vNames;
        for (const auto& vItem : vStrip->GetGrid(JQ_ADScreenScrollGridType::texture)
                                     ->GetObject()
                                     ->GetComponentsInChildren<JQ_ADScreenItemCtrl>()) {
            vNames.push_back(vItem->a_vDATA()->a_strFileName());
        }
        return vNames;
    }
};

TEST_F(BannerPopupTest, LinkBannersComeFirstAndTheRestInSomeOrderWithADotEach)
{
    // N is passed before B but comes out after it: the vip_url banners go first in the order
    // given, then normal_url, then the two town kinds. X has no picture and is dropped, so six
    // banners in give five out.
    auto vStrip = Open({Banner("A", Kind::vip_url), Banner("P1", Kind::town_popup),
                        Banner("N", Kind::normal_url), Banner("Q", Kind::town_package),
                        Banner("B", Kind::vip_url), Banner("X", Kind::town_package, false)});
    const auto vNames = Names(vStrip);
    // This has to stop the test on a mismatch, because begin() + 3 below would run past the end of
    // a shorter list.
    ASSERT_EQ(vNames.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(vNames.begin(), vNames.begin() + 3)),
              (std::vector<std::string>{"A", "B", "N"}));
    // Compared as a set because the order of the last two is not fixed: P1, Q and Q, P1 both pass.
    EXPECT_EQ((std::set<std::string>(vNames.begin() + 3, vNames.end())), (std::set<std::string>{"P1", "Q"}));
    EXPECT_EQ(vStrip->GetGrid(JQ_ADScreenScrollGridType::tab_point)->GetObject()->ChildCount(), 5);
    // The strip lays its banners out side by side once they are in.
    Frames(1);
    const auto vBanners = vStrip->GetGrid(JQ_ADScreenScrollGridType::texture)->GetObject()->Children();
    ASSERT_EQ(vBanners.size(), 5u);
    // With cells 100 wide the five banners stand at x = 0, 100, 200, 300 and 400.
    for (std::size_t i = 0; i < vBanners.size(); ++i) {
        EXPECT_FLOAT_EQ(vBanners[i]->LocalPosition().x, 100.0f * static_cast<float>(i));
    }
}

TEST_F(BannerPopupTest, TheAdvanceWrapsToTheFirstButADragStopsAtTheEnds)
{
    auto vStrip =
        Open({Banner("A", Kind::normal_url), Banner("B", Kind::normal_url), Banner("C", Kind::normal_url)});
    // The first argument tells the automatic advance (true) from a drag (false), the second gives
    // the direction, true being forward. Two advances take the index from 0 to 2, the last of
    // three.
    vStrip->NextBanner(true, true);
    vStrip->NextBanner(true, true);
    EXPECT_EQ(vStrip->a_iCurrentPackageIndex(), 2);
    // A drag forward on the last banner leaves the index at 2, while the same step as an advance,
    // next, goes round to 0.
    vStrip->NextBanner(false, true);
    EXPECT_EQ(vStrip->a_iCurrentPackageIndex(), 2);
    vStrip->NextBanner(true, true);
    EXPECT_EQ(vStrip->a_iCurrentPackageIndex(), 0);
    // A drag back from the first banner stays at 0 and does not go round to 2.
    vStrip->NextBanner(false, false);
    EXPECT_EQ(vStrip->a_iCurrentPackageIndex(), 0);
}

TEST_F(BannerPopupTest, TheStripMovesOnByItselfUnlessPaused)
{
    auto vStrip = Open({Banner("A", Kind::normal_url), Banner("B", Kind::normal_url)});
    // 100 frames of 0.025 are 2.5 seconds, past one refresh time of 2 but short of a second, so
    // the strip moves once. With two banners a second move would bring it back to 0.
    Frames(100, 0.025f);
    EXPECT_EQ(vStrip->a_iCurrentPackageIndex(), 1);

    vStrip->OnDragStart();
    EXPECT_TRUE(vStrip->a_bBannerDrag());
    // 5 seconds would be enough for two moves, which with two banners also end on index 1. The
    // timer still standing at zero is what shows that the strip did not run.
    Frames(200, 0.025f);
    EXPECT_EQ(vStrip->a_iCurrentPackageIndex(), 1);
    EXPECT_FLOAT_EQ(vStrip->a_fTime(), 0.0f);
}

TEST_F(BannerPopupTest, ATapPausesTheStripUntilItsBoxGoes)
{
    auto vStrip = Open({Banner("A", Kind::town_package)});
    auto vItem = vStrip->GetGrid(JQ_ADScreenScrollGridType::texture)
                     ->GetObject()
                     ->GetComponentInChildren<JQ_ADScreenItemCtrl>();
    auto vLoader = engine::Object::Create("Loader")->AddComponent<JQ_SceneLoader>();
    // Half a second is below the refresh time, so the timer holds a value above zero. That lets
    // the checks tell a timer that is held from one that is reset, as it is after a drag.
    Frames(10, 0.05f);
    const float fTime = vStrip->a_fTime();
    vItem->OnClickITEM(vLoader, vLoader);
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    const auto& vBox = m_vScreen->m_vBoxes[0];
    EXPECT_EQ(vBox.eType, JQ_MBType::TwoButton);
    EXPECT_EQ(vBox.strMSG, "text_key_ui_move_shop_msg");
    EXPECT_TRUE(vStrip->a_bBannerDrag());
    Frames(10, 0.05f);
    EXPECT_FLOAT_EQ(vStrip->a_fTime(), fTime);

    // The box's third list resumes the strip, which counts on from where it stood.
    ASSERT_EQ(vBox.vDelegates.size(), 3u);
    // The callbacks are invoked by hand, in place of a player closing the box.
    for (const auto& vCallback : vBox.vDelegates[2]) {
        vCallback->Invoke();
    }
    EXPECT_FALSE(vStrip->a_bBannerDrag());
    // A single frame is enough, as the timer goes on from fTime instead of starting again at zero.
    Frames(1, 0.05f);
    EXPECT_GT(vStrip->a_fTime(), fTime);
}

} // namespace
} // namespace solvane::testing
