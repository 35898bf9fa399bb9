// The auto-sell popup: the stored code split into its choices, the lists, the picks and
// the code saved back.

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_AutoSellData.h"
#include "game/inventory/JQ_AutoSellItemCtrl.h"
#include "game/inventory/JQ_AutoSellPopupCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Notes whether the popup was still open when the response ran.
class JQ_AutoSellResponseProbe : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AutoSellResponseProbe, JQ_SimpleComp)
public:
    void OnResponse()
    {
        ++m_iCalls;
        m_bPopupOpen = m_vPopups && !m_vPopups->Children().empty();
    }

    // The parent of the screen's popups, set by the fixture. While it is null, m_bPopupOpen stays
    // false whatever is on the screen.
    Ref<engine::Object> m_vPopups;
    int m_iCalls = 0;
    bool m_bPopupOpen = false;
};

} // namespace

// The response is handed to the popup by the method's name, so OnResponse has to be described
// here.
ENGINE_DESCRIBE(JQ_AutoSellResponseProbe, METHOD(OnResponse))

namespace {

// In the coloured format {0} takes the colour code and {1} the grade's name, with [-] ending the
// colour. The name keys run one above the grade's number: grade 2 reads text_key_rarity3, Rare,
// and grade 3 reads text_key_rarity4, Hero.
constexpr const char* kTable = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_key_no_use,Off\n"
                               "text_key_ui_format_color_val_under,{0}{1}[-] and below\n"
                               "text_key_rarity3,Rare\n"
                               "text_key_rarity4,Hero\n"
                               "text_key_ui_under_3_option_del,Fewer than 3 options\n"
                               "text_key_ui_under_2_option_del,Fewer than 2 options\n";

// The titles and the lists are parallel arrays: index 0 is the grade and index 1 the condition,
// which is also the index DoListOpen goes by. Both lists start closed.
constexpr const char* kPopup = R"({"name": "popup_set_autosell",
  "components": [{"class": "JQ_AutoSellPopupCtrl",
    "fields": {"m_vLock": "#Lock", "m_vListTITLEs": ["#GradeTitle", "#ConditionTitle"],
               "m_vLISTs": ["#GradeList", "#ConditionList"],
               "m_vBelowGradeTable": "#GradeList/Table", "m_vConditionTable": "#ConditionList/Table"}}],
  "children": [{"name": "Lock"},
               {"name": "GradeTitle", "components": [{"class": "Label"}]},
               {"name": "ConditionTitle", "components": [{"class": "Label"}]},
               {"name": "GradeList", "active": false, "children": [{"name": "Table", "components": [{"class": "Table"}]}]},
               {"name": "ConditionList", "active": false,
                "children": [{"name": "Table", "components": [{"class": "Table"}]}]}]})";

constexpr const char* kRow = R"({"name": "ui_item_autosell",
  "components": [{"class": "JQ_AutoSellItemCtrl", "fields": {"m_vItemName": "#Name"}}],
  "children": [{"name": "Name", "components": [{"class": "Label"}]}]})";

class AutoSellPopupTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The texts have to be loaded before the popup opens, since the titles and rows are
        // checked by their English wording.
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        UseTemplates({
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
              "children": [{"name": "Root"}, {"name": "Popups"}]})"},
            {"Prefabs/UI/Common/popup_set_autosell", kPopup},
            {"Prefabs/UI/Common/ui_item_autosell", kRow},
        });
        m_vResMGR = JQ_ResMGR::a_inst();
        ASSERT_TRUE(m_vResMGR);
        // The grades the list offers, in table order.
        auto vTable = JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::AutoSell);
        ASSERT_TRUE(vTable);
        // The chart belongs to a singleton that outlives a test, so it is emptied first; otherwise
        // the list would offer more than the four grades pushed below.
        vTable->ClearData();
        int iID = 1;
        // 255 is the grade none and gives the row that reads Off. Grade 1 is left out, so a row's
        // position is not its grade: row 2 is grade 2, but row 1 is grade 0.
        for (const char* strGrade : {"255", "0", "2", "3"}) {
            auto vNode = engine::Json::Object();
            JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(iID++));
            JQ_JSONCtrl::SetData(vNode, "btSellGrade", strGrade);
            auto vRow = Shared<JQ_AutoSellData>::Make();
            // The row is filled from a node of text values, through its own Load, and not by
            // setting its fields.
            vRow->Load(vNode);
            vTable->PushData(vRow);
        }
        auto vScreen = Spawn("Prefabs/Test/screen");
        ASSERT_TRUE(vScreen);
        m_vScreen = vScreen->GetComponent<JQ_UIBase>();
        // The probe sits on the screen and not on the popup, so its count can still be read after
        // the popup has closed.
        m_vProbe = vScreen->AddComponent<JQ_AutoSellResponseProbe>();
        m_vProbe->m_vPopups = m_vScreen->a_vPopupUIs();
    }

    void TearDown() override
    {
        // SetUp may have stopped at a failed assertion before there was a table, so it is looked
        // up again and checked here.
        if (auto vTable = JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::AutoSell)) {
            vTable->ClearData();
        }
        UiTest::TearDown();
    }

    // Opens the popup on a stored code and lets its lists fill.
    void Open(int iCode, JQ_CallLocaleType eWhere)
    {
        // The code has to be stored before the popup opens, because the popup takes its first
        // choices from it.
        m_vResMGR->a_iSuppressionAutoSellCode(iCode);
        m_vScreen->OpenSuppressionAutoSellSetPopupUI(eWhere,
                                                     m_vProbe->CreateEventDelegate(m_vProbe, "OnResponse"));
        auto vPopups = m_vScreen->a_vPopupUIs()->Children();
        // Exactly one popup may be there, so a test that opens a second one must first run a frame
        // for the closed one to go.
        ASSERT_EQ(vPopups.size(), 1u);
        m_vPopup = vPopups[0]->GetComponent<JQ_AutoSellPopupCtrl>();
        ASSERT_TRUE(m_vPopup);
        Frames(3);
    }

    Ref<engine::Object> Find(const std::string& strPath) const
    {
        // Paths start at the popup's own object, not at the screen.
        return m_vPopup->GetObject()->Find(strPath);
    }
    std::string Title(const char* strName) const
    {
        return Find(strName)->GetComponent<engine::Label>()->Text();
    }

    std::vector<Ref<JQ_AutoSellItemCtrl>> Rows(const char* strList) const
    {
        std::vector<Ref<JQ_AutoSellItemCtrl>> vRows;
        // The rows come in the order of the table's children, which the tests use as the order of
        // the choices. They are found in a closed list too, so a test can pick a row without
        // opening its list.
        for (const auto& vChild : Find(std::string(strList) + "/Table")->Children()) {
            vRows.push_back(vChild->GetComponent<JQ_AutoSellItemCtrl>());
        }
        return vRows;
    }

    std::string Hero() const
    {
        // The colour is asked from the same source the game uses, so the tests check the wording
        // and the use of the hero colour, not its value.
        return JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::hero) + "Hero[-] and below";
    }

    Ref<JQ_ResMGR> m_vResMGR;
    Ref<JQ_UIBase> m_vScreen;
    Ref<JQ_AutoSellResponseProbe> m_vProbe;
    Ref<JQ_AutoSellPopupCtrl> m_vPopup;
};

TEST_F(AutoSellPopupTest, TheDefaultCodeOpensWithNothingChosenAndTheListsFilled)
{
    // 255 splits into 255 in the low byte, no grade, and 255 / 256 = 0 above it, no condition.
    Open(255, JQ_CallLocaleType::Prepare);
    EXPECT_EQ(Title("GradeTitle"), "Off");
    EXPECT_EQ(Title("ConditionTitle"), "Off");
    // The lock shows as long as no grade is chosen; a condition has a meaning only together with a
    // grade.
    EXPECT_TRUE(Find("Lock")->IsActiveSelf());

    const auto vGrades = Rows("GradeList");
    ASSERT_EQ(vGrades.size(), 4u);
    std::vector<JQ_ItemGradeType> vOffered;
    for (const auto& vRow : vGrades) {
        vOffered.push_back(vRow->a_eSelectGrade());
    }
    // This is the chart's order, 255, 0, 2 and 3, and not a sorted one.
    EXPECT_EQ(vOffered, (std::vector<JQ_ItemGradeType>{JQ_ItemGradeType::none, JQ_ItemGradeType::normal,
                                                       JQ_ItemGradeType::rare, JQ_ItemGradeType::hero}));
    EXPECT_EQ(vGrades[0]->GetObject()->Find("Name")->GetComponent<engine::Label>()->Text(), "Off");
    EXPECT_EQ(vGrades[3]->GetObject()->Find("Name")->GetComponent<engine::Label>()->Text(), Hero());

    const auto vConditions = Rows("ConditionList");
    // The conditions do not come from the chart, which was given grades only: off, fewer than 3
    // options and fewer than 2 options.
    ASSERT_EQ(vConditions.size(), 3u);
    EXPECT_EQ(vConditions[1]->a_eSelectOption(), JQ_SellCondition::under3);
    EXPECT_EQ(vConditions[2]->GetObject()->Find("Name")->GetComponent<engine::Label>()->Text(),
              "Fewer than 2 options");
}

