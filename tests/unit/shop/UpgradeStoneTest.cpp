// The halcon selector: a bundle's element goods and the holdings, the preview of a
// pick, the confirmations of a shop and a mail bundle, and what a failed or a
// successful purchase leaves behind.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/shop/JQ_UpgradeStoneItemCtrl.h"
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"

// An account whose shop purchase is answered at once, as success or failure. A success
// can keep its finish back, as the shop screen does while its result box is up.
class JQ_StoneTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_StoneTestAccount, JQ_AccountCtrl)
public:
    // Each call notes the shop ID first, whatever the outcome, so m_vBought also lists failed
    // purchases. On failure OnFinish is neither run nor kept: the caller has only the fail flag
    // and the end of the routine to go by.
    engine::Routine DoAPI_SHOP_PURCHASE(int iShopID, Shared<Callback> OnFinish) override
    {
        m_vBought.push_back(iShopID);
        // Set before the finish runs, so a callback that reads the flag sees the result of this
        // purchase and not of the one before.
        a_bAPIResultFail(!m_bSucceed);
        if (m_bSucceed && m_bFinishAtOnce) {
            ExecDelegate(OnFinish);
        } else if (m_bSucceed) {
            // The purchase has succeeded and the routine ends, but the finish stays pending until
            // a test invokes it by hand.
            m_vHeldFinish = OnFinish;
        }
        // Nothing above suspends; this statement is what makes the function a coroutine that can
        // return an engine::Routine without building one.
        co_return;
    }
    std::vector<int> m_vBought;
    bool m_bSucceed = false;
    bool m_bFinishAtOnce = true;
    // Filled only by a success with m_bFinishAtOnce off, so a non-empty value proves that the
    // purchase got through and its finish is still due.
    Shared<Callback> m_vHeldFinish;
};

// A screen whose message boxes are only noted.
class JQ_StoneTestUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_StoneTestUI, JQ_UIBase)
public:
    // No box object is made, so nothing is pressed until a test runs the recorded callbacks
    // itself. Text and buttons are pushed together, which keeps the two lists in step: the same
    // index means the same box.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vTexts.push_back(strMSG);
        m_vButtons.push_back(std::move(vDelegates));
        return nullptr;
    }
    std::vector<std::string> m_vTexts;
    // The outer index is the box, the next the button, and each button holds a list of callbacks.
    // The first button of the latest box is therefore back().front().
    std::vector<std::vector<CallbackList>> m_vButtons;
};

ENGINE_DESCRIBE(JQ_StoneTestAccount)
ENGINE_DESCRIBE(JQ_StoneTestUI)

namespace solvane::testing {
namespace {

// The wealth format is quoted because it holds a comma, which would otherwise end the CSV field;
// it turns 5000 into 5,000. The name and contents texts take a number, so a count of 10 reads "10
// stones" and a bonus of 5 reads "+5".
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_shop_purchase_check,buy?\n"
                               "text_key_shop_purchase_price,{0} for {1}\n"
                               "text_key_ui_upgradestone_rec,take?\n"
                               "text_key_name,{0} stones\n"
                               "text_key_contents,+{0}\n";

constexpr const char* kScreen = R"({"name": "Screen", "components": [{"class": "JQ_StoneTestUI", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
  "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

// Select starts inactive, so a test that finds it active knows the pick switched it on. The Bonus
// label starts without text, which is what a good without a bonus must still show.
constexpr const char* kItem =
    R"({"name": "ui_item_upgradestone", "components": [{"class": "JQ_UpgradeStoneItemCtrl",
    "fields": {"m_vICON": "#Icon", "m_vPurchaseQuantity": "#Quantity", "m_vPurchaseBonusQuantity": "#Bonus",
    "m_vSelectMark": "#Select"}}],
  "children": [{"name": "Icon", "components": [{"class": "Sprite"}]},
    {"name": "Quantity", "components": [{"class": "Label"}]},
    {"name": "Bonus", "components": [{"class": "Label"}]},
    {"name": "Select", "active": false}]})";

