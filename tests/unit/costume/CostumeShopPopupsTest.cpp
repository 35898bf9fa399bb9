// The costume shop's owned panel and the flows that change the account: the gear-set
// change and its refusal, the usage line, the purchase questions, the sell mode and
// the growth popups stacked above the detail popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeDetailInfoCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumeModifyCtrl.h"
#include "game/costume/JQ_CostumeModifyType.h"
#include "game/costume/JQ_CostumeRemodelingResultCtrl.h"
#include "game/costume/JQ_CostumeSellCtrl.h"
#include "game/costume/JQ_CostumeShopUI.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Holds one message box request as the screen made it. Tests compare the type and text, then run
// an entry of vDelegates in place of a button press; entry 0 is the one they use as OK.
struct NotedBox {
    JQ_MBType eType;
    std::string strText;
    std::vector<CallbackList> vDelegates;
    bool bTimer = false;
};

// The screen, with its message boxes noted rather than opened.
class JQ_CostumeShopPopupsTestUI : public JQ_CostumeShopUI {
    ENGINE_CLASS(JQ_CostumeShopPopupsTestUI, JQ_CostumeShopUI)
public:
    // Takes its strings and lists by value, so the note owns its copies after the screen's call
    // has ended. vKEYs is dropped, and the null result means that no box object exists for a test
    // to look up.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        // The braces fill NotedBox by position, so the field order of that struct has to stay
        // type, text, delegates, timer.
        m_vBoxes.push_back({eType, strMSG, std::move(vDelegates), bTimer});
        return nullptr;
    }
    void OpenShopZiro() override { ++m_iZiroShops; }

    // Grows through the whole test and is not cleared between steps. A step that expects no
    // further box has to compare the size, because back() would still give the earlier one.
    std::vector<NotedBox> m_vBoxes;
    int m_iZiroShops = 0;
};

// The calls as their reply handlers leave things: a success changes the records and
// runs the callback, a refusal runs nothing.
class JQ_CostumeShopPopupsTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_CostumeShopPopupsTestAccount, JQ_AccountCtrl)
public:
    // The index is noted before the refusal is looked at, so a refused change still counts as
    // sent. When granted, the record changes before the callback runs, and the callback therefore
    // sees the new set.
    engine::Routine DoAPI_GEARSET_CHANGE(std::uint8_t btIndex, std::uint8_t btCostumeCharIndex,
                                         Shared<Callback> onFinish) override
    {
        m_vGearSets.push_back(btIndex);
        auto vCHAR = GetCharDB(btCostumeCharIndex);
        if (!m_bRefuse && vCHAR) {
            vCHAR->a_eGearSetID(static_cast<JQ_GearSetType>(btIndex));
            ExecDelegate(onFinish);
        }
        // This makes the body a coroutine. Nothing in it awaits, so once it runs, the note, the
        // record change and the callback happen in one go.
        co_return;
    }
    // A granted purchase also needs m_vBought; while that is null the call is noted but the
    // callback does not run, just as with a refusal. The item travels in slot 0 of the callback
    // and is not added to the character's record here.
    engine::Routine DoAPI_COSTUME_PURCHASE(int iShopID, Shared<JQ_CharacterDB> vCharDB,
                                           Shared<Callback> vPurchaseResponse) override
    {
        m_vPurchases.push_back(iShopID);
        m_vPurchaseDB = vCharDB;
        if (!m_bRefuse && m_vBought && vPurchaseResponse) {
            vPurchaseResponse->SetSlot(0, m_vBought);
            ExecDelegate(vPurchaseResponse);
        }
        co_return;
    }
    // Hands the sold serials back in slot 0 and leaves the character's record alone. The cards
    // that vanish in the sell test therefore go through the callback's work, not through this
    // method.
    engine::Routine DoAPI_COSTUME_SELL(std::vector<std::int64_t> lBaseSerialNo,
                                       Shared<Callback> onFinish) override
    {
        m_vSales.push_back(lBaseSerialNo);
        if (!m_bRefuse && onFinish) {
            // The callback slot gets an engine list, so the serials are copied over one by one, in
            // the order they were sent.
            auto vSold = Shared<engine::Value::List>::Make();
            for (const auto lGUID : lBaseSerialNo) {
                vSold->push_back(lGUID);
            }
            onFinish->SetSlot(0, vSold);
            ExecDelegate(onFinish);
        }
        co_return;
    }

    // Read by all three calls at the moment they run, so a test can refuse one call and grant the
    // next.
    bool m_bRefuse = false;
    std::vector<int> m_vGearSets;
    std::vector<int> m_vPurchases;
    // Holds the record of the latest purchase call, whereas m_vPurchases keeps the row IDs of all
    // of them.
    Shared<JQ_CharacterDB> m_vPurchaseDB;
    Shared<JQ_CostumeItem> m_vBought;
    // One inner list per call. The outer size tells how many sales were sent, the inner order how
    // the screen gathered the serials.
    std::vector<std::vector<std::int64_t>> m_vSales;
};

} // namespace

