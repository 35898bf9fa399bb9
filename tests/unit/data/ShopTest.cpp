// Shop rows, entries and the shop manager: exact field forms, filing by tab, the account's
// instance state, draw amounts, tab list, plus club; the web-download records.

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/hub/JQ_DayliShopData.h"
#include "game/hud/JQ_BuffType.h"
#include "game/shop/JQ_RandomResourceItem.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopEventFlag.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabData.h"
#include "game/shop/JQ_WebDownData.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// Every value goes in as text, numbers included, so the code under test must parse "6" to 6 by
// itself. An empty row gives an empty object, which is not the same input as the null
// engine::Json() that some tests pass.
engine::Json Node(const ChartRow& vRow)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vRow) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Keeps the order of the rows, which several tests depend on. An empty list gives an array without
// elements; the loaders accept that, while they refuse a null node.
engine::Json Rows(const std::vector<ChartRow>& vRows)
{
    auto vArray = engine::Json::Array();
    for (const auto& vRow : vRows) {
        vArray.Add(Node(vRow));
    }
    return vArray;
}

// iTabIndex is the number as sent, one above the tab it files under: 6 lands in tab 5 and 0 in tab
// -1. Extra pairs are appended after ID and TabIndex, so they should not repeat those two keys.
ChartRow ShopRow(int iID, int iTabIndex, ChartRow vExtra = {})
{
    ChartRow vRow = {{"ID", std::to_string(iID)}, {"TabIndex", std::to_string(iTabIndex)}};
    vRow.insert(vRow.end(), vExtra.begin(), vExtra.end());
    return vRow;
}

// Reduces a tab's entries to their ids in list order, so one comparison checks both content and
// order. Each entry must have its shop row, because the pointer is followed unchecked.
std::vector<int> ShopIDs(const JQ_ShopMGR::ShopList& vList)
{
    std::vector<int> vIDs;
    for (const auto& vItem : vList) {
        vIDs.push_back(vItem->a_vShopData()->a_iID());
    }
    return vIDs;
}

// Gives each test the shop manager and the account on top of the chart world that ChartTest sets
// up.
class ShopTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since m_vChartMGR is used a few lines below to reach
        // the account.
        ChartTest::SetUp();
        m_vShopMGR = JQ_ShopMGR::a_inst();
        ASSERT_TRUE(m_vShopMGR);
        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use both
        // references without checking them again.
        ASSERT_TRUE(m_vAccount);
    }

    Ref<JQ_ShopMGR> m_vShopMGR;
    Ref<JQ_AccountCtrl> m_vAccount;
};