// Five holding displays but only four slots for the goods.
std::string Popup()
{
    std::string strIcons;
    std::string strNames;
    std::string strValues;
    std::string strHoldings;
    for (int i = 0; i < 5; ++i) {
        const std::string strH = "#H" + std::to_string(i);
        // The first entry gets no separator, since a JSON array may not start with a comma: i = 0
        // adds "#H0/Icon", i = 1 adds a comma and then "#H1/Icon".
        const std::string strSep = i ? ", " : "";
        strIcons += strSep + "\"" + strH + "/Icon\"";
        strNames += strSep + "\"" + strH + "/Name\"";
        strValues += strSep + "\"" + strH + "/Value\"";
        // Every holding starts with a comma, even the first, because the whole string is appended
        // after the OK child in the list below.
        strHoldings += R"(, {"name": "H)" + std::to_string(i) +
                       R"(", "children": [{"name": "Icon", "components": [{"class": "Sprite"}]},
            {"name": "Name", "components": [{"class": "Label"}, {"class": "Localize"}]},
            {"name": "Value", "components": [{"class": "Label"}]}]})";
    }
    // OK starts inactive and NoSelect active, the state expected before a pick. The slots start
    // without children, so whatever a test finds in one was built by the selector. m_vCalcColor is
    // opaque green, the colour the preview test compares against.
    return R"({"name": "popup_upgrade_stone_selector", "components": [{"class": "JQ_UpgradeStoneSelectorCtrl",
      "fields": {"m_vHoldingStoneICONs": [)" +
           strIcons + R"(], "m_vHoldingStoneNameLOCALIZEs": [)" + strNames +
           R"(], "m_vHoldingStoneVALUEs": [)" + strValues +
           R"(], "m_vSLOTs": ["#S0", "#S1", "#S2", "#S3"], "m_vNoSelect": "#NoSelect", "m_vOKBtn": "#OK",
        "m_vCalcColor": [0, 1, 0, 1]}}],
      "children": [{"name": "S0"}, {"name": "S1"}, {"name": "S2"}, {"name": "S3"}, {"name": "NoSelect"},
        {"name": "OK", "active": false})" +
           strHoldings + "]}";
}

// Builds one chart row with every value as a string. A bundle has group 0, while an element row
// carries its bundle's ID as iGroup. TabIndex is written one above the enum value, so an
// enumerator of 0 becomes "1". No price is set here; a row that needs one gets it afterwards.
engine::Json Row(int iID, JQ_ShopTabType eTab, int iGoods, int iGroup, int iBonus,
                 const std::string& strSKU = {})
{
    auto vRow = engine::Json::Object();
    for (const auto& [strKEY, strValue] : std::vector<std::pair<std::string, std::string>>{
             {"ID", std::to_string(iID)},
             {"TabIndex", std::to_string(static_cast<int>(eTab) + 1)},
             {"GoodsType", std::to_string(iGoods)},
             {"iUseClientGroup", std::to_string(iGroup)},
             {"Count", "10"},
             {"iBonusCount", std::to_string(iBonus)},
             {"Enable", "1"},
             {"IAP SKU", strSKU},
             {"Icon", "stone_" + std::to_string(iGoods)},
             {"Name", "text_key_name"},
             {"Contents", "text_key_contents"}}) {
        JQ_JSONCtrl::Set(vRow, strKEY, strValue);
    }
    return vRow;
}

class UpgradeStoneTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The templates must be in place before the screen is spawned below and before a test
        // opens the popup, since both are looked up by these paths.
        UseTemplates({{"Prefabs/Test/screen", kScreen},
                      {"Prefabs/UI/Common/popup_upgrade_stone_selector", Popup()},
                      {"Prefabs/UI/Common/ui_item_upgradestone", kItem}});
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_StoneTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        // Makes sure the chart manager hands out this test account. With another one, m_vBought
        // would stay empty and the purchase checks would mean nothing. The cast gives both
        // pointers the same type for the comparison.
        ASSERT_EQ(JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl().TryLock().get(),
                  static_cast<JQ_AccountCtrl*>(m_vAccount.TryLock().get()));
        // Only fire and ice are given an amount; they are the first and second holding displays.
        // The last display is expected to read 0.
        m_vAccount->SetResources(JQ_ResourceType::fire_halcon, 7);
        m_vAccount->SetResources(JQ_ResourceType::ice_halcon, 40);

        // Bundle 700 in gold with five element rows (ice without a bonus) and a row of
        // another bundle; bundle 800 for real money; a mail bundle 900; bundle 600 has no goods.
        auto vRows = engine::Json::Array();
        vRows.Add(Row(600, JQ_ShopTabType::upgrade_stone, 36, 0, 0));
        auto vBundle = Row(700, JQ_ShopTabType::upgrade_stone, 36, 0, 0);
        // The price sits on the bundle row alone. Rows 701 to 705 have none, so a price in the
        // confirmation must come from row 700.
        JQ_JSONCtrl::Set(vBundle, "PriceValue", "5000");
        vRows.Add(vBundle);
        for (int i = 0; i < 5; ++i) {
            // Gives IDs 701 to 705 with goods 7 to 11, all in group 700. At i = 1 that is row 702
            // with goods 8, the one without a bonus.
            vRows.Add(Row(701 + i, JQ_ShopTabType::upgrade_stone, 7 + i, 700, i == 1 ? 0 : 5));
        }
        // Same goods type as row 702 but group 798, so only the group can keep it out of bundle
        // 700.
        vRows.Add(Row(799, JQ_ShopTabType::upgrade_stone, 8, 798, 5));
        vRows.Add(Row(800, JQ_ShopTabType::upgrade_stone, 36, 0, 0, "stones.800"));
        vRows.Add(Row(801, JQ_ShopTabType::upgrade_stone, 7, 800, 5));
        vRows.Add(Row(900, JQ_ShopTabType::archive_mail, 36, 0, 0));
        vRows.Add(Row(901, JQ_ShopTabType::archive_mail, 7, 900, 5));
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));

        m_vScreenObj = Spawn("Prefabs/Test/screen");
        m_vScreen = m_vScreenObj->GetComponent<JQ_StoneTestUI>();
        ASSERT_TRUE(m_vScreen);
    }
    void TearDown() override
    {
        // Load and Clear work on the class and not on an instance, so these texts would otherwise
        // still be there for the next test.
        engine::Localization::Clear();
        UiTest::TearDown();
    }

    // Also stores the popup object that Goods, Holding and Shown search, so a test must call this
    // before any of them. If no selector comes up, both the result and m_vPopup are null, and
    // callers assert on the result before going on.
    Ref<JQ_UpgradeStoneSelectorCtrl> Open(int iShopID)
    {
        EXPECT_TRUE(m_vScreen->OpenUpgradeStoneSelector(iShopID));
        auto vSelector = m_vScreen->a_vUpgradeStoneSelectorCTRL();
        m_vPopup = vSelector ? vSelector->GetObject() : nullptr;
        return vSelector;
    }
    // Null when the slot is missing or empty; the child count is checked first because front()
    // needs at least one child.
    Ref<JQ_UpgradeStoneItemCtrl> Goods(int i) const
    {
        auto vSlot = m_vPopup->Find("S" + std::to_string(i));
        return vSlot && vSlot->ChildCount() > 0
                   ? vSlot->Children().front()->GetComponent<JQ_UpgradeStoneItemCtrl>()
                   : nullptr;
    }
    // Expects an index from 0 to 4 and an open popup, as neither lookup is checked for null.
    Ref<engine::Label> Holding(int i) const
    {
        return m_vPopup->Find("H" + std::to_string(i) + "/Value")->GetComponent<engine::Label>();
    }
    bool Shown(const std::string& strPath) const { return m_vPopup->Find(strPath)->IsActiveSelf(); }
    static std::string Text(const Ref<JQ_UpgradeStoneItemCtrl>& vGoods, const std::string& strPath)
    {
        return vGoods->GetObject()->Find(strPath)->GetComponent<engine::Label>()->Text();
    }
    // Picks a good, confirms, and presses the box's first button.
    void Confirm(const Ref<JQ_UpgradeStoneSelectorCtrl>& vSelector, int iGoods)
    {
        vSelector->OnSelector(Goods(iGoods));
        vSelector->OnOK();
        // Guards the back() below, which is undefined on an empty vector. A failed assertion
        // leaves only this helper; the calling test carries on.
        ASSERT_FALSE(m_vScreen->m_vButtons.empty());
        Callback::InvokeAll(m_vScreen->m_vButtons.back().front());
    }

    Ref<JQ_StoneTestAccount> m_vAccount;
    Ref<engine::Object> m_vScreenObj;
    Ref<JQ_StoneTestUI> m_vScreen;
    Ref<engine::Object> m_vPopup;
};

