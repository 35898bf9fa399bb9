// The item collection: browsing order and its wrap, the set's items and use stats, the
// status lists, the package grades and price, the result roll and where it lands, and
// the chemistry line rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_ChemiGradeLevel.h"
#include "game/inventory/JQ_ChemiPackageResultCtrl.h"
#include "game/inventory/JQ_ChemiPackgeData.h"
#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_StatusButtonCtrl.h"
#include "game/inventory/JQ_StatusScreenCtrl.h"
#include "game/inventory/JQ_StatusType.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// The screen with bare preview characters: a unit object that carries only its record.
class JQ_ItemAtlasTestUI : public JQ_ItemAtlasUI {
    // The templates below name this class by string in their component lists, so the name given
    // here has to match the one they ask for. The describe line stands outside the unnamed
    // namespace.
    ENGINE_CLASS(JQ_ItemAtlasTestUI, JQ_ItemAtlasUI)
public:
    // Stands in for the spawning of preview characters. With units off it hands back null, so
    // tests that don't need a character run without one. With units on it builds a plain object,
    // adds the character control and fills it from the record and positions passed in; the unit
    // type, the spawn animation flag and the instance id are ignored.
    Ref<JQ_UnitBase> CreateUnit(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, JQ_UnitType eUnitTYPE,
                                glm::vec3 vBasePOS, glm::vec3 vPOS, glm::vec3 vROT, bool bDoSpawnANI,
                                int iInstID) override
    {
        if (!m_bWithUnits) {
            return nullptr;
        }
        auto vUnit = engine::Object::Create("Char")->AddComponent<JQ_CharacterCtrl>();
        vUnit->ResetDB(vDB, vSpawn, vBasePOS, vPOS, vROT, 0, 0);
        return vUnit;
    }

    // Static because the template creates the screen, so a test has no instance to set it on
    // beforehand. It must be set before Open(), and TearDown() puts it back to false so the next
    // test starts without units.
    static inline bool m_bWithUnits = false;
};

} // namespace

ENGINE_DESCRIBE(JQ_ItemAtlasTestUI)

