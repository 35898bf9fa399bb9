// The grow panel: costs and experience of the picked materials, the level-up preview
// and its bar (also without chart rows), the slot row, the grade boxes, the
// before-and-after table and the fly-in's end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBonusReinforceData.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/inventory/JQ_GrowItemCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// The screen without its first frame: only its list and sort flag are read here.
class JQ_GrowPanelTestUI : public JQ_InventoryUI {
    ENGINE_CLASS(JQ_GrowPanelTestUI, JQ_InventoryUI)
protected:
    // Calls the grandparent's OnStart by name and so skips JQ_InventoryUI's own, whose widgets the
    // small test template does not supply.
    void OnStart() override { JQ_UIBaseEx::OnStart(); }
};

// An option worth ten a core level of its holder, so that the level it was last
// computed at can be read back.
class JQ_LevelTestOption : public JQ_ItemOptionBase {
public:
    using JQ_FormulaDB::CalcSTAT;
    // Answers for the stat of its own option row and gives 0 for any other. Core level 1 reads as
    // 10 and core level 2 as 20, so a stored value tells which level it was computed at.
    int CalcSTAT(JQ_StatType eType) override
    {
        return eType == a_vItemOptionData()->a_eStatType() ? a_iItemCoreLevel() * 10 : 0;
    }
};

} // namespace

// Stands at global scope, between two parts of the unnamed namespace. The screen template names
// this class as a string.
ENGINE_DESCRIBE(JQ_GrowPanelTestUI)