// The unnamed namespace is closed for these two lines and reopened below, which puts the macros at
// file scope. The classes can still be named here because the file sees into its own unnamed
// namespace.
ENGINE_DESCRIBE(JQ_CostumeShopPopupsTestUI)
ENGINE_DESCRIBE(JQ_CostumeShopPopupsTestAccount)

namespace {

// Builds the toggle for one gear set. SetToggle(1) gives an object "Set1" with m_value false and
// m_iIndex 1; for 0 alone the toggle starts on, matching a character who starts in set_0. The
// three share one group number.
std::string SetToggle(int i)
{
    return R"({"name": "Set)" + std::to_string(i) +
           R"(", "components": [{"class": "Toggle", "fields": {"m_group": 77,
        "m_value": )" +
           (i == 0 ? "true" : "false") + R"(}}, {"class": "JQ_IndexCtrl", "fields": {"m_iIndex": )" +
           std::to_string(i) + "}}]}";
}

// Returns two sibling objects joined by a comma, without brackets, so the text is valid only
// inside a children array. Pair("Saber") gives "Saber" and "SaberOff", the names that m_vSaberBTNs
// refers to.
std::string Pair(const std::string& strName)
{
    return R"({"name": ")" + strName + R"("}, {"name": ")" + strName + R"(Off"})";
}

// The children must keep the names "Select" and "New", since kScreen reaches them by paths such as
// "#TabShop/Select".
std::string Tab(const std::string& strName)
{
    return R"({"name": ")" + strName + R"(", "children": [{"name": "Select"}, {"name": "New"}]})";
}

// A "#" value points to an object by its path below the screen, and a part after ":" picks a
// component on it, so renaming a child means changing its references too. The tab arrays begin
// with null, which puts the shop at index 1 and the holding tab at 2, while m_vGRIDs has no such
// gap. The text is put together at start-up from the helpers above.
const std::string kScreen =
    R"({"name": "Screen", "components": [{"class": "JQ_CostumeShopPopupsTestUI", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#UICamera:InputCamera", "m_vRoot3D": "#World",
    "m_vCharSLOTs": ["#World/Char1", "#World/Char2", "#World/Char3"],
    "m_vGRIDs": ["#Shop:Grid", "#Holding:Grid"], "m_vSellGrid": "#Sell:Grid",
    "m_vTABs": [null, "#TabShop", "#TabHolding"],
    "m_vSELECTs": [null, "#TabShop/Select", "#TabHolding/Select"],
    "m_vNEWs": [null, "#TabShop/New", "#TabHolding/New"],
    "m_vPurchaseBTN": "#Purchase", "m_vSellBTN": "#SellButton", "m_vEquipSlotSelectBTN": "#Sets",
    "m_vCostumeApplyState": "#Usage", "m_vChemiApplyMartk": "#Usage/Mark:Sprite",
    "m_vCostumeStatApplyCnt": "#Usage/Count:Label",
    "m_vBursterBTNs": ["#Burster", "#BursterOff"], "m_vSaberBTNs": ["#Saber", "#SaberOff"],
    "m_vBladeBTNs": ["#Blade", "#BladeOff"]}}],
    "children": [{"name": "Root"}, {"name": "Popups"}, {"name": "UICamera", "components": [{"class": "InputCamera"}]},
      {"name": "World", "children": [{"name": "Char1"}, {"name": "Char2"}, {"name": "Char3"}]},
      {"name": "Shop", "components": [{"class": "Grid"}]}, {"name": "Holding", "components": [{"class": "Grid"}]},
      {"name": "Sell", "active": false, "components": [{"class": "Grid"}]},
      {"name": "Sets", "children": [)" +
    SetToggle(0) + ", " + SetToggle(1) + ", " + SetToggle(2) + R"(]},
      {"name": "Usage", "children": [{"name": "Mark", "components": [{"class": "Sprite"}]},
        {"name": "Count", "components": [{"class": "Label"}]}]},
      )" +
    Tab("TabShop") + ", " + Tab("TabHolding") + R"(, {"name": "Purchase"}, {"name": "SellButton"},
      )" +
    Pair("Burster") + ", " + Pair("Saber") + ", " + Pair("Blade") + "]}";