namespace {

using solvane::testing::ChartRow;
using Cat = JQ_InfluenceType;

// Groups per class in each of the fixture's two categories.
constexpr int kGroups = 3;
// The class codes as the item and group rows carry them, indexed by class position: 0 → 1, 1 → 2,
// 2 → 4. They differ from the ids of the class chart, which run 1, 2, 3, so the third class is
// code 4 but chart row 3.
constexpr int kClassCodes[] = {1, 2, 4};

// Group ids: 100 × category + 10 × class index + position.
int GroupID(int iCategory, int iClass, int iGroup)
{
    // GroupID(1, 1, 0) is 110 and GroupID(2, 2, 1) is 221. The ids stay distinct as long as class
    // index and position are both below 10, and a failing test can be read back from the digits.
    return 100 * iCategory + 10 * iClass + iGroup;
}

// A small text table with a header row. The rarity names supply the captions of the grade list,
// and the two format texts take a number at {0}: level 20 reads "Lv.20", upgrade 10 reads "+10".
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_rarity1,Normal\ntext_key_rarity2,Advanced\ntext_key_rarity3,Rare\n"
                               "text_key_rarity4,Hero\ntext_key_rarity5,Ancient\ntext_key_rarity6,Legend\n"
                               "text_key_rarity7,Myth\ntext_key_rarity8,Imperishable\n"
                               "text_key_ui_format_level,Lv.{0}\ntext_key_ui_format_plus_val,+{0}\n";

class ItemAtlasTest : public solvane::testing::ChartTest {
protected:
    // Order matters here: the templates and chart files are written before anything loads them,
    // the account and chart manager components exist before LoadAll(), and the characters come
    // last.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        // The lists inside these templates go by position. The empty second entry of m_vLabel
        // keeps Level in third place, and the two empty entries of m_vObject do the same for List.
        // Right carries index 2 while Left keeps its default, which is how the two arrows differ.
        // The grid's cell height of 40 is the number the background height is checked against.
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/atlas",
              R"({"name": "Atlas", "components": [{"class": "JQ_ItemAtlasTestUI", "fields": {
                "m_vCharacterSelectButton": ["#Left:Sprite", "#Right:Sprite"],
                "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups",
                "m_vLabel": ["#Cost:Label", "", "#Level:Label"]}}],
                "children": [{"name": "Root"}, {"name": "Popups"}, {"name": "Cost", "components": [{"class": "Label"}]},
                  {"name": "Level", "components": [{"class": "Label"}]},
                  {"name": "Left", "components": [{"class": "Sprite"}, {"class": "JQ_IndexCtrl"}]},
                  {"name": "Right", "components": [{"class": "Sprite"}, {"class": "JQ_IndexCtrl", "fields": {"m_iIndex": 2}}]}]})"},
             {"Prefabs/UI/Common/popup_screen", R"({"name": "popup_screen", "components": [
                {"class": "JQ_StatusScreenCtrl", "fields": {"m_vGrid": "#Grid:Grid", "m_vBackGroundUI": "#Back:Sprite",
                 "m_vScrollView": null}}],
                "children": [{"name": "Grid", "components": [{"class": "Grid", "fields": {"m_cellHeight": 40}}]},
                  {"name": "Back", "components": [{"class": "Sprite"}]}]})"},
             {"Prefabs/UI/Common/ui_item_status_item", R"({"name": "row", "components": [
                {"class": "JQ_StatusButtonCtrl", "fields": {"m_vLabel": "#Caption:Label"}}],
                "children": [{"name": "Caption", "components": [{"class": "Label"}]}]})"},
             {"Prefabs/Test/lines",
              R"({"name": "Lines", "components": [{"class": "JQ_ChemistrySetEffectCtrl", "fields": {
                "m_vThinSet": ["#Thin1:Sprite", "#Thin2:Sprite"], "m_vThickSet": ["#Thick1:Sprite", "#Thick2:Sprite"],
                "m_vItemColorSet": []}}], "children": [{"name": "Thin1", "components": [{"class": "Sprite"}]},
                {"name": "Thin2", "components": [{"class": "Sprite"}]}, {"name": "Thick1", "components": [{"class": "Sprite"}]},
                {"name": "Thick2", "components": [{"class": "Sprite"}]}]})"},
             {"Prefabs/Test/atlas_list",
              R"({"name": "Atlas", "components": [{"class": "JQ_ItemAtlasTestUI", "fields": {
            "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups",
            "m_vItemCtrl": ["#Slot0:JQ_ItemCtrl", "#Slot1:JQ_ItemCtrl"],
            "m_vGrid": ["#List/Big:Grid", "#List/Small:Grid"],
            "m_vObject": ["", "", "#List"]}}],
            "children": [{"name": "Root"}, {"name": "Popups"},
              {"name": "Slot0", "components": [{"class": "JQ_ItemCtrl"}]},
              {"name": "Slot1", "components": [{"class": "JQ_ItemCtrl"}]},
              {"name": "List", "children": [{"name": "Big", "components": [{"class": "Grid"}]},
                {"name": "Small", "components": [{"class": "Grid"}]}]}]})"},
             {"Prefabs/UI/Common/ui_item",
              R"({"name": "ui_item", "components": [{"class": "JQ_ItemCtrl"}]})"},
             {"Prefabs/UI/Common/ui_item_small",
              R"({"name": "ui_item_small", "components": [{"class": "JQ_ItemCtrl"}]})"},
             {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "popup_wait"})"}});
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_AccountCtrl>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        // Fetches the manager through its own accessor rather than from AddComponent, so the check
        // below also proves that the component has registered itself.
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        WriteCharts();
        ASSERT_TRUE(LoadAll());
        // One character in slot 0 with class id 2. Tests see it as character index 1, since the
        // screen counts classes from zero, and they call that class the duelist.
        auto vCharacters = engine::Json::Array();
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
        JQ_JSONCtrl::SetData(vRow, "Class ID", "2");
        JQ_JSONCtrl::SetData(vRow, "Serial No", "11");
        vCharacters.Add(std::move(vRow));
        ASSERT_TRUE(m_vAccount->LoadCHARs(vCharacters));
        // Makes slot 0 the current one. The screen takes its opening class from the account's
        // character, so this must be done before a test calls Open().
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
    }

    // The atlas type, the unit switch and the random seed are shared by the whole test program.
    // They are put back before the base class tears down, or a test that changed one would alter
    // those that run after it.
    void TearDown() override
    {
        JQ_ItemAtlasTestUI::m_bWithUnits = false;
        JQ_ItemAtlasUI::a_eAtlasType(JQ_AtlasType::basic);
        engine::Random::SetTestSeed(std::nullopt);
        ChartTest::TearDown();
    }

    // Writes the group, item, class, grade and package rows that the expected values in the tests
    // are worked out from. Changing an id, a use stat or a row count here shifts results further
    // down.
    void WriteCharts()
    {
        // Category 0 holds the special groups; the screen counts it among the categories.
        std::vector<ChartRow> vGroups = {{{"iID", "9"}, {"btCategoryID", "0"}}};
        // Two categories × three classes × three positions give 18 groups, ids 100 to 222, on top
        // of the special row 9. The element equals the position, so the groups of one class differ
        // in element.
        for (int c = 1; c <= 2; ++c) {
            for (int k = 0; k < 3; ++k) {
                for (int g = 0; g < kGroups; ++g) {
                    vGroups.push_back({{"iID", std::to_string(GroupID(c, k, g))},
                                       {"btCategoryID", std::to_string(c)},
                                       {"iClass", std::to_string(kClassCodes[k])},
                                       {"iElement", std::to_string(g)},
                                       {"strName3", "set_" + std::to_string(GroupID(c, k, g))},
                                       {"strSetElementKey1", "element_one"},
                                       {"strSetElementKey2", "element_two"}});
                }
            }
        }
        // Set 0 of the duelist's first group of category 1: ten pieces, one of them with
        // a single use stat; set 1 of it: three pieces only.
        std::vector<ChartRow> vItems;
        // This is 110. All item rows of the fixture belong to this group, so browsing to any other
        // group shows an empty set.
        const int iDuelistGroup = GroupID(1, 1, 0);
        for (int p = 0; p < 10; ++p) {
            ChartRow vItem{{"iID", std::to_string(5000 + p)},
                           {"btEquipPartID", std::to_string(p)},
                           {"btKind", std::to_string(p)},
                           {"iSetGroup", std::to_string(iDuelistGroup)},
                           {"btSetID", "0"},
                           {"iClass", "2"},
                           {"btBook", "1"},
                           {"btType", "0"},
                           {"btElementType", "0"},
                           {"btUseStat0", p == 3 ? "9" : "1"}};
            // Even rows get use stat 2 and odd rows 3, so row 0 has 1, 2, 6 and row 1 has 1, 3, 6.
            // Row 3 has 9 alone and leaves the other two columns out, which would expose a reader
            // that carries values over from the row before.
            if (p != 3) {
                vItem.push_back({"btUseStat1", std::to_string(2 + p % 2)});
                vItem.push_back({"btUseStat2", "6"});
            }
            vItems.push_back(vItem);
        }
        // Pieces 5100 to 5102 fill equip parts 0 to 2, so a screen that moves here from set 0 has
        // to empty the slots of the other seven parts.
        for (int p = 0; p < 3; ++p) {
            vItems.push_back({{"iID", std::to_string(5100 + p)},
                              {"btEquipPartID", std::to_string(p)},
                              {"iSetGroup", std::to_string(iDuelistGroup)},
                              {"btSetID", "1"},
                              {"iClass", "2"},
                              {"btBook", "1"},
                              {"btType", "0"},
                              {"btUseStat0", "1"}});
        }
        // Group 201 sells chart grades 5 and 6, and group 100 sells grade 3. Chart grades count
        // from zero while the screen counts from one, so 5 and 6 show as 6 and 7.
        std::vector<ChartRow> vPackages = {
            {{"iID", "1"}, {"iGroupID", std::to_string(GroupID(2, 0, 1))}, {"iClass", "1"}, {"iGrade", "5"}},
            {{"iID", "2"}, {"iGroupID", std::to_string(GroupID(2, 0, 1))}, {"iClass", "1"}, {"iGrade", "6"}},
            {{"iID", "3"}, {"iGroupID", std::to_string(GroupID(1, 0, 0))}, {"iClass", "1"}, {"iGrade", "3"}}};
        // Each class its own bare stat 0 (its basic value as it stands), so a class arrow shows
        // which class the set is compared with.
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART",
                                         {{{"iID", "1"}, {"fStat0", "10"}},
                                          {{"iID", "2"}, {"fStat0", "20"}},
                                          {{"iID", "3"}, {"fStat0", "30"}}}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}},
                                        {"JQ_FORMULA_CHART",
                                         {{{"iID", "1"},
                                           {"iParamCount", "2"},
                                           {"fParam0", "1"},
                                           {"fParam1", "0"},
                                           {"btBasicStat", "1"},
                                           {"fCharRate", "1"}}}}});
        std::vector<ChartRow> vGrades;
        // Eight grade rows, matching the eight rarity names in the text table.
        for (int i = 1; i <= 8; ++i) {
            vGrades.push_back({{"iID", std::to_string(i)}, {"iStatCount", "3"}});
        }
        // The chemistry rows pair part 0 with part 1 and part 0 with part 2; the line test asks
        // about the same two pairs.
        WritePatched("jq_item_chart", {{"JQ_ITEM_GROUP_CHART", vGroups},
                                       {"JQ_ITEM_GRADE_CHART", vGrades},
                                       {"JQ_ITEM_CHART", vItems},
                                       {"JQ_ITEM_CHEMI_CHART",
                                        {{{"iID", "1"}, {"iPartOne", "0"}, {"iPartTwo", "1"}},
                                         {{"iID", "2"}, {"iPartOne", "0"}, {"iPartTwo", "2"}}}}});
        WritePatched("jq_shop_chart", {{"JQ_CHEMI_PACKAGE", vPackages}});
    }

    // Sets the shared atlas type first, because the screen is created by the spawn and may read
    // the type as it starts. The two frames let it start up before the caller looks at it. Tests
    // that want preview units must have switched them on by now.
    Ref<JQ_ItemAtlasUI> Open(JQ_AtlasType eType = JQ_AtlasType::basic,
                             const char* strTemplate = "Prefabs/Test/atlas")
    {
        JQ_ItemAtlasUI::a_eAtlasType(eType);
        auto vObject = solvane::testing::SpawnTemplate(strTemplate);
        Frames(2);
        return vObject->GetComponent<JQ_ItemAtlasUI>();
    }

    // Packs the browsing position into one string, category/group/set, so "2/1/1" is category 2,
    // second group, second set. The category is the enum's number; group and set count from zero.
    static std::string Where(const Ref<JQ_ItemAtlasUI>& vUI)
    {
        return std::to_string(static_cast<int>(vUI->a_eCurrentSelectCategory())) + "/" +
               std::to_string(vUI->a_iCurrentSelectGroup()) + "/" +
               std::to_string(vUI->a_iCurrentSelectSet());
    }

    // Opens a status list and reads the captions of its rows from top to bottom. The list object
    // is the first entry of a_vStatusItem() and its rows follow it. Since the list is taken from
    // the front, an open list has to be deleted before this is called for another type, or the old
    // one would be read again.
    std::vector<std::string> StatusRows(const Ref<JQ_ItemAtlasUI>& vUI, JQ_StatusType eType)
    {
        vUI->AddStatusItem(eType, vUI->GetObject());
        auto vList = vUI->a_vStatusItem().front();
        std::vector<std::string> vTexts;
        for (const auto& vRow : vList->Find("Grid")->Children()) {
            vTexts.push_back(vRow->Find("Caption")->GetComponent<engine::Label>()->Text());
        }
        return vTexts;
    }

    Ref<JQ_AccountCtrl> m_vAccount;
};

