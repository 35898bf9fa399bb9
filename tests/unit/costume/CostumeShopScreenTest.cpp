// The costume shop screen: the card order, the shop list and its try-on, tab and
// character switching, the popup stack and the back key.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Input.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeDetailInfoCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/costume/JQ_CostumeSellCtrl.h"
#include "game/costume/JQ_CostumeShopUI.h"
#include "game/costume/JQ_CostumeSortType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Counts both calls instead of changing scene, so the back key test can tell a load from a step
// back and read how often each ran.
class JQ_CostumeShopTestLoader : public JQ_SceneLoader {
    ENGINE_CLASS(JQ_CostumeShopTestLoader, JQ_SceneLoader)
public:
    void LoadScene() override { ++m_iLoads; }
    void GoBACK() override { ++m_iBacks; }

    int m_iLoads = 0;
    int m_iBacks = 0;
};

// A popup whose close step would be seen.
class JQ_CostumeShopTestPopup : public engine::Component {
    ENGINE_CLASS(JQ_CostumeShopTestPopup, engine::Component)
};

} // namespace

ENGINE_DESCRIBE(JQ_CostumeShopTestLoader)
ENGINE_DESCRIBE(JQ_CostumeShopTestPopup)

namespace {

// Holds the element as the only entry, written as a string. The compare test parses 0 for a
// costume with an element and 255 for one without.
engine::Json ElementNode(int iElement)
{
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, JQ_CostumeItem::m_strElementKEY, std::to_string(iElement));
    return vNode;
}

// Yields two sibling objects with no brackets or outer commas, so the caller must splice it into a
// "children" list. Pair("Saber") gives Saber and SaberOff, the lit and unlit button of one
// character.
std::string Pair(const std::string& strName)
{
    return R"({"name": ")" + strName + R"("}, {"name": ")" + strName + R"(Off"})";
}

// The two children must keep these names, because the screen's fields reach them by path, as in
// "#TabShop/Select".
std::string Tab(const std::string& strName)
{
    return R"({"name": ")" + strName + R"(", "children": [{"name": "Select"}, {"name": "New"}]})";
}

// Field strings starting with "#" point at objects of this same template by path, and a ":Class"
// ending picks a component on the object. The tab, select and new lists start with null, so the
// shop entry sits at index 1 and the holding entry at 2, while the grid list has no such gap.
// Renaming a child means changing its field string and the tests' Find paths too. Sell and Info
// start inactive, which the sell and back key tests build on.
const std::string kScreen = R"({"name": "Screen", "components": [{"class": "JQ_CostumeShopUI", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#UICamera:InputCamera",
    "m_vBackLoader": "#Back:JQ_CostumeShopTestLoader", "m_vRoot3D": "#World",
    "m_vCharSLOTs": ["#World/Char1", "#World/Char2", "#World/Char3"],
    "m_vGRIDs": ["#Shop:Grid", "#Holding:Grid"], "m_vSellGrid": "#Sell:Grid",
    "m_vTABs": [null, "#TabShop", "#TabHolding"],
    "m_vSELECTs": [null, "#TabShop/Select", "#TabHolding/Select"],
    "m_vNEWs": [null, "#TabShop/New", "#TabHolding/New"],
    "m_vPurchaseBTN": "#Purchase", "m_vSellBTN": "#SellButton", "m_vCharDetailINFO": "#Info:JQ_CharacterInfoCtrl",
    "m_vBursterBTNs": ["#Burster", "#BursterOff"], "m_vSaberBTNs": ["#Saber", "#SaberOff"],
    "m_vBladeBTNs": ["#Blade", "#BladeOff"]}}],
    "children": [{"name": "Root"}, {"name": "Popups"}, {"name": "UICamera", "components": [{"class": "InputCamera"}]},
      {"name": "Back", "components": [{"class": "JQ_CostumeShopTestLoader"}]},
      {"name": "World", "children": [{"name": "Char1"}, {"name": "Char2"}, {"name": "Char3"}]},
      {"name": "Shop", "components": [{"class": "Grid"}]}, {"name": "Holding", "components": [{"class": "Grid"}]},
      {"name": "Sell", "active": false, "components": [{"class": "Grid"}]},
      )" + Tab("TabShop") + ", " +
                            Tab("TabHolding") +
                            R"(, {"name": "Purchase"}, {"name": "SellButton"},
      {"name": "Info", "active": false, "components": [{"class": "JQ_CharacterInfoCtrl"}]},
      )" + Pair("Burster") + ", " +
                            Pair("Saber") + ", " + Pair("Blade") + "]}";