// An owned card with a sale mark; a goods card with a price.
const std::string kOwnedCard = R"({"name": "ui_costume_item", "components": [{"class": "JQ_CostumeCtrl",
    "fields": {"m_vSellCostumeMark": "#Mark"}}], "children": [{"name": "Mark", "active": false}]})";
// Carries a price label but no sale mark, the reverse of the owned card. The purchase question
// takes its price from this label's text.
const std::string kShopCard = R"({"name": "ui_costume_shop", "components": [{"class": "JQ_CostumeCtrl",
    "fields": {"m_vPrice": "#Price:Label"}}], "children": [{"name": "Price", "components": [{"class": "Label"}]}]})";
// SellCount finds the "Count" child by name, so that name matters to the tests as well as to the
// field reference.
const std::string kSellPopup =
    R"({"name": "popup_costume_sell", "components": [{"class": "JQ_CostumeSellCtrl",
    "fields": {"m_vSelectCountLabel": "#Count:Label", "m_vTotalPriceLabel": "#Total:Label"}}],
    "children": [{"name": "Count", "components": [{"class": "Label"}]},
      {"name": "Total", "components": [{"class": "Label"}]}]})";

// A popup with its component and no fields or children, which is enough where the tests look at
// the popup stack and the component's state but not at its widgets.
std::string Bare(const std::string& strName, const std::string& strClass)
{
    return R"({"name": ")" + strName + R"(", "components": [{"class": ")" + strClass + R"("}]})";
}

// The purchase test works on both sides of this number: 99 odin is too little, exactly 100 is
// enough.
constexpr int kPrice = 100;
// Differs from the costume ID 11 sold in that row, so the purchase test can tell that the row ID
// is sent and not the costume's. The second row takes the next number, 9002.
constexpr int kShopRowID = 9001;

