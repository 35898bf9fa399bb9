// The shop's package and banner strips: the shared web-asset loader against the picture
// cache and the stored versions, the strips built by the loading routine, their dots,
// paging, drags, the selection of a package and its removal after a purchase.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/Store.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/TextureWidget.h"
#include "game/foundation/JQ_Asset.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ShopBannerCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/shop/JQ_ShopUI.h"
#include "game/shop/JQ_WebAssetLoad.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "tests/support/UiTest.h"
#include "tests/unit/foundation/ResMGRTestSetup.h"

namespace {

// The distance between two pages in the expected positions, equal to m_iBannerWidth in the
// template below. The two must change together, and so must the clip offsets written out in the
// paging test, such as 1200 for the third page.
constexpr int kWidth = 600;

// Two strips of the shop screen, each a scroll panel with a grid, their templates
// and page dots whose first child is the current-page mark.
constexpr const char* kScreen = R"({"name": "Shop", "components": [{"class": "JQ_ShopUI", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera",
    "m_iBannerWidth": 600, "m_fRefreshTime": 5,
    "m_vTabSelectList": ["#Tabs/S0", "#Tabs/S1", "#Tabs/S2", "#Tabs/S3", "#Tabs/S4", "#Tabs/S5", "#Tabs/S6"],
    "m_vBannerListPanel": "#Banners", "m_vBannerGrid": "#Banners/Grid",
    "m_vPackageListPanel": "#Packages", "m_vPackageGrid": "#Packages/Grid",
    "m_vBanner": "#Templates/Banner", "m_vPackage": "#Templates/Package",
    "m_vBannerPoint": "#BannerDots/Dot", "m_vPackagePoint": "#PackageDots/Dot"}}],
  "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"},
    {"name": "Banners", "components": [{"class": "Panel"}, {"class": "ScrollView"}],
     "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]},
    {"name": "Packages", "components": [{"class": "Panel"}, {"class": "ScrollView"}],
     "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]},
    {"name": "Templates", "children": [
      {"name": "Banner", "active": false, "components": [{"class": "TextureWidget"}, {"class": "JQ_ShopBannerCtrl"}]},
      {"name": "Package", "active": false, "components": [{"class": "TextureWidget"}, {"class": "JQ_ShopItemCtrl"}]}]},
    {"name": "BannerDots", "children": [{"name": "Dot", "active": false, "components": [{"class": "Sprite"}],
      "children": [{"name": "On", "components": [{"class": "Sprite"}]}]}]},
    {"name": "PackageDots", "children": [{"name": "Dot", "active": false, "components": [{"class": "Sprite"}],
      "children": [{"name": "On", "components": [{"class": "Sprite"}]}]}]},
    {"name": "Tabs", "children": [{"name": "S0"}, {"name": "S1"}, {"name": "S2"}, {"name": "S3"},
      {"name": "S4"}, {"name": "S5"}, {"name": "S6"}]},
    {"name": "Wait"}]})";

// Builds a stored-asset row in which numbers are kept as text too. A package record names its
// store product in strSKU; a banner record leaves that empty and names the package row it
// advertises in iLink.
engine::Json Record(int iShopID, const std::string& strFileName, JQ_WebDownloadType eType, int iVersion,
                    const std::string& strURL, const std::string& strSKU = {}, int iLink = 0)
{
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "ID", std::to_string(iShopID));
    JQ_JSONCtrl::SetData(vRow, "FileName", strFileName);
    JQ_JSONCtrl::SetData(vRow, "SKU", strSKU);
    JQ_JSONCtrl::SetData(vRow, "URL", strURL);
    JQ_JSONCtrl::SetData(vRow, "Type", std::to_string(static_cast<int>(eType)));
    JQ_JSONCtrl::SetData(vRow, "Version", std::to_string(iVersion));
    JQ_JSONCtrl::SetData(vRow, "Link", std::to_string(iLink));
    return vRow;
}

