// The shop screen and its cards: which rows the grid lists, tab selection and the
// requested tab, a card's price, picture and countdown, the tap's checks, the purchase
// message, result popup and draw missions, the back key, and the portal card.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/device/Input.h"
#include "engine/device/Store.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/inventory/JQ_AtlasType.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPotalItemCtrl.h"
#include "game/shop/JQ_ShopUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "tests/support/UiTest.h"

namespace {

// One noted call of MessageBox. The callbacks are grouped by button: vDelegates[0] belongs to the
// first button, and a group may hold several callbacks or none.
struct Box {
    JQ_MBType eType = JQ_MBType::Count;
    std::string strMSG;
    std::vector<std::string> vKEYs;
    std::vector<CallbackList> vDelegates;
};

} // namespace

// A shop screen whose message boxes are only noted.
class JQ_TestShopUI : public JQ_ShopUI {
    // Makes the class known by name, so the JSON template can attach it where the game would use
    // JQ_ShopUI.
    ENGINE_CLASS(JQ_TestShopUI, JQ_ShopUI)
public:
    // Takes the place of the real box, so nothing is added under Popups. It answers null, and
    // bTimer is not noted. The tests read the calls back from m_vBoxes.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({eType, strMSG, std::move(vKEYs), std::move(vDelegates)});
        return nullptr;
    }
    // Boxes stand in the order they were asked for and are not cleared by the screen; a test that
    // counts them clears the list first.
    std::vector<Box> m_vBoxes;
};

// A back loader that notes going back instead of loading a scene.
class JQ_ShopTestLoader : public JQ_SceneLoader {
    ENGINE_CLASS(JQ_ShopTestLoader, JQ_SceneLoader)
public:
    void GoPREV() override { ++m_iBacks; }
    // Counted rather than kept as a flag, so a second step back from one press would show.
    int m_iBacks = 0;
};

// Counts the presses of a box's buttons.
class JQ_ShopTestListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShopTestListener, JQ_SimpleComp)
public:
    // Public and listed with METHOD in the description below, because the box's callback finds it
    // by the name \"OnCancel\".
    void OnCancel() { ++m_iCancels; }
    int m_iCancels = 0;
};

// Keeps the mission progress it is given.
class JQ_ShopTestMissionMGR : public JQ_MissionMGR {
    ENGINE_CLASS(JQ_ShopTestMissionMGR, JQ_MissionMGR)
public:
    // Does not call the base class, so the reported values are only kept here, in order, and no
    // mission moves on.
    void AddMissionValue(JQ_MissionConditionType eType, int iValue) override
    {
        m_vValues.emplace_back(eType, iValue);
    }
    std::vector<std::pair<JQ_MissionConditionType, int>> m_vValues;
};

// The descriptions stand outside the unnamed namespace, together with the classes they describe.
// Only the listener lists a method, as it is the one called by name.
ENGINE_DESCRIBE(JQ_TestShopUI)
ENGINE_DESCRIBE(JQ_ShopTestLoader)
ENGINE_DESCRIBE(JQ_ShopTestMissionMGR)
ENGINE_DESCRIBE(JQ_ShopTestListener, METHOD(OnCancel))

namespace solvane::testing {
namespace {

// A small language table whose texts are short enough to be compared whole. The first row is
// quoted because its number format contains a comma, which would otherwise end the column. That
// format gives 1000 as 1,000. The {0} and {1} are filled in by the screen, so a text read from a
// card shows which values reached it.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_hours,{0}h\n"
                               "text_key_minutes,{0}m\n"
                               "text_key_seconds,{0}s\n"
                               "text_key_days,{0}d\n"
                               "text_key_remain_time,{0} left\n"
                               "text_key_ui_gold_shortage,no gold\n"
                               "text_key_ui_ziro_shortage,no odin\n"
                               "text_key_shop_purchase_check,buy?\n"
                               "text_key_shop_purchase_price,{0} for {1}\n"
                               "text_key_shop_purchase_price_free,{0} at no cost\n"
                               "text_key_daily_package_remain,{0} today\n"
                               "text_key_name,Pack of {0}\n"
                               "text_key_contents,{0} extra\n"
                               "text_key_shop_get_item,got {0} with {1}\n"
                               "text_key_shop_get_item_no_bonus,got {0}\n"
                               "text_key_ui_set_item,Sets\n";

// Used for the shop cards and the friend entries alike. It has two picture places: Set with a
// child sprite for a row of several cards, and Card for a single one, of which one is shown.
// MessageSet holds the countdown that takes the place of the price.
constexpr const char* kCard =
    R"({"name": "ui_shop_item", "components": [{"class": "JQ_ShopItemCtrl", "fields": {
    "m_vNameLabel": "#Name", "m_vContentsLabel": "#Contents", "m_vIcon": "#Icon", "m_vCardSet": "#Set",
    "m_vCard": "#Card", "m_vPrice": "#Price", "m_vPriceIcon": "#PriceIcon", "m_vMessageSet": "#MessageSet",
    "m_vMessage": "#MessageSet/Text", "m_vFree": "#Free"}}],
  "children": [{"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Contents", "components": [{"class": "Label"}]},
    {"name": "Icon", "components": [{"class": "Sprite"}]},
    {"name": "Set", "components": [{"class": "Sprite"}], "children": [{"name": "Pic", "components": [{"class": "Sprite"}]}]},
    {"name": "Card", "components": [{"class": "Sprite"}]},
    {"name": "Price", "components": [{"class": "Label"}]},
    {"name": "PriceIcon", "components": [{"class": "Sprite"}]},
    {"name": "MessageSet", "children": [{"name": "Text", "components": [{"class": "Label"}]}]},
    {"name": "Free", "components": [{"class": "Label"}, {"class": "Localize"}]}]})";