TEST_F(ShopTest, RowReadsEveryFieldWithTheTabOneBelowWhatIsSent)
{
    // A row that was never loaded holds the count marker in its enum fields. That differs from a
    // loaded row lacking the field: PriceType is count here, but gold after the load of vNoTab
    // below.
    JQ_ShopData vFresh;
    EXPECT_EQ(vFresh.a_eTabType(), JQ_ShopTabType::count);
    EXPECT_EQ(vFresh.a_eGoodsType(), JQ_ShopGoodsType::count);
    EXPECT_EQ(vFresh.a_ePriceType(), JQ_ShopPriceType::count);
    // 256 is one past the largest byte, so no price type sent as a byte can be mistaken for the
    // marker.
    EXPECT_EQ(static_cast<int>(JQ_ShopPriceType::count), 256);
    EXPECT_EQ(vFresh.a_eBuffType(), JQ_BuffType::None);

    JQ_ShopData vRow;
    vRow.FromJSON(Node({{"ID", "301002"},
                        {"TabIndex", "101"},
                        {"PackageGroupID", "6711"},
                        {"IAP SKU", "pkg.month"},
                        {"GoodsType", "26"},
                        {"iUseClientGroup", "40"},
                        {"Name", "text_key_shop_name"},
                        {"Contents", "text_key_shop_contents"},
                        {"Icon", "icon_box"},
                        {"SubIcon", "icon_sub"},
                        {"CostumeID", "900"},
                        {"GambleGroupID", "12"},
                        {"Count", "10"},
                        {"iBonusCount", "2"},
                        {"PriceType", "1"},
                        {"PriceValue", "300"},
                        {"SaleRate", "0.25"},
                        {"DailyLimit", "3"},
                        {"PriceIcon", "icon_odin"},
                        {"ResetTime", "30"},
                        {"Difficult", "2"},
                        {"RateMax", "7"},
                        {"Rank", "4"},
                        {"DiffDayPrice", "9"},
                        {"CountMIN", "5"},
                        {"OnlyOnece", "2"},
                        {"Enable", "1"},
                        {"BuffValue", "12.5"},
                        {"BuffType", "1"},
                        {"btEventCode", "3"},
                        {"strEventKey", "text_key_event"}}));
    EXPECT_EQ(vRow.a_iID(), 301002);
    // 101 is sent and 100 is stored, so daily_dungeon must keep the value 100.
    EXPECT_EQ(vRow.a_eTabType(), JQ_ShopTabType::daily_dungeon) << "sent as the tab + 1";
    EXPECT_EQ(vRow.a_iGroupID(), 6711);
    EXPECT_EQ(vRow.a_strSKU(), "pkg.month");
    EXPECT_EQ(vRow.a_eGoodsType(), JQ_ShopGoodsType::mysterybox);
    EXPECT_EQ(vRow.a_iUseClientGroup(), 40);
    EXPECT_EQ(vRow.a_strName(), "text_key_shop_name");
    EXPECT_EQ(vRow.a_strContents(), "text_key_shop_contents");
    EXPECT_EQ(vRow.a_strIcon(), "icon_box");
    EXPECT_EQ(vRow.a_strSubIcon(), "icon_sub");
    EXPECT_EQ(vRow.a_iCostumeID(), 900);
    EXPECT_EQ(vRow.a_iGambleGroupID(), 12);
    EXPECT_EQ(vRow.a_iCount(), 10);
    EXPECT_EQ(vRow.a_iBonusCount(), 2);
    EXPECT_EQ(vRow.a_ePriceType(), JQ_ShopPriceType::ziro);
    EXPECT_EQ(vRow.a_iPriceValue(), 300);
    EXPECT_FLOAT_EQ(vRow.a_fSaleRate(), 0.25f);
    EXPECT_EQ(vRow.a_iDailyLimit(), 3);
    EXPECT_EQ(vRow.a_strPriceIcon(), "icon_odin");
    EXPECT_EQ(vRow.a_iResetTime(), 30);
    EXPECT_EQ(vRow.a_btDifficult(), 2);
    EXPECT_EQ(vRow.a_iRateMax(), 7);
    EXPECT_EQ(vRow.a_iRank(), 4);
    EXPECT_EQ(vRow.a_iDiffDayPrice(), 9);
    // The row above does send CountMIN 5, and FromJSON leaves it alone. LoadShopGambleData is what
    // fills this field, as the gamble test further down shows.
    EXPECT_EQ(vRow.a_iCountMIN(), 0) << "draw amounts come from the gamble rows";
    // The row sends 2. The Active flag of a shop tab treats 2 as false, so the two flags must not
    // share one parsing rule.
    EXPECT_TRUE(vRow.a_bOnlyOnece()) << "any byte but 0";
    EXPECT_TRUE(vRow.a_bEnable());
    EXPECT_FLOAT_EQ(vRow.a_fBuffValue(), 12.5f);
    EXPECT_EQ(vRow.a_eBuffType(), JQ_BuffType::SubjugateGoldUp);
    EXPECT_EQ(vRow.a_eEventCode(), JQ_ShopEventFlag{3});
    EXPECT_EQ(vRow.a_strEventContentKey(), "text_key_event");

    // No tab (or tab 0) reads as -1; an empty node changes nothing.
    JQ_ShopData vNoTab;
    // The missing index counts as 0, and the shift by one turns it into -1. The load also replaces
    // the count marker of the price type with gold, the value 0 stands for.
    vNoTab.FromJSON(Node({{"ID", "5"}}));
    EXPECT_EQ(static_cast<int>(vNoTab.a_eTabType()), -1);
    EXPECT_EQ(vNoTab.a_ePriceType(), JQ_ShopPriceType::gold);
    // Loading a null node into the same object must return early; read as a row without fields, it
    // would wipe the ID 5.
    vNoTab.FromJSON(engine::Json());
    EXPECT_EQ(vNoTab.a_iID(), 5);
}