// A package row of the shop's package tab (sent one above the client's tab).
engine::Json PackageRow(int iID, const std::string& strSKU)
{
    auto vRow = engine::Json::Object();
    // The values are text even for numbers and flags. The product name ties this row to the
    // package record that carries the same SKU, which is how a downloaded picture finds its row.
    for (const auto& [strKEY, strValue] : std::vector<std::pair<std::string, std::string>>{
             {"ID", std::to_string(iID)},
             {"TabIndex", std::to_string(static_cast<int>(JQ_ShopTabType::package) + 1)},
             {"GoodsType", "2"},
             {"Count", "1"},
             {"Enable", "1"},
             {"IAP SKU", strSKU},
             {"Name", "text_key_name"},
             {"Contents", "text_key_contents"}}) {
        JQ_JSONCtrl::Set(vRow, strKEY, strValue);
    }
    return vRow;
}

// Works with a folder on disk in place of a web server: Serve fills it, WebURL points records at
// it, and Cached names the local copy that a download leaves behind. The strip tests call
// BuildStrips first, since SetUp spawns no screen.
class ShopBannerTest : public solvane::testing::ResMGRTest {
protected:
    void SetUp() override
    {
        ResMGRTest::SetUp();
        // The screen template is written before the resource manager is made and initialized, so
        // it can be spawned by its path later.
        WriteBuiltIn({}, {{"Prefabs/Test/shop", kScreen}});
        m_vResMGR = ResMGR();
        m_vResMGR->Initialize();
        m_web = solvane::testing::FreshDataFolder("web");
        m_vShopMGR = JQ_ShopMGR::a_inst();
        ASSERT_TRUE(m_vShopMGR);
        // The stored versions live in the shop manager, not in the loader, so they start from 0
        // here. With 0 stored, a record of version 1 or more counts as newer and is downloaded.
        for (auto eType : {JQ_WebDownloadType::banner, JQ_WebDownloadType::package}) {
            m_vShopMGR->SetWebDownVER(eType, 0);
        }
        // -1 stands for no requested package; the screen puts the same value back once it has
        // handled a request.
        m_vShopMGR->a_iShopPakegeIndex(-1);
    }

    // A one-picture bundle on the "server" under the asset name.
    void Serve(const std::string& strAssetName)
    {
        const std::vector<std::uint8_t> vPixel = {255, 0, 0, 255};
        // One opaque red pixel is enough, as the tests ask only whether a texture came out and not
        // what it shows.
        const auto vPng = engine::EncodePng(1, 1, vPixel);
        engine::BundleWriter vWriter;
        vWriter.AddAsset(strAssetName, engine::AssetKind::Picture,
                         engine::ByteVector(vPng.begin(), vPng.end()));
        // The asset inside the bundle and the file on the server share one name. A failed ASSERT
        // leaves only this function, so the caller would go on without the file.
        ASSERT_TRUE(vWriter.Write(m_web / strAssetName));
    }
    std::string WebURL() const { return "file://" + m_web.string(); }
    static std::string Cached(const std::string& strAssetName)
    {
        // Plain concatenation adds no separator here, so the folder path has to bring its own.
        return JQ_ResMGR::a_strShopBannerPath() + strAssetName;
    }

    // Runs the loader to its end and hands back its result object, from which the tests read the
    // assets and bNeedSave. iStored is what the loader compares the record with; it does not set
    // the version in the shop manager, so a test that checks both has to set both.
    Shared<JQ_WebAssetLoad> Load(const Shared<JQ_WebDownData>& vData, JQ_WebDownloadType eGroup, int iStored)
    {
        auto vLoad = Shared<JQ_WebAssetLoad>::Make();
        // EXPECT and not ASSERT, because a function that returns a value can't be left by a fatal
        // assertion.
        EXPECT_TRUE(RunUntilDone(m_vResMGR->StartRoutine(LoadWebAsset(vLoad, vData, eGroup, iStored))));
        return vLoad;
    }
    Shared<JQ_WebDownData> Item(const std::string& strFileName, int iVersion)
    {
        auto vData = Shared<JQ_WebDownData>::Make();
        // The record holds the name without a language ending, while Serve and Cached are given
        // the full one: the record \"pic\" is found as pic_EN.
        vData->FromJSON(Record(1, strFileName, JQ_WebDownloadType::package, iVersion, WebURL(), "sku"));
        return vData;
    }