namespace {

using solvane::testing::ChartRow;
using solvane::testing::ChartTest;
using Grade = JQ_ItemGradeType;

// Core level 1 at upgrade levels 1 and 2, then one more every two levels: 2 at level 3, 10 at
// levels 19 and 20. The experience figures in the tests follow from this.
constexpr int kWeaponID = 1100;
// Its core level of -10 matches no row, and its cost rate of 0.5 halves the price, so a missing
// row and a reduced cost can be seen on one material.
constexpr int kNoCoreID = 1200;
// Given to each slot widget in the template; SlotsSpreadOverFiveWidths works out its expected
// steps from the same 64.
constexpr int kSlotWidth = 64;

// Gives a JSON array of ten paths below the slots, such as "#M/S1/Icon" for the suffix "/Icon". An
// empty suffix addresses the slots themselves.
std::string Slots(const std::string& strSuffix)
{
    std::string strList;
    for (int i = 1; i <= 10; ++i) {
        strList += (i > 1 ? ", " : "") + ("\"#M/S" + std::to_string(i) + strSuffix + "\"");
    }
    return "[" + strList + "]";
}

// The objects behind the paths of Slots: S1 to S10, each with a background, a flying icon and an
// info group. Names and nesting must match the suffixes PanelTemplate passes.
std::string SlotChildren()
{
    std::string strList;
    for (int i = 1; i <= 10; ++i) {
        const std::string strName = "S" + std::to_string(i);
        // The three tweens start disabled, so an icon rests until the growth starts, and their 0.1
        // seconds keep the flight short enough for the twenty frames the fly-in test waits.
        strList +=
            (i > 1 ? ", " : "") +
            ("{\"name\": \"" + strName + "\", \"position\": [-100, 0, 0], \"components\": [{\"class\": " +
             "\"Widget\", \"fields\": {\"m_width\": " + std::to_string(kSlotWidth) + "}}], \"children\": [" +
             "{\"name\": \"BG\", \"components\": [{\"class\": \"Sprite\"}]}," +
             "{\"name\": \"Icon\", \"components\": [{\"class\": \"Sprite\"}, " +
             "{\"class\": \"TweenPosition\", \"enabled\": false, \"fields\": {\"m_duration\": 0.1}}, " +
             "{\"class\": \"TweenScale\", \"enabled\": false, \"fields\": {\"m_duration\": 0.1}}, " +
             "{\"class\": \"TweenAlpha\", \"enabled\": false, \"fields\": {\"m_duration\": 0.1}}]}," +
             "{\"name\": \"Info\", \"children\": [{\"name\": \"Level\", \"components\": " +
             "[{\"class\": \"Label\"}]}]}]}");
    }
    return "[" + strList + "]";
}

// The counterpart of Slots for the eight grade boxes: "#G/G1" and so on, with "/Check" for their
// marks. G1 belongs to grade 0.
std::string Grades(const std::string& strSuffix)
{
    std::string strList;
    for (int i = 1; i <= 8; ++i) {
        strList += (i > 1 ? ", " : "") + ("\"#G/G" + std::to_string(i) + strSuffix + "\"");
    }
    return "[" + strList + "]";
}

// Each check mark starts inactive, so no grade is ticked when the panel is spawned.
std::string GradeChildren()
{
    std::string strList;
    for (int i = 1; i <= 8; ++i) {
        strList += (i > 1 ? ", " : "") + ("{\"name\": \"G" + std::to_string(i) +
                                          "\", \"children\": [{\"name\": \"Check\", \"active\": false, " +
                                          "\"components\": [{\"class\": \"Sprite\"}]}]}");
    }
    return "[" + strList + "]";
}

// The panel with the widgets these tests read: costs, count, bar, level text, the level
// and first stat groups of the table, ten slots with flying icons, eight grade boxes.
std::string PanelTemplate()
{
    // m_vGrowStatSet is read in fours: name, present value, value after, arrow. The level group
    // comes first and a stat group second; eight nulls then hold the places of two unused groups,
    // so that the option groups begin at entry 16. Taking out a null would shift every option row.
    return R"({"name": "grow", "components": [{"class": "JQ_GrowItemCtrl", "fields": {
        "m_vGrowBtn": "#Grow", "m_vFastGrowBtn": "#Fast",
        "m_vGrowListCount": "#Count:Label", "m_vRequireGrowGold": "#Gold:Label", "m_vRequireGrowCash": "#Odin:Label",
        "m_vItemEXP": "#Bar:ProgressBar", "m_vItemEXPText": "#BarText:Label", "m_vItemLVText": "#Lv:Label",
        "m_vGuildBonusLabel": "#Guild:Label", "m_vGuildTerriPersonalRewardLabel": "#Terri:Label",
        "m_vGrowStatSet": ["#T/L", "#T/LV", "#T/LA", "#T/LI", "#T/S", "#T/SV", "#T/SA", "#T/SI",
                           null, null, null, null, null, null, null, null,
                           "#T/O0", "#T/O0V", "#T/O0A", "#T/O0I", "#T/O1", "#T/O1V", "#T/O1A", "#T/O1I",
                           "#T/O2", "#T/O2V", "#T/O2A", "#T/O2I"],
        "m_vGrowSlotSet": )" +
           Slots("") + R"(, "m_vGrowSlotBG": )" + Slots("/BG") + R"(, "m_vGrowSlotICON": )" + Slots("/Icon") +
           R"(, "m_vGrowTweenICONSet": )" + Slots("/Icon") + R"(, "m_vGrowItemSet": )" + Slots("/Info") +
           R"(, "m_vGrowItemUpgrade": )" + Slots("/Info/Level") + R"(,
        "m_vPopupAutoRegCheckBox": )" +
           Grades("") + R"(, "m_vPopupAutoRegCheckMark": )" + Grades("/Check") +
           R"(, "m_vPopupAutoRegGradeObj": )" + Grades("") + R"(}}],
      "children": [{"name": "Grow"}, {"name": "Fast"},
        {"name": "Count", "components": [{"class": "Label"}]},
        {"name": "Gold", "components": [{"class": "Label"}]}, {"name": "Odin", "components": [{"class": "Label"}]},
        {"name": "Bar", "components": [{"class": "ProgressBar"}]},
        {"name": "BarText", "components": [{"class": "Label"}]}, {"name": "Lv", "components": [{"class": "Label"}]},
        {"name": "Guild", "components": [{"class": "Label"}]}, {"name": "Terri", "components": [{"class": "Label"}]},
        {"name": "T", "children": [
          {"name": "L", "components": [{"class": "Label"}, {"class": "Localize"}]},
          {"name": "LV", "components": [{"class": "Label"}]}, {"name": "LA", "components": [{"class": "Label"}]},
          {"name": "LI"},
          {"name": "S", "components": [{"class": "Label"}, {"class": "Localize"}]},
          {"name": "SV", "components": [{"class": "Label"}]}, {"name": "SA", "components": [{"class": "Label"}]},
          {"name": "SI"},
          {"name": "O0", "components": [{"class": "Label"}]}, {"name": "O0V", "components": [{"class": "Label"}]}, {"name": "O0A", "components": [{"class": "Label"}]}, {"name": "O0I"},
          {"name": "O1", "components": [{"class": "Label"}]}, {"name": "O1V", "components": [{"class": "Label"}]}, {"name": "O1A", "components": [{"class": "Label"}]}, {"name": "O1I"},
          {"name": "O2", "components": [{"class": "Label"}]}, {"name": "O2V", "components": [{"class": "Label"}]}, {"name": "O2A", "components": [{"class": "Label"}]}, {"name": "O2I"}
          ]},
        {"name": "M", "children": )" +
           SlotChildren() + R"(},
        {"name": "G", "children": )" +
           GradeChildren() + R"(}]})";
}