TEST_F(UpgradeStoneTest, ABundleShowsItsGoodsOnePerSlotAndTheHoldingsOfEveryElement)
{
    auto vSelector = Open(700);
    ASSERT_TRUE(vSelector);
    // The picks are rows 701 to 705. The list holds all five although only four can be displayed.
    EXPECT_EQ(vSelector->a_vPICKs().size(), 5u) << "the other bundle's row is left out";
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Goods(i)) << i;
        EXPECT_EQ(Goods(i)->a_iIndex(), i);
        EXPECT_EQ(Text(Goods(i), "Quantity"), "10 stones");
    }
    EXPECT_EQ(Text(Goods(0), "Bonus"), "+5");
    EXPECT_EQ(Text(Goods(1), "Bonus"), "") << "no bonus, no bonus label";
    // Exactly one child also shows that the fifth good was not stacked into the last slot.
    EXPECT_EQ(m_vPopup->Find("S3")->ChildCount(), 1) << "a fifth good has no slot and is not built";

    EXPECT_EQ(Holding(0)->Text(), "7");
    EXPECT_EQ(Holding(1)->Text(), "40");
    EXPECT_EQ(Holding(4)->Text(), "0");
    EXPECT_TRUE(Shown("NoSelect"));
    EXPECT_FALSE(Shown("OK"));

    // A bundle without element goods closes at once.
    m_vScreen->OpenUpgradeStoneSelector(600);
    // The popup of bundle 700 was still open when 600 was requested, so the check below expects
    // neither of them to remain.
    Frames(1);
    EXPECT_FALSE(m_vScreen->a_vUpgradeStoneSelectorCTRL());
}

TEST_F(UpgradeStoneTest, APickCountsItsElementUpToWhatThePlayerWillHold)
{
    auto vSelector = Open(700);
    ASSERT_TRUE(vSelector);
    // A tap on the good runs its callback into the popup.
    Goods(1)->OnSelectStone();
    EXPECT_TRUE(Goods(1)->a_vMark()->IsActiveSelf());
    EXPECT_TRUE(Shown("OK"));
    EXPECT_FALSE(Shown("NoSelect"));
    // Twenty steps of 0.05 add up to 1.0, which gives the count time to reach its final value.
    Frames(20, 0.05f);
    EXPECT_EQ(Holding(1)->Text(), "50") << "40 held + 10 + no bonus";
    EXPECT_EQ(Holding(1)->Color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));

    // A second pick puts the first display back before previewing its own.
    vSelector->OnSelector(Goods(0));
    // Checked with no frame in between: the old display must be back at 40 as soon as OnSelector
    // returns, not count down to it.
    EXPECT_EQ(Holding(1)->Text(), "40");
    EXPECT_EQ(Holding(1)->Color(), glm::vec4(1.0f));
    EXPECT_FALSE(Goods(1)->a_vMark()->IsActiveSelf());
    Frames(20, 0.05f);
    // 7 held + 10 + 5 bonus.
    EXPECT_EQ(Holding(0)->Text(), "22");
}