    // Three priced packages (rows 501-503) with pictures, one picture of an unsold
    // product, and banners for 501, 503 and a row without a card.
    void BuildStrips()
    {
        auto vRows = engine::Json::Array();
        vRows.Add(PackageRow(501, "pk.a"));
        vRows.Add(PackageRow(502, "pk.b"));
        vRows.Add(PackageRow(503, "pk.c"));
        ASSERT_TRUE(m_vShopMGR->LoadShopData(vRows));
        // The store goes in before InitMGR, which asks it for the products.
        engine::Store::Install(std::make_unique<engine::DesktopStore>());
        auto vIAP = JQ_IAPPurchaseMGR::a_inst();
        ASSERT_TRUE(vIAP);
        vIAP->InitMGR();
        // Prices arrive some frames after InitMGR, so the build waits for them. The routine gives
        // a card only to a package whose product is sold, and starting it earlier would leave the
        // strip empty.
        ASSERT_TRUE(RunUntil([&] { return vIAP->IsInitialized(); }));
        // Checked apart from the initialized flag, so that a missing price fails here and not
        // later as a wrong number of cards.
        ASSERT_TRUE(vIAP->a_dicSKUs().contains("pk.a"));

        auto vRecords = engine::Json::Array();
        for (const auto& [iID, strName, strSKU] : std::vector<std::tuple<int, std::string, std::string>>{
                 {501, "pa", "pk.a"}, {502, "pb", "pk.b"}, {503, "pc", "pk.c"}, {504, "px", "pk.unsold"}}) {
            Serve(strName + "_EN");
            // Packages get version 2 and banners version 1, so a mix-up of the two stored versions
            // would show in the test that reads both.
            vRecords.Add(Record(iID, strName, JQ_WebDownloadType::package, 2, WebURL(), strSKU));
        }
        // The number is the shop row the banner leads to. Row 999 does not exist, so the banner bx
        // has no card to lead to and should be dropped.
        for (const auto& [strName, iLink] :
             std::vector<std::pair<std::string, int>>{{"ba", 501}, {"bx", 999}, {"bc", 503}}) {
            Serve(strName + "_EN");
            vRecords.Add(Record(0, strName, JQ_WebDownloadType::banner, 1, WebURL(), {}, iLink));
        }
        m_vShopMGR->LoadBannerData(vRecords);

        m_vScreenObj = solvane::testing::SpawnTemplate("Prefabs/Test/shop");
        m_vScreen = m_vScreenObj->GetComponent<JQ_ShopUI>();
        ASSERT_TRUE(m_vScreen);
        // The banner call has no server here; the routine runs by hand.
        m_vScreen->StopAllRoutines();
        m_vWait = m_vScreenObj->Find("Wait");
        // The routine is given the wait popup and closes it when done, so m_vWait may be null or
        // destroyed afterwards.
        ASSERT_TRUE(RunUntilDone(m_vScreen->StartRoutine(m_vScreen->LoadRemoteAssets(m_vWait))));
        Frames(1);
    }