// Costume chart rows: id, class code, born grade, costume part.
struct CostumeRow {
    int iID;
    // Decides which class's shop list shows the costume. Class 1 lists 11 and 12, class 2 lists
    // 21.
    int iClass;
    // The grade a shop card's costume is raised to, as with 3 for costume 12.
    int iBornGrade;
    // The costume part the item is worn on: the tests find part 0 as body and part 1 as wing.
    int iPart;
};

// Builds a small world with three classes, two characters and one shop list. SetUp leaves the
// screen unopened, so a test can first add costumes or move the current slot and then call Open,
// which the other screen helpers depend on.
class CostumeShopScreenTest : public solvane::testing::ChartTest {
protected:
    // The steps build on each other: templates and charts are written before they are loaded, and
    // characters and shop rows come after the charts they refer to by id. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n").Ok());
        // Keys are template paths, values their JSON. The popup_wait entry carries no component,
        // which the back key test uses for a popup that cannot open.
        solvane::testing::WriteBuiltInTemplates({
            {"Prefabs/Test/costume_shop", kScreen},
            {"Prefabs/Test/unit", R"({"name": "Unit", "components": [{"class": "JQ_CharacterCtrl"}]})"},
            {"Prefabs/UI/Common/ui_item_small", R"({"name": "ui_item_small"})"},
            {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "popup_wait"})"},
            {"Prefabs/UI/Common/ui_costume_shop",
             R"({"name": "ui_costume_shop", "components": [{"class": "JQ_CostumeCtrl"}]})"},
            {"Prefabs/UI/Common/ui_costume_item",
             R"({"name": "ui_costume_item", "components": [{"class": "JQ_CostumeCtrl"}]})"},
            {"Prefabs/UI/Common/popup_costume_detailinfo_item",
             R"({"name": "popup_costume_detailinfo_item", "components": [{"class": "JQ_CostumeDetailInfoCtrl"}]})"},
            {"Prefabs/Test/popup",
             R"({"name": "popup", "components": [{"class": "JQ_CostumeShopTestPopup"}]})"},
            {"Prefabs/UI/Common/popup_costume_sell",
             R"({"name": "popup_costume_sell", "components": [{"class": "JQ_CostumeSellCtrl"}]})"},
        });
        // The account and the chart manager share one object, and the chart instance is read only
        // after its component has been added.
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_AccountCtrl>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();

        std::vector<std::vector<std::pair<std::string, std::string>>> vClassRows;
        // All three classes use the same unit template, so switching class changes the lists but
        // not the kind of model that is spawned.
        for (int i = 1; i <= 3; ++i) {
            vClassRows.push_back({{"iID", std::to_string(i)}, {"strModel", "Prefabs/Test/unit"}});
        }
        std::vector<std::vector<std::pair<std::string, std::string>>> vCostumeRows;
        for (const auto& vRow : kCostumes) {
            vCostumeRows.push_back({{"iID", std::to_string(vRow.iID)},
                                    {"iClass", std::to_string(vRow.iClass)},
                                    {"btBornGrade", std::to_string(vRow.iBornGrade)},
                                    {"btEquipPartID", std::to_string(vRow.iPart)}});
        }
        // Both charts must be written before LoadAll below reads them.
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", vClassRows}, {"JQ_LEVEL_CHART", {{{"iID", "1"}}}}});
        WritePatched("jq_item_chart", {{"JQ_COSTUME_CHART", vCostumeRows}});
        ASSERT_TRUE(LoadAll());

        // Characters of class 1 and 3; slot 1 is empty.
        auto vCharacters = engine::Json::Array();
        // The slot number drives the other values: slot 0 gets class 1 and serial 100, slot 2 gets
        // class 3 and serial 102. Leaving out slot 1 gives the tests a class without a character.
        for (int iSlot : {0, 2}) {
            auto vRow = engine::Json::Object();
            JQ_JSONCtrl::SetData(vRow, "Slot Index", std::to_string(iSlot));
            JQ_JSONCtrl::SetData(vRow, "Class ID", std::to_string(iSlot + 1));
            JQ_JSONCtrl::SetData(vRow, "Serial No", std::to_string(100 + iSlot));
            vCharacters.Add(std::move(vRow));
        }
        ASSERT_TRUE(m_vAccount->LoadCHARs(vCharacters));
        // Slot 0 is the current one unless a test resets it before calling Open.
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));

        // The costume tab's rows in shop order: class 1's body, an unknown costume,
        // class 2's body, class 1's wing (born above its grade).
        auto vShop = engine::Json::Array();
        int iRowID = 9000;
        // Row ids are raised before use, so these four become 9001 to 9004 in this order. Id 99
        // has no row in the costume chart, which makes it the unknown one.
        for (int iCostumeID : {11, 99, 21, 12}) {
            auto vRow = engine::Json::Object();
            JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strIDKEY, std::to_string(++iRowID));
            JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strTabIndexKEY, "10");
            JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strCostumeIDKEY, std::to_string(iCostumeID));
            JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strPriceValueKEY, "100");
            vShop.Add(std::move(vRow));
        }
        ASSERT_TRUE(JQ_ShopMGR::a_inst());
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vShop));
    }

    // Kept apart from SetUp so that a test can prepare the account first. The five frames give the
    // screen time to build its first list before the cards are read.
    void Open()
    {
        m_vScreenObject = solvane::testing::SpawnTemplate("Prefabs/Test/costume_shop");
        ASSERT_TRUE(m_vScreenObject);
        m_vScreen = m_vScreenObject->GetComponent<JQ_CostumeShopUI>();
        Frames(5);
    }

    // Adds a costume to slot 0's record, whichever slot is current. The returned pointer is the
    // one handed to the record, so a test can pass it on to the screen's notify calls.
    Shared<JQ_CostumeItem> Owned(int iCostumeID, std::int64_t lGUID)
    {
        auto vCostume = JQ_CostumeItem::CreateCostume(
            m_vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, iCostumeID));
        auto vNode = engine::Json::Object();
        // The GUID is parsed in before the costume joins the record, so two owned costumes arrive
        // there as distinct items.
        JQ_JSONCtrl::SetData(vNode, JQ_CostumeItem::m_strGUIDKEY, std::to_string(lGUID));
        vCostume->Parse(vNode);
        m_vAccount->GetCharDB(0)->AddCOSTUME(vCostume, false);
        return vCostume;
    }

    // Returns the cards in child order, which is the order the tests compare. The list is a
    // snapshot, so read it again after a rebuild.
    std::vector<Ref<JQ_CostumeCtrl>> Cards(const std::string& strGrid)
    {
        std::vector<Ref<JQ_CostumeCtrl>> vCards;
        for (const auto& vChild : m_vScreenObject->Find(strGrid)->Children()) {
            // A destroyed card can still be listed among the children, and counting it would make
            // a rebuilt grid look too full.
            if (!vChild->IsDestroyed()) {
                vCards.push_back(vChild->GetComponent<JQ_CostumeCtrl>());
            }
        }
        return vCards;
    }

    // Reads the object's own flag, so a child of a hidden parent can still count as shown. The
    // path must exist, since the result of Find is used directly.
    bool Shown(const std::string& strPath) { return m_vScreenObject->Find(strPath)->IsActiveSelf(); }

    // Hands the screen the tab's object, as a tap would, then runs frames so that old cards go and
    // new ones are built.
    void Tap(const std::string& strTab)
    {
        m_vScreen->OnTabSelect(m_vScreenObject->Find(strTab));
        Frames(5);
    }

    // Sends the press and the release in separate frames. Without the release, a second call would
    // not be a new press.
    void PressBack()
    {
        engine::Input::PushKey("escape", true);
        Frames(1);
        engine::Input::PushKey("escape", false);
        Frames(1);
    }

    // DoChangeCharacter takes its slot from a component, so this makes a bare one to carry the
    // number. Slots count from 0 and classes from 1: Index(1) picks class 2.
    Ref<JQ_IndexCtrl> Index(int i)
    {
        auto vObject = engine::Object::Create("Index");
        auto vIndex = vObject->AddComponent<JQ_IndexCtrl>();
        vIndex->a_iIndex(i);
        return vIndex;
    }

    // Costume 12 is the only one born above grade 0. Costume 31 belongs to class 4, which has no
    // class row here, and it is not on sale in the shop rows.
    static constexpr CostumeRow kCostumes[] = {{11, 1, 0, 0}, {12, 1, 3, 1}, {21, 2, 0, 0}, {31, 4, 0, 0}};

    Ref<JQ_AccountCtrl> m_vAccount;
    // Set by Open together with the screen component below, so Cards, Shown and Tap must not run
    // before it.
    Ref<engine::Object> m_vScreenObject;
    Ref<JQ_CostumeShopUI> m_vScreen;
};