TEST_F(UpgradeStoneTest, AFailedPurchaseLeavesThePopupUsableAndASuccessClosesIt)
{
    auto vSelector = Open(700);
    ASSERT_TRUE(vSelector);
    // The account fails purchases by default, so this first attempt is the failing one.
    Confirm(vSelector, 1);
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "buy?\n10 stones for 5,000") << "the pick, at its bundle's price";
    Frames(2);
    // Good 1 is row 701 + 1 = 702; the bundle's own ID, 700, must not reach the account.
    EXPECT_EQ(m_vAccount->m_vBought, (std::vector<int>{702})) << "the picked element's row is bought";
    EXPECT_FALSE(vSelector->a_bOkFlag());
    EXPECT_TRUE(vSelector->a_bBackButtonFlag()) << "the back key can close it again";
    EXPECT_TRUE(Shown("OK"));

    m_vAccount->m_bSucceed = true;
    // Presses the same recorded button again without a new pick or a new box, so the selection has
    // to have survived the failure.
    Callback::InvokeAll(m_vScreen->m_vButtons.back().front());
    Frames(2);
    EXPECT_FALSE(m_vScreen->a_vUpgradeStoneSelectorCTRL()) << "a success closes the popup";
}

TEST_F(UpgradeStoneTest, ASuccessWhoseFinishWaitsKeepsThePopupBusyUntilTheFinish)
{
    // Both flags are read when the purchase runs, so they have to be set before Confirm.
    m_vAccount->m_bSucceed = true;
    m_vAccount->m_bFinishAtOnce = false;
    auto vSelector = Open(700);
    ASSERT_TRUE(vSelector);
    Confirm(vSelector, 1);
    Frames(2);
    ASSERT_TRUE(m_vAccount->m_vHeldFinish);
    // The purchase is already through here; the popup stays busy because its finish has not run,
    // not because a reply is outstanding.
    EXPECT_TRUE(vSelector->a_bOkFlag());
    EXPECT_FALSE(vSelector->a_bBackButtonFlag()) << "the back key waits for the finish";
    EXPECT_FALSE(Shown("OK"));
    // Stands in for the player closing the result box; after it the popup is expected to be gone
    // within a frame.
    Callback::InvokeAll({m_vAccount->m_vHeldFinish});
    Frames(1);
    EXPECT_FALSE(m_vScreen->a_vUpgradeStoneSelectorCTRL());
}

TEST_F(UpgradeStoneTest, AStoreBundleBuysThroughTheStoreWithThePickedRow)
{
    auto vSelector = Open(800);
    ASSERT_TRUE(vSelector);
    Confirm(vSelector, 0);
    EXPECT_TRUE(m_vAccount->m_vBought.empty());
    // 801 is the element row in group 800, so the store gets the pick and not the bundle. The ID
    // is a static member, read without any item instance.
    EXPECT_EQ(JQ_ShopItemCtrl::m_iClickedShopID, 801);
    EXPECT_TRUE(vSelector->a_bBackButtonFlag());
}

TEST_F(UpgradeStoneTest, AMailBundleClaimsThePickAndAClaimThatEndsWithoutSuccessLeavesThePopupUsable)
{
    auto vSelector = Open(900);
    ASSERT_TRUE(vSelector);
    Confirm(vSelector, 0);
    EXPECT_EQ(m_vScreen->m_vTexts.back(), "take?");
    // The mail manager is given row 901, the pick, rather than bundle 900.
    EXPECT_EQ(JQ_MailMGR::a_inst()->a_iSelectID(), 901);
    EXPECT_TRUE(m_vAccount->m_vBought.empty()) << "a claim buys nothing";
    // No mail is selected here, so the claim ends at once without its finish.
    Frames(2);
    // The popup must outlive the ended claim, and the checks below want it back in the state it
    // had after the pick: not busy, closable and with OK visible.
    EXPECT_TRUE(m_vScreen->a_vUpgradeStoneSelectorCTRL());
    EXPECT_FALSE(vSelector->a_bOkFlag());
    EXPECT_TRUE(vSelector->a_bBackButtonFlag());
    EXPECT_TRUE(Shown("OK"));
}

} // namespace
} // namespace solvane::testing