class GrowPanelTest : public ChartTest {
protected:
    // Templates and charts are written before they are used, and the panel is spawned last, once
    // item rows and the number format are loaded.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/grow", PanelTemplate()},
             {"Prefabs/Test/screen", R"({"name": "screen", "components": [{"class": "JQ_GrowPanelTestUI",
                  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}]})"},
             {"Prefabs/Test/slot",
              R"({"name": "slot", "components": [{"class": "JQ_ItemCtrl", "fields": {"m_vItemMaterialSet": "#Mark"}}],
                  "children": [{"name": "Mark", "active": false}]})"}});
        ChartTest::SetUp();
        // Sample numbers: grade row id = grade + 1, level-up 100 gold or 1 odin, a core
        // level every level from the row's 1 (0.5 a level, truncated).
        std::vector<ChartRow> vGrades;
        // Every row has the same costs, so the gold in a test depends on the number and rate of
        // the materials. Row 8 differs by its -10: a level-3 weapon of that grade comes to 1 - 10
        // + 1 = -8, which has no core-level row.
        for (int i = 1; i <= 8; ++i) {
            vGrades.push_back({{"iID", std::to_string(i)},
                               // The top grade's core levels fall below the first row.
                               {"iCoreLevel", i == 8 ? "-10" : "0"},
                               {"fCoreINC", "0.5"},
                               {"iStatCount", "1"},
                               {"iLevelupCost", "100"},
                               {"iCashLevelupCost", "1"}});
        }
        const std::vector<ChartRow> vItems = {
            {{"iID", std::to_string(kWeaponID)},
             {"btTabType", "0"},
             {"btUseStat0", "1"},
             {"iCoreLevel", "1"},
             {"fCostRate", "1"}},
            // Its core levels have no rows: no experience, no need.
            {{"iID", std::to_string(kNoCoreID)},
             {"btUseStat0", "1"},
             {"iCoreLevel", "-10"},
             {"fCostRate", "0.5"}},
        };
        // Need and worth rise together, 50 and 10 a core level, so five materials fill one level
        // of a gear at the same core level.
        std::vector<ChartRow> vCores;
        for (int i = 1; i <= 30; ++i) {
            vCores.push_back({{"iID", std::to_string(i)},
                              {"lTotalEXP", std::to_string(50 * i)},
                              {"lMatEXP", std::to_string(10 * i)}});
        }
        // Two rows with different stats, because the options of a gear are kept by stat type and a
        // second one of the same stat would replace the first.
        const std::vector<ChartRow> vOptions = {{{"iID", "11"}, {"btStatID", "1"}},
                                                {{"iID", "12"}, {"btStatID", "2"}}};
        WritePatched("jq_item_chart", {{"JQ_ITEM_CHART", vItems},
                                       {"JQ_ITEM_GRADE_CHART", vGrades},
                                       {"JQ_ITEM_OPTION_CHART", vOptions}});
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}}}}, {"JQ_CORE_LEVEL_CHART", vCores}});
        ASSERT_TRUE(LoadAll());
        // Loaded after the charts; without the wealth format the gold label would not have a
        // pattern to write its number with. Tests that need more words merge them into this table.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_format_wealth,\"{0:#,0}\"\n").Ok());
        m_vPanelObject = solvane::testing::SpawnTemplate("Prefabs/Test/grow");
        ASSERT_TRUE(m_vPanelObject);
        m_vPanel = m_vPanelObject->GetComponent<JQ_GrowItemCtrl>();
        ASSERT_TRUE(m_vPanel);
    }

    // Both tables are static and outlive a test. Left filled, their guild and territory bonus
    // could add experience in a later test that expects plain numbers. They are cleared before the
    // base class takes down its part.
    void TearDown() override
    {
        JQ_GuildChartDataMgr::m_dicGuildSkillDATA.clear();
        JQ_GuildChartDataMgr::m_vGuildBounsReinforceDATA.clear();
        ChartTest::TearDown();
    }

    // Makes a loose piece that no character owns. UpdateSTATs comes last because the stats depend
    // on the grade and upgrade level set just before.
    Shared<JQ_GearItem> Gear(int iItemID, Grade eGrade, int iUpgrade)
    {
        auto vGear = Shared<JQ_GearItem>::Make();
        vGear->Initialize(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID));
        vGear->a_lGUID(++m_lNextGUID);
        vGear->a_eGrade(eGrade);
        vGear->a_iUpgrade(iUpgrade);
        vGear->UpdateSTATs();
        return vGear;
    }

    // The slot is not put on any list; a test passes it to Pick or adds it to the screen's list
    // itself.
    Ref<JQ_ItemCtrl> Slot(Shared<JQ_GearItem> vGear)
    {
        auto vSlot = solvane::testing::SpawnTemplate("Prefabs/Test/slot")->GetComponent<JQ_ItemCtrl>();
        vSlot->a_vItem(std::move(vGear));
        return vSlot;
    }

    // Picks materials as the screen does: marked, listed, redrawn.
    void Pick(const Ref<JQ_ItemCtrl>& vSlot)
    {
        vSlot->SetMaterialSetEnabled(true);
        m_vPanel->a_vGrowItemList().push_back(vSlot);
        // The panel does not notice a change to its list by itself. Costs, preview and slots are
        // worked out anew here, so a test that edits the list directly has to make the same call.
        m_vPanel->ResetGrowItemList();
    }

    // The path starts at the panel's root, as in "T/LV". The object must exist and carry a Label,
    // since neither step is checked.
    std::string Text(const std::string& strPath)
    {
        return m_vPanelObject->Find(strPath)->GetComponent<engine::Label>()->Text();
    }

    float Bar() { return m_vPanelObject->Find("Bar")->GetComponent<engine::ProgressBar>()->Value(); }

    Ref<engine::Object> m_vPanelObject;
    Ref<JQ_GrowItemCtrl> m_vPanel;
    std::int64_t m_lNextGUID = 0;
};