// Builds a small game world with one character, a few costumes and two shop rows. Tests fill the
// character with Owned first and open the screen afterwards, so the cards are there when the
// holding tab is selected.
class CostumeShopPopupsTest : public solvane::testing::ChartTest {
protected:
    // The order matters: templates and charts come before the things that name them. The character
    // row refers to class 1 and the shop rows to costumes 11 and 21, which are all chart rows
    // written earlier in this method.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        // The formats loaded here shape the texts that tests expect, such as "2/" plus the maximum
        // for the usage line. Box texts with no entry here, such as text_key_ui_ziro_shortage, are
        // compared as bare keys.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                                               "text_key_ui_format_wealth,{0}\n"
                                               "text_key_ui_costume_purchase_ask,Buy for {0}?\n")
                        .Ok());
        // Tests spawn the first template themselves and the class chart names the second. The
        // remaining paths are ones that no test asks for directly, so they have to match what the
        // game code loads.
        solvane::testing::WriteBuiltInTemplates({
            {"Prefabs/Test/costume_shop", kScreen},
            {"Prefabs/Test/unit", R"({"name": "Unit", "components": [{"class": "JQ_CharacterCtrl"}]})"},
            {"Prefabs/UI/Common/ui_item_small", R"({"name": "ui_item_small"})"},
            {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "popup_wait"})"},
            {"Prefabs/UI/Common/ui_costume_shop", kShopCard},
            {"Prefabs/UI/Common/ui_costume_item", kOwnedCard},
            {"Prefabs/UI/Common/popup_costume_sell", kSellPopup},
            {"Prefabs/UI/Common/popup_costume_detailinfo_item",
             Bare("popup_costume_detailinfo_item", "JQ_CostumeDetailInfoCtrl")},
            {"Prefabs/UI/Common/popup_costume_modify_result",
             Bare("popup_costume_modify_result", "JQ_CostumeModifyCtrl")},
            {"Prefabs/UI/Common/popup_costume_remodeling_result",
             Bare("popup_costume_remodeling_result", "JQ_CostumeRemodelingResultCtrl")},
        });
        // The test account is added under its own type, and the tests keep that reference to set
        // refusals and read the noted calls. a_inst() is read after the chart manager has been
        // added, and Owned later gets its costume data through it.
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_CostumeShopPopupsTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();

        std::vector<std::vector<std::pair<std::string, std::string>>> vClassRows;
        for (int i = 1; i <= 3; ++i) {
            vClassRows.push_back({{"iID", std::to_string(i)}, {"strModel", "Prefabs/Test/unit"}});
        }
        // Class 1's bodies and wing, and class 2's body.
        std::vector<std::vector<std::pair<std::string, std::string>>> vCostumeRows;
        for (const auto& [iID, iClass, iPart] :
             {std::tuple{11, 1, 0}, {12, 1, 0}, {13, 1, 0}, {14, 1, 1}, {21, 2, 0}}) {
            vCostumeRows.push_back({{"iID", std::to_string(iID)},
                                    {"iClass", std::to_string(iClass)},
                                    {"btEquipPartID", std::to_string(iPart)}});
        }
        // The patched charts have to be written before LoadAll runs. The class and level rows go
        // into one file, the costumes into another.
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", vClassRows}, {"JQ_LEVEL_CHART", {{{"iID", "1"}}}}});
        WritePatched("jq_item_chart", {{"JQ_COSTUME_CHART", vCostumeRows}});
        ASSERT_TRUE(LoadAll());

        // A class-1 character in slot 0; slot 1 is empty.
        auto vCharacters = engine::Json::Array();
        // Numbers are written as strings, as in the chart rows above.
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
        JQ_JSONCtrl::SetData(vRow, "Class ID", "1");
        JQ_JSONCtrl::SetData(vRow, "Serial No", "100");
        vCharacters.Add(std::move(vRow));
        ASSERT_TRUE(m_vAccount->LoadCHARs(vCharacters));
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));

        auto vShop = engine::Json::Array();
        // Gives row 9001 with costume 11 for class 1 and row 9002 with costume 21 for class 2,
        // both at price 100. The character in slot 0 is class 1, so the purchase test expects row
        // 9001.
        for (const auto& [iRowID, iCostumeID] : {std::pair{kShopRowID, 11}, {kShopRowID + 1, 21}}) {
            auto vShopRow = engine::Json::Object();
            JQ_JSONCtrl::SetData(vShopRow, JQ_ShopData::m_strIDKEY, std::to_string(iRowID));
            JQ_JSONCtrl::SetData(vShopRow, JQ_ShopData::m_strTabIndexKEY, "10");
            JQ_JSONCtrl::SetData(vShopRow, JQ_ShopData::m_strCostumeIDKEY, std::to_string(iCostumeID));
            JQ_JSONCtrl::SetData(vShopRow, JQ_ShopData::m_strPriceValueKEY, std::to_string(kPrice));
            vShop.Add(std::move(vShopRow));
        }
        ASSERT_TRUE(JQ_ShopMGR::a_inst());
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vShop));
    }

    // Returns void because a failing ASSERT leaves the function without a value; the screen is
    // therefore handed over through members.
    void Open()
    {
        m_vScreenObject = solvane::testing::SpawnTemplate("Prefabs/Test/costume_shop");
        ASSERT_TRUE(m_vScreenObject);
        m_vScreen = m_vScreenObject->GetComponent<JQ_CostumeShopPopupsTestUI>();
        // Gives the screen several frames to start up and fill its grid before a test looks at it.
        Frames(5);
    }

    void OpenHolding()
    {
        Open();
        m_vScreen->OnTabSelect(m_vScreenObject->Find("TabHolding"));
        Frames(5);
    }

    // Reads slot 0 whatever slot the screen has selected, so it still finds the character while
    // the purchase test stands on the empty slot 1.
    Shared<JQ_CharacterDB> Own() { return m_vAccount->GetCharDB(0); }

    // Makes a costume from its chart row, gives it a serial through Parse and adds it to the
    // character. The returned pointer is the same object that was handed to the record, so a test
    // can still lock, equip or regrade it afterwards.
    Shared<JQ_CostumeItem> Owned(int iCostumeID, std::int64_t lGUID, int iGrade = 0)
    {
        auto vCostume = JQ_CostumeItem::CreateCostume(
            m_vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, iCostumeID));
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, JQ_CostumeItem::m_strGUIDKEY, std::to_string(lGUID));
        vCostume->Parse(vNode);
        // Set after Parse, whose node holds nothing but the serial, so that parsing cannot replace
        // the grade a test asked for.
        vCostume->a_eGrade(static_cast<JQ_ItemGradeType>(iGrade));
        Own()->AddCOSTUME(vCostume, false);
        return vCostume;
    }

    // Reads the grid whether it is shown or hidden, which lets the sell test count the cards left
    // behind in the hidden holding grid. The order is the one the grid's list gives.
    std::vector<Ref<JQ_CostumeCtrl>> Cards(const std::string& strGrid)
    {
        std::vector<Ref<JQ_CostumeCtrl>> vCards;
        auto vGrid = m_vScreenObject->Find(strGrid)->GetComponent<engine::Grid>();
        for (const auto& vChild : vGrid->GetChildList(true)) {
            // A destroyed card can still be in the list, and counting it would make a sale look as
            // if it had removed too little.
            if (!vChild->IsDestroyed()) {
                vCards.push_back(vChild->GetComponent<JQ_CostumeCtrl>());
            }
        }
        return vCards;
    }

    // Keeps the order of Cards, so a comparison checks the sorting as well as the contents. Each
    // card must already have its item.
    std::vector<std::int64_t> GUIDs(const std::string& strGrid)
    {
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vCard : Cards(strGrid)) {
            vGUIDs.push_back(vCard->a_vItem()->a_lGUID());
        }
        return vGUIDs;
    }

    Ref<engine::Toggle> SetButton(int i)
    {
        return m_vScreenObject->Find("Sets/Set" + std::to_string(i))->GetComponent<engine::Toggle>();
    }

    // Index i is gear set i, so {true, false, false} means that set 0 is on.
    std::vector<bool> Toggles()
    {
        return {SetButton(0)->Value(), SetButton(1)->Value(), SetButton(2)->Value()};
    }

    // A toggle tap: the toggle turns itself on, then the screen asks for the change.
    void TapSet(int i)
    {
        // The click has to come first. It moves the toggle before the screen asks, so a refusal
        // has something to put back; without it, the toggles would match the old set even if the
        // screen did nothing.
        SetButton(i)->OnClick();
        m_vScreen->DoEquipSlotSetChange(
            m_vScreenObject->Find("Sets/Set" + std::to_string(i))->GetComponent<JQ_IndexCtrl>());
        Frames(2);
    }

    // Looks at the object's own flag and not at its parents. The path must exist, as the result is
    // used without a check.
    bool Shown(const std::string& strPath) { return m_vScreenObject->Find(strPath)->IsActiveSelf(); }

    // Searches the stack from the bottom and gives null when there is no sell popup, so tests also
    // use it to ask whether sell mode is open.
    Ref<JQ_CostumeSellCtrl> SellPopup()
    {
        for (const auto& vPopup : m_vScreen->a_vPopupStack()) {
            if (auto vSell = vPopup->GetComponent<JQ_CostumeSellCtrl>()) {
                return vSell;
            }
        }
        return nullptr;
    }

    // Needs the sell popup to be open, since the result of SellPopup is used directly.
    std::string SellCount()
    {
        return SellPopup()->GetObject()->Find("Count")->GetComponent<engine::Label>()->Text();
    }

    Ref<JQ_CostumeShopPopupsTestAccount> m_vAccount;
    Ref<engine::Object> m_vScreenObject;
    Ref<JQ_CostumeShopPopupsTestUI> m_vScreen;
};