TEST(CostumeCompareTest, TheFirstDifferingKeyDecidesInItsDirection)
{
    const auto eSet = JQ_GearSetType::set_1;
    // The gear set and the sort type are static on the screen class and outlive each comparison.
    // That is why the test sets them itself and does not count on a starting value.
    JQ_CostumeShopUI::a_eCostumeCompareGearset(eSet);
    // Every costume made here shares this one chart row, so two fresh ones differ only in what a
    // case changes.
    auto vRow = Shared<JQ_CostumeItemData>::Make();
    auto Make = [&] {
        auto vCostume = JQ_CostumeItem::CreateCostume(vRow);
        // Gives both sides an element from the start. The last case then differs by parsing 255 on
        // one side only.
        vCostume->Parse(ElementNode(0));
        return vCostume;
    };

    struct Case {
        const char* strKey;
        // A plain function pointer, so the case lambdas must not capture anything. The gear set is
        // passed in for that reason.
        void (*fnRaise)(JQ_CostumeItem&, JQ_GearSetType);
        JQ_CostumeSortType eSort;
        // The result when the raised costume is on the left: -1 puts it first, 1 puts it last.
        int iExpected;
    };
    const Case vCases[] = {
        {"new first", [](JQ_CostumeItem& v, JQ_GearSetType) { v.a_bNew(true); },
         JQ_CostumeSortType::Ascending, -1},
        {"worn first", [](JQ_CostumeItem& v, JQ_GearSetType e) { v.SetGearSet(e, true); },
         JQ_CostumeSortType::Ascending, -1},
        {"stat switch first", [](JQ_CostumeItem& v, JQ_GearSetType e) { v.SetSelect(e, true); },
         JQ_CostumeSortType::Ascending, -1},
        {"element switch first", [](JQ_CostumeItem& v, JQ_GearSetType e) { v.SetElementEquip(e, true); },
         JQ_CostumeSortType::Ascending, -1},
        {"higher grade first descending",
         [](JQ_CostumeItem& v, JQ_GearSetType) { v.a_eGrade(static_cast<JQ_ItemGradeType>(3)); },
         JQ_CostumeSortType::Descending, -1},
        {"higher grade last ascending",
         [](JQ_CostumeItem& v, JQ_GearSetType) { v.a_eGrade(static_cast<JQ_ItemGradeType>(3)); },
         JQ_CostumeSortType::Ascending, 1},
        {"higher level first descending", [](JQ_CostumeItem& v, JQ_GearSetType) { v.a_iUpgrade(5); },
         JQ_CostumeSortType::Descending, -1},
        {"no element last", [](JQ_CostumeItem& v, JQ_GearSetType) { v.Parse(ElementNode(255)); },
         JQ_CostumeSortType::Descending, 1},
    };
    for (const auto& vCase : vCases) {
        JQ_CostumeShopUI::a_eCostumeCompareSortType(vCase.eSort);
        auto vLeft = Make();
        auto vRight = Make();
        // Proves the fresh pair ties, so the result after the raise comes from that one change.
        EXPECT_EQ(JQ_CostumeShopUI::CompareCostumeITEM(vLeft, vRight), 0) << vCase.strKey;
        vCase.fnRaise(*vLeft, eSet);
        EXPECT_EQ(JQ_CostumeShopUI::CompareCostumeITEM(vLeft, vRight), vCase.iExpected) << vCase.strKey;
        // Swapping the sides must flip the sign, or a sort could not rely on the order. Grade 3 on
        // the left gives -1 when descending, and 1 when it is on the right.
        EXPECT_EQ(JQ_CostumeShopUI::CompareCostumeITEM(vRight, vLeft), -vCase.iExpected) << vCase.strKey;
    }

    // A flag of another gear set does not count; without a sort gear set nothing does.
    auto vWornElsewhere = Make();
    // The flag is set on set_0 while the comparison looks at set_1, so the pair still ties.
    vWornElsewhere->SetGearSet(JQ_GearSetType::set_0, true);
    EXPECT_EQ(JQ_CostumeShopUI::CompareCostumeITEM(vWornElsewhere, Make()), 0);
    auto vNew = Make();
    vNew->a_bNew(true);
    // With 255 as the gear set even the new flag, which gave -1 above, no longer decides.
    JQ_CostumeShopUI::a_eCostumeCompareGearset(static_cast<JQ_GearSetType>(255));
    EXPECT_EQ(JQ_CostumeShopUI::CompareCostumeITEM(vNew, Make()), 0);
    // The valid gear set goes back first, so the tie with null below is due to the null and not to
    // the missing set.
    JQ_CostumeShopUI::a_eCostumeCompareGearset(eSet);
    EXPECT_EQ(JQ_CostumeShopUI::CompareCostumeITEM(vNew, nullptr), 0);
}