TEST_F(GrowPanelTest, FiveSpareWeaponsCostAndPreviewTheNextLevel)
{
    auto vTarget = Gear(kWeaponID, Grade::normal, 1);
    m_vPanel->a_vItem(vTarget);
    for (int i = 0; i < 5; ++i) {
        Pick(Slot(Gear(kWeaponID, Grade::normal, 1)));
    }
    EXPECT_EQ(Text("Count"), "(5/10)");
    // Five materials at 100 gold and rate 1; the other currency is 1 for each of them.
    EXPECT_EQ(m_vPanel->a_iRequireGrowGold(), 500);
    EXPECT_EQ(m_vPanel->a_iRequireGrowCash(), 5);
    EXPECT_EQ(Text("Gold"), "500");
    EXPECT_EQ(Text("Odin"), "5");
    // 5 x 10 experience fill level 1's 50 exactly.
    EXPECT_EQ(m_vPanel->a_vVirtualItem()->a_iUpgrade(), 2);
    EXPECT_EQ(m_vPanel->a_vVirtualItem()->a_lEXP(), 0);
    EXPECT_EQ(Text("Lv"), "Lv. 2");
    // The new level starts with nothing left over, so text and bar go back to empty instead of
    // showing a full level.
    EXPECT_EQ(Text("BarText"), "0%");
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    // The table: 1 now, 2 after, with the arrow.
    EXPECT_EQ(Text("T/LV"), "1");
    EXPECT_EQ(Text("T/LA"), "2");
    EXPECT_TRUE(m_vPanelObject->Find("T/LA")->IsActiveSelf());
    EXPECT_TRUE(m_vPanelObject->Find("T/LI")->IsActiveSelf());
    // The owned gear itself is untouched by the preview.
    EXPECT_EQ(vTarget->a_iUpgrade(), 1);

    // Dropping two of them leaves a part-filled bar at level 1 and no arrow.
    m_vPanel->a_vGrowItemList().resize(3);
    m_vPanel->ResetGrowItemList();
    EXPECT_EQ(m_vPanel->a_iRequireGrowGold(), 300);
    EXPECT_EQ(Text("Lv"), "Lv. 1");
    // Three materials give 30 of the 50 that level 1 needs.
    EXPECT_EQ(Text("BarText"), "60%");
    EXPECT_FLOAT_EQ(Bar(), 0.6f);
    // With the level unchanged there is no value to show after the growth, so that column is
    // hidden.
    EXPECT_FALSE(m_vPanelObject->Find("T/LA")->IsActiveSelf());
}

TEST_F(GrowPanelTest, ExperiencePastTheCapShowsMaxAtTheCap)
{
    // The cap's word comes from the text table, so that each language has its own.
    ASSERT_TRUE(engine::Localization::Merge("KEY,English\ntext_key_ui_max,Full\n").Ok());
    m_vPanel->a_vItem(Gear(kWeaponID, Grade::normal, 19));
    // Level-20 materials are worth 100 each; level 19 needs 500, level 20 is the cap.
    for (int i = 0; i < 6; ++i) {
        Pick(Slot(Gear(kWeaponID, Grade::normal, 20)));
    }
    // Six materials bring 600. Level 19 takes 500, and the remaining 100 are dropped at the cap
    // instead of being kept, which is why the experience reads 0.
    EXPECT_EQ(m_vPanel->a_vVirtualItem()->a_iUpgrade(), 20);
    EXPECT_EQ(m_vPanel->a_vVirtualItem()->a_lEXP(), 0);
    EXPECT_EQ(Text("BarText"), "Full");
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_EQ(Text("Lv"), "Lv. 20");
}

