// The inventory's costume tab: the element mark and stat count, the sale reply, the
// sale mode's grids, the re-roll rollback without a detail popup and the grid order's
// clearing of new marks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumeModifyType.h"
#include "game/costume/JQ_CostumeSortType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// The screen with its message boxes noted rather than opened.
class JQ_CostumeTabTestUI : public JQ_InventoryUI {
    ENGINE_CLASS(JQ_CostumeTabTestUI, JQ_InventoryUI)
public:
    // Keeps the text and drops the keys, callbacks and timer, so no button callback runs from
    // here. The null return tells the caller that no box object exists.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back(strMSG);
        return nullptr;
    }
    // Texts stay in the order they were asked for, repeats included, so a test can compare the
    // whole list.
    std::vector<std::string> m_vBoxes;
};

} // namespace

// The unnamed namespace closes before this macro and opens again after it, so the macro expands at
// file scope while the class stays private to this file.
ENGINE_DESCRIBE(JQ_CostumeTabTestUI)

namespace {

// Fields refer to objects as "#Name", or "#Name:Component" for a component on them. Sale starts
// hidden, the state outside sale mode. Popups is the parent under which the tests look for and
// count the popups.
constexpr const char* kScreen =
    R"({"name": "Screen", "components": [{"class": "JQ_CostumeTabTestUI", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vItemListGrid": ["#Big:Grid", "#Small:Grid"],
    "m_vCostumeGrid": "#Costumes:Grid", "m_vCostumeSellGrid": "#Sale:Grid", "m_vCostumeTabButtons": "#Buttons",
    "m_vChemiApplyMartk": "#Mark:Sprite", "m_vCostumeStatApplyCnt": "#Count:Label"}}],
    "children": [{"name": "Root"}, {"name": "Popups"}, {"name": "Big", "components": [{"class": "Grid"}]},
      {"name": "Small", "active": false, "components": [{"class": "Grid"}]},
      {"name": "Costumes", "components": [{"class": "Grid"}]},
      {"name": "Sale", "active": false, "components": [{"class": "Grid"}]},
      {"name": "Buttons"}, {"name": "Mark", "components": [{"class": "Sprite"}]},
      {"name": "Count", "components": [{"class": "Label"}]}]})";

// Writes small charts and templates, loads one character and spawns the screen. Tests then add
// costumes with Costume and check the grids by their cards.
class CostumeTabTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        // The folder is renewed first, since the templates and charts written below should not
        // meet files left by another test.
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        // The first text turns a count and a maximum into the form "1/5"; the second is what the
        // sale test expects to find in its message box.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                                               "text_key_sell_item_complete,Sold.\n")
                        .Ok());
        solvane::testing::TemplateList vTemplates = {
            {"Prefabs/Test/inventory", kScreen},
            {"Prefabs/Test/unit", R"({"name": "Unit", "components": [{"class": "JQ_CharacterCtrl"}]})"},
            {"Prefabs/UI/Common/ui_item", R"({"name": "ui_item"})"},
            {"Prefabs/UI/Common/ui_item_small", R"({"name": "ui_item_small"})"},
            {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "popup_wait"})"},
            {"Prefabs/UI/Common/popup_costume_modify_result",
             R"({"name": "popup_costume_modify_result", "components": [{"class": "JQ_CostumeModifyCtrl"}]})"}};
        // The list is completed before it is written, so leaving the entry out means the screen
        // finds no template for the sale summary.
        if (m_bSellPopup) {
            vTemplates.emplace_back(
                "Prefabs/UI/Common/popup_costume_sell",
                R"({"name": "popup_costume_sell", "components": [{"class": "JQ_CostumeSellCtrl"}]})");
        }
        solvane::testing::WriteBuiltInTemplates(vTemplates);
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_AccountCtrl>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        // The instance is fetched after its component has been added to the Global object.
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        // The costume maximum count is the costume rate's third parameter.
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}, {"strModel", "Prefabs/Test/unit"}}}},
                      {"JQ_FORMULA_CHART",
                       {{{"iID", std::to_string(static_cast<int>(JQ_StatType::CostumeRate) + 1)},
                         {"iParamCount", "3"},
                         {"fParam0", "1"},
                         {"fParam1", "1"},
                         {"fParam2", "5"}}}},
                      {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}}});
        // The single costume row has id 1, the one Costume asks for.
        WritePatched("jq_item_chart", {{"JQ_COSTUME_CHART", {{{"iID", "1"}}}}});
        // Both chart files must be written before they are loaded, and the character below is
        // loaded after them.
        ASSERT_TRUE(LoadAll());

        ASSERT_TRUE(solvane::testing::LoadOneCharacter(m_vAccount));
        m_vCHAR = m_vAccount->GetCharacterDB();

        // The screen is spawned last, when the charts, the account and its character are ready for
        // it.
        m_vScreenObject = solvane::testing::SpawnTemplate("Prefabs/Test/inventory");
        m_vScreen = m_vScreenObject->GetComponent<JQ_CostumeTabTestUI>();
        Frames(3);
        // The costume tab's list build shows its grid.
        m_vScreenObject->Find("Costumes")->SetActive(true);
    }

    // A costume of the character with that element and a card for it in the costume grid.
    Shared<JQ_CostumeItem> Costume(int iElement, bool bElementOn = false)
    {
        auto vCostume = JQ_CostumeItem::CreateCostume(
            m_vChartMGR->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem, 1));
        // The server's form of a costume is imitated: GUID and element go in as strings and Parse
        // reads them. The counter is raised before use, so the first costume of a test gets GUID
        // 701 and each later one the next number.
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, JQ_CostumeItem::m_strGUIDKEY, std::to_string(++m_lNextGUID));
        JQ_JSONCtrl::SetData(vNode, JQ_CostumeItem::m_strElementKEY, std::to_string(iElement));
        vCostume->Parse(vNode);
        // The element is switched for set_0 alone, so a test that moves to another gear set finds
        // none lent there.
        vCostume->SetElementEquip(JQ_GearSetType::set_0, bElementOn);
        m_vCHAR->AddCOSTUME(vCostume, false);
        auto vCard = engine::Object::Create("Card", m_vScreenObject->Find("Costumes"));
        // The card and the character hold the same costume, so a change made through the returned
        // pointer is seen by both.
        vCard->AddComponent<JQ_CostumeCtrl>()->a_vItem(vCostume);
        return vCostume;
    }

    std::size_t Cards(const std::string& strGrid)
    {
        std::size_t iCount = 0;
        for (const auto& vChild : m_vScreenObject->Find(strGrid)->Children()) {
            // A destroyed object can still be listed as a child until a later frame, so it is left
            // out. This allows a count right after a reply, with no frame between.
            iCount += vChild->IsDestroyed() ? 0 : 1;
        }
        return iCount;
    }

    // Reads the object's own flag and ignores whether its parents are shown.
    bool Shown(const std::string& strPath) { return m_vScreenObject->Find(strPath)->IsActiveSelf(); }

    Ref<JQ_AccountCtrl> m_vAccount;
    Shared<JQ_CharacterDB> m_vCHAR;
    Ref<engine::Object> m_vScreenObject;
    Ref<JQ_CostumeTabTestUI> m_vScreen;
    std::int64_t m_lNextGUID = 700;
    // The sale summary's template is there.
    bool m_bSellPopup = true;
};