    // Lists the children that still stand, in child order, which the tests read as page order.
    // Objects marked as destroyed can stay among the children until the frame ends, hence the
    // check.
    std::vector<Ref<engine::Object>> Live(const std::string& strPath) const
    {
        std::vector<Ref<engine::Object>> vLive;
        for (const auto& vChild : m_vScreenObj->Find(strPath)->Children()) {
            if (vChild && !vChild->IsDestroyed() && vChild->Name() != "Dot") {
                vLive.push_back(vChild);
            }
        }
        return vLive;
    }
    // The dot copies (the template, also named Dot, comes first and stays hidden).
    std::vector<Ref<engine::Object>> Dots(const std::string& strPath) const
    {
        std::vector<Ref<engine::Object>> vDots;
        const auto vChildren = m_vScreenObj->Find(strPath)->Children();
        // Starts at 1 to pass over the template, which has the same name as its copies and so
        // can't be told apart by name. With no children the loop does not run.
        for (std::size_t i = 1; i < vChildren.size(); ++i) {
            if (!vChildren[i]->IsDestroyed()) {
                vDots.push_back(vChildren[i]);
            }
        }
        return vDots;
    }
    static std::vector<float> Xs(const std::vector<Ref<engine::Object>>& vObjects)
    {
        std::vector<float> vXs;
        for (const auto& vObject : vObjects) {
            vXs.push_back(vObject->LocalPosition().x);
        }
        return vXs;
    }
    Ref<engine::Panel> Packages() const
    {
        return m_vScreenObj->Find("Packages")->GetComponent<engine::Panel>();
    }
    // Reads where the strip is heading and not where it stands, so paging can be checked without
    // waiting for the movement. Without a spring it answers 12345, a position no page here has,
    // and the comparison fails instead of crashing.
    float SpringX() const
    {
        auto vSpring = Packages()->GetObject()->GetComponent<engine::SpringPanel>();
        return vSpring ? vSpring->Target().x : 12345.0f;
    }

    Ref<JQ_ResMGR> m_vResMGR;
    Ref<JQ_ShopMGR> m_vShopMGR;
    std::filesystem::path m_web;
    Ref<engine::Object> m_vScreenObj;
    Ref<JQ_ShopUI> m_vScreen;
    Ref<engine::Object> m_vWait;
};

TEST_F(ShopBannerTest, TheLoaderTakesTheCacheWhileCurrentAndDownloadsOtherwise)
{
    Serve("pic_EN");
    // Warm the cache with a first download.
    ASSERT_EQ(Load(Item("pic", 3), JQ_WebDownloadType::package, 0)->vAssets->size(), 1u);
    ASSERT_TRUE(engine::FileExists(Cached("pic_EN")));
    // Each case sets the stored version against the record's and says which copies exist. Stored 3
    // and record 4 with a working server ends at 4 and asks for a save; the same pair without the
    // server stays at 3, so the next visit tries again.
    const struct {
        const char* strCase;
        int iStored;
        int iRecord;
        bool bCached;
        bool bServed;
        bool bAsset;
        int iStoredAfter;
        bool bNeedSave;
    } vCases[] = {
        {"current and cached: the cache, nothing to save", 3, 3, true, false, true, 3, false},
        {"a newer record downloads and raises the version", 3, 4, true, true, true, 4, true},
        {"current but not cached: downloaded, version kept", 3, 3, false, true, true, 3, false},
        {"a newer record that fails to download keeps the version", 3, 4, true, false, false, 3, false},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strCase);
        // Puts back both copies, because a case may remove either one. The direct download after
        // it fills the cache without going through the version check.
        Serve("pic_EN");
        ASSERT_TRUE(RunUntilDone(m_vResMGR->StartRoutine(m_vResMGR->LoadRemoteAssetFromWWW(
            Shared<std::vector<Shared<JQ_Asset>>>::Make(), Item("pic", 3), nullptr))));
        if (!vCase.bCached) {
            ASSERT_TRUE(engine::RemoveAll(Cached("pic_EN")));
        }
        if (!vCase.bServed) {
            ASSERT_TRUE(engine::RemoveAll(m_web / "pic_EN"));
        }
        // The manager gets the same version that is passed to the loader, so that the value read
        // back afterwards shows whether the load raised it.
        m_vShopMGR->SetWebDownVER(JQ_WebDownloadType::package, vCase.iStored);
        const auto vLoad = Load(Item("pic", vCase.iRecord), JQ_WebDownloadType::package, vCase.iStored);
        EXPECT_EQ(!vLoad->vAssets->empty(), vCase.bAsset);
        EXPECT_EQ(static_cast<bool>(FirstWebTexture(*vLoad)), vCase.bAsset);
        EXPECT_EQ(m_vShopMGR->GetWebDownVER(JQ_WebDownloadType::package), vCase.iStoredAfter);
        EXPECT_EQ(vLoad->bNeedSave, vCase.bNeedSave);
    }
}