TEST_F(CostumeShopScreenTest, TheShopTabListsTheClassesRowsAndWearsTheLastOnTheScreensOwnRecord)
{
    Open();
    const auto vCards = Cards("Shop");
    // Of the rows 11, 99, 21 and 12 only 11 and 12 remain, in shop order.
    ASSERT_EQ(vCards.size(), 2u) << "the unknown costume and class 2's are skipped";
    EXPECT_EQ(vCards[0]->a_vItem()->a_vCostumeItemData()->a_iID(), 11);
    EXPECT_EQ(vCards[1]->a_vItem()->a_vCostumeItemData()->a_iID(), 12);
    EXPECT_EQ(static_cast<int>(vCards[1]->a_vItem()->a_eGrade()), 3) << "raised to the born grade";

    // The last row is tried on at once, on the screen's record only.
    auto vModel = m_vScreen->a_vMainChar()->a_vCharacterDB();
    ASSERT_TRUE(vModel);
    // The try-on must go to a separate record, or looking at a shop card would dress the account's
    // real character.
    EXPECT_NE(vModel, m_vAccount->GetCharDB(0));
    EXPECT_EQ(vModel->GetCostumeItem(JQ_CostumePart::wing, vModel->a_eGearSetID()), vCards[1]->a_vItem());
    EXPECT_FALSE(m_vAccount->GetCharDB(0)->GetCostumeItem(JQ_CostumePart::wing));

    // A second part keeps the first; tapping the selected card changes nothing.
    m_vScreen->ShopItemSelectNotify(vCards[0]->GetObject());
    EXPECT_EQ(vModel->GetCostumeItem(JQ_CostumePart::body, vModel->a_eGearSetID()), vCards[0]->a_vItem());
    EXPECT_EQ(vModel->GetCostumeItem(JQ_CostumePart::wing, vModel->a_eGearSetID()), vCards[1]->a_vItem());
    // Swaps the body costume behind the screen's back. If tapping the selected card equipped it
    // again, vOther would be replaced and the check after the tap would fail.
    auto vOther = JQ_CostumeItem::CreateCostume(vCards[0]->a_vItem()->a_vCostumeItemData());
    vModel->EquipCOSTUME(vOther, vModel->a_eGearSetID());
    m_vScreen->ShopItemSelectNotify(vCards[0]->GetObject());
    EXPECT_EQ(vModel->GetCostumeItem(JQ_CostumePart::body, vModel->a_eGearSetID()), vOther);

    // Every class can be shown on the shop tab, also one without a character.
    for (const char* strOn : {"Burster", "Saber", "Blade"}) {
        EXPECT_TRUE(Shown(strOn)) << strOn;
        EXPECT_FALSE(Shown(std::string(strOn) + "Off")) << strOn;
    }
    // Slot 1 holds no character, yet the shop tab accepts it and lists class 2's single costume.
    // The earlier vCards belong to the old list, so the grid is read again.
    m_vScreen->DoChangeCharacter(Index(1));
    Frames(5);
    ASSERT_EQ(Cards("Shop").size(), 1u);
    EXPECT_EQ(Cards("Shop")[0]->a_vItem()->a_vCostumeItemData()->a_iID(), 21);
}