// The info and button labels are null on purpose, so the card has to do without them. The icon
// starts hidden, which lets the test see that ResetINFO switches it on. The loader sits on the
// same object and receives the target scene.
constexpr const char* kPotal =
    R"({"name": "ui_shop_potal_item", "components": [{"class": "JQ_ShopPotalItemCtrl",
    "fields": {"m_vIconSprite": ["#Chemi"], "m_vNameLabel": "#Name", "m_vInfoLabel": null, "m_vButtonLabel": null}},
    {"class": "JQ_SceneLoader"}],
  "children": [{"name": "Chemi", "active": false, "components": [{"class": "Sprite"}]},
    {"name": "Name", "components": [{"class": "Label"}]}]})";

// A two-button box: buy, cancel, and the dismiss trigger after them.
constexpr const char* kBox = R"({"name": "Box", "components": [{"class": "JQ_MessageBoxCtrl", "fields": {
    "m_vTwoButtonTriggers": ["#Two/Button1", "#Two/Button2", "#Two/Dismiss"],
    "m_vButtonGroup": ["#One", "#Two", "#Three", "#None"]}}],
  "children": [{"name": "One"}, {"name": "Three"}, {"name": "None"}, {"name": "Two", "children": [
    {"name": "Button1", "components": [{"class": "ClickTrigger"}]},
    {"name": "Button2", "components": [{"class": "ClickTrigger"}]},
    {"name": "Dismiss", "components": [{"class": "ClickTrigger"}]}]}]})";

// The result popup has no child objects, as the tests check only that it opens and is kept by the
// screen.
constexpr const char* kResult =
    R"({"name": "popup_shop_result", "components": [{"class": "JQ_ShopResultItemCtrl"}]})";

// Puts the screen together from text, since the seven tab marks and the references to them follow
// one pattern. The strips get panels but no grids or card templates, so they stay empty in this
// file.
std::string ScreenTemplate()
{
    std::string strTabs;
    std::string strSelects;
    // i ? \", \" : \"\" sets a comma before each entry but the first, which keeps the JSON lists
    // valid. The marks start hidden, so one that shows has been switched on by the screen.
    for (int i = 0; i < 7; ++i) {
        strTabs +=
            std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) + R"(", "active": false})";
        strSelects += std::string(i ? ", " : "") + "\"#Tabs/S" + std::to_string(i) + "\"";
    }
    return R"({"name": "Shop", "components": [{"class": "JQ_TestShopUI", "fields": {
        "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera",
        "m_vTabSelectList": [)" +
           strSelects + R"(], "m_vGrid": "#Grid", "m_vBannerListPanel": "#Banners",
        "m_vPackageListPanel": "#Packages", "m_vFriendGrid": "#Friends:Grid", "m_vEmptyNote": "#EmptyNote",
        "m_vFriendEmptyNote": "#FriendEmptyNote",
        "m_vBackLoader": "#Back:JQ_ShopTestLoader"}}],
      "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"},
        {"name": "Back", "components": [{"class": "JQ_ShopTestLoader"}, {"class": "JQ_ShopTestListener"}]},
        {"name": "Grid", "components": [{"class": "Grid"}]},
        {"name": "EmptyNote", "active": false},
        {"name": "FriendEmptyNote", "active": false},
        {"name": "Friends", "components": [{"class": "Grid"}]},
        {"name": "Banners", "components": [{"class": "Panel"}]},
        {"name": "Packages", "components": [{"class": "Panel"}]},
        {"name": "Tabs", "children": [)" +
           strTabs + "]}]}";
}

// A shop row with defaults for an enabled, free, single item on the first tab, so that a test
// names only the fields it is about. iTab counts from 0 as the client does; Row adds the 1 that
// the server's numbering has.
struct RowSpec {
    int iID = 0;
    int iTab = 0;
    int iPriceType = 0;
    int iPrice = 0;
    int iGoods = 0;
    int iCount = 1;
    bool bEnable = true;
    std::string strSKU;
    int iGroup = 0;
};

// Turns a spec into the text fields that the shop manager reads. Bonus count, icon, name and
// contents are the same for all rows, which is why the cards read \"5 extra\" and show the sprite
// \"pic\".
engine::Json Row(const RowSpec& vSpec)
{
    auto vRow = engine::Json::Object();
    for (const auto& [strKEY, strValue] :
         std::vector<std::pair<std::string, std::string>>{{"ID", std::to_string(vSpec.iID)},
                                                          {"TabIndex", std::to_string(vSpec.iTab + 1)},
                                                          {"PriceType", std::to_string(vSpec.iPriceType)},
                                                          {"PriceValue", std::to_string(vSpec.iPrice)},
                                                          {"GoodsType", std::to_string(vSpec.iGoods)},
                                                          {"Count", std::to_string(vSpec.iCount)},
                                                          {"iBonusCount", "5"},
                                                          {"Enable", vSpec.bEnable ? "1" : "0"},
                                                          {"IAP SKU", vSpec.strSKU},
                                                          {"PackageGroupID", std::to_string(vSpec.iGroup)},
                                                          {"Icon", "pic"},
                                                          {"Name", "text_key_name"},
                                                          {"Contents", "text_key_contents"}}) {
        JQ_JSONCtrl::Set(vRow, strKEY, strValue);
    }
    return vRow;
}