// Stored and record version are both 3, so the cached file is the first choice. It exists but is
// no bundle, and the loader has to fall back to the server. The version does not rise, so there is
// nothing to save.
TEST_F(ShopBannerTest, ACachedCopyThatNoLongerLoadsIsDownloadedOnceMore)
{
    Serve("pic_EN");
    ASSERT_TRUE(engine::WriteFileAtomic(Cached("pic_EN"), std::string("damaged")));
    const auto vLoad = Load(Item("pic", 3), JQ_WebDownloadType::package, 3);
    EXPECT_TRUE(FirstWebTexture(*vLoad)) << "the record is not left blank until its version rises";
    EXPECT_FALSE(vLoad->bNeedSave);
    EXPECT_EQ(Load(Item("pic", 3), JQ_WebDownloadType::package, 3)->vAssets->size(), 1u);
}

TEST_F(ShopBannerTest, ANameThatIsNoPlainFileNameLoadsNothing)
{
    Serve("inner_EN");
    // An empty name, a parent folder and two names with a separator. Version 9 against a stored 0
    // would normally start a download and raise the version, so a version still at 0 shows that
    // the load did not succeed.
    for (const std::string strName : {"", "..", "../inner", "sub/inner"}) {
        SCOPED_TRACE(strName);
        const auto vLoad = Load(Item(strName, 9), JQ_WebDownloadType::package, 0);
        EXPECT_TRUE(vLoad->vAssets->empty());
        EXPECT_EQ(m_vShopMGR->GetWebDownVER(JQ_WebDownloadType::package), 0);
    }
}

TEST_F(ShopBannerTest, TheRoutineBuildsACardPerSoldPackageAndABannerPerCardedPackage)
{
    ASSERT_NO_FATAL_FAILURE(BuildStrips());
    EXPECT_TRUE(!m_vWait || m_vWait->IsDestroyed()) << "the wait popup is closed";

    const auto vCards = Live("Packages/Grid");
    ASSERT_EQ(vCards.size(), 3u) << "the unsold product gets no card";
    // Each card is followed back to its shop row, which checks both which packages were taken and
    // that they stand in the order of the records.
    std::vector<int> vCardRows;
    for (const auto& vCard : vCards) {
        vCardRows.push_back(vCard->GetComponent<JQ_ShopItemCtrl>()->a_vShopItem()->a_vShopData()->a_iID());
        EXPECT_TRUE(vCard->GetComponent<engine::TextureWidget>()->GetTexture());
    }
    EXPECT_EQ(vCardRows, (std::vector<int>{501, 502, 503}));

    const auto vBanners = Live("Banners/Grid");
    ASSERT_EQ(vBanners.size(), 2u) << "a banner of a package without a card is left out";
    // a_iBannerIndex holds the ID of the linked shop row, not the banner's place in the strip.
    EXPECT_EQ(vBanners[0]->GetComponent<JQ_ShopBannerCtrl>()->a_iBannerIndex(), 501);
    EXPECT_EQ(vBanners[1]->GetComponent<JQ_ShopBannerCtrl>()->a_iBannerIndex(), 503);

    // Dots stand 40 apart and are centred on zero. For dot i of n the place is (i - (n - 1) / 2) *
    // 40: three dots give -40, 0 and 40, two give -20 and 20.
    EXPECT_EQ(Xs(Dots("PackageDots")), (std::vector<float>{-40.0f, 0.0f, 40.0f}));
    EXPECT_EQ(Xs(Dots("BannerDots")), (std::vector<float>{-20.0f, 20.0f}));
    // The gear tab shows the banner strip: its dots show, the package dots hide.
    EXPECT_FALSE(Dots("PackageDots")[0]->IsActiveSelf());
    EXPECT_TRUE(Dots("BannerDots")[0]->IsActiveSelf());

    // Downloads raised both stored versions to their records' versions.
    EXPECT_EQ(m_vShopMGR->GetWebDownVER(JQ_WebDownloadType::package), 2);
    EXPECT_EQ(m_vShopMGR->GetWebDownVER(JQ_WebDownloadType::banner), 1);
}