TEST_F(GrowPanelTest, MissingRowsEndThePreviewAndCostNothing)
{
    // No core-level row for the gear: the need is 0, which must neither loop nor divide;
    // a material without a row gives no experience but still costs its rate.
    m_vPanel->a_vItem(Gear(kWeaponID, Grade::imperishability, 3));
    Pick(Slot(Gear(kNoCoreID, Grade::normal, 1)));
    Pick(Slot(Gear(kWeaponID, Grade::normal, 1)));
    EXPECT_EQ(m_vPanel->a_vVirtualItem()->a_iUpgrade(), 3);
    EXPECT_EQ(Text("BarText"), "0%");
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    // 50 for the material at rate 0.5 and 100 for the weapon at rate 1. The cost is taken from the
    // target's grade row, which exists even though its core-level row does not.
    EXPECT_EQ(m_vPanel->a_iRequireGrowGold(), 150);

    // A grade without a row costs nothing.
    m_vPanel->a_vItem(Gear(kWeaponID, static_cast<Grade>(20), 1));
    Pick(Slot(Gear(kWeaponID, Grade::normal, 1)));
    EXPECT_EQ(m_vPanel->a_iRequireGrowGold(), 0);
    EXPECT_EQ(m_vPanel->a_iRequireGrowCash(), 0);
}

TEST_F(GrowPanelTest, OptionRowsPreviewTheNewLevelAndLeaveTheGearAtItsOwn)
{
    auto vTarget = Gear(kWeaponID, Grade::normal, 1);
    JQ_ItemBase::OptionMap dicOptions;
    for (int iRow : {11, 12}) {
        auto vOption = Shared<JQ_LevelTestOption>::Make();
        vOption->a_vItemOptionData(m_vChartMGR->GetData<JQ_ItemOptionData>(JQ_ChartType::ItemOption, iRow));
        ASSERT_TRUE(vOption->a_vItemOptionData());
        // Keyed by the stat the row names, the same key that is used to read the values back
        // further down.
        dicOptions.insert_or_assign(vOption->a_vItemOptionData()->a_eStatType(), vOption);
    }
    vTarget->a_dicItemOptions(std::move(dicOptions));
    // Computed once the options are attached, so they start with the owned level's value: core
    // level 1, worth 10.
    vTarget->UpdateSTATs();
    m_vPanel->a_vItem(vTarget);
    // 100 experience: level 3, core level 2 (level 1 and 2: core level 1).
    for (int i = 0; i < 10; ++i) {
        Pick(Slot(Gear(kWeaponID, Grade::normal, 1)));
    }
    // Levels 1 and 2 both stand at core level 1 and need 50 each, so ten materials worth 10 reach
    // level 3 exactly. The test stops here if they do not, since the rows below would show other
    // values.
    ASSERT_EQ(m_vPanel->a_vVirtualItem()->a_iUpgrade(), 3);
    for (const std::string strGroup : {"T/O0", "T/O1"}) {
        EXPECT_TRUE(m_vPanelObject->Find(strGroup)->IsActiveSelf()) << strGroup;
        EXPECT_EQ(Text(strGroup + "V"), "10") << strGroup;
        EXPECT_EQ(Text(strGroup + "A"), "20") << strGroup;
        EXPECT_TRUE(m_vPanelObject->Find(strGroup + "A")->IsActiveSelf()) << strGroup;
        EXPECT_TRUE(m_vPanelObject->Find(strGroup + "I")->IsActiveSelf()) << strGroup;
    }
    // The gear has two options, so the third group of the template has to be switched off.
    EXPECT_FALSE(m_vPanelObject->Find("T/O2")->IsActiveSelf());
    // The shared option objects hold the owned gear's values again.
    for (const auto& [eStat, vOption] : vTarget->a_dicItemOptions()) {
        // The preview gear uses the same option objects, so computing it at level 3 writes 20 into
        // them. A second computation for the owned gear must follow, or the 20 would stay on a
        // gear that has not grown.
        EXPECT_EQ(vOption->GetSTAT(eStat), 10);
    }

    // A gear without options right after: no option row stays.
    m_vPanel->a_vItem(Gear(kWeaponID, Grade::normal, 1));
    m_vPanel->ResetGrowItemList();
    // Every part of both groups is checked, not just the name, because each of the four is an
    // object of its own and could stay visible alone.
    for (const std::string strRow : {"T/O0", "T/O0V", "T/O0A", "T/O0I", "T/O1", "T/O1V", "T/O1A", "T/O1I"}) {
        EXPECT_FALSE(m_vPanelObject->Find(strRow)->IsActiveSelf()) << strRow;
    }
}