// Spawns the recording screen for each test and leaves the shop rows to the test. A test loads
// rows first and then shows a tab, as the grid is filled when the tab is set.
class ShopScreenTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The screen makes its cards, friend entries and result popup by these paths, so they have
        // to be in place before a tab is shown.
        UseTemplates({{"Prefabs/Test/shop", ScreenTemplate()},
                      {"Prefabs/UI/Common/ui_shop_item", kCard},
                      {"Prefabs/UI/Common/ui_shop_potal_item", kPotal},
                      {"Prefabs/UI/Common/ui_friend_getitem", kCard},
                      {"Prefabs/UI/Common/popup_shop_result", kResult},
                      {"Prefabs/Test/box", kBox}});
        engine::Input::Install();
        // Input is shared by the whole program; the reset drops key presses that an earlier test
        // may have left.
        engine::Input::Reset();
        // The texts come before the screen, so labels that are filled while it is made already
        // find them.
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        m_vScreenObj = Spawn("Prefabs/Test/shop");
        m_vScreen = m_vScreenObj->GetComponent<JQ_TestShopUI>();
        ASSERT_TRUE(m_vScreen);
        // The banner load has no server here; the tests fill the shop rows themselves.
        m_vScreen->StopAllRoutines();
        m_vAccount = JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        // count stands for no requested tab. The shop manager may outlast a test, so a request
        // left over there would change which tab ShowRequestedTab picks.
        JQ_ShopMGR::a_inst()->a_eShopCallTabType(JQ_ShopTabType::count);
        // Bought items left in this list would make a gear purchase open the result popup in a
        // test that expects none.
        JQ_ShopMGR::a_inst()->a_vPurchaseGearGUID().clear();
    }
    void TearDown() override
    {
        // The language table is shared by the whole program as well, so it is emptied before the
        // base class takes the rest down.
        engine::Localization::Clear();
        UiTest::TearDown();
    }

    // Hands the rows to the shop manager in the given order, which is the order the grid lists
    // them in. A later call replaces the rows of an earlier one; the table tests rely on this when
    // they load ID 1 again for each case.
    static void Load(const std::vector<RowSpec>& vSpecs)
    {
        auto vRows = engine::Json::Array();
        for (const auto& vSpec : vSpecs) {
            vRows.Add(Row(vSpec));
        }
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));
    }
    Ref<engine::Object> Grid() const { return m_vScreenObj->Find("Grid"); }
    // Expects the path to exist and to carry a label; a wrong path ends in a null access and not
    // in a failed check.
    static std::string Text(const Ref<JQ_ShopItemCtrl>& vCard, const std::string& strPath)
    {
        return vCard->GetObject()->Find(strPath)->GetComponent<engine::Label>()->Text();
    }
    // Looks at the object's own flag and not at its parents', so it tells what the card switched
    // even when the card itself is hidden.
    static bool Shown(const Ref<JQ_ShopItemCtrl>& vCard, const std::string& strPath)
    {
        return vCard->GetObject()->Find(strPath)->IsActiveSelf();
    }
    bool TabShown(int i) const { return m_vScreenObj->Find("Tabs/S" + std::to_string(i))->IsActiveSelf(); }
    // Shows a tab and answers the card of its first row.
    Ref<JQ_ShopItemCtrl> ShowFirst(JQ_ShopTabType eTab)
    {
        // Setting the tab makes the cards anew. The answer is null when the tab lists nothing or
        // the card is already gone, so callers check it before use.
        m_vScreen->ResetTabType(eTab);
        return m_vScreen->a_vShopItemList().empty() ? nullptr
                                                    : m_vScreen->a_vShopItemList().front().TryLock();
    }

    Ref<engine::Object> m_vScreenObj;
    Ref<JQ_TestShopUI> m_vScreen;
    Ref<JQ_AccountCtrl> m_vAccount;
};