// Checks the opening state that the other tests build on: category 1, first group, set 0, class
// index 1, grade 5 and level 20.
TEST_F(ItemAtlasTest, OpensOnTheFirstSetOfTheOwnClass)
{
    auto vUI = Open();
    ASSERT_TRUE(vUI);
    EXPECT_EQ(Where(vUI), "1/0/0");
    EXPECT_EQ(vUI->a_iCurrentSelectCharacter(), 1);
    EXPECT_EQ(vUI->a_iCurrentSelectGrade(), 5);
    EXPECT_EQ(vUI->a_iCurrentSelectLevel(), 20);
    EXPECT_EQ(vUI->GetLabel(JQ_ItemAtlasUI::JQ_AtlasLabelType::level_title)->Text(), "Lv.20");
    EXPECT_EQ(JQ_ItemAtlasUI::GroupsPerClass(Cat::Andarasa), kGroups);
    // The two lookups answer differently for the same position: ClassGroupRow() gives the group of
    // the class on show, 110, while GroupRow() gives that of the first class, 100.
    EXPECT_EQ(vUI->ClassGroupRow()->a_iID(), GroupID(1, 1, 0));
    EXPECT_EQ(vUI->GroupRow()->a_iID(), GroupID(1, 0, 0));
}

TEST_F(ItemAtlasTest, ArrowsWalkSetsGroupsAndCategoriesAndWrap)
{
    auto vUI = Open();
    // Every step of the order once round to the right, then the same way back.
    std::vector<std::string> vOrder;
    // Two categories × three groups × two sets make 12 stops, beginning 1/0/0, 1/0/1, 1/1/0. Both
    // sets are stops even in groups without items.
    for (int c = 1; c <= 2; ++c) {
        for (int g = 0; g < kGroups; ++g) {
            vOrder.push_back(std::to_string(c) + "/" + std::to_string(g) + "/0");
            vOrder.push_back(std::to_string(c) + "/" + std::to_string(g) + "/1");
        }
    }
    // Starts at 1 because the screen already stands on stop 0. At step 12 the remainder is 0, so
    // the last press must wrap from 2/2/1 to 1/0/0. The assert ends the test at the first wrong
    // stop, as later ones would be wrong too.
    for (std::size_t i = 1; i <= vOrder.size(); ++i) {
        vUI->CategoryRightButtonUpdate();
        ASSERT_EQ(Where(vUI), vOrder[i % vOrder.size()]) << "step " << i;
    }
    // The first press to the left goes from 1/0/0 back over the start to stop 11, 2/2/1, and the
    // last one returns to stop 0.
    for (std::size_t i = vOrder.size(); i > 0; --i) {
        vUI->CategoryLeftButtonUpdate();
        ASSERT_EQ(Where(vUI), vOrder[i - 1]) << "back step " << i;
    }
}