// The sent indexes 6, 1, 6, 2, 0, 256 become tabs 5, 0, 5, 1, -1, -1. The map therefore lists 5,
// 0, 1, -1: the order of first appearance, not sorted order.
TEST_F(ShopTest, EntriesAreFiledByTabInFirstAppearanceAndLookupsTakeTheFirst)
{
    ASSERT_TRUE(m_vShopMGR->LoadShopData(Rows(
        {ShopRow(10, 6), ShopRow(20, 1), ShopRow(11, 6), ShopRow(20, 2), ShopRow(30, 0), ShopRow(31, 256)})));
    // This is a reference, not a copy. The size checks after the reloads below read the manager's
    // current map through it.
    const auto& dicShop = m_vShopMGR->a_dicShop();
    std::vector<int> vTabs;
    for (const auto& [eTab, vList] : dicShop) {
        vTabs.push_back(static_cast<int>(eTab));
    }
    // 256 is no byte and reads as missing, like 0.
    EXPECT_EQ(vTabs, (std::vector<int>{5, 0, 1, -1}));
    EXPECT_EQ(ShopIDs(dicShop.at(JQ_ShopTabType::package)), (std::vector<int>{10, 11}));
    EXPECT_EQ(ShopIDs(dicShop.at(JQ_ShopTabType{-1})), (std::vector<int>{30, 31}));
    // Id 20 was sent for tabs 1 and 2, so it has two entries. Comparing pointers proves that the
    // lookup returns the one in the earlier tab.
    EXPECT_EQ(m_vShopMGR->GetShopItem(20), dicShop.at(JQ_ShopTabType::gear).front());
    EXPECT_EQ(m_vShopMGR->GetShopData(30)->a_iID(), 30) << "found though no screen lists it";
    EXPECT_EQ(m_vShopMGR->GetShopData(99), nullptr);

    // An id in two tabs: both entries take the instance row; unknown ids are ignored.
    m_vShopMGR->LoadShopInst(Rows({{{"ID", "20"}, {"DailyBuyCount", "4"}, {"PackageLevel", "2"}},
                                   {{"ID", "77"}, {"DailyBuyCount", "9"}}}));
    for (const auto eTab : {JQ_ShopTabType::gear, JQ_ShopTabType::upgrade_stone}) {
        const auto& vItem = dicShop.at(eTab).front();
        EXPECT_EQ(vItem->a_iDailyBuyCount(), 4);
        EXPECT_EQ(vItem->a_iPackageLevel(), 2);
        // The instance row itself sets this maximum when EnableTime is absent. An entry without a
        // reset time that has had no instance row stays at MinValue instead.
        EXPECT_EQ(vItem->a_dtEnableBuyTime(), engine::DateTime::MaxValue()) << "no EnableTime: never again";
        EXPECT_EQ(vItem->a_dtPackageStartTime(), engine::DateTime::MinValue());
    }

    // A missing array keeps the map; a reload replaces it.
    EXPECT_FALSE(m_vShopMGR->LoadShopData(engine::Json()));
    EXPECT_EQ(dicShop.size(), 4u);
    ASSERT_TRUE(m_vShopMGR->LoadShopData(Rows({ShopRow(40, 5)})));
    EXPECT_EQ(dicShop.size(), 1u);
    // An empty array is a valid load that clears the shop and returns true, unlike the null node
    // above, which returns false and leaves the four tabs in place.
    EXPECT_TRUE(m_vShopMGR->LoadShopData(engine::Json::Array()));
    EXPECT_TRUE(dicShop.empty());
}