TEST_F(ShopScreenTest, TheGridListsEnabledRowsWithoutAStoreProductInListOrder)
{
    // Each row but 1 and 4 has one reason to be left out of the gear tab: 2 is disabled, 3 names a
    // store product that has no price, 5 and 6 belong to other tabs.
    Load({{.iID = 1, .iTab = 0},
          {.iID = 2, .iTab = 0, .bEnable = false},
          {.iID = 3, .iTab = 0, .strSKU = "unpriced"},
          {.iID = 4, .iTab = 0},
          {.iID = 5, .iTab = 5},
          {.iID = 6, .iTab = 1}});
    m_vScreen->ResetTabType(JQ_ShopTabType::gear);
    // Each card is named by its row; the skipped rows leave gaps.
    EXPECT_EQ(ChildNames(Grid()), (std::vector<std::string>{"0", "3"}));
    // The list holds only the cards made, without gaps, so its index 1 is the card named \"3\".
    ASSERT_EQ(m_vScreen->a_vShopItemList().size(), 2u);
    EXPECT_EQ(m_vScreen->a_vShopItemList()[0].TryLock()->a_vShopItem()->a_vShopData()->a_iID(), 1);
    EXPECT_EQ(m_vScreen->a_vShopItemList()[1].TryLock()->a_vShopItem()->a_vShopData()->a_iID(), 4);
    EXPECT_TRUE(TabShown(0));
    EXPECT_FALSE(m_vScreenObj->Find("EmptyNote")->IsActiveSelf());

    // The package tab lists nothing in the grid and swaps the strips.
    m_vScreen->ResetTabType(JQ_ShopTabType::package);
    // The old cards are destroyed at the end of the frame; without this step the grid would still
    // show them.
    Frames(1);
    EXPECT_TRUE(ChildNames(Grid()).empty());
    EXPECT_TRUE(m_vScreenObj->Find("Packages")->IsActiveSelf());
    EXPECT_FALSE(m_vScreenObj->Find("Banners")->IsActiveSelf());
    EXPECT_FALSE(TabShown(0));
    EXPECT_TRUE(TabShown(5));
    EXPECT_TRUE(m_vScreenObj->Find("EmptyNote")->IsActiveSelf()) << "nor does its strip hold a package";

    // A tab without a list empties the grid.
    m_vScreen->ResetTabType(JQ_ShopTabType::jewel);
    Frames(1);
    EXPECT_TRUE(ChildNames(Grid()).empty());
    EXPECT_EQ(m_vScreen->a_eType(), JQ_ShopTabType::jewel);
    EXPECT_TRUE(m_vScreenObj->Find("EmptyNote")->IsActiveSelf()) << "an empty tab says so";

    // An object that is no tab's hides every selection and keeps the tab.
    m_vScreen->OnTabChanged(Grid());
    // OnTabChanged finds the tab by the object it is given. The grid matches none of the seven, so
    // no mark is lit, while the type set before stays in force.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(TabShown(i)) << i;
    }
    EXPECT_EQ(m_vScreen->a_eType(), JQ_ShopTabType::jewel);

    // The four friend entries are named by their place, and made afresh each time;
    // without friend goods each stands hidden and the column says so.
    m_vScreen->InitFriendList();
    m_vScreen->InitFriendList();
    // The second call destroys the four entries of the first. After one frame only the new ones
    // are left, so eight names here would mean that the old ones were kept.
    Frames(1);
    EXPECT_EQ(ChildNames(m_vScreenObj->Find("Friends")), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_FALSE(m_vScreenObj->Find("Friends/0")->IsActiveSelf());
    EXPECT_TRUE(m_vScreenObj->Find("FriendEmptyNote")->IsActiveSelf());
}

TEST_F(ShopScreenTest, TheFriendColumnSellsTheFriendGoodsAndNamesOneBoughtOnAnyTab)
{
    // Tab 8 lies beyond the seven tab marks; its rows are sold in the friend column and nowhere
    // else. Row 8 is disabled, so only row 7 may fill an entry.
    Load({{.iID = 1, .iTab = 0},
          {.iID = 7, .iTab = 8, .iPriceType = 3, .iPrice = 20},
          {.iID = 8, .iTab = 8, .iPriceType = 3, .iPrice = 10, .bEnable = false}});
    m_vScreen->ResetTabType(JQ_ShopTabType::gear);
    m_vScreen->InitFriendList();
    Frames(1);
    // The entries are filled from the front: row 7 takes place 0, and place 1 stays hidden as no
    // second good is on sale.
    EXPECT_TRUE(m_vScreenObj->Find("Friends/0")->IsActiveSelf());
    EXPECT_EQ(m_vScreenObj->Find("Friends/0")
                  ->GetComponent<JQ_ShopItemCtrl>()
                  ->a_vShopItem()
                  ->a_vShopData()
                  ->a_iID(),
              7);
    EXPECT_FALSE(m_vScreenObj->Find("Friends/1")->IsActiveSelf()) << "a disabled good is not sold";
    EXPECT_FALSE(m_vScreenObj->Find("FriendEmptyNote")->IsActiveSelf());
    EXPECT_EQ(ChildNames(Grid()), (std::vector<std::string>{"0"})) << "friend goods stay out of the grid";

    // Bought while the gear tab shows, the good is named rather than drawn as gear.
    m_vScreen->m_vBoxes.clear();
    // The clicked ID is a static that a tap would set. It is written by hand here, because the
    // test starts where the server's answer arrives.
    JQ_ShopItemCtrl::m_iClickedShopID = 7;
    // The gear tab is showing and no bought items are noted, a case in which a gear purchase opens
    // nothing. A message shows that the row's own tab decides, not the one on screen.
    m_vScreen->OnAPI_SHOP_PURCHASE_COMPLETE(nullptr);
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "got Pack of 1 with 5 extra");
}