TEST_F(CostumeShopScreenTest, TabsRebuildOnlyOnChangeAndTheHoldingTabShowsOwnedCharactersOnly)
{
    Owned(11, 501);
    Owned(12, 502);
    // Makes slot 2 current before opening. The later move to slot 0 then shows that the lowest
    // filled slot is chosen, and not the account's current one.
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(2));
    Open();
    m_vScreen->DoChangeCharacter(Index(1));
    Frames(5);
    const auto vShopCards = Cards("Shop");

    // The tab already current: nothing is rebuilt.
    Tap("TabShop");
    // Compares the card components themselves. A rebuild would put new components in the grid even
    // if they showed the same costumes.
    EXPECT_EQ(Cards("Shop"), vShopCards);

    // The holding tab moves from the empty slot to the lowest slot with a character.
    Tap("TabHolding");
    EXPECT_EQ(m_vScreen->btSlotIndex(), 0);
    // On this tab the model uses the account's own record, unlike the separate one used for trying
    // on in the shop.
    EXPECT_EQ(m_vScreen->a_vMainChar()->a_vCharacterDB(), m_vAccount->GetCharDB(0));
    EXPECT_EQ(Cards("Holding").size(), 2u);
    EXPECT_TRUE(Cards("Shop").empty());
    EXPECT_TRUE(Shown("TabHolding/Select"));
    EXPECT_FALSE(Shown("TabShop/Select"));
    EXPECT_FALSE(Shown("TabShop/New"));
    EXPECT_FALSE(Shown("Purchase"));
    EXPECT_TRUE(Shown("Burster"));
    // Slot 1 has no character, so its unlit button shows, while slots 0 and 2 keep their lit ones.
    EXPECT_TRUE(Shown("SaberOff"));
    EXPECT_FALSE(Shown("Saber"));
    EXPECT_TRUE(Shown("Blade"));

    // The empty slot cannot be chosen there; leaving the tab hides its new mark.
    m_vScreenObject->Find("TabHolding/New")->SetActive(true);
    Tap("TabShop");
    EXPECT_FALSE(Shown("TabHolding/New"));
    EXPECT_TRUE(Shown("Purchase"));
    EXPECT_EQ(Cards("Holding").size(), 0u);
}