TEST_F(CostumeShopPopupsTest, AGearSetChangeFollowsTheServerAndARefusalPutsTheTogglesBack)
{
    auto vCostume = Owned(11, 501);
    // The costume is switched on in set_1 while the character starts in set_0, so the granted
    // change leads to a set that has something in it.
    vCostume->SetGearSet(JQ_GearSetType::set_1, true);
    OpenHolding();
    ASSERT_EQ(Toggles(), (std::vector<bool>{true, false, false}));

    // The current set's toggle sends nothing.
    TapSet(0);
    EXPECT_TRUE(m_vAccount->m_vGearSets.empty());

    // Refused: the record keeps set 0 and the tapped toggle goes off again.
    m_vAccount->m_bRefuse = true;
    TapSet(2);
    // The refused call is in the list. Later the list is {2, 1}, which shows that the tap on the
    // current set 0 added nothing.
    EXPECT_EQ(m_vAccount->m_vGearSets, (std::vector<int>{2}));
    EXPECT_EQ(Own()->a_eGearSetID(), JQ_GearSetType::set_0);
    EXPECT_EQ(Toggles(), (std::vector<bool>{true, false, false}));

    // Granted: the record, the toggles and the cards follow the new set.
    m_vAccount->m_bRefuse = false;
    TapSet(1);
    EXPECT_EQ(m_vAccount->m_vGearSets, (std::vector<int>{2, 1}));
    EXPECT_EQ(Own()->a_eGearSetID(), JQ_GearSetType::set_1);
    EXPECT_EQ(Toggles(), (std::vector<bool>{false, true, false}));
    ASSERT_EQ(Cards("Holding").size(), 1u);
    // The cards are fetched again after the change, so the check holds whether the screen updates
    // them or builds new ones.
    EXPECT_EQ(Cards("Holding")[0]->a_eSetType(), JQ_GearSetType::set_1);
}