TEST_F(ShopScreenTest, TheRequestedTabIsShownOnceThenGearAgain)
{
    Load({{.iID = 1, .iTab = 0}, {.iID = 6, .iTab = 1}});
    // Another screen leaves its wish in the shop manager, and the shop reads it when it opens. The
    // request is a tab type, so count, one past the last tab, can mean none.
    JQ_ShopMGR::a_inst()->a_eShopCallTabType(JQ_ShopTabType::upgrade_stone);
    m_vScreen->ShowRequestedTab();
    EXPECT_EQ(m_vScreen->a_eType(), JQ_ShopTabType::upgrade_stone);
    EXPECT_TRUE(TabShown(1));
    EXPECT_EQ(JQ_ShopMGR::a_inst()->a_eShopCallTabType(), JQ_ShopTabType::count);
    // The first call has set the request back to count, so the second falls back to the gear tab
    // instead of keeping the one on screen.
    m_vScreen->ShowRequestedTab();
    EXPECT_EQ(m_vScreen->a_eType(), JQ_ShopTabType::gear);
}

TEST_F(ShopScreenTest, APriceReadsInItsCurrencyAndTheCardShowsOneOrASetOfCards)
{
    // Price type 0 shows its number beside an icon, type 2 is cash. The count decides the picture:
    // 10 gives the set, 1 the single card.
    struct Case {
        RowSpec vRow;
        std::string strPrice;
        bool bPriceIcon;
        bool bSet;
    };
    const std::vector<Case> vCases = {
        // In-game prices: a blank, then the number beside the currency icon.
        {{.iID = 1, .iPriceType = 0, .iPrice = 1000, .iCount = 10}, " 1,000", true, true},
        // A cash row the store has not priced: a backslash, two blanks, no icon.
        {{.iID = 1, .iPriceType = 2, .iPrice = 1200, .iCount = 1}, "\\  1,200", false, false},
    };
    for (const auto& vCase : vCases) {
        // Both cases use ID 1, so the rows are loaded anew and the tab shown again to get a card
        // for the present case.
        Load({vCase.vRow});
        auto vCard = ShowFirst(JQ_ShopTabType::gear);
        ASSERT_TRUE(vCard);
        EXPECT_EQ(Text(vCard, "Price"), vCase.strPrice);
        EXPECT_EQ(Shown(vCard, "PriceIcon"), vCase.bPriceIcon) << vCase.strPrice;
        EXPECT_EQ(Shown(vCard, "Set"), vCase.bSet) << vCase.strPrice;
        // Exactly one of the two picture places shows; lighting both would lay one over the other.
        EXPECT_EQ(Shown(vCard, "Card"), !vCase.bSet) << vCase.strPrice;
        const auto strSprite =
            vCard->GetObject()->Find(vCase.bSet ? "Set/Pic" : "Card")->GetComponent<engine::Sprite>();
        // The name comes from the row's Icon field, whichever of the two places carries it.
        EXPECT_EQ(strSprite->SpriteName(), "pic");
        EXPECT_EQ(Text(vCard, "Name"), "Pack of " + std::to_string(vCase.vRow.iCount));
        EXPECT_EQ(Text(vCard, "Contents"), "5 extra");
    }
}