TEST_F(AutoSellPopupTest, PicksAreSavedAsGradePlus256TimesCondition)
{
    // 515: grade 3 (hero) in the low byte, condition 2 (under2) above it.
    Open(515, JQ_CallLocaleType::Result);
    EXPECT_EQ(Title("GradeTitle"), Hero());
    EXPECT_EQ(Title("ConditionTitle"), "Fewer than 2 options");
    // With hero chosen the condition can be set, so the lock is off.
    EXPECT_FALSE(Find("Lock")->IsActiveSelf());

    // Choosing no grade after a condition drops the condition too.
    Rows("GradeList")[0]->OnItemClick();
    EXPECT_EQ(Title("ConditionTitle"), "Off");
    EXPECT_TRUE(Find("Lock")->IsActiveSelf());
    m_vPopup->DoOK();
    // Both choices are off again: 255 + 0 x 256 = 255, the same code as the default.
    EXPECT_EQ(m_vResMGR->a_iSuppressionAutoSellCode(), 255);
    EXPECT_EQ(m_vProbe->m_iCalls, 0) << "the result window gives no response";
    // The closed popup leaves its parent by the next frame, which Open below relies on.
    Frames(1);
    EXPECT_TRUE(m_vScreen->a_vPopupUIs()->Children().empty());

    Open(255, JQ_CallLocaleType::Result);
    // Row 2 is grade 2 (rare) and condition row 1 is under3, value 1, so the saved code is 2 + 1 x
    // 256 = 258.
    Rows("GradeList")[2]->OnItemClick();
    Rows("ConditionList")[1]->OnItemClick();
    m_vPopup->DoOK();
    EXPECT_EQ(m_vResMGR->a_iSuppressionAutoSellCode(), 258);
}

TEST_F(AutoSellPopupTest, ConfirmingFromThePreparationRunsTheResponseBeforeClosing)
{
    Open(2, JQ_CallLocaleType::Prepare);
    m_vPopup->DoOK();
    // The count is read before any frame runs, so the response must be called inside DoOK itself
    // and not at some later time.
    EXPECT_EQ(m_vProbe->m_iCalls, 1);
    // The response has to find the popup still on the screen, so DoOK must call it before it
    // closes the popup.
    EXPECT_TRUE(m_vProbe->m_bPopupOpen);
    Frames(1);
    EXPECT_TRUE(m_vScreen->a_vPopupUIs()->Children().empty());

    // Closing saves nothing and gives no response.
    Open(2, JQ_CallLocaleType::Prepare);
    // Hero would be saved as 3. The stored code staying at 2 shows that a pick lives in the popup
    // alone until DoOK.
    Rows("GradeList")[3]->OnItemClick();
    m_vPopup->DoClose();
    Frames(1);
    EXPECT_EQ(m_vResMGR->a_iSuppressionAutoSellCode(), 2);
    // The one call is the one from the confirmation above; closing adds none.
    EXPECT_EQ(m_vProbe->m_iCalls, 1);
    EXPECT_TRUE(m_vScreen->a_vPopupUIs()->Children().empty());
}

TEST_F(AutoSellPopupTest, AListButtonTogglesItsListAndAPickClosesBoth)
{
    Open(255, JQ_CallLocaleType::Prepare);
    // DoListOpen learns which list is meant from the index component it is handed, so one
    // component with a changing index can play both list buttons.
    auto vIndex = m_vPopup->GetObject()->AddComponent<JQ_IndexCtrl>();
    vIndex->a_iIndex(1);
    m_vPopup->DoListOpen(vIndex);
    EXPECT_TRUE(Find("ConditionList")->IsActiveSelf());
    m_vPopup->DoListOpen(vIndex);
    EXPECT_FALSE(Find("ConditionList")->IsActiveSelf()) << "opening an open list closes it";

    vIndex->a_iIndex(0);
    m_vPopup->DoListOpen(vIndex);
    // Index 5 lies past the two lists, and the call after it passes no component at all. Both must
    // leave the grade list, opened just before, as it is.
    vIndex->a_iIndex(5);
    m_vPopup->DoListOpen(vIndex);
    m_vPopup->DoListOpen(nullptr);
    EXPECT_TRUE(Find("GradeList")->IsActiveSelf()) << "no list at that index: nothing changes";
    // Picking a row closes the lists, so no second press of the list button is needed.
    Rows("GradeList")[1]->OnItemClick();
    EXPECT_FALSE(Find("GradeList")->IsActiveSelf());
    EXPECT_FALSE(Find("ConditionList")->IsActiveSelf());
}

} // namespace