TEST_F(CostumeShopScreenTest, PopupsStackAboveEachOtherAndACharacterSwitchDropsThemSilently)
{
    auto vCostume = Owned(11, 501);
    Open();
    Tap("TabHolding");
    m_vScreen->CostumeSelectNotify(vCostume);
    m_vScreen->CostumeSelectNotify(vCostume);
    ASSERT_EQ(m_vScreen->a_vPopupStack().size(), 2u) << "each tap opens another detail popup";

    // The slot cards' detail reuses the lowest open popup.
    m_vScreen->CostumeSlotDetailInfo(vCostume);
    // The count stays at two because the call fills a popup that is already open, unlike the two
    // notify calls before it.
    EXPECT_EQ(m_vScreen->a_vPopupStack().size(), 2u);

    auto vTop = m_vScreen->a_vPopupStack().back();
    m_vScreen->CostumeDetailInfoClose(vTop);
    EXPECT_EQ(m_vScreen->a_vPopupStack().size(), 1u);
    // The same popup is closed a second time. It has already left the stack, so the one still open
    // must not be taken in its place.
    m_vScreen->CostumeDetailInfoClose(vTop);
    EXPECT_EQ(m_vScreen->a_vPopupStack().size(), 1u) << "only a popup on the stack closes";

    // The selected slot changes nothing; another one drops every popup.
    m_vScreen->DoChangeCharacter(Index(0));
    EXPECT_EQ(m_vScreen->a_vPopupStack().size(), 1u);
    // Slot 2 has a character, so the holding tab accepts the switch. The frames after it let the
    // dropped popups leave the object tree, which is checked besides the stack.
    m_vScreen->DoChangeCharacter(Index(2));
    Frames(5);
    EXPECT_TRUE(m_vScreen->a_vPopupStack().empty());
    EXPECT_TRUE(m_vScreenObject->Find("Popups")->Children().empty());
}