TEST_F(ShopScreenTest, AStorePricedRowShowsTheStoresPriceAndKrwAsAWholeNumber)
{
    struct Case {
        std::string strStorePrice;
        std::string strCurrency;
        std::string strShown;
    };
    const std::vector<Case> vCases = {
        {"1200.00", "KRW", "\\ 1,200"},
        {"0.99", "USD", "USD 0.99"},
    };
    for (const auto& vCase : vCases) {
        Load({{.iID = 1, .iTab = 6, .iPriceType = 2, .iPrice = 5, .strSKU = "odin.a"}});
        auto vStore = std::make_unique<engine::DesktopStore>();
        // The price is set before the store is installed, since installing moves the store away
        // and leaves vStore empty.
        vStore->SetPrice(vCase.strStorePrice, vCase.strCurrency);
        engine::Store::Install(std::move(vStore));
        auto vIAP = JQ_IAPPurchaseMGR::a_inst();
        ASSERT_TRUE(vIAP);
        // Started again for each store, so the manager asks the one just installed for its prices.
        vIAP->InitMGR();
        // Waits for this store's prices, not those of the one before.
        const auto Priced = [&] {
            const auto vFound = vIAP->a_dicSKUs().find("odin.a");
            return vFound != vIAP->a_dicSKUs().end() && vFound->second.a_strCurrency() == vCase.strCurrency;
        };
        // Waits at most 60 frames, so a store that gives no price fails in the check below and
        // does not hang the test. The currency is compared because the product may still be listed
        // with the price of the previous case.
        for (int i = 0; i < 60 && !Priced(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(Priced()) << vCase.strCurrency;
        // Row 1 names a store product and is left out of the grid until it has a price, so the tab
        // may be shown only after the wait.
        auto vCard = ShowFirst(JQ_ShopTabType::jewel);
        ASSERT_TRUE(vCard) << vCase.strCurrency;
        EXPECT_EQ(Text(vCard, "Price"), vCase.strShown);
        EXPECT_FALSE(Shown(vCard, "PriceIcon")) << "a cash row shows no currency icon";
    }
}

TEST_F(ShopScreenTest, ATimedRowCountsDownLeavingOutZeroPartsAndItsTapDoesNothing)
{
    // A row with price 0 is free; whether it can be taken now depends only on its enable time,
    // which it does not have yet.
    Load({{.iID = 7, .iPriceType = 0, .iPrice = 0}});
    auto vCard = ShowFirst(JQ_ShopTabType::gear);
    ASSERT_TRUE(vCard);
    vCard->ResetMessage();
    EXPECT_FALSE(Shown(vCard, "MessageSet")) << "an untimed row shows no countdown";
    EXPECT_TRUE(Shown(vCard, "Price"));

    const auto dtNow = m_vAccount->GetServerDateNow();
    // 3605.5 seconds are 1 hour, 0 minutes and 5 seconds, so the minutes fall out of the text. The
    // extra half second gives the test time to read the label before the 5 turns into a 4.
    vCard->a_vShopItem()->a_dtEnableBuyTime(dtNow + engine::TimeSpan::FromSeconds(3605.5));
    vCard->ResetMessage();
    EXPECT_TRUE(Shown(vCard, "MessageSet"));
    EXPECT_FALSE(Shown(vCard, "Price"));
    EXPECT_EQ(Text(vCard, "MessageSet/Text"), "1h 5s left");
    // The key is compared rather than the text, as the language table above has no entry for it.
    EXPECT_EQ(vCard->GetObject()->Find("Free")->GetComponent<engine::Localize>()->Key(),
              JQ_ShopItemCtrl::m_strPurchaseCompleteKEY);

    // While the countdown runs the tap ends before the price checks. The row is free, so without
    // this stop it would open the question box.
    vCard->OnItemClick(vCard->GetObject());
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());

    // The clock passes the enable time: the same row turns free without a reload.
    vCard->a_vShopItem()->a_dtEnableBuyTime(m_vAccount->GetServerDateNow() +
                                            engine::TimeSpan::FromMilliseconds(1));
    // The enable time lies one millisecond ahead; two frames let the clock pass it. Only
    // ResetMessage is called after that, with no reload of the row and no new card.
    Frames(2);
    vCard->ResetMessage();
    EXPECT_EQ(vCard->GetObject()->Find("Free")->GetComponent<engine::Localize>()->Key(),
              JQ_ShopItemCtrl::m_strFreePurchaseKEY);
}

TEST_F(ShopScreenTest, ATapChecksTheCurrencyThenTheDailyPackageThenAsks)
{
    // One tap with the player's money and today's purchases, and what it should leave behind: the
    // box with its text and buttons, the tab noted for the jump to the shop, and the free-try
    // flag.
    struct Case {
        const char* strName;
        RowSpec vRow;
        std::int64_t lGold;
        std::int64_t lZiro;
        int iDailyBuys;
        JQ_MBType eType;
        std::string strMSG;
        std::vector<std::string> vKEYs;
        JQ_ShopTabType eCallTab;
        bool bFreeTry;
    };
    // The cases stand on the edges of the checks: 999 gold against 1,000 is refused and 1,000 is
    // enough; 49 against 50 leads to the jewel tab. Three purchases today stop a cash row with
    // package group 2, while the same row without a group still asks. In these cases the free-try
    // flag is false for price type 1 and true for types 0 and 2.
    const std::vector<Case> vCases = {
        {"gold short by 1",
         {.iID = 1, .iPriceType = 0, .iPrice = 1000},
         999,
         0,
         0,
         JQ_MBType::OneButton,
         "no gold",
         {"text_key_ui_ok"},
         JQ_ShopTabType::count,
         true},
        {"gold enough",
         {.iID = 1, .iPriceType = 0, .iPrice = 1000},
         1000,
         0,
         0,
         JQ_MBType::TwoButton,
         "buy?\nPack of 1 for 1,000",
         {"text_key_ui_purchase", "text_key_ui_cancel"},
         JQ_ShopTabType::count,
         true},
        {"free draw",
         {.iID = 1, .iPriceType = 1, .iPrice = 0},
         0,
         0,
         0,
         JQ_MBType::TwoButton,
         "buy?\nPack of 1 at no cost",
         {"text_key_ui_purchase", "text_key_ui_cancel"},
         JQ_ShopTabType::count,
         false},
        {"odin short",
         {.iID = 1, .iPriceType = 1, .iPrice = 50},
         0,
         49,
         0,
         JQ_MBType::TwoButton,
         "no odin",
         {"text_key_ui_purchase", "text_key_ui_cancel"},
         JQ_ShopTabType::jewel,
         false},
        {"daily package",
         {.iID = 1, .iPriceType = 2, .iPrice = 5, .iGroup = 2},
         0,
         0,
         3,
         JQ_MBType::OneButton,
         "3 today",
         {"text_key_ui_ok"},
         JQ_ShopTabType::count,
         true},
        {"bought today, no group",
         {.iID = 1, .iPriceType = 2, .iPrice = 5},
         0,
         0,
         3,
         JQ_MBType::TwoButton,
         "buy?\nPack of 1 for \\  5",
         {"text_key_ui_purchase", "text_key_ui_cancel"},
         JQ_ShopTabType::count,
         true},
    };
    for (const auto& vCase : vCases) {
        Load({vCase.vRow});
        m_vAccount->a_lGold(vCase.lGold);
        m_vAccount->a_lZiro(vCase.lZiro);
        // Boxes and the noted tab are cleared for each case, as both would otherwise carry over
        // from the one before.
        m_vScreen->m_vBoxes.clear();
        JQ_ShopMGR::a_inst()->a_eShopCallTabType(JQ_ShopTabType::count);
        auto vCard = ShowFirst(JQ_ShopTabType::gear);
        ASSERT_TRUE(vCard) << vCase.strName;
        // Set on the item after the card is made, since the rows of this test carry no daily
        // count.
        vCard->a_vShopItem()->a_iDailyBuyCount(vCase.iDailyBuys);
        vCard->OnItemClick(vCard->GetObject());
        ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u) << vCase.strName;
        const auto& vBox = m_vScreen->m_vBoxes[0];
        EXPECT_EQ(vBox.eType, vCase.eType) << vCase.strName;
        EXPECT_EQ(vBox.strMSG, vCase.strMSG) << vCase.strName;
        EXPECT_EQ(vBox.vKEYs, vCase.vKEYs) << vCase.strName;
        EXPECT_EQ(JQ_ShopMGR::a_inst()->a_eShopCallTabType(), vCase.eCallTab) << vCase.strName;
        // The ID is noted even when the tap is refused, so it tells what was tapped last and not
        // what was bought.
        EXPECT_EQ(JQ_ShopItemCtrl::m_iClickedShopID, 1);
        EXPECT_EQ(JQ_ShopItemCtrl::a_bFreeTry(), vCase.bFreeTry) << vCase.strName;
        // The first group belongs to the purchase button. For missing ziro the same button leads
        // to the shop instead of buying, which its method name shows.
        if (vCase.eType == JQ_MBType::TwoButton) {
            ASSERT_FALSE(vBox.vDelegates.empty());
            ASSERT_EQ(vBox.vDelegates[0].size(), 1u);
            EXPECT_EQ(vBox.vDelegates[0][0]->Method(),
                      vCase.eCallTab == JQ_ShopTabType::jewel ? "OnPopupGoShop" : "OnAPIShopPurchase");
        }
    }
}