TEST_F(ShopBannerTest, OnThePackageTabOnlyThePackageDotsShow)
{
    ASSERT_NO_FATAL_FAILURE(BuildStrips());
    // The tab is switched first and the position reset after it, so the dots are read once both
    // steps have run for the package tab.
    m_vScreen->ResetTabType(JQ_ShopTabType::package);
    m_vScreen->ResetPackagePOS();
    for (const auto& vDot : Dots("PackageDots")) {
        EXPECT_TRUE(vDot->IsActiveSelf());
    }
    for (const auto& vDot : Dots("BannerDots")) {
        EXPECT_FALSE(vDot->IsActiveSelf());
    }
}

TEST_F(ShopBannerTest, PagesFollowTheClipOffsetAndWrapAtBothEnds)
{
    ASSERT_NO_FATAL_FAILURE(BuildStrips());
    auto vPanel = Packages();
    // The panel's place before any paging. Page n is expected at fOrigin - n * 600, since the
    // strip moves left as the pages go on.
    const float fOrigin = vPanel->GetObject()->LocalPosition().x;
    const struct {
        float fClip;
        int iLit;
    } vPages[] = {{0.0f, 0}, {299.0f, 0}, {899.0f, 1}, {900.0f, 2}, {1800.0f, 0}};
    // The lit page is the nearest one, and a half counts upwards: (899 + 300) / 600 gives 1, while
    // (900 + 300) / 600 gives 2. An offset of 1800 is page 3, which in a strip of three wraps to
    // 0.
    for (const auto& vPage : vPages) {
        SCOPED_TRACE(vPage.fClip);
        vPanel->SetClipOffset({vPage.fClip, 0.0f});
        m_vScreen->ResetPointSetPos();
        const auto vDots = Dots("PackageDots");
        for (std::size_t i = 0; i < vDots.size(); ++i) {
            // The first child of a dot is its current-page mark; exactly one of them may be lit.
            EXPECT_EQ(vDots[i]->Children().front()->IsActiveSelf(), static_cast<int>(i) == vPage.iLit) << i;
        }
    }

    vPanel->SetClipOffset({1200.0f, 0.0f});
    // An offset of 1200 is page 2, the last of three. One more is page 3, which wraps to page 0
    // and so to the origin.
    m_vScreen->NextPackage();
    EXPECT_FLOAT_EQ(SpringX(), fOrigin) << "past the last page comes the first";
    vPanel->SetClipOffset({0.0f, 0.0f});
    m_vScreen->PrevPackage();
    EXPECT_FLOAT_EQ(SpringX(), fOrigin - 2.0f * kWidth) << "before the first page comes the last";

    // A swipe forward moves one page on; a swipe that ends where it began stays.
    vPanel->SetClipOffset({0.0f, 0.0f});
    // The start notes the offset that the end is compared with. A move of 100 is less than half a
    // page, so rounding alone would stay on page 0; it is the direction of the swipe that leads to
    // page 1.
    m_vScreen->OnPackageDragStarted();
    vPanel->SetClipOffset({100.0f, 0.0f});
    m_vScreen->OnPackageDragFinished();
    EXPECT_FLOAT_EQ(SpringX(), fOrigin - kWidth);
    // The offset is still 100, whose nearest page is 0. A snap to the nearest page would move the
    // target back to the origin, so an unchanged target shows that the drag did nothing.
    m_vScreen->OnPackageDragStarted();
    m_vScreen->OnPackageDragFinished();
    EXPECT_FLOAT_EQ(SpringX(), fOrigin - kWidth);
}