TEST_F(CostumeShopScreenTest, TheBackKeyClosesTheTopPopupThenThePanelThenLeavesAndWaitsForInput)
{
    Open();
    auto vLoader = m_vScreenObject->Find("Back")->GetComponent<JQ_CostumeShopTestLoader>();
    ASSERT_TRUE(m_vScreen->OpenStackPopup<JQ_CostumeShopTestPopup>("Prefabs/Test/popup"));
    ASSERT_TRUE(m_vScreen->OpenStackPopup<JQ_CostumeShopTestPopup>("Prefabs/Test/popup"));
    // This template exists but lacks the requested component, so the call returns nothing and the
    // stack keeps its two popups.
    EXPECT_FALSE(m_vScreen->OpenStackPopup<JQ_CostumeShopTestPopup>("Prefabs/UI/Common/popup_wait"))
        << "a template without the component opens nothing";
    ASSERT_EQ(m_vScreen->a_vPopupStack().size(), 2u);

    // While a call holds input off, the back key does nothing.
    m_vScreenObject->Find("UICamera")->GetComponent<engine::InputCamera>()->SetEnabled(false);
    PressBack();
    EXPECT_EQ(m_vScreen->a_vPopupStack().size(), 2u);
    m_vScreenObject->Find("UICamera")->GetComponent<engine::InputCamera>()->SetEnabled(true);

    PressBack();
    EXPECT_EQ(m_vScreen->a_vPopupStack().size(), 1u);
    PressBack();
    EXPECT_TRUE(m_vScreen->a_vPopupStack().empty());
    // The panel is shown only once the stack is empty, so the next press has just the panel to
    // close.
    m_vScreenObject->Find("Info")->SetActive(true);
    PressBack();
    EXPECT_FALSE(Shown("Info"));
    // Closing the panel must use up the whole press. Only the following one, with nothing left
    // open, loads the scene.
    EXPECT_EQ(vLoader->m_iLoads, 0);
    PressBack();
    EXPECT_EQ(vLoader->m_iLoads, 1);
    EXPECT_EQ(vLoader->m_iBacks, 0) << "the screen loads its loader's scene";
}

TEST_F(CostumeShopScreenTest, LeavingTheSellModeByATabOrCharacterSwitchEndsItFirst)
{
    Owned(11, 501);
    Owned(12, 502);
    Open();
    // Either switch must leave no card in the sell grid and no sell popup behind.
    const std::vector<std::pair<const char*, std::function<void()>>> vSwitches = {
        {"tab", [&] { Tap("TabShop"); }},
        {"character",
         [&] {
             m_vScreen->DoChangeCharacter(Index(2));
             Frames(5);
         }},
    };
    for (const auto& [strSwitch, fnSwitch] : vSwitches) {
        // Each round starts from slot 0, which owns both costumes, so it does not depend on where
        // the round before it ended.
        m_vScreen->DoChangeCharacter(Index(0));
        Frames(5);
        Tap("TabHolding");
        m_vScreen->DoCostumeSellPopup();
        Frames(3);
        // Confirms that sell mode really began with both costumes. Without this, the checks for an
        // empty grid after the switch could pass with nothing tested.
        ASSERT_EQ(Cards("Sell").size(), 2u) << strSwitch;
        ASSERT_FALSE(Shown("SellButton")) << strSwitch;

        fnSwitch();
        EXPECT_FALSE(Shown("Sell")) << strSwitch;
        EXPECT_TRUE(Cards("Sell").empty()) << strSwitch;
        EXPECT_TRUE(m_vScreen->a_vPopupStack().empty()) << strSwitch;
        EXPECT_TRUE(m_vScreenObject->Find("Popups")->Children().empty()) << strSwitch;
    }
    // Back on the holding tab the list and its buttons are whole again.
    m_vScreen->DoChangeCharacter(Index(0));
    Frames(5);
    EXPECT_EQ(Cards("Holding").size(), 2u);
    // Sell mode had hidden this button, so seeing it again shows that the mode ended fully and did
    // not just lose its grid.
    EXPECT_TRUE(Shown("SellButton"));
}

} // namespace