TEST_F(ItemAtlasTest, TheSetTakesOnlyEachRowsOwnUseStats)
{
    auto vUI = Open();
    ASSERT_EQ(vUI->a_vClassItem().size(), 10u);
    // Stat + 1 in the chart: 1 → 0, 2 → 1, 3 → 2, 6 → 5, 9 → 8; the row with a single
    // stat adds its own and nothing of a neighbour.
    const std::vector<JQ_StatType> vExpected = {static_cast<JQ_StatType>(0), static_cast<JQ_StatType>(1),
                                                static_cast<JQ_StatType>(5), static_cast<JQ_StatType>(2),
                                                static_cast<JQ_StatType>(8)};
    // The order is that of first appearance, without repeats: row 0 gives 0, 1, 5, row 1 adds 2,
    // row 2 adds nothing and row 3 adds 8. Later rows repeat what is there.
    EXPECT_EQ(vUI->a_vOutput(), vExpected);
    for (const auto& vGear : vUI->a_vGEARs()) {
        ASSERT_TRUE(vGear);
        // Gear grades count from zero, so the screen's grade 5 is 4 here. The upgrade equals the
        // selected level.
        EXPECT_EQ(static_cast<int>(vGear->a_eGrade()), 4);
        EXPECT_EQ(vGear->a_iUpgrade(), 20);
    }
    // Set 1 holds three rows: the other seven slots stay empty.
    vUI->CategoryRightButtonUpdate();
    ASSERT_EQ(vUI->a_vClassItem().size(), 3u);
    int iFilled = 0;
    for (const auto& vGear : vUI->a_vGEARs()) {
        // Unfilled slots hold null and stay in the list, so the filled ones have to be counted;
        // the size of the list would not tell.
        iFilled += vGear ? 1 : 0;
    }
    EXPECT_EQ(iFilled, 3);
}