TEST_F(ShopTest, TimedRowsStartAtTheServerTimeWithTheirDailyLimit)
{
    // The server clock moves while the entry is created, so the start time is checked to lie
    // between two readings instead of being equal to one.
    const auto dtBefore = m_vAccount->GetServerDateNow();
    auto vTimed =
        JQ_ShopBase::CreateShopItem(Node(ShopRow(1, 1, {{"ResetTime", "30"}, {"DailyLimit", "3"}})));
    const auto dtAfter = m_vAccount->GetServerDateNow();
    ASSERT_TRUE(vTimed);
    EXPECT_GE(vTimed->a_dtEnableBuyTime(), dtBefore);
    EXPECT_LE(vTimed->a_dtEnableBuyTime(), dtAfter);
    // With a reset time, the count starts as a copy of DailyLimit.
    EXPECT_EQ(vTimed->a_iDailyBuyCount(), 3);

    // DailyLimit is 3 here as well, so the count of 0 shows that a ResetTime of 0 alone turns off
    // both the copied limit and the start time.
    auto vUntimed =
        JQ_ShopBase::CreateShopItem(Node(ShopRow(2, 1, {{"ResetTime", "0"}, {"DailyLimit", "3"}})));
    EXPECT_EQ(vUntimed->a_iDailyBuyCount(), 0);
    EXPECT_EQ(vUntimed->a_dtEnableBuyTime(), engine::DateTime::MinValue());

    // A later instance row overrides both.
    vTimed->FromJSON(Node({{"ID", "1"},
                           {"DailyBuyCount", "1"},
                           {"EnableTime", "2026-12-29 00:00:00"},
                           {"PackageStart", "2026-12-01 10:30:00"}}));
    EXPECT_EQ(vTimed->a_iDailyBuyCount(), 1);
    // Leaving out the hour and minute means midnight, which matches the "00:00:00" in the row.
    EXPECT_EQ(vTimed->a_dtEnableBuyTime(), *engine::DateTime::FromParts(2026, 12, 29));
    EXPECT_EQ(vTimed->a_dtPackageStartTime(), *engine::DateTime::FromParts(2026, 12, 1, 10, 30));

    // A null node yields no entry at all, so callers get nullptr and not a blank entry with ID 0.
    EXPECT_EQ(JQ_ShopBase::CreateShopItem(engine::Json()), nullptr);
}