TEST_F(GrowPanelTest, BonusExperienceAddsTheTerritoryAndGuildSkillPercentTruncated)
{
    ASSERT_TRUE(engine::Localization::Merge("KEY,English\n"
                                            "text_key_ui_item_grow_nojoin_guild,no guild\n"
                                            "text_key_ui_format_guild_bonus_upgrade_01,weapon {0}\n"
                                            "text_key_ui_weekly_terri_personal_reward,territory {0}\n")
                    .Ok());
    auto vAccount = m_vChartMGR->a_vAccountCtrl();
    ASSERT_TRUE(vAccount);
    // The account belongs to the chart manager and not to this test, so its personal record is
    // kept and put back at the end.
    const auto vOwnRecord = vAccount->a_vGuildPersonalInfo();
    vAccount->a_vGuildPersonalInfo(nullptr);
    // One level-1 material gives 10 toward level 1's 50.
    m_vPanel->a_vItem(Gear(kWeaponID, Grade::normal, 1));
    Pick(Slot(Gear(kWeaponID, Grade::normal, 1)));
    // Without a personal record and a guild: no bonus, no territory line.
    EXPECT_EQ(m_vPanel->a_vVirtualItem()->a_lEXP(), 10);
    EXPECT_EQ(Text("Guild"), "no guild");
    EXPECT_FALSE(m_vPanelObject->Find("Terri")->IsActiveSelf());

    // A territory bonus of 15 % alone: 1.5 truncated to 1.
    auto vBonusRow = Shared<JQ_GuildBonusReinforceData>::Make();
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "iID", "1");
    JQ_JSONCtrl::SetData(vRow, "iLimitLine", "10");
    JQ_JSONCtrl::SetData(vRow, "fBonusValue", "15");
    vBonusRow->Load(vRow);
    // Rank 1 lies within the row's limit line of 10, so its 15 percent apply.
    JQ_GuildChartDataMgr::m_vGuildBounsReinforceDATA = {vBonusRow};
    auto vPersonal = Shared<JQ_GuildPersonalInfomation>::Make();
    auto vRank = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRank, "WeeklyRank", "1");
    vPersonal->FromJSON(vRank);
    vAccount->a_vGuildPersonalInfo(vPersonal);
    // Neither the account nor the static table tells the panel of a change, so the bonus is worked
    // out again by hand: 10 and the 1 left of 1.5.
    m_vPanel->ResetGrowItemList();
    EXPECT_EQ(m_vPanel->a_vVirtualItem()->a_lEXP(), 11);

    // A guild whose weapon skill stands at level 2, 2.5 a level: 5 + 15 = 20 %, 2 more.
    auto vGuild = Shared<JQ_Guild>::Make();
    std::vector<Shared<JQ_GuildSkill>> vSkills;
    // Four skills, of which the first is the weapon's; the others stay at their initial level and
    // are not part of the sum.
    for (int i = 0; i < 4; ++i) {
        vSkills.push_back(Shared<JQ_GuildSkill>::Make());
    }
    vSkills[0]->a_btLevel(2);
    vGuild->a_vSKILLs(vSkills);
    auto vSkillRow = Shared<JQ_GuildSkillData>::Make();
    auto vSkillNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vSkillNode, "iID", "1");
    JQ_JSONCtrl::SetData(vSkillNode, "fPerLevel", "2.5");
    vSkillRow->Load(vSkillNode);
    JQ_GuildChartDataMgr::m_dicGuildSkillDATA.insert_or_assign(JQ_GuildSkillKind::WeaponBuff, vSkillRow);
    vAccount->a_vGuild(vGuild);
    m_vPanel->ResetGrowItemList();
    // The percents are added before the cut. Taken apart, 0.5 and 1.5 would be cut to 0 and 1 and
    // give 11; 20 percent of 10 is 2, which gives 12.
    EXPECT_EQ(m_vPanel->a_vVirtualItem()->a_lEXP(), 12);
    EXPECT_EQ(Text("Guild"), "weapon 5");
    EXPECT_EQ(Text("Terri"), "territory 15");
    // Takes the guild off again and restores the record, so no bonus remains on the account.
    vAccount->a_vGuild(nullptr);
    vAccount->a_vGuildPersonalInfo(vOwnRecord);
}