TEST_F(ItemAtlasTest, StatusListsRunFromTheTop)
{
    auto vUI = Open();
    EXPECT_EQ(StatusRows(vUI, JQ_StatusType::grade),
              (std::vector<std::string>{"Imperishable", "Myth", "Legend", "Ancient", "Hero", "Rare",
                                        "Advanced", "Normal"}));
    // Closes the list through its own control, which must also clear the screen's record of it.
    // The next StatusRows() call relies on that.
    vUI->a_vStatusItem().front()->GetComponent<JQ_StatusScreenCtrl>()->DeleteAllStatusItem();
    EXPECT_TRUE(vUI->a_vStatusItem().empty());

    const auto vUpgrades = StatusRows(vUI, JQ_StatusType::upgrade);
    // Upgrades run from 10 down to 0 with zero included, hence 11 rows.
    ASSERT_EQ(vUpgrades.size(), 11u);
    EXPECT_EQ(vUpgrades.front(), "+10");
    EXPECT_EQ(vUpgrades.back(), "+0");
    vUI->a_vStatusItem().front()->GetComponent<JQ_StatusScreenCtrl>()->DeleteAllStatusItem();

    const auto vLevels = StatusRows(vUI, JQ_StatusType::level);
    // At the opening grade of 5 the list stops at level 20. Grade 8 raises the count to 40, which
    // the grade and level test covers.
    ASSERT_EQ(vLevels.size(), 20u);
    EXPECT_EQ(vLevels.front(), "Lv.20");
    EXPECT_EQ(JQ_StatusScreenCtrl::a_iLevelItemCount(), 20);
}

TEST_F(ItemAtlasTest, AStatusRowHandsItsValueToTheScreen)
{
    auto vUI = Open();
    StatusRows(vUI, JQ_StatusType::upgrade);
    // Entry 0 is the list itself, so entry 1 is its top row. The row's index is the value it
    // stands for, 10 for "+10", and not its place in the list.
    auto vRow = vUI->a_vStatusItem()[1]->GetComponent<JQ_StatusButtonCtrl>();
    ASSERT_TRUE(vRow);
    EXPECT_EQ(vRow->a_iIndex(), 10);
    // An upgrade row changes nothing on the screen.
    vRow->Onclick();
    EXPECT_EQ(vUI->a_iCurrentSelectLevel(), 20);
    EXPECT_EQ(vUI->a_iCurrentSelectGrade(), 5);
}

TEST_F(ItemAtlasTest, PackageGradesComeFromTheGroupsPackages)
{
    auto vUI = Open(JQ_AtlasType::package);
    // After these two calls the screen stands on the second group of category 2, the one with
    // packages of chart grades 5 and 6.
    vUI->ResetSelectEquip(0, 1);
    vUI->ResetSelectEquip(1, 1);
    // A second status control, added straight to the screen's object, lets the test ask for the
    // grade limits without opening a list.
    auto vStatus = vUI->GetObject()->AddComponent<JQ_StatusScreenCtrl>();
    EXPECT_EQ(vStatus->CalcGrade(JQ_ChemiGradeLevel::min), 6);
    EXPECT_EQ(vStatus->CalcGrade(JQ_ChemiGradeLevel::max), 7);
    EXPECT_EQ(StatusRows(vUI, JQ_StatusType::grade), (std::vector<std::string>{"Myth", "Legend"}));
    // Two rows of 40 plus a fixed 20 make 100, so the background follows the number of rows.
    EXPECT_EQ(vUI->a_vStatusItem().front()->Find("Back")->GetComponent<engine::Sprite>()->Height(),
              2 * 40 + 20);
    // A group without packages offers no grade.
    vUI->ResetSelectEquip(1, 0);
    // With no package found the minimum ends up above the maximum, 9 against 1. A list that runs
    // between them then has no rows.
    EXPECT_EQ(vStatus->CalcGrade(JQ_ChemiGradeLevel::min), 9);
    EXPECT_EQ(vStatus->CalcGrade(JQ_ChemiGradeLevel::max), 1);
}