TEST_F(ShopTest, GambleTabAndCostTablesOfTheShopLoad)
{
    // Rows 1 and 2 share a tab, rows 1 and 3 share a gamble group. Only row 1 matches the first
    // gamble row in both, so a match on one key alone would show up in row 2 or 3.
    ASSERT_TRUE(m_vShopMGR->LoadShopData(
        Rows({ShopRow(1, 1, {{"GambleGroupID", "7"}}), ShopRow(2, 1, {{"GambleGroupID", "8"}}),
              ShopRow(3, 2, {{"GambleGroupID", "7"}})})));
    // Draw amounts are written onto entries that already exist, so the shop rows must be loaded
    // first.
    m_vShopMGR->LoadShopGambleData(
        Rows({{{"TabIndex", "1"}, {"GambleGroupID", "7"}, {"CountMIN", "2"}, {"CountMAX", "5"}},
              {{"TabIndex", "9"}, {"GambleGroupID", "8"}, {"CountMIN", "9"}}}));
    EXPECT_EQ(m_vShopMGR->GetShopData(1)->a_iCountMIN(), 2);
    EXPECT_EQ(m_vShopMGR->GetShopData(1)->a_iCountMAX(), 5);
    EXPECT_EQ(m_vShopMGR->GetShopData(2)->a_iCountMIN(), 0) << "other group";
    EXPECT_EQ(m_vShopMGR->GetShopData(3)->a_iCountMAX(), 0) << "other tab";

    // Tab rows have their own default: a missing TabID counts as 1 and gives index 0, whereas a
    // shop row without TabIndex ends up in tab -1.
    ASSERT_TRUE(m_vShopMGR->LoadShopTabData(Rows({{{"TabID", "6"}, {"Active", "1"}}, {{"Active", "2"}}})));
    const auto& vTabs = m_vShopMGR->a_vShopTabData();
    ASSERT_EQ(vTabs.size(), 2u);
    EXPECT_EQ(vTabs[0]->a_iIndex(), 5);
    EXPECT_TRUE(vTabs[0]->a_IsActive());
    EXPECT_EQ(vTabs[1]->a_iIndex(), 0) << "a missing TabID is 1";
    EXPECT_FALSE(vTabs[1]->a_IsActive()) << "only 1 lights the mark";
    EXPECT_FALSE(m_vShopMGR->LoadShopTabData(engine::Json()));
    EXPECT_EQ(m_vShopMGR->a_vShopTabData().size(), 2u);

    // Opening the shop twice leaves one set of entry costs.
    const auto vCosts = Rows({{{"Difficulty", "1"}, {"Rate", "2"}, {"Price", "50"}}, {{"Difficulty", "2"}}});
    m_vShopMGR->LoadShopDayliInsertCost(vCosts);
    // The second load must replace the first; appending would leave four rows.
    m_vShopMGR->LoadShopDayliInsertCost(vCosts);
    ASSERT_EQ(m_vShopMGR->a_vDayliShopData().size(), 2u);
    EXPECT_EQ(m_vShopMGR->a_vDayliShopData()[0]->a_iPrice(), 50);

    JQ_RandomResourceItem vResource;
    EXPECT_EQ(vResource.a_eType(), JQ_ResourceType::count);
    vResource.FromJSON(Node({{"Type", "501"}, {"Value", "3"}}));
    // The number goes into the enum as sent, without the shift by one that tabs have.
    EXPECT_EQ(vResource.a_eType(), JQ_ResourceType{501});
    EXPECT_EQ(vResource.a_iValue(), 3);

    // None of the loads above touches these two, so they still hold their "nothing chosen" values.
    EXPECT_EQ(m_vShopMGR->a_eShopCallTabType(), JQ_ShopTabType::count);
    EXPECT_EQ(m_vShopMGR->a_iShopPakegeIndex(), -1);
}

TEST_F(ShopTest, PlusClubBonusNeedsBothRowsTheStartedPackageAndTheBonusMarks)
{
    // Holds the three things that tie row 6714 to the package: the group id of row 6711, the goods
    // type and the buff type. The cases below take away one condition at a time.
    const ChartRow vBonus = {{"PackageGroupID", "6711"}, {"GoodsType", "25"}, {"BuffType", "5"}};
    const auto vStarted = Rows({{{"ID", "6711"}, {"PackageStart", "2026-12-01 00:00:00"}}});

    ASSERT_TRUE(m_vShopMGR->LoadShopData(Rows({ShopRow(6711, 6)})));
    m_vShopMGR->LoadShopInst(vStarted);
    EXPECT_EQ(m_vShopMGR->GetPlusConsumer(), nullptr) << "only the package";

    // Reloading builds new entries, so the start time given to 6711 above is gone. This is why
    // LoadShopInst has to follow each LoadShopData before a bonus can be found.
    ASSERT_TRUE(m_vShopMGR->LoadShopData(Rows({ShopRow(6711, 6), ShopRow(6714, 6, vBonus)})));
    EXPECT_EQ(m_vShopMGR->GetPlusConsumer(), nullptr) << "not bought";
    m_vShopMGR->LoadShopInst(vStarted);
    // The result is the bonus row 6714, not the package row 6711 whose start time unlocks it.
    EXPECT_EQ(m_vShopMGR->GetPlusConsumer(), m_vShopMGR->GetShopData(6714));

    ASSERT_TRUE(m_vShopMGR->LoadShopData(
        Rows({ShopRow(6711, 6), ShopRow(6714, 6, {{"PackageGroupID", "6711"}, {"GoodsType", "25"}})})));
    m_vShopMGR->LoadShopInst(vStarted);
    EXPECT_EQ(m_vShopMGR->GetPlusConsumer(), nullptr) << "no bonus buff";

    // Index 1 files both rows under gear, so the map has no package key and the lookup must cope
    // with its absence.
    ASSERT_TRUE(m_vShopMGR->LoadShopData(Rows({ShopRow(6711, 1), ShopRow(6714, 1, vBonus)})));
    EXPECT_EQ(m_vShopMGR->GetPlusConsumer(), nullptr) << "no package tab";
}