TEST_F(CostumeShopPopupsTest, TheUsageLineCountsTheCurrentSetsSwitchesAndMarksTheLastElement)
{
    auto vFirst = Owned(11, 501);
    auto vSecond = Owned(12, 502);
    // Belongs to set 1 alone. If the line counted all sets it would read 3 instead of 2.
    auto vOtherSet = Owned(13, 503);
    for (const auto& vCostume : {vFirst, vSecond}) {
        vCostume->SetElementEquip(JQ_GearSetType::set_0, true);
        // Switches are filed by set index and then by serial. Costume 502 is both the last one
        // added and the highest serial, which makes it the last element that the mark should show.
        Own()->a_dicSelectCOSTUMEs()[0][vCostume->a_lGUID()] = vCostume;
    }
    vOtherSet->SetElementEquip(JQ_GearSetType::set_1, true);
    Own()->a_dicSelectCOSTUMEs()[1][vOtherSet->a_lGUID()] = vOtherSet;
    OpenHolding();

    auto vMark = m_vScreenObject->Find("Usage/Mark");
    EXPECT_TRUE(vMark->IsActiveSelf());
    EXPECT_EQ(vMark->GetComponent<engine::Sprite>()->SpriteName(),
              JQ_ResMGR::GetElementIconName(vSecond->a_eElementType()));
    EXPECT_EQ(m_vScreenObject->Find("Usage/Count")->GetComponent<engine::Label>()->Text(),
              "2/" + std::to_string(JQ_FormulaData::GetCostumeMaxCOUNT()));

    // No element switch on in the set: no mark.
    vFirst->SetElementEquip(JQ_GearSetType::set_0, false);
    vSecond->SetElementEquip(JQ_GearSetType::set_0, false);
    // The switches were changed on the costumes directly, without going through the screen, so the
    // line has to be worked out again by hand.
    m_vScreen->CalcUsingInfo();
    EXPECT_FALSE(vMark->IsActiveSelf());
}