TEST_F(ItemAtlasTest, AGradeOffSaleBuysNothing)
{
    auto vUI = Open(JQ_AtlasType::package);
    auto vData = vUI->a_vChemiPackageDATA();
    ASSERT_TRUE(vData);
    // Plants a shop id and a price as if an earlier grade had been on sale, so that the clearing
    // below can be seen.
    vData->a_iShopID(77);
    auto vCost = vUI->GetLabel(JQ_ItemAtlasUI::JQ_AtlasLabelType::chemi_package_cost_label);
    vCost->SetText("old price");
    // No shop row sells the grade on show: nothing of the last grade stays to be bought.
    vUI->ResetChemiPackageCost();
    EXPECT_EQ(vData->a_iShopID(), 0);
    EXPECT_EQ(vCost->Text(), "");
    EXPECT_EQ(vData->a_iGroupID(), vUI->ClassGroupRow()->a_iID());
    // Nothing is checked afterwards; the call only has to come back without trouble when the shop
    // id is 0.
    vUI->OnAPIShopPurchase();
}

TEST_F(ItemAtlasTest, TheRollLandsOnTheBoughtSetWhicheverClassIsOnShow)
{
    auto vUI = Open();
    // The warlock's second group of category 2 sits at position 2 × 2 + 1 of its list;
    // the account's slot (0) plays no part.
    auto vRow = Shared<JQ_ItemData>::Make();
    // Builds the row by hand, since the charts hold no item of this class. The function is called
    // on the spot to fill the node. Group 221, class code 4 and set 1 describe a set of a class
    // other than the one on show.
    vRow->Load([] {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", "9000");
        JQ_JSONCtrl::SetData(vNode, "iSetGroup", std::to_string(GroupID(2, 2, 1)));
        JQ_JSONCtrl::SetData(vNode, "iClass", "4");
        JQ_JSONCtrl::SetData(vNode, "btType", "0");
        JQ_JSONCtrl::SetData(vNode, "btSetID", "1");
        JQ_JSONCtrl::SetData(vNode, "btElementType", "1");
        return vNode;
    }());
    auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(vRow);
    auto vWindow = engine::Object::Create("Result");
    auto vResult = vWindow->AddComponent<JQ_ChemiPackageResultCtrl>();
    vResult->Init(vUI, vGear);
    // Goes straight to the end of the roll, with no frames run. Group 221 in category 2 is
    // position 1 of its class, so the screen must read 2/1/1 although it was opened on another
    // class.
    vResult->ResetFinal();
    EXPECT_EQ(Where(vUI), "2/1/1");
}

TEST_F(ItemAtlasTest, TheRollSlowsDownAndRepeatsUnderATestSeed)
{
    auto vUI = Open();
    // Runs one whole roll from a fixed state. The seed and the browsing position are both reset at
    // the start, because the first run leaves each of them changed and the second must begin
    // alike.
    auto Roll = [&] {
        engine::Random::SetTestSeed(42);
        vUI->a_eCurrentSelectCategory(Cat::Andarasa);
        vUI->a_iCurrentSelectGroup(0);
        vUI->a_iCurrentSelectSet(0);
        auto vWindow = engine::Object::Create("Result");
        auto vResult = vWindow->AddComponent<JQ_ChemiPackageResultCtrl>();
        // A call without an item must be harmless, and the one after it must still set the window
        // up with the real item.
        vResult->Init(vUI, nullptr);
        vResult->Init(vUI, JQ_ItemBase::CreateItem<JQ_GearItem>(vUI->a_vClassItem().front()));
        vResult->ResetChangeRollingState();
        std::vector<std::string> vStops;
        int iFrames = 0;
        // The limit of 600 frames turns a roll that never stops into a failed check below instead
        // of a test that hangs.
        while (vResult->a_bRolling() && iFrames < 600) {
            Frames(1);
            ++iFrames;
            // Notes the position after each frame, so comparing the two runs covers the path and
            // its timing and not just where they end.
            vStops.push_back(Where(vUI));
        }
        EXPECT_FALSE(vResult->a_bRolling());
        // Each pause grew by a frame: 0.05 s up past 0.5 s.
        EXPECT_GT(vResult->a_fMaxDelay(), 0.5f);
        // Removes the window before the next run, so that an old result control can't go on moving
        // the same screen.
        engine::Object::Destroy(vWindow);
        return std::make_pair(vStops, iFrames);
    };
    const auto vFirst = Roll();
    const auto vSecond = Roll();
    EXPECT_EQ(vFirst, vSecond);
    // It lands on the item's own set: the duelist's first group, set 0.
    EXPECT_EQ(Where(vUI), "1/0/0");
}