class CostumeTabWithoutSellPopupTest : public CostumeTabTest {
protected:
    void SetUp() override
    {
        // The flag must change before the base SetUp, which reads it while building the template
        // list. A test body would be too late, hence a fixture of its own.
        m_bSellPopup = false;
        CostumeTabTest::SetUp();
    }
};

TEST_F(CostumeTabTest, TheLastElementSwitchedCostumeMarksItsElementAndTheStatCountIsOfTheSet)
{
    Costume(0, true);
    auto vStat = Costume(1);
    Costume(3, true);
    Costume(2);
    // The costume put into set 0 has its element switched off, so the count comes from the
    // selection and not from the elements.
    m_vCHAR->a_dicSelectCOSTUMEs()[0].insert_or_assign(vStat->a_lGUID(), vStat);
    m_vScreen->CalcUsingInfo();
    auto vMark = m_vScreenObject->Find("Mark");
    EXPECT_TRUE(vMark->IsActiveSelf());
    // Elements 0 and 3 are switched on and 2 was added after them switched off. The mark therefore
    // shows 3: the last one switched on, not the last one added.
    EXPECT_EQ(vMark->GetComponent<engine::Sprite>()->SpriteName(),
              JQ_ResMGR::GetElementIconName(static_cast<JQ_ElementType>(3)));
    EXPECT_EQ(m_vScreenObject->Find("Count")->GetComponent<engine::Label>()->Text(),
              "1/" + std::to_string(JQ_FormulaData::GetCostumeMaxCOUNT()));

    // No costume lends its element in the set in use: no mark.
    m_vCHAR->a_eGearSetID(JQ_GearSetType::set_1);
    // Both the selection and the switched elements belong to set 0, so changing the set empties
    // the count and the mark together.
    m_vScreen->CalcUsingInfo();
    EXPECT_FALSE(vMark->IsActiveSelf());
    EXPECT_EQ(m_vScreenObject->Find("Count")->GetComponent<engine::Label>()->Text(),
              "0/" + std::to_string(JQ_FormulaData::GetCostumeMaxCOUNT()));
}