TEST_F(ShopTest, PackageGoldBonusCountsOnlyWhileTheBuffRuns)
{
    // Both rows are in the package tab with a gold buff of 10 and 5, so the zeros below come from
    // the buff not running and not from a lack of matching rows.
    ASSERT_TRUE(m_vShopMGR->LoadShopData(Rows({ShopRow(1, 6, {{"BuffType", "1"}, {"BuffValue", "10"}}),
                                               ShopRow(2, 6, {{"BuffType", "1"}, {"BuffValue", "5"}})})));
    // No buff service runs in this world, so no SubjugateGoldUp buff is running.
    EXPECT_FLOAT_EQ(m_vShopMGR->GetMonthlyPackagePercent(), 0.0f);
    EXPECT_FLOAT_EQ(m_vShopMGR->ShopBoostTypeGoodsGoldValue(JQ_StageType::subjugate), 0.0f);
}

TEST_F(ShopTest, BannerLoadFilesBannersAndPicturesByProductKeepingTheFirst)
{
    auto Record = [](int iID, int iType, const std::string& strFile, const std::string& strSKU) {
        return ChartRow{{"ID", std::to_string(iID)},
                        {"Type", std::to_string(iType)},
                        {"FileName", strFile},
                        {"SKU", strSKU},
                        {"URL", "https://cdn.example/banner"},
                        {"Version", "3"}};
    };
    // Type 0 is a banner and type 1 a picture keyed by SKU. Records 1 and 3 stay as banners and 4
    // as the picture; 2 has no SKU, 5 repeats the SKU of 4, 6 is of another kind, and 7 to 11 fail
    // on their file names.
    const auto vRows =
        Rows({Record(1, 0, "event01", ""), Record(2, 1, "pkg_empty", ""), Record(3, 0, "event02", ""),
              Record(4, 1, "pkg_a", "sku.a"), Record(5, 1, "pkg_a2", "sku.a"), Record(6, 2, "button", ""),
              // Names that would reach outside the cache folder are dropped.
              Record(7, 0, "../Config.vorp", ""), Record(8, 0, "sub/event", ""), Record(9, 0, "..", ""),
              Record(10, 0, "", ""), Record(11, 1, "a\\b", "sku.b")});
    m_vShopMGR->LoadBannerData(vRows);
    // The same records are loaded again to show that a load starts from empty lists; otherwise
    // there would be four banners.
    m_vShopMGR->LoadBannerData(vRows);
    const auto& vBanners = m_vShopMGR->a_vShopBannerData();
    ASSERT_EQ(vBanners.size(), 2u);
    EXPECT_EQ(vBanners[0]->a_strFileName(), "event01");
    EXPECT_EQ(vBanners[1]->a_iShopID(), 3);
    const auto& dicPictures = m_vShopMGR->a_dicPackageImage();
    ASSERT_EQ(dicPictures.size(), 1u);
    EXPECT_EQ(dicPictures.at("sku.a")->a_strFileName(), "pkg_a");

    // The only record is dropped for its empty SKU, yet the load still clears what the previous
    // one filed.
    m_vShopMGR->LoadBannerData(Rows({Record(2, 1, "pkg_empty", "")}));
    EXPECT_TRUE(m_vShopMGR->a_vShopBannerData().empty());
    EXPECT_TRUE(m_vShopMGR->a_dicPackageImage().empty());
}