TEST_F(ItemAtlasTest, ChemistryLinesNeedOneElementThinOnesOneGroupToo)
{
    auto vLines =
        solvane::testing::SpawnTemplate("Prefabs/Test/lines")->GetComponent<JQ_ChemistrySetEffectCtrl>();
    auto vDB = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(
        m_vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, 2));
    ASSERT_TRUE(vDB);
    // Makes a piece of gear and puts it on the character. The last digit of the item id picks the
    // equip part: 9000 is part 0, 9001 part 1, 9002 part 2. Wearing the same id again therefore
    // replaces that part.
    auto Wear = [&](int iItemID, int iElement, int iGroup) {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(iItemID));
        JQ_JSONCtrl::SetData(vNode, "btEquipPartID", std::to_string(iItemID % 10));
        JQ_JSONCtrl::SetData(vNode, "btElementType", std::to_string(iElement));
        JQ_JSONCtrl::SetData(vNode, "iSetGroup", std::to_string(iGroup));
        JQ_JSONCtrl::SetData(vNode, "iClass", "2");
        JQ_JSONCtrl::SetData(vNode, "btType", "0");
        auto vRow = Shared<JQ_ItemData>::Make();
        vRow->Load(vNode);
        auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(vRow);
        vDB->EquipGEAR(vGear);
        return vGear;
    };
    using Thick = JQ_ChemistrySetEffectCtrl::JQ_ChemistryLineThickType;
    const auto eWeapon = static_cast<JQ_EquipPart>(0);
    const auto eArmor = static_cast<JQ_EquipPart>(1);
    const auto eHelmet = static_cast<JQ_EquipPart>(2);
    Wear(9000, 0, 7);
    Wear(9001, 0, 7);
    Wear(9002, 0, 8);
    // Weapon and armor share element 0 and group 7, so both line kinds are on; a thick line
    // doesn't rule out a thin one.
    EXPECT_TRUE(vLines->IsEnableObject(nullptr, eWeapon, eArmor, Thick::thin, vDB));
    EXPECT_TRUE(vLines->IsEnableObject(nullptr, eWeapon, eArmor, Thick::thick, vDB));
    // The helmet has the same element but group 8 instead of 7. That turns the thin line off and
    // leaves the thick one on.
    EXPECT_FALSE(vLines->IsEnableObject(nullptr, eWeapon, eHelmet, Thick::thin, vDB));
    EXPECT_TRUE(vLines->IsEnableObject(nullptr, eWeapon, eHelmet, Thick::thick, vDB));
    EXPECT_FALSE(vLines->IsEnableObject(nullptr, eWeapon, eArmor, Thick::none, vDB));
    // Replaces the helmet with one of the right group and the wrong element. Both lines go off, so
    // a shared group can't make up for a different element.
    Wear(9002, 1, 7);
    EXPECT_FALSE(vLines->IsEnableObject(nullptr, eWeapon, eHelmet, Thick::thin, vDB));
    EXPECT_FALSE(vLines->IsEnableObject(nullptr, eWeapon, eHelmet, Thick::thick, vDB));
    // Nothing is worn at part 5, and the line after it passes no character at all. Both must give
    // false without touching missing gear.
    EXPECT_FALSE(vLines->IsEnableObject(nullptr, eWeapon, static_cast<JQ_EquipPart>(5), Thick::thick, vDB));
    EXPECT_FALSE(vLines->IsEnableObject(nullptr, eWeapon, eArmor, Thick::thick, nullptr));
}

TEST_F(ItemAtlasTest, GradeAndLevelFollowEachOtherWithAPreview)
{
    // Has to come before Open(), which is when the screen asks for its preview character; the
    // assert below makes sure it got one.
    JQ_ItemAtlasTestUI::m_bWithUnits = true;
    auto vUI = Open();
    ASSERT_TRUE(vUI->a_vSelectedChar());
    // Grade 8 doubles the level range from 20 to 40, which is what makes the choice of level 35
    // possible. The gear then carries upgrade 35 and grade 7, counted from zero.
    vUI->SelectStatusButton(8, JQ_StatusType::grade);
    EXPECT_EQ(JQ_StatusScreenCtrl::a_iLevelItemCount(), 40);
    vUI->SelectStatusButton(35, JQ_StatusType::level);
    EXPECT_EQ(vUI->a_vGEARs().front()->a_iUpgrade(), 35);
    EXPECT_EQ(static_cast<int>(vUI->a_vGEARs().front()->a_eGrade()), 7);
    // Grade 6 ends at level 20, so the selected 35 is cut to 20, and the gear must be remade to
    // match.
    vUI->SelectStatusButton(6, JQ_StatusType::grade);
    EXPECT_EQ(vUI->a_iCurrentSelectLevel(), 20);
    EXPECT_EQ(vUI->a_vGEARs().front()->a_iUpgrade(), 20);
    EXPECT_EQ(JQ_StatusScreenCtrl::a_iLevelItemCount(), 20);
    // Grade 8 again while above 20 runs to 40.
    vUI->SelectStatusButton(8, JQ_StatusType::grade);
    vUI->SelectStatusButton(35, JQ_StatusType::level);
    vUI->SelectStatusButton(8, JQ_StatusType::grade);
    EXPECT_EQ(vUI->a_iCurrentSelectLevel(), 40);
}