TEST_F(CostumeTabTest, ASaleReplyRemovesTheSoldCardsAndAlwaysTellsTheSale)
{
    auto vSold = Costume(0);
    Costume(1);
    // Two cards stand in the grid and the reply names one of them, so one must be left.
    m_vScreen->SellCostumeResponse({vSold->a_lGUID()});
    EXPECT_EQ(Cards("Costumes"), 1u);
    // GUIDs that match no card still show the box.
    m_vScreen->SellCostumeResponse({99999});
    EXPECT_EQ(Cards("Costumes"), 1u);
    // There is one box for each reply, the one without a matching card included.
    EXPECT_EQ(m_vScreen->m_vBoxes, (std::vector<std::string>{"Sold.", "Sold."}));
}

TEST_F(CostumeTabTest, SaleModeWithNothingSellableShowsAnEmptySaleGridUntilCancelled)
{
    // A switched costume may not be sold.
    Costume(0, true);
    // Both costumes are switched, so nothing is left to offer and the sale grid opens with no
    // cards.
    Costume(1, true);
    m_vScreen->DoCostumeSellPopup();
    Frames(3);
    EXPECT_FALSE(Shown("Costumes"));
    EXPECT_FALSE(Shown("Buttons"));
    EXPECT_TRUE(Shown("Sale"));
    EXPECT_EQ(Cards("Sale"), 0u);

    // The popup keeps its template's name below Popups. The cancel call needs this object to know
    // which popup to close.
    auto vPopup = m_vScreenObject->Find("Popups/popup_costume_sell");
    ASSERT_TRUE(vPopup);
    m_vScreen->CancelSellPopup(vPopup);
    Frames(1);
    EXPECT_TRUE(Shown("Costumes"));
    EXPECT_TRUE(Shown("Buttons"));
    EXPECT_FALSE(Shown("Sale"));
    // Both cards are back in view and neither was lost to the sale mode.
    EXPECT_EQ(Cards("Costumes"), 2u);
    EXPECT_EQ(Cards("Popups"), 0u);
}

TEST_F(CostumeTabWithoutSellPopupTest, WithoutItsSaleSummaryTheSaleModeStaysOff)
{
    Costume(0);
    // The state is noted beforehand and compared later, so the test asks that the buttons stay as
    // they were and not that they be shown.
    const bool bButtons = Shown("Buttons");
    m_vScreen->DoCostumeSellPopup();
    Frames(3);
    // Nothing could cancel a sale mode without its summary.
    EXPECT_TRUE(Shown("Costumes"));
    EXPECT_EQ(Shown("Buttons"), bButtons);
    EXPECT_FALSE(Shown("Sale"));
    EXPECT_EQ(Cards("Costumes"), 1u);
}

TEST_F(CostumeTabTest, EveryCallbackTheTabHandsOutFindsItsMethod)
{
    // The cards' callbacks and the popups' close callbacks are bound by name.
    for (const char* strMethod :
         {"CostumeSelectNotify", "CostumeSellSelctNotify", "ElementSelectNotify", "StatSelectNotify",
          "CostumeDetailInfoClose", "CostumeModifyClose", "CloseCostumeReinforceUI",
          "CloseCostumeAdvancementUI", "CloseCostumeAdvancementResultUI", "CosutmeSell", "CancelSellPopup",
          "SellCostumeResponse"}) {
        // The names must match the methods letter for letter, odd spellings included. Renaming a
        // method without its string would still compile and fail only when the callback is bound,
        // which this loop brings to light.
        engine::Callback vCallback(m_vScreen, strMethod);
        EXPECT_TRUE(vCallback.Bind()) << strMethod;
    }
}

TEST_F(CostumeTabTest, ARollbackWithoutDetailPopupReopensNoReRoll)
{
    // The reply opens the result popup, the one child of Popups checked next. No detail popup was
    // opened before it.
    m_vScreen->CostumeModifyResponse(Costume(0), JQ_CostumeModifyType::Stat);
    ASSERT_EQ(Cards("Popups"), 1u);
    m_vScreen->CostumeModifyRollbackResponse();
    Frames(1);
    // The result popup is gone and nothing took its place, since a rollback has no detail popup to
    // return to.
    EXPECT_EQ(Cards("Popups"), 0u);
}

TEST_F(CostumeTabTest, OrderingTheShownGridClearsItsNewMarks)
{
    auto vCostume = Costume(0);
    vCostume->a_bNew(true);
    // The hidden grid is tried first because the mark is set once: this pass must leave it for the
    // second one to clear.
    m_vScreenObject->Find("Costumes")->SetActive(false);
    m_vScreen->StartRoutine(m_vScreen->ResetCostumeGridOffset(JQ_CostumeSortType::Descending));
    // The ordering is a routine spread over frames, so it is given three before its effect is
    // checked.
    Frames(3);
    EXPECT_TRUE(vCostume->a_bNew());

    m_vScreenObject->Find("Costumes")->SetActive(true);
    // The call is the same as before; the grid being shown is the one difference, so that is what
    // clears the mark.
    m_vScreen->StartRoutine(m_vScreen->ResetCostumeGridOffset(JQ_CostumeSortType::Descending));
    Frames(3);
    EXPECT_FALSE(vCostume->a_bNew());
}

} // namespace