TEST_F(CostumeShopPopupsTest, ThePurchaseChecksOdinFirstThenTheCharacterThenAsksAndBuysTheSelectedRow)
{
    Open();
    // Returns a copy of the newest box, not a reference. A delegate run from it may open another
    // box and make the vector move its entries, and the copy keeps the running callbacks alive. At
    // least one box must have been noted.
    auto Last = [&] { return m_vScreen->m_vBoxes.back(); };

    // Too little odin wins over a missing character; OK opens the odin shop.
    m_vAccount->a_lZiro(kPrice - 1);
    m_vScreen->DoChangeCharacter([&] {
        auto vIndex = engine::Object::Create("Index")->AddComponent<JQ_IndexCtrl>();
        vIndex->a_iIndex(1);
        return vIndex;
    }());
    Frames(5);
    m_vScreen->DoPurchase();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(Last().eType, JQ_MBType::TwoButton);
    EXPECT_EQ(Last().strText, "text_key_ui_ziro_shortage");
    Callback::InvokeAll(Last().vDelegates[0]);
    EXPECT_EQ(m_vScreen->m_iZiroShops, 1);

    // Enough odin, no character in the slot: the timed box, no call.
    m_vAccount->a_lZiro(kPrice);
    m_vScreen->DoPurchase();
    EXPECT_EQ(Last().eType, JQ_MBType::OneButton);
    EXPECT_TRUE(Last().bTimer);
    EXPECT_EQ(Last().strText, "text_key_ui_after_create_char_purchase_costume");

    // Exactly the price with a character: the question names the price (the card's
    // label holds " 100", the sentence one blank before it); OK buys.
    m_vScreen->DoChangeCharacter([&] {
        auto vIndex = engine::Object::Create("Index")->AddComponent<JQ_IndexCtrl>();
        vIndex->a_iIndex(0);
        return vIndex;
    }());
    Frames(5);
    m_vScreen->DoPurchase();
    EXPECT_EQ(Last().eType, JQ_MBType::TwoButton);
    EXPECT_EQ(Last().strText, "Buy for " + std::to_string(kPrice) + "?");
    // The question alone sends nothing; the call belongs to its OK delegate.
    EXPECT_TRUE(m_vAccount->m_vPurchases.empty());

    // Must be set before OK is run, because the test account skips the callback while it is null.
    // Costume 11 is what row 9001 sells.
    m_vAccount->m_vBought = JQ_CostumeItem::CreateCostume(
        m_vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, 11));
    Callback::InvokeAll(Last().vDelegates[0]);
    Frames(1);
    EXPECT_EQ(m_vAccount->m_vPurchases, (std::vector<int>{kShopRowID}));
    // Compares the pointers, so the purchase has to carry the very record held in slot 0.
    EXPECT_EQ(m_vAccount->m_vPurchaseDB, Own());

    // The bought costume shows in the purchase view; closing it leaves the shop tab as is.
    ASSERT_EQ(m_vScreen->a_vPopupStack().size(), 1u);
    auto vView = m_vScreen->a_vPopupStack().back();
    EXPECT_EQ(vView->GetComponent<JQ_CostumeModifyCtrl>()->eModifyType(),
              JQ_CostumeModifyType::PurchaseResult);
    m_vScreen->CostumeModifyClose(vView);
    EXPECT_TRUE(m_vScreen->a_vPopupStack().empty());
    EXPECT_TRUE(Shown("Purchase"));
    EXPECT_FALSE(Shown("Sets"));
}

TEST_F(CostumeShopPopupsTest, SellModeListsOnlySellableCardsLowestGradeFirstAndEndsWhole)
{
    // Six costumes, three of them sellable with grades 2, 0 and 1. Of the rest, 504 is locked, 505
    // is equipped in set_2 and 506 is selected in set_1; neither of those sets is the current one,
    // so use in another set also keeps a costume from sale.
    Owned(11, 501, 2);
    Owned(12, 502, 0);
    Owned(13, 503, 1);
    Owned(14, 504)->a_bLock(true);
    Own()->EquipCOSTUME(Owned(11, 505), JQ_GearSetType::set_2);
    Owned(12, 506)->SetSelect(JQ_GearSetType::set_1, true);
    OpenHolding();
    ASSERT_EQ(Cards("Holding").size(), 6u);

    m_vScreen->DoCostumeSellPopup();
    Frames(3);
    ASSERT_TRUE(SellPopup());
    EXPECT_FALSE(Shown("Sets"));
    EXPECT_FALSE(Shown("SellButton"));
    EXPECT_FALSE(Shown("Usage"));
    EXPECT_TRUE(Shown("Sell"));
    EXPECT_FALSE(Shown("Holding"));
    // Sorted by grade 0, 1, 2, which turns the order of adding, 501, 502, 503, into 502, 503, 501.
    EXPECT_EQ(GUIDs("Sell"), (std::vector<std::int64_t>{502, 503, 501}));
    EXPECT_EQ(Cards("Holding").size(), 3u) << "the others stay behind";

    // Nothing marked: nothing is sent.
    m_vScreen->CosutmeSell();
    EXPECT_TRUE(m_vAccount->m_vSales.empty());

    // Two marks show in the popup; the sale removes them and resets the popup.
    Cards("Sell")[0]->OnMyCostumeSelect();
    Cards("Sell")[2]->OnMyCostumeSelect();
    EXPECT_EQ(SellCount(), "2");
    m_vScreen->CosutmeSell();
    Frames(3);
    ASSERT_EQ(m_vAccount->m_vSales.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vSales[0], (std::vector<std::int64_t>{501, 502})) << "in child order";
    EXPECT_EQ(m_vScreen->m_vBoxes.back().strText, "text_key_sell_item_complete");
    EXPECT_EQ(GUIDs("Sell"), (std::vector<std::int64_t>{503}));
    EXPECT_EQ(SellCount(), "0");
    EXPECT_TRUE(SellPopup()) << "the sell mode stays open";

    // Leaving: the cards go back, out of sell mode, and the buttons return.
    m_vScreen->CancelSellPopup(SellPopup()->GetObject());
    Frames(3);
    EXPECT_FALSE(SellPopup());
    EXPECT_TRUE(m_vScreen->a_vPopupStack().empty());
    EXPECT_TRUE(Shown("Sets"));
    EXPECT_TRUE(Shown("SellButton"));
    EXPECT_TRUE(Shown("Usage"));
    EXPECT_TRUE(Shown("Holding"));
    EXPECT_FALSE(Shown("Sell"));
    EXPECT_TRUE(Cards("Sell").empty());
    // Six cards less the two sold: 503 returns from the sell grid to the three that stayed behind.
    ASSERT_EQ(Cards("Holding").size(), 4u);
    for (const auto& vCard : Cards("Holding")) {
        EXPECT_FALSE(vCard->canSell());
        EXPECT_FALSE(vCard->IsSell());
    }
}