TEST_F(ShopBannerTest, ARequestedPackageIsShownAndTheRequestConsumed)
{
    ASSERT_NO_FATAL_FAILURE(BuildStrips());
    const float fOrigin = Packages()->GetObject()->LocalPosition().x;
    // Row 502 is the second card, so its page is 1. The request is a row ID and not a page number.
    m_vShopMGR->a_iShopPakegeIndex(502);
    m_vScreen->Init();
    EXPECT_EQ(m_vShopMGR->a_iShopPakegeIndex(), -1);
    // The strip is placed at once, without the spring. The panel goes left by 600 and its clip
    // offset right by 600; both have to change together, or the visible window would move along
    // with the panel.
    EXPECT_FLOAT_EQ(Packages()->GetObject()->LocalPosition().x, fOrigin - kWidth);
    EXPECT_FLOAT_EQ(Packages()->ClipOffset().x, static_cast<float>(kWidth));

    // A package without a card leaves the strip where it is; the request still goes.
    m_vShopMGR->a_iShopPakegeIndex(504);
    m_vScreen->Init();
    EXPECT_EQ(m_vShopMGR->a_iShopPakegeIndex(), -1);
    EXPECT_FLOAT_EQ(Packages()->GetObject()->LocalPosition().x, fOrigin - kWidth);
}

TEST_F(ShopBannerTest, ABoughtPackageLeavesBothStripsAndTheOthersKeepTheirPages)
{
    ASSERT_NO_FATAL_FAILURE(BuildStrips());
    const float fOrigin = Packages()->GetObject()->LocalPosition().x;
    // The item is fetched before the removal, because the card it is read from is gone afterwards.
    // The last checks still read its row.
    auto vFirst = Live("Packages/Grid")[0]->GetComponent<JQ_ShopItemCtrl>()->a_vShopItem();
    m_vScreen->RemovePackage(vFirst);
    // Destroyed cards, banners and dots leave at the end of a frame, so the counts are taken after
    // one.
    Frames(1);

    std::vector<int> vCardRows;
    for (const auto& vCard : Live("Packages/Grid")) {
        vCardRows.push_back(vCard->GetComponent<JQ_ShopItemCtrl>()->a_vShopItem()->a_vShopData()->a_iID());
    }
    EXPECT_EQ(vCardRows, (std::vector<int>{502, 503}));
    // The banner linked to row 501 goes with its package; the one for 503 stays.
    ASSERT_EQ(Live("Banners/Grid").size(), 1u);
    EXPECT_EQ(Live("Banners/Grid")[0]->GetComponent<JQ_ShopBannerCtrl>()->a_iBannerIndex(), 503);
    // The two dots left are centred anew, at -20 and 20 in place of -40, 0 and 40.
    EXPECT_EQ(Xs(Dots("PackageDots")), (std::vector<float>{-20.0f, 20.0f}));
    EXPECT_EQ(Dots("BannerDots").size(), 1u);
    EXPECT_FALSE(vFirst->a_vShopData()->a_bEnable()) << "later lists leave it out";

    // Row 503 is now the second page, not the third that no longer exists.
    m_vScreen->ChangeSelectBanner(503);
    EXPECT_FLOAT_EQ(Packages()->GetObject()->LocalPosition().x, fOrigin - kWidth);
}

} // namespace