TEST_F(ItemAtlasTest, AClassArrowAtItsEndGoesDark)
{
    JQ_ItemAtlasTestUI::m_bWithUnits = true;
    auto vUI = Open();
    auto vLeft = vUI->GetObject()->Find("Left");
    auto vRight = vUI->GetObject()->Find("Right");
    ASSERT_EQ(vUI->a_iCurrentSelectCharacter(), 1);
    // The arrow is passed as its index control, the way the screen tells left from right. One step
    // from class index 1 reaches 0, the lower end.
    vUI->OnClickSelectCharClass(vLeft->GetComponent<JQ_IndexCtrl>());
    ASSERT_EQ(vUI->a_iCurrentSelectCharacter(), 0);
    EXPECT_FALSE(vLeft->GetComponent<engine::Sprite>()->IsEnabled());
    EXPECT_TRUE(vRight->GetComponent<engine::Sprite>()->IsEnabled());
    // At its end the arrow does nothing more; the other one brings it back.
    vUI->OnClickSelectCharClass(vLeft->GetComponent<JQ_IndexCtrl>());
    EXPECT_EQ(vUI->a_iCurrentSelectCharacter(), 0);
    vUI->OnClickSelectCharClass(vRight->GetComponent<JQ_IndexCtrl>());
    EXPECT_EQ(vUI->a_iCurrentSelectCharacter(), 1);
    EXPECT_TRUE(vLeft->GetComponent<engine::Sprite>()->IsEnabled());
    // The set on show follows the class: the breaker's first group holds no book rows.
    vUI->OnClickSelectCharClass(vLeft->GetComponent<JQ_IndexCtrl>());
    // The screen now looks at group 100, and the fixture's items all sit in group 110.
    EXPECT_TRUE(vUI->a_vClassItem().empty());
}

TEST_F(ItemAtlasTest, EachClassKeepsItsOwnBareStats)
{
    JQ_ItemAtlasTestUI::m_bWithUnits = true;
    auto vUI = Open();
    // Keeps the number itself, as the array is filled anew when the class changes.
    const int iDuelist = vUI->a_iBaseStat()[0];
    vUI->OnClickSelectCharClass(vUI->GetObject()->Find("Left")->GetComponent<JQ_IndexCtrl>());
    ASSERT_EQ(vUI->a_iCurrentSelectCharacter(), 0);
    const int iBreaker = vUI->a_iBaseStat()[0];
    // The bare values come from the 10, 20 and 30 of the class chart. The test asks that they
    // differ and leaves the exact results open; if one class's numbers were kept for another, two
    // of them would be equal.
    EXPECT_GT(iDuelist, 0);
    EXPECT_GT(iBreaker, 0);
    EXPECT_NE(iBreaker, iDuelist);
    // Two steps to the right are needed, because the left arrow has moved the screen from index 1
    // to 0.
    vUI->OnClickSelectCharClass(vUI->GetObject()->Find("Right")->GetComponent<JQ_IndexCtrl>());
    vUI->OnClickSelectCharClass(vUI->GetObject()->Find("Right")->GetComponent<JQ_IndexCtrl>());
    ASSERT_EQ(vUI->a_iCurrentSelectCharacter(), 2);
    EXPECT_NE(vUI->a_iBaseStat()[0], iDuelist);
    EXPECT_NE(vUI->a_iBaseStat()[0], iBreaker);
}

TEST_F(ItemAtlasTest, APreviewSlotListsItsKindAndAListedItemKeepsTheList)
{
    JQ_ItemAtlasTestUI::m_bWithUnits = true;
    auto vUI = Open(JQ_AtlasType::basic, "Prefabs/Test/atlas_list");
    auto vSlot = vUI->GetObject()->Find("Slot1")->GetComponent<JQ_ItemCtrl>();
    ASSERT_TRUE(vSlot->a_vItem());
    // Read before the click, so the expected kind can't be changed by what the click does.
    const auto eKind = vSlot->a_vItem()->a_vItemData()->a_eKind();
    auto vBig = vUI->GetGrid(JQ_ItemAtlasUI::JQ_AtlasGridType::big);
    auto vSmall = vUI->GetGrid(JQ_ItemAtlasUI::JQ_AtlasGridType::small);

    // The slot passes no object, as the item slot does, and still fills the list.
    vUI->OnClickEquipItem(vSlot, nullptr);
    Frames(1);
    auto vListed = vBig->GetObject()->Children();
    ASSERT_FALSE(vListed.empty());
    // Both grids are filled from the same list, so they must agree in number.
    EXPECT_EQ(vSmall->GetObject()->Children().size(), vListed.size());
    for (const auto& vChild : vListed) {
        auto vItem = vChild->GetComponent<JQ_ItemCtrl>()->a_vItem();
        ASSERT_TRUE(vItem);
        EXPECT_EQ(vItem->a_vItemData()->a_eKind(), eKind);
        // The listed items take on the grade and level chosen on the screen, with the grade
        // shifted by one since items count it from zero.
        EXPECT_EQ(static_cast<int>(vItem->a_eGrade()), vUI->a_iCurrentSelectGrade() - 1);
        EXPECT_EQ(vItem->a_iUpgrade(), vUI->a_iCurrentSelectLevel());
    }

    // A listed item only shows itself: the list it sits in stays.
    auto vListedSlot = vListed.front()->GetComponent<JQ_ItemCtrl>();
    vUI->OnClickEquipItem(vListedSlot, nullptr);
    Frames(1);
    // Compares the object itself and not its item. A list that was rebuilt with equal items would
    // pass a check by kind, but its first child would be a different object.
    EXPECT_EQ(vBig->GetObject()->Children().front(), vListed.front());
    EXPECT_TRUE(vListedSlot);
}

} // namespace