TEST_F(CostumeShopPopupsTest, GrowthPopupsRefreshTheDetailBelowAndReopenAfterARollback)
{
    auto vCostume = Owned(13, 501);
    OpenHolding();
    m_vScreen->CostumeSelectNotify(vCostume);
    ASSERT_EQ(m_vScreen->a_vPopupStack().size(), 1u);
    // The front of the stack is the lowest popup. It is kept to show at the end of the next step
    // that the same detail object is still there, not a rebuilt one.
    auto vDetail = m_vScreen->a_vPopupStack().front();

    // A stat re-roll rolled back: a fresh popup of the same kind above the detail.
    m_vScreen->CostumeModifyResponse(vCostume, JQ_CostumeModifyType::Stat);
    ASSERT_EQ(m_vScreen->a_vPopupStack().size(), 2u);
    auto vFirst = m_vScreen->a_vPopupStack().back();
    m_vScreen->CostumeModifyRollbackResponse();
    // Lets the replacement settle for a frame, so that the count of two means the detail plus one
    // new popup.
    Frames(1);
    ASSERT_EQ(m_vScreen->a_vPopupStack().size(), 2u);
    auto vReopened = m_vScreen->a_vPopupStack().back();
    // The size is 2 before and after the rollback, so only a comparison of the objects shows that
    // the popup was replaced.
    EXPECT_NE(vReopened, vFirst);
    EXPECT_EQ(vReopened->GetComponent<JQ_CostumeModifyCtrl>()->eModifyType(), JQ_CostumeModifyType::Stat);
    m_vScreen->CostumeModifyClose(vReopened);
    EXPECT_EQ(m_vScreen->a_vPopupStack(), (std::vector<UIObject>{vDetail}));

    // An advancement's result shows the grade it left, at the same level.
    vCostume->a_eGrade(JQ_ItemGradeType{2});
    vCostume->a_iUpgrade(1);
    m_vScreen->CloseCostumeAdvancementUI(true, nullptr, vDetail);
    ASSERT_EQ(m_vScreen->a_vPopupStack().size(), 2u);
    auto vResult = m_vScreen->a_vPopupStack().back()->GetComponent<JQ_CostumeRemodelingResultCtrl>();
    ASSERT_TRUE(vResult);
    ASSERT_TRUE(vResult->a_vTemplateITEM());
    EXPECT_EQ(vResult->a_vTemplateITEM()->a_eGrade(), JQ_ItemGradeType{1});
    EXPECT_EQ(vResult->a_vTemplateITEM()->a_iUpgrade(), 1);
    // Takes the result popup off the stack and leaves the detail, so the size goes from 2 to 1.
    m_vScreen->CloseCostumeAdvancementResultUI(vResult->GetObject());
    EXPECT_EQ(m_vScreen->a_vPopupStack().size(), 1u);
}

} // namespace