TEST_F(ShopTest, ButtonLoadFilesByKindAndFillsOnlyTheLinkPlaceholder)
{
    // Thirteen digits do not fit in 32 bits, so a serial narrowed to int on its way into the link
    // would fail the comparison below.
    m_vAccount->a_lSerialNO(1234567890123);
    m_vAccount->a_bVIP(false);
    auto Record = [](int iType, const std::string& strFile, const std::string& strLabel) {
        return ChartRow{{"Type", std::to_string(iType)},
                        {"FileName", strFile},
                        {"Label", strLabel},
                        {"Link", "3010203"},
                        {"Index", "4"},
                        {"Version", "2"}};
    };
    // Types 2 to 6 and 101 each go to a holder of their own.
    const auto vRows = Rows({Record(2, "btn", "text_key_btn"), Record(3, "popup", "text_key_popup"),
                             Record(4, "town_pkg", "x"), Record(5, "vip", "https://vip.example/?id={0}"),
                             Record(6, "normal", "https://site.example/{1}/{{x}}?u={0}&v={0}"),
                             Record(0, "banner", "https://site.example/?u={0}"), Record(101, "loc_a", ""),
                             Record(101, "loc_b", ""), Record(50, "other", "")});
    // Serial and VIP flag are used during the load, so both have to be set on the account
    // beforehand.
    m_vShopMGR->LoadButtonImgData(vRows);
    m_vShopMGR->LoadButtonImgData(vRows);
    EXPECT_EQ(m_vShopMGR->a_vButtonImage().size(), 1u);
    ASSERT_EQ(m_vShopMGR->a_vTownPopup().size(), 1u);
    EXPECT_EQ(m_vShopMGR->a_vTownPopup()[0]->a_iLinkIndex(), 3010203);
    EXPECT_EQ(m_vShopMGR->a_vTownPopup()[0]->a_iIndex(), 4);
    EXPECT_EQ(m_vShopMGR->a_vTownPackage().size(), 1u);
    EXPECT_TRUE(m_vShopMGR->a_vVipURL().empty()) << "not a VIP account";
    ASSERT_EQ(m_vShopMGR->a_vNormalURL().size(), 1u);
    // Only "{0}" is the serial; other braces belong to the address.
    EXPECT_EQ(m_vShopMGR->a_vNormalURL()[0]->a_strLabelKey(),
              "https://site.example/{1}/{{x}}?u=1234567890123&v=1234567890123");
    ASSERT_TRUE(m_vShopMGR->a_vLocalization());
    // There is one slot for this kind and the last record wins, the opposite of package pictures,
    // where the first one stays.
    EXPECT_EQ(m_vShopMGR->a_vLocalization()->a_strFileName(), "loc_b");

    m_vAccount->a_bVIP(true);
    // The earlier load left the VIP list empty, so the links are loaded again once the flag is on.
    m_vShopMGR->LoadButtonImgData(vRows);
    ASSERT_EQ(m_vShopMGR->a_vVipURL().size(), 1u);
    EXPECT_EQ(m_vShopMGR->a_vVipURL()[0]->a_strLabelKey(), "https://vip.example/?id=1234567890123");

    // Another kind keeps its label as sent.
    JQ_WebDownData vBanner;
    // Type 0 keeps "{0}" even though the account has a serial, so the replacement depends on the
    // type and not on the text.
    vBanner.FromJSON(Node(Record(0, "banner", "https://site.example/?u={0}")));
    EXPECT_EQ(vBanner.a_strLabelKey(), "https://site.example/?u={0}");
}

TEST_F(ShopTest, WebDownloadVersionsStartAtZeroAndAreReplaced)
{
    // A kind that was never set reads as 0, so callers need no separate check for a first
    // download.
    EXPECT_EQ(m_vShopMGR->GetWebDownVER(JQ_WebDownloadType::vip_url), 0);
    m_vShopMGR->SetWebDownVER(JQ_WebDownloadType::banner, 3);
    m_vShopMGR->SetWebDownVER(JQ_WebDownloadType::banner, 4);
    EXPECT_EQ(m_vShopMGR->GetWebDownVER(JQ_WebDownloadType::banner), 4);
    // Versions are kept per kind: setting the banner version twice leaves the package version at
    // 0.
    EXPECT_EQ(m_vShopMGR->GetWebDownVER(JQ_WebDownloadType::package), 0);
}

} // namespace