TEST_F(GrowPanelTest, SlotsSpreadOverFiveWidths)
{
    m_vPanel->a_vItem(Gear(kWeaponID, Grade::normal, 1));
    struct Case {
        int iCount;
        float fStep;
    };
    // Up to five slots stand one width apart. Beyond that the first and last keep their distance
    // of 4 x 64 = 256 and the step shrinks: 51.2 for six slots, about 28.4 for ten.
    for (const Case vCase : {Case{5, 64.0f}, Case{6, 4.0f * 64.0f / 5.0f}, Case{10, 4.0f * 64.0f / 9.0f}}) {
        m_vPanel->a_vGrowItemList().clear();
        for (int i = 0; i < vCase.iCount; ++i) {
            // Added without Pick, so the row is laid out once for the full number and not after
            // every slot.
            m_vPanel->a_vGrowItemList().push_back(Slot(Gear(kWeaponID, Grade::normal, 1)));
        }
        m_vPanel->ResetGrowItemList();
        // Positions are measured from the first slot, so the test holds wherever the row as a
        // whole is placed.
        const float fX0 = m_vPanelObject->Find("M/S1")->LocalPosition().x;
        for (int i = 0; i < vCase.iCount; ++i) {
            const auto vSlot = m_vPanelObject->Find("M/S" + std::to_string(i + 1));
            EXPECT_TRUE(vSlot->IsActiveSelf());
            EXPECT_NEAR(vSlot->LocalPosition().x, fX0 + static_cast<float>(i) * vCase.fStep, 0.01f)
                << vCase.iCount << " materials, slot " << i;
        }
        EXPECT_EQ(m_vPanelObject->Find("M/S" + std::to_string(vCase.iCount))->IsActiveSelf(), true);
        // Ten fill the row, and the template has no eleventh slot to look for.
        if (vCase.iCount < 10) {
            EXPECT_FALSE(m_vPanelObject->Find("M/S" + std::to_string(vCase.iCount + 1))->IsActiveSelf());
        }
    }
}

TEST_F(GrowPanelTest, GradeBoxPicksItsGradeInLevelOrderAndDropsOnlyIt)
{
    auto vScreen = solvane::testing::SpawnTemplate("Prefabs/Test/screen")->GetComponent<JQ_GrowPanelTestUI>();
    ASSERT_TRUE(vScreen);
    // The screen has to start before it becomes the current one, and the grade box finds its list
    // through the current screen. The check below makes sure of that.
    Frames(1);
    ASSERT_EQ(JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>(), vScreen.As<JQ_InventoryUI>());
    // The list is sorted highest level first; with low-first picking the box walks it backwards.
    vScreen->a_bUpDownSortFlag(true);
    // This flag lives in a shared manager, not in the panel, so it is set explicitly instead of
    // relying on its present value.
    JQ_ResMGR::a_inst()->a_bSelectUpgradeOneLevel(true);
    m_vPanel->a_vItem(Gear(kWeaponID, Grade::rare, 1));
    auto& vList = vScreen->a_vTabItemList();
    auto vRareByHand = Slot(Gear(kWeaponID, Grade::rare, 9));
    // Positions matter further down: entry 0 is level 8, entry 1 level 5, entry 2 level 2, and the
    // rare piece follows as entry 3.
    for (int iLevel : {8, 5, 2}) {
        vList.push_back(Slot(Gear(kWeaponID, Grade::normal, iLevel)));
    }
    vList.push_back(vRareByHand);
    Pick(vRareByHand);

    // G1 is the box of the normal grade. Walking the list from its end gives 2, 5 and 8, which
    // line up behind the rare piece already picked.
    m_vPanel->OnAutoRegCheckBoxClick(m_vPanelObject->Find("G/G1"));
    ASSERT_EQ(m_vPanel->a_vGrowItemList().size(), 4u);
    EXPECT_EQ(m_vPanel->a_vGrowItemList()[1]->a_vItem()->a_iUpgrade(), 2);
    EXPECT_EQ(m_vPanel->a_vGrowItemList()[3]->a_vItem()->a_iUpgrade(), 8);
    EXPECT_TRUE(m_vPanelObject->Find("G/G1/Check")->IsActiveSelf());

    // Unticking drops grade 0 only; the rare one picked by hand stays.
    m_vPanel->OnAutoRegCheckBoxClick(m_vPanelObject->Find("G/G1"));
    ASSERT_EQ(m_vPanel->a_vGrowItemList().size(), 1u);
    EXPECT_EQ(m_vPanel->a_vGrowItemList()[0], vRareByHand);
    EXPECT_FALSE(vList[0]->GetMaterialSetEnabled());
    EXPECT_FALSE(m_vPanelObject->Find("G/G1/Check")->IsActiveSelf());

    // With nine picked, ticking a grade adds exactly one.
    for (int i = 0; i < 8; ++i) {
        // These eight are not on the screen's list, so a grade box can neither find nor drop them.
        // With the rare piece they make nine and leave one place.
        Pick(Slot(Gear(kWeaponID, Grade::advanced, 1)));
    }
    // Of three matching pieces one fits, the level-2 one at the end of the list. The limit of ten
    // has to be tested for each piece, not once before the walk.
    m_vPanel->OnAutoRegCheckBoxClick(m_vPanelObject->Find("G/G1"));
    EXPECT_EQ(m_vPanel->a_vGrowItemList().size(), 10u);

    // Switching the order drops every pick of the list and takes the ticked grade again
    // from its other end: highest level first now, so 8 and 5 fill the two free places.
    m_vPanel->ResetSelectOneLevel();
    // The reset flips the flag. It then unpicks what the screen's list holds, the rare piece and
    // level 2, which leaves the eight others and two free places.
    EXPECT_FALSE(JQ_ResMGR::a_inst()->a_bSelectUpgradeOneLevel());
    EXPECT_FALSE(vRareByHand->GetMaterialSetEnabled());
    ASSERT_EQ(m_vPanel->a_vGrowItemList().size(), 10u);
    EXPECT_EQ(m_vPanel->a_vGrowItemList()[8]->a_vItem()->a_iUpgrade(), 8);
    EXPECT_EQ(m_vPanel->a_vGrowItemList()[9]->a_vItem()->a_iUpgrade(), 5);
    // The level-2 piece had been picked under the old order. Its mark must go with it, or the
    // screen would show a pick the panel no longer has.
    EXPECT_FALSE(vList[2]->GetMaterialSetEnabled());
    EXPECT_TRUE(m_vPanelObject->Find("G/G1/Check")->IsActiveSelf());
}