TEST_F(ShopScreenTest, ThePurchaseMessageNamesTheTappedRowAndItsContents)
{
    Load({{.iID = 21, .iTab = 1, .iCount = 3}});
    m_vScreen->ResetTabType(JQ_ShopTabType::upgrade_stone);
    // The callback is never run here; it only has to come out again unchanged, so any method of
    // the screen would do.
    auto vCallback = Callback::Make(m_vScreen, "HideMenu", {false});
    // ID 21 is found by its number and gives its name, count 3 and bonus 5. ID 99 has no row: the
    // text is empty, but the box still opens, so the callback tied to it is not lost.
    for (const auto& [iClicked, strMSG] :
         std::vector<std::pair<int, std::string>>{{21, "got Pack of 3 with 5 extra"}, {99, ""}}) {
        m_vScreen->m_vBoxes.clear();
        JQ_ShopItemCtrl::m_iClickedShopID = iClicked;
        m_vScreen->OnAPI_SHOP_PURCHASE_COMPLETE(vCallback);
        ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
        EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, strMSG);
        EXPECT_EQ(m_vScreen->m_vBoxes[0].eType, JQ_MBType::OneButton);
        ASSERT_EQ(m_vScreen->m_vBoxes[0].vDelegates.size(), 1u);
        EXPECT_EQ(m_vScreen->m_vBoxes[0].vDelegates[0], (CallbackList{vCallback})) << "runs when it closes";
    }
}

TEST_F(ShopScreenTest, AGearPurchaseWithItemsOpensTheResultAndCountsItsDrawsAndOneWithoutOpensNothing)
{
    Load({{.iID = 1, .iTab = 0}});
    m_vScreen->ResetTabType(JQ_ShopTabType::gear);
    // No bought items are noted, so there is nothing to show: no popup is made and no result
    // controller is kept.
    m_vScreen->OnAPI_SHOP_PURCHASE_COMPLETE(nullptr);
    EXPECT_TRUE(ChildNames(m_vScreenObj->Find("Popups")).empty());
    EXPECT_FALSE(m_vScreen->a_vShopResultCTRL());

    // The recording manager takes the place of the one the setup made.
    if (auto vOld = JQ_MissionMGR::a_inst()) {
        // Only one mission manager can be the shared one. The old object has to be gone, which
        // takes until the end of the frame, before the new one can take its place.
        engine::Object::Destroy(vOld->GetObject());
        Frames(1);
        // Only the purchase's own boxes count below.
        m_vScreen->m_vBoxes.clear();
    }
    auto vMissions = engine::Object::Create("Missions")->AddComponent<JQ_ShopTestMissionMGR>();
    // The screen reports through a_inst, so the test stops here if that does not answer the
    // recording manager.
    ASSERT_EQ(JQ_MissionMGR::a_inst(), vMissions.As<JQ_MissionMGR>());
    // Two items stand for two draws, which is where the value 2 in the expected missions comes
    // from.
    JQ_ShopMGR::a_inst()->a_vPurchaseGearGUID() = {1001, 1002};
    JQ_ShopItemCtrl::a_bFreeTry(true);
    m_vScreen->OnAPI_SHOP_PURCHASE_COMPLETE(nullptr);
    EXPECT_EQ(ChildNames(m_vScreenObj->Find("Popups")), (std::vector<std::string>{"popup_shop_result"}));
    EXPECT_TRUE(m_vScreen->a_vShopResultCTRL());
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());
    using Value = std::pair<JQ_MissionConditionType, int>;
    // The whole list is compared, so a second entry for a paid draw would fail here.
    EXPECT_EQ(vMissions->m_vValues, (std::vector<Value>{{JQ_MissionConditionType::gacha_try, 2}}))
        << "a free draw counts as a try only";

    vMissions->m_vValues.clear();
    JQ_ShopItemCtrl::a_bFreeTry(false);
    m_vScreen->OnAPI_SHOP_PURCHASE_COMPLETE(nullptr);
    // The item list was not filled again, and it still counts two. With the free-try flag off, the
    // same two draws are reported twice: first as tries, then as paid ones.
    EXPECT_EQ(vMissions->m_vValues, (std::vector<Value>{{JQ_MissionConditionType::gacha_try, 2},
                                                        {JQ_MissionConditionType::gacha_cash, 2}}));
}

TEST_F(ShopScreenTest, TheBackKeyAnswersEachBoxByItsLastButtonThenLeaves)
{
    auto vListener = m_vScreenObj->Find("Back")->GetComponent<JQ_ShopTestListener>();
    auto vLoader = m_vScreenObj->Find("Back")->GetComponent<JQ_ShopTestLoader>();
    // Two boxes are stacked under Popups, which shows that one press closes one box and not both.
    for (int i = 0; i < 2; ++i) {
        auto vBox = Spawn("Prefabs/Test/box");
        ASSERT_TRUE(vBox);
        vBox->SetParent(m_vScreenObj->Find("Popups"), false);
        // The first button gets no callback and the second gets OnCancel. The dismiss trigger
        // comes after both in the template and has no callback, so a count of 1 shows that the key
        // chose the last real button.
        vBox->GetComponent<JQ_MessageBoxCtrl>()->ResetMessageBox(
            JQ_MBType::TwoButton, "buy?", {}, {{}, {Callback::Make(vListener, "OnCancel")}});
    }
    // The key is held for one frame and let go for the next. Without the release, the following
    // call would be no new press.
    const auto PressBack = [&] {
        engine::Input::PushKey("escape", true);
        Frames(1);
        engine::Input::PushKey("escape", false);
        Frames(1);
    };
    PressBack();
    EXPECT_EQ(vListener->m_iCancels, 1);
    // The answered box has left the popups while the other still waits, and the loader has not
    // been asked to go back.
    EXPECT_EQ(ChildNames(m_vScreenObj->Find("Popups")).size(), 1u);
    EXPECT_EQ(vLoader->m_iBacks, 0);
    PressBack();
    EXPECT_EQ(vListener->m_iCancels, 2);
    EXPECT_TRUE(ChildNames(m_vScreenObj->Find("Popups")).empty());
    EXPECT_EQ(vLoader->m_iBacks, 0);
    PressBack();
    EXPECT_EQ(vLoader->m_iBacks, 1) << "with no popup the key leaves for the previous scene";
}

TEST_F(ShopScreenTest, ThePortalCardShowsItsTypeAndOnlyTheChemistryCardOpensTheAtlas)
{
    // Puts the portal card into the same grid as the shop cards; no rows are loaded, so it stands
    // there alone.
    m_vScreen->AddPotalItem();
    const auto vNames = ChildNames(Grid());
    ASSERT_EQ(vNames.size(), 1u);
    auto vObj = Grid()->Children().front();
    auto vPotal = vObj->GetComponent<JQ_ShopPotalItemCtrl>();
    ASSERT_TRUE(vPotal);
    EXPECT_EQ(vPotal->a_eType(), JQ_ShopPotalType::chemi_shop);
    EXPECT_TRUE(vObj->Find("Chemi")->IsActiveSelf());
    EXPECT_EQ(vObj->Find("Name")->GetComponent<engine::Label>()->Text(), "Sets");

    auto vLoader = vObj->GetComponent<JQ_SceneLoader>();
    // The atlas type is static and may hold a value from before, so it is set to basic to make a
    // change visible.
    JQ_ItemAtlasUI::a_eAtlasType(JQ_AtlasType::basic);
    // With a type that has no icon, the card hides the chemistry one that was showing. The click
    // that follows must leave both the atlas type and the target scene as they were.
    vPotal->ResetINFO(JQ_ShopPotalType::count, "text_key_ui_set_item", {}, {});
    vPotal->OnClickITEM(vLoader);
    EXPECT_FALSE(vObj->Find("Chemi")->IsActiveSelf());
    EXPECT_EQ(JQ_ItemAtlasUI::a_eAtlasType(), JQ_AtlasType::basic);
    EXPECT_TRUE(vLoader->a_strTargetScene().empty());

    // The same card is set back to the chemistry type, which shows that ResetINFO works both ways
    // and that the type at the time of the click decides.
    vPotal->ResetINFO(JQ_ShopPotalType::chemi_shop, "text_key_ui_set_item", {}, {});
    vPotal->OnClickITEM(vLoader);
    // The atlas type is set along with the target scene, so the atlas opens on its package page
    // and not on the basic one.
    EXPECT_EQ(JQ_ItemAtlasUI::a_eAtlasType(), JQ_AtlasType::package);
    EXPECT_EQ(vLoader->a_strTargetScene(), "ui_scene_item_atlas");
}

} // namespace
} // namespace solvane::testing