TEST_F(GrowPanelTest, FlyInEndsOnTheLastFlightAndResetsThePanel)
{
    m_vPanel->a_vItem(Gear(kWeaponID, Grade::normal, 1));
    for (int i = 0; i < 3; ++i) {
        Pick(Slot(Gear(kWeaponID, Grade::normal, 1)));
    }
    m_vPanel->a_bFastGrowth(true);
    // Starts the flights and returns at once. Both buttons are hidden meanwhile, so the growth
    // cannot be started a second time before the panel is reset.
    m_vPanel->OnItemGrowthStart();
    EXPECT_FALSE(m_vPanelObject->Find("Grow")->IsActiveSelf());
    EXPECT_FALSE(m_vPanelObject->Find("Fast")->IsActiveSelf());
    for (int i = 1; i <= 3; ++i) {
        const auto vIcon = m_vPanelObject->Find("M/S" + std::to_string(i) + "/Icon");
        EXPECT_TRUE(vIcon->GetComponent<engine::TweenPosition>()->IsEnabled()) << i;
        EXPECT_FALSE(m_vPanelObject->Find("M/S" + std::to_string(i) + "/Info")->IsActiveSelf()) << i;
    }
    // The materials stay listed during the flight; the list is emptied when the last icon has
    // arrived, not at the start.
    EXPECT_EQ(m_vPanel->a_vGrowItemList().size(), 3u);
    // Has to outlast the tweens' 0.1 seconds, with room for the frame in which the last one
    // reports its end.
    Frames(20);
    EXPECT_TRUE(m_vPanel->a_vGrowItemList().empty());
    EXPECT_FALSE(m_vPanel->a_bFastGrowth());
    EXPECT_TRUE(m_vPanelObject->Find("Grow")->IsActiveSelf());
    EXPECT_EQ(Text("Count"), "(0/10)");
    for (int i = 1; i <= 3; ++i) {
        const auto vIcon = m_vPanelObject->Find("M/S" + std::to_string(i) + "/Icon");
        EXPECT_FALSE(vIcon->GetComponent<engine::TweenPosition>()->IsEnabled()) << i;
        // The icons are used again for the next growth, so they must return from the target to the
        // centre of their slots.
        EXPECT_EQ(vIcon->LocalPosition(), glm::vec3(0.0f)) << i;
        // A finish handler left behind would run again at the end of the next flight and reset the
        // panel once too often.
        EXPECT_TRUE(vIcon->GetComponent<engine::TweenPosition>()->OnFinishedList().empty()) << i;
    }
}

} // namespace
