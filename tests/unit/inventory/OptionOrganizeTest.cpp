// The option-change panel (picks, checks, rows, the same-stat lock, preview, price,
// start and result window) and material organising (the plan, its cost, the bonus line
// and the run of growth calls).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_OptionChangeCtrl.h"
#include "game/inventory/JQ_OptionChangeResultCtrl.h"
#include "game/inventory/JQ_OrganizeMaterialsCtrl.h"
#include "game/inventory/JQ_OrganizeObjectItemCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/PackagedTemplateTest.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"
#include "tests/unit/inventory/InventoryFixture.h"

namespace {

// Holds the arguments of one option call. The two row numbers arrive as 8-bit values and are kept
// as int, so a failed comparison prints them as numbers and not as characters.
struct OptionCall {
    std::int64_t lBase;
    std::int64_t lMaterial;
    int iBaseRow;
    int iMaterialRow;
};

// Holds one growth call. strMatIDs is the whole comma-joined list as it was sent, so comparing it
// with "12,13,14" checks the order of the materials as well as which ones went.
struct GrowCall {
    std::int64_t lBase;
    int iCount;
    std::string strMatIDs;
};

// Notes the calls instead of sending them.
class JQ_OptionOrganizeTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_OptionOrganizeTestAccount, JQ_AccountCtrl)
public:
    // Records the call and finishes at once. No answer comes back through the account, so the test
    // of the result window has to call MoveResult itself.
    engine::Routine DoAPI_OPTION_TRANS(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo,
                                       std::uint8_t btBaseOption, std::uint8_t btMatOption) override
    {
        m_vOptionCalls.push_back({lBaseSerialNo, lMatSerialNo, btBaseOption, btMatOption});
        co_return;
    }

    // Records the call first and then waits one frame, so a run that awaits it is still busy just
    // after its start. The run test depends on this: IsWorking is true right after
    // TryOrganizeMaterials and false some frames later.
    engine::Routine DoAPI_ITEM_GORW_NEW(bool bCash, bool bTutorial, std::int64_t lBaseSerialNo, int iMatCnt,
                                        std::string strMatIDs, engine::Ref<engine::Object> vWaitUI) override
    {
        // Once set, the flag stays set for the life of the account: it tells that some growth call
        // came with a waiting window, not that the last one did.
        m_bWaitShown = m_bWaitShown || static_cast<bool>(vWaitUI);
        m_vGrowCalls.push_back({lBaseSerialNo, iMatCnt, std::move(strMatIDs)});
        co_await engine::NextFrame();
    }

    std::vector<OptionCall> m_vOptionCalls;
    std::vector<GrowCall> m_vGrowCalls;
    bool m_bWaitShown = false;
};

// The screen with its message boxes noted rather than opened.
class JQ_OptionOrganizeTestUI : public solvane::testing::BoxNotingScreen<JQ_UIBase> {
    ENGINE_CLASS(JQ_OptionOrganizeTestUI, JQ_UIBase)
};

} // namespace

// Both descriptions stand at file scope, between the two unnamed namespace blocks. ScreenJson
// names JQ_OptionOrganizeTestUI by its class name as text, so renaming the class means changing
// that string as well.
ENGINE_DESCRIBE(JQ_OptionOrganizeTestAccount)
ENGINE_DESCRIBE(JQ_OptionOrganizeTestUI)

namespace {

using solvane::testing::ChartRow;
using G = JQ_ItemGradeType;
using S = JQ_StatType;

// The two swords share kind 0, so one can be material for the other; the armour has kind 1 and
// serves as the wrong-kind material. Item rows for all of these IDs are written in SetUp.
constexpr int kSwordID = 1000;
constexpr int kSword2ID = 1001;
constexpr int kArmorID = 1100;
// Cost rates that make one growth step cost 1,234,000 and 999,900 gold.
constexpr int kRichID = 1300;
constexpr int kRingID = 1400;
// Option rows by stat: AP, DP, HP.
constexpr int kOptionFirstID = 500;

// A CSV table with a header row. The wealth format is quoted because it holds a comma itself. Most
// texts are cut down to a word or two, so a test can tell from the message alone which check
// answered. The keys of the result caption have no row here, which is why that test compares the
// key and not the text.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_format_damge_unit,{0}K\n"
                               "text_key_ui_enable_option_add,Add\n"
                               "text_key_ui_option_no_select,kind\n"
                               "text_key_ui_can_same_grade_item,grade {0}{1}[-]\n"
                               "text_key_rarity4,Hero\n"
                               "text_key_ui_option_change_protect_item_state,locked\n"
                               "text_key_ui_option_change_equip_item_state,worn\n"
                               "text_key_ui_option_count_state,no options\n"
                               "text_key_ui_option_no_change,same stat\n"
                               "text_key_ui_option_change_result_state,After {0}\n"
                               "text_key_ui_format_magnification_val_k,x{0}\n"
                               "text_key_ui_format_success_rate,{0}%\n"
                               "text_key_ui_ziro_shortage,no odin\n"
                               "text_key_ui_format_option_change,Pay {0}?\n"
                               "text_key_ui_gold_shortage,no gold\n"
                               "text_key_ui_organize_materials_finish,done\n"
                               "text_key_ui_organize_empty,nothing\n"
                               "text_key_ui_guild_skill_applying_format,{0}/{1}\n";

// Builds a JSON array of quoted paths numbered from 1. List("#BaseRows/Row", "/Name:Label", 3)
// gives "#BaseRows/Row1/Name:Label" up to "#BaseRows/Row3/Name:Label"; a count of 0 gives "[]".
std::string List(const std::string& strPrefix, const std::string& strSuffix, int iCount)
{
    std::string strList;
    for (int i = 1; i <= iCount; ++i) {
        strList += (i == 1 ? "\"" : ", \"") + strPrefix + std::to_string(i) + strSuffix + "\"";
    }
    return "[" + strList + "]";
}

// Three rows a side at y 0, -50, -100, each with a name and a value label.
std::string Rows(const std::string& strSide)
{
    std::string strRows;
    for (int i = 1; i <= 3; ++i) {
        // The y position is -50 * (i - 1), so the second row sits at -50. The lock test reads that
        // number back from the outline to learn which row is marked.
        strRows += (i == 1 ? "" : ", ") + (R"({"name": "Row)" + std::to_string(i) + R"(", "position": [0, )" +
                                           std::to_string(-50 * (i - 1)) + R"(, 0], "children": [
            {"name": "Name", "components": [{"class": "Label", "fields": {"m_overflow": "ResizeFreely"}}]},
            {"name": "Value", "components": [{"class": "Label", "fields": {"m_overflow": "ResizeFreely"}}]}]})");
    }
    // Outline is a sibling of the rows, so its local position is in the same space as theirs and
    // the two can be compared directly.
    return R"({"name": ")" + strSide + R"(Rows", "children": [)" + strRows + R"(, {"name": "Outline"}]})";
}

// Paths such as "#Base:JQ_ItemCtrl" start at the root of the template, even in fields of a nested
// object: the result window names its own caption "#Result/Caption". "#:JQ_OptionChangeCtrl" has
// an empty path and means the component on the root. The label lists carry no keys, so the place
// in the list is all that tells one label from another; keep their order.
std::string PanelJson()
{
    // The Material slot carries a TweenScale that starts disabled, so nothing shrinks until the
    // panel turns it on. Its finish list has two entries, OnUICamera and then ShowResult with the
    // result window as argument. The result test relies on both: input comes back and the window
    // opens without the test calling either method.
    return R"({"name": "Panel", "components": [{"class": "JQ_OptionChangeCtrl", "fields": {
        "m_vBaseItem": "#Base:JQ_ItemCtrl", "m_vMaterialItem": "#Material:JQ_ItemCtrl",
        "m_vLabel": ["#BaseCaption:Label", "#MaterialCaption:Label", "#Explain:Label", "#Cost:Label",
                     "#Bubble/Value:Label", "#Cost/Rate:Label"],
        "m_vSprite": ["#Bubble:Sprite"],
        "m_vBaseName": )" +
           List("#BaseRows/Row", "/Name:Label", 3) + R"(, "m_vBaseValue": )" +
           List("#BaseRows/Row", "/Value:Label", 3) + R"(,
        "m_vMaterialName": )" +
           List("#MaterialRows/Row", "/Name:Label", 3) + R"(, "m_vMaterialValue": )" +
           List("#MaterialRows/Row", "/Value:Label", 3) + R"(,
        "m_vOutline": ["#BaseRows/Outline", "#MaterialRows/Outline"],
        "m_vBaseOutlineTransform": )" +
           List("#BaseRows/Row", "", 3) + R"(, "m_vMaterialOutlineTransform": )" +
           List("#MaterialRows/Row", "", 3) +
           R"(}}],
      "children": [
        {"name": "Base", "components": [{"class": "JQ_ItemCtrl"}]},
        {"name": "Material", "components": [{"class": "JQ_ItemCtrl"}, {"class": "TweenScale", "enabled": false,
            "fields": {"m_from": [1, 1, 1], "m_to": [0, 0, 1], "m_duration": 0.1, "m_onFinished": [
              {"target": "#:JQ_OptionChangeCtrl", "method": "OnUICamera"},
              {"target": "#:JQ_OptionChangeCtrl", "method": "ShowResult", "args": ["#Result:JQ_OptionChangeResultCtrl"]}]}}]},
        {"name": "BaseCaption", "components": [{"class": "Label"}]},
        {"name": "MaterialCaption", "components": [{"class": "Label"}]},
        {"name": "Explain", "components": [{"class": "Label"}]},
        {"name": "Cost", "components": [{"class": "Label", "fields": {"m_overflow": "ResizeFreely"}}],
         "children": [{"name": "Rate", "components": [{"class": "Label"}]}]},
        {"name": "Bubble", "components": [{"class": "Sprite"}],
         "children": [{"name": "Value", "components": [{"class": "Label", "fields": {"m_overflow": "ResizeFreely"}}]}]},
        )" +
           Rows("Base") + ", " + Rows("Material") + R"(,
        {"name": "Result", "active": false, "components": [{"class": "JQ_OptionChangeResultCtrl", "fields": {
            "m_vResultLocalize": "#Result/Caption:Localize",
            "m_vOptionName": )" +
           List("#Result/Name", ":Label", 3) + R"(, "m_vOptionValue": )" +
           List("#Result/Value", ":Label", 3) +
           R"(,
            "m_vOutline": ["#Result/Outline1", "#Result/Outline2", "#Result/Outline3"]}}],
         "children": [{"name": "Caption", "components": [{"class": "Label"}, {"class": "Localize"}]},
           {"name": "Name1", "components": [{"class": "Label"}]}, {"name": "Name2", "components": [{"class": "Label"}]},
           {"name": "Name3", "components": [{"class": "Label"}]}, {"name": "Value1", "components": [{"class": "Label"}]},
           {"name": "Value2", "components": [{"class": "Label"}]}, {"name": "Value3", "components": [{"class": "Label"}]},
           {"name": "Outline1"}, {"name": "Outline2"}, {"name": "Outline3"}]}]})";
}

// Mark starts inactive, so a slot that reports its material-set state as on was marked by the
// panel and not by the template.
std::string SlotJson()
{
    return R"({"name": "slot", "components": [{"class": "JQ_ItemCtrl", "fields": {"m_vItemMaterialSet": "#Mark"}}],
              "children": [{"name": "Mark", "active": false}]})";
}

// The four tab images are listed in the order of the tab values: the armour tab has value 2 and
// lights the third entry, "A". Rows starts without children, so what a test finds there was put in
// by the popup.
std::string PopupJson()
{
    return R"({"name": "Organize", "components": [{"class": "JQ_OrganizeMaterialsCtrl", "fields": {
        "m_vObjectTable": "#Rows:Table", "m_vTabIMGs": ["#Tabs/W", "#Tabs/S", "#Tabs/A", "#Tabs/J"],
        "m_vBuffInfoLabel": "#Buff:Label", "m_vTotalCostByGrade": "#Total:Label"}}],
      "children": [{"name": "Rows", "components": [{"class": "Table"}]},
        {"name": "Tabs", "children": [{"name": "W", "active": false}, {"name": "S", "active": false},
                                      {"name": "A", "active": false}, {"name": "J", "active": false}]},
        {"name": "Buff", "components": [{"class": "Label"}]}, {"name": "Total", "components": [{"class": "Label"}]}]})";
}

// SetUp registers this under the path of the organize row, and Row() spawns it from the same path.
// Empty starts active and Mark inactive, so a test that finds Empty hidden knows that the row hid
// it.
std::string RowJson()
{
    return R"({"name": "Row", "components": [{"class": "JQ_OrganizeObjectItemCtrl", "fields": {
        "m_vLABELs": ["#Grade:Label", "#Holding:Label", "#Result:Label", "#Empty:Label"], "m_vSelectMark": "#Mark"}}],
      "children": [{"name": "Mark", "active": false}, {"name": "Grade", "components": [{"class": "Label"}]},
        {"name": "Holding", "components": [{"class": "Label"}]}, {"name": "Result", "components": [{"class": "Label"}]},
        {"name": "Empty", "components": [{"class": "Label"}]}]})";
}

// Root is both the UI root and the holder of the InputCamera, the component whose enabled state
// shows whether input is blocked. Popups starts empty.
std::string ScreenJson()
{
    return R"({"name": "Screen", "components": [{"class": "JQ_OptionOrganizeTestUI", "fields": {"m_vRootUI": "#Root",
        "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
      "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";
}

// Writes one item row. iKind goes into both btKind and btEquipPartID, so the items of one kind
// also share an equip part. The cost rate multiplies the growth cost of the grade row; with the
// default of 1 a growth step costs the plain 100.
ChartRow ItemRow(int iID, int iKind, int iTab, int iCoreLevel, const char* strCostRate = "1")
{
    return {{"iID", std::to_string(iID)},
            {"btKind", std::to_string(iKind)},
            {"btTabType", std::to_string(iTab)},
            {"btType", "0"},
            {"btEquipPartID", std::to_string(iKind)},
            {"btUseStat0", "1"},
            {"iClass", "1"},
            {"iCoreLevel", std::to_string(iCoreLevel)},
            {"fCostRate", strCostRate}};
}

class OptionOrganizeTest : public solvane::testing::InventoryChartTest<JQ_OptionOrganizeTestAccount> {
protected:
    // The order matters: the world comes first, then the chart files, then LoadAll, which reads
    // what was written, then the character, and last the screen that notes the message boxes. A
    // chart row added after LoadAll would not be seen.
    void SetUp() override
    {
        // A fatal assertion inside a helper leaves that helper but not its caller. This wrapper
        // makes SetUp stop as well, instead of going on with half a world.
        ASSERT_NO_FATAL_FAILURE(
            StartWorld(kTexts, {{"Prefabs/Test/screen", ScreenJson()},
                                {"Prefabs/Test/option", PanelJson()},
                                {"Prefabs/Test/slot", SlotJson()},
                                {"Prefabs/Test/organize", PopupJson()},
                                {"Prefabs/UI/Common/ui_organize_object_item", RowJson()},
                                {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "wait"})"}}));

        // Core levels 1 to 40 (the no-core item sits above them): each material gives 10
        // EXP and a level takes 50.
        std::vector<ChartRow> vCoreLevels;
        for (int k = 1; k <= 40; ++k) {
            vCoreLevels.push_back({{"iID", std::to_string(k)},
                                   {"fLC", std::to_string(k)},
                                   {"lMatEXP", "10"},
                                   {"lTotalEXP", "50"}});
        }
        std::vector<ChartRow> vFormulas;
        // Row IDs are the value of the stat plus one, so AP, with value 0, is row 1. The rates are
        // all 1, which keeps the option numbers free of scaling. The organising row below follows
        // the same plus-one rule.
        for (int iStat = 1; iStat <= 3; ++iStat) {
            vFormulas.push_back({{"iID", std::to_string(iStat)},
                                 {"iParamCount", "2"},
                                 {"fParam0", "0"},
                                 {"fParam1", "1"},
                                 {"btBasicStat", std::to_string(iStat)},
                                 {"fEquipRate0", "1"},
                                 {"fEquipRate1", "1"},
                                 {"fOptionRate0", "1"},
                                 {"fOptionRate1", "1"}});
        }
        // Organising offers grades 0 to 3.
        vFormulas.push_back({{"iID", std::to_string(static_cast<int>(S::OrganizeMaterialsGrade) + 1)},
                             {"iParamCount", "2"},
                             {"fParam0", "0"},
                             {"fParam1", "3"}});
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}},
                                        {"JQ_FORMULA_CHART", vFormulas},
                                        {"JQ_CORE_LEVEL_CHART", vCoreLevels}});
        // Grade rows for grades 0 to 3 only: grade 4 has none, and grade 1 puts every
        // core level below the table.
        std::vector<ChartRow> vGrades;
        // Row i belongs to grade i - 1. Hero is grade 3 and so row 4: its remodel cost is 500 * 4
        // = 2000 and its rate 95 - 5 * 4 = 75, the "x2000" and "75%" the panel shows. Changing
        // either formula changes the texts and the odin amounts the tests expect.
        for (int i = 1; i <= 4; ++i) {
            vGrades.push_back({{"iID", std::to_string(i)},
                               {"iStatCount", "3"},
                               {"iCoreLevel", i == 2 ? "-100" : "1"},
                               {"fCoreINC", "1"},
                               {"iLevelupCost", "100"},
                               {"iRemodelCost", std::to_string(500 * i)},
                               {"fRemodelRate", std::to_string(95 - 5 * i)}});
        }
        std::vector<ChartRow> vOptions;
        // Option IDs run from 501 for AP to 503 for HP. Gear works out the same IDs from the stat,
        // so the two formulas must change together.
        for (int iStat = 1; iStat <= 3; ++iStat) {
            vOptions.push_back({{"iID", std::to_string(kOptionFirstID + iStat)},
                                {"btStatID", std::to_string(iStat)},
                                {"fRate", "1"}});
        }
        // The cost rates of the last two items multiply the 100 of the grade row: 100 * 12340 is
        // 1,234,000 and 100 * 9999 is 999,900, one on each side of a million.
        WritePatched("jq_item_chart",
                     {{"JQ_ITEM_CHART",
                       {ItemRow(kSwordID, 0, 0, 1), ItemRow(kSword2ID, 0, 0, 1), ItemRow(kArmorID, 1, 2, 1),
                        ItemRow(kRichID, 1, 2, 1, "12340"), ItemRow(kRingID, 9, 3, 1, "9999")}},
                      {"JQ_ITEM_GRADE_CHART", vGrades},
                      {"JQ_ITEM_OPTION_CHART", vOptions},
                      {"JQ_ITEM_GROUP_CHART", {{{"iID", "9000"}, {"fStat0", "50"}}}}});
        // Both chart files have to be written by now, as this is the one load the fixture makes.
        ASSERT_TRUE(LoadAll());

        ASSERT_NO_FATAL_FAILURE(PlayOneCharacter());

        m_vScreen =
            solvane::testing::SpawnTemplate("Prefabs/Test/screen")->GetComponent<JQ_OptionOrganizeTestUI>();
        ASSERT_TRUE(m_vScreen);
    }

    // The guild skill table is static and outlives the fixture. Without the clear, the row one
    // test puts in would still be there for a later test in the same process, and a check made for
    // a missing row would find one.
    void TearDown() override
    {
        JQ_GuildChartDataMgr::m_dicGuildSkillDATA.clear();
        ChartTest::TearDown();
    }

    // Makes an item, gives it the options named in vStats and puts it in the character's bag,
    // where the organising rows look for it. An empty vStats leaves it without options, and a stat
    // named twice still gives one option, as the second replaces the first. The order in vStats
    // counts: the lock test passes {HP, DP} and expects DP on the second material row.
    Shared<JQ_GearItem> Gear(int iItemID, G eGrade, std::vector<S> vStats = {}, int iUpgrade = 1)
    {
        auto vGear = Shared<JQ_GearItem>::Make();
        // Has to come before the options are added, because CopyOption is handed the item data
        // that this call sets.
        vGear->Initialize(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID));
        // The counter is raised before it is used, so the first item of a test gets 11, the next
        // 12 and so on. Some tests name these numbers outright, so adding a Gear call before the
        // others shifts what they expect.
        vGear->a_lGUID(++m_lNextGUID);
        vGear->a_eGrade(eGrade);
        vGear->a_iUpgrade(iUpgrade);
        for (const S eStat : vStats) {
            // The chart row is the stat value plus one above kOptionFirstID: AP is 0 and gives
            // 501.
            auto vData = m_vChartMGR->GetData<JQ_ItemOptionData>(
                JQ_ChartType::ItemOption, kOptionFirstID + static_cast<int>(eStat) + 1);
            vGear->a_dicItemOptions().insert_or_assign(
                eStat, JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(vData, vGear->a_vItemData(), 1.0f));
        }
        m_vCHAR->AddITEM(vGear, false);
        // Runs last so that the options added above are counted in the stats. Code that adds an
        // option afterwards has to call it again, as the preview test does for its copy.
        vGear->UpdateSTATs();
        return vGear;
    }

    // A list slot showing the gear.
    Ref<JQ_ItemCtrl> Slot(const Shared<JQ_GearItem>& vGear)
    {
        // Each call spawns a new slot, even for the same gear. Keep the returned one when the test
        // reads its mark or picks the same slot again to take the item out.
        auto vSlot = solvane::testing::SpawnTemplate("Prefabs/Test/slot")->GetComponent<JQ_ItemCtrl>();
        vSlot->a_vItem(vGear);
        return vSlot;
    }

    // Spawns and initialises the panel on the first call and hands back the same one afterwards.
    // PanelNode, PanelText and ClickRow use m_vPanel as it stands, so a test has to go through
    // here first. Setting m_vPanel to null makes the next call build a new panel.
    Ref<JQ_OptionChangeCtrl> Panel()
    {
        if (!m_vPanel) {
            m_vPanel =
                solvane::testing::SpawnTemplate("Prefabs/Test/option")->GetComponent<JQ_OptionChangeCtrl>();
            m_vPanel->Init();
        }
        return m_vPanel;
    }

    Ref<engine::Object> PanelNode(const std::string& strPath) { return m_vPanel->GetObject()->Find(strPath); }
    std::string PanelText(const std::string& strPath)
    {
        return PanelNode(strPath)->GetComponent<engine::Label>()->Text();
    }

    // Clicks an option row of a side (0-based).
    void ClickRow(bool bBase, int iRow)
    {
        // The click handlers read the row from a JQ_IndexCtrl, so a separate object is made to
        // carry the number. Row 2 here is the node named "Row3".
        auto vIndex = engine::Object::Create("Index")->AddComponent<JQ_IndexCtrl>();
        vIndex->a_iIndex(iRow);
        if (bBase) {
            m_vPanel->OnClickBaseOption(vIndex);
        } else {
            m_vPanel->OnClickMaterialOption(vIndex);
        }
    }

    Ref<JQ_OptionOrganizeTestUI> m_vScreen;
    Ref<JQ_OptionChangeCtrl> m_vPanel;
    // Last number handed out. GoogleTest builds a new fixture object for each test, so the
    // numbering starts over at 10 every time.
    std::int64_t m_lNextGUID = 10;
};

// ---- Option change ----

TEST_F(OptionOrganizeTest, AnIneligibleMaterialIsRefusedWithItsTextAndLeavesTheSlotEmpty)
{
    // One way to be refused: the item to offer, the state to put it in and the text the box must
    // show.
    struct Case {
        const char* strName;
        int iItemID;
        G eGrade;
        std::vector<S> vStats;
        bool bLock;
        bool bWorn;
        const char* strMSG;
    };
    // Each material breaks one rule and keeps the others, so the message shows which check fired.
    // The last one is legend, above the hero base, so that it passes the grade check and fails for
    // want of options alone. In the grade text {0} is the colour tag and {1} the grade name; it
    // names the grade of the base, Hero, and not that of the rare material.
    const std::vector<Case> vCases = {
        {"other kind", kArmorID, G::hero, {S::AP}, false, false, "kind"},
        {"lower grade", kSword2ID, G::rare, {S::AP}, false, false, "grade [00FFE9FF]Hero[-]"},
        {"locked", kSword2ID, G::hero, {S::AP}, true, false, "locked"},
        {"worn", kSword2ID, G::hero, {S::AP}, false, true, "worn"},
        {"no options", kSword2ID, G::legend, {}, false, false, "no options"},
    };
    auto vBase = Gear(kSwordID, G::hero, {S::AP, S::DP});
    for (const auto& vCase : vCases) {
        // A new panel and an empty box list for each case: otherwise the base of the last case
        // would still be picked, and ResetItem would take the new slot for the material.
        m_vPanel = nullptr;
        m_vScreen->m_vBoxes.clear();
        Panel()->ResetItem(Slot(vBase));
        auto vMaterial = Gear(vCase.iItemID, vCase.eGrade, vCase.vStats);
        vMaterial->a_bLock(vCase.bLock);
        if (vCase.bWorn) {
            // Worn is a state of the character and not a flag on the item, so the gear must be in
            // the bag first, which Gear has seen to.
            m_vCHAR->EquipGEAR(vMaterial);
        }
        auto vSlot = Slot(vMaterial);
        m_vPanel->ResetItem(vSlot);
        // Exactly one box also shows that picking the base raised none. It is an ASSERT because
        // the next line reads the first entry.
        ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u) << vCase.strName;
        EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, vCase.strMSG) << vCase.strName;
        EXPECT_FALSE(m_vPanel->GetItemINFO(JQ_OptionChangeDataType::material_item)) << vCase.strName;
        EXPECT_FALSE(vSlot->GetStateMaterialSetEnabled()) << vCase.strName;
        if (vCase.bWorn) {
            // Takes the sword off again, so that the character does not go on wearing it after
            // this case.
            m_vCHAR->ReleaseGEAR(JQ_EquipPart::weapon);
        }
    }
}

TEST_F(OptionOrganizeTest, PickingFillsBothSidesTheBaseGetsAnExtraRowAndAThirdItemDoesNothing)
{
    auto vBase = Gear(kSwordID, G::hero, {S::AP, S::DP});
    auto vMaterial = Gear(kSword2ID, G::hero, {S::HP});
    auto vBaseSlot = Slot(vBase);
    // The first item given to an empty panel becomes the base. Its slot is kept, as it is picked a
    // second time further down.
    Panel()->ResetItem(vBaseSlot);
    EXPECT_TRUE(vBaseSlot->GetStateMaterialSetEnabled());
    EXPECT_FALSE(PanelNode("BaseCaption")->IsActiveSelf());
    EXPECT_TRUE(PanelNode("MaterialCaption")->IsActiveSelf());
    // Hero is row 4 of the grade chart: 500 * 4 = 2000, and 95 - 20 = 75 percent.
    EXPECT_EQ(PanelText("Cost"), "x2000");
    EXPECT_EQ(PanelText("Cost/Rate"), "75%");
    m_vPanel->ResetItem(Slot(vMaterial));
    EXPECT_EQ(m_vPanel->GetItemINFO(JQ_OptionChangeDataType::material_item), vMaterial);
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());

    // Two options and the row that adds the material's option as a third.
    EXPECT_TRUE(PanelNode("BaseRows/Row3")->IsActiveSelf());
    EXPECT_EQ(PanelText("BaseRows/Row3/Name"), "Add");
    // The material has one option and shows two rows, so here too the rows run one past the
    // options. The option lists checked below hold the real stats alone, without that extra row.
    EXPECT_TRUE(PanelNode("MaterialRows/Row2")->IsActiveSelf());
    EXPECT_FALSE(PanelNode("MaterialRows/Row3")->IsActiveSelf());
    EXPECT_EQ(m_vPanel->a_vBaseOption(), (std::vector<S>{S::AP, S::DP}));
    EXPECT_EQ(m_vPanel->a_vMaterialOption(), (std::vector<S>{S::HP}));

    // This item would pass the checks for a material: same kind, higher grade, one option, neither
    // locked nor worn. It is ignored because both places are taken, and its slot stays unmarked.
    auto vThird = Gear(kSword2ID, G::legend, {S::AP});
    auto vThirdSlot = Slot(vThird);
    m_vPanel->ResetItem(vThirdSlot);
    EXPECT_EQ(m_vPanel->GetItemINFO(JQ_OptionChangeDataType::material_item), vMaterial);
    EXPECT_FALSE(vThirdSlot->GetStateMaterialSetEnabled());

    // A base picked after the material needs only kind and grade: a locked one is fine.
    m_vPanel->ResetItem(vBaseSlot);
    EXPECT_FALSE(m_vPanel->GetItemINFO(JQ_OptionChangeDataType::base_item));
    // The grade rule holds in both directions: the material may not be below the base, so a legend
    // base over the hero material is refused with one box. The lock is not the reason, as the
    // locked hero item below is accepted.
    vThird->a_bLock(true);
    m_vPanel->ResetItem(vThirdSlot);
    EXPECT_FALSE(m_vPanel->GetItemINFO(JQ_OptionChangeDataType::base_item))
        << "legend base over a hero material";
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    auto vLockedBase = Gear(kSword2ID, G::hero, {S::AP, S::DP, S::HP});
    vLockedBase->a_bLock(true);
    m_vPanel->ResetItem(Slot(vLockedBase));
    EXPECT_EQ(m_vPanel->GetItemINFO(JQ_OptionChangeDataType::base_item), vLockedBase);
    // Three options fill the three rows: no row is left to add one.
    EXPECT_TRUE(PanelNode("BaseRows/Row3")->IsActiveSelf());
    EXPECT_NE(PanelText("BaseRows/Row3/Name"), "Add");
}

// When the chosen material option has a stat the base already has, the panel picks the base row
// itself and refuses clicks on the others. The flag a_bEnableOptionSelectCheck is true while the
// base rows are free. HP, the material's first option, is not on the base, so the lock starts off.
TEST_F(OptionOrganizeTest, TheSameStatLockHoldsTheBaseRowUntilTheMaterialIsTakenOut)
{
    auto vBase = Gear(kSwordID, G::hero, {S::AP, S::DP});
    auto vMaterial = Gear(kSword2ID, G::hero, {S::HP, S::DP});
    Panel()->ResetItem(Slot(vBase));
    auto vMaterialSlot = Slot(vMaterial);
    m_vPanel->ResetItem(vMaterialSlot);
    EXPECT_TRUE(m_vPanel->a_bEnableOptionSelectCheck());

    // DP is the base's second option: that row is the one to replace.
    ClickRow(false, 1);
    EXPECT_FALSE(m_vPanel->a_bEnableOptionSelectCheck());
    EXPECT_EQ(m_vPanel->a_iBaseSelectOption(), 1);
    // The outline moved to the second row, at -50. The rows that cannot be chosen are dimmed to
    // 0.4 while the held row stays at full strength.
    EXPECT_EQ(PanelNode("BaseRows/Outline")->LocalPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(PanelNode("BaseRows/Row1/Name")->GetComponent<engine::Label>()->Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(PanelNode("BaseRows/Row2/Value")->GetComponent<engine::Label>()->Alpha(), 1.0f);
    // Row 2 is the one that would add a third option. With the lock on, the click raises the box
    // and the selection stays at 1.
    ClickRow(true, 2);
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "same stat");
    EXPECT_EQ(m_vPanel->a_iBaseSelectOption(), 1);

    // Taking the material out by its pick slot frees the base rows again.
    m_vPanel->ResetPickItem(PanelNode("Material")->GetComponent<JQ_ItemCtrl>(), 1);
    EXPECT_FALSE(m_vPanel->GetItemINFO(JQ_OptionChangeDataType::material_item));
    EXPECT_TRUE(m_vPanel->a_vMaterialOption().empty());
    EXPECT_TRUE(m_vPanel->a_bEnableOptionSelectCheck());
    ClickRow(true, 2);
    EXPECT_EQ(m_vPanel->a_iBaseSelectOption(), 2);
    // Still the one box from the refused click, so the same click now went through without a
    // message.
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_FLOAT_EQ(PanelNode("BaseRows/Row1/Name")->GetComponent<engine::Label>()->Alpha(), 1.0f);
}

// Base and material are at upgrade levels 10 and 1, so an option is worth a different amount on
// each. The bubble must show the worth on the base, and working that out must not leave the base's
// level or value behind in the material's own option.
TEST_F(OptionOrganizeTest, ThePreviewValuesTheOptionAtTheBaseAndLeavesTheMaterialAsItWas)
{
    auto vBase = Gear(kSwordID, G::hero, {S::DP}, 10);
    auto vMaterial = Gear(kSword2ID, G::hero, {S::AP}, 1);
    auto vOption = vMaterial->a_dicItemOptions().begin()->second;
    // Read before the panel sees the material, since the preview is what could change them.
    const int iOwnLevel = vOption->a_iItemCoreLevel();
    const int iOwnValue = vOption->GetSTAT(S::AP);
    Panel()->ResetItem(Slot(vBase));
    m_vPanel->ResetItem(Slot(vMaterial));

    // The same option on a copy of the base: its value there.
    auto vCopy = Gear(kSwordID, G::hero, {}, 10);
    vCopy->a_dicItemOptions().insert_or_assign(
        S::AP, JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(vOption->a_vItemOptionData(),
                                                                vCopy->a_vItemData(), 1.0f));
    vCopy->UpdateSTATs();
    const int iBaseValue = vCopy->a_dicItemOptions().begin()->second->GetSTAT(S::AP);
    // If both values were equal, the bubble check could not tell which of the two items was used.
    ASSERT_NE(iBaseValue, iOwnValue);
    EXPECT_EQ(PanelText("Bubble/Value"), "After " + std::to_string(iBaseValue));
    EXPECT_EQ(vOption->a_iItemCoreLevel(), iOwnLevel);
    EXPECT_EQ(vOption->GetSTAT(S::AP), iOwnValue);
    // The value label resizes to its text, so the bubble has to follow it with 40 units to spare
    // in all.
    EXPECT_EQ(PanelNode("Bubble")->GetComponent<engine::Sprite>()->Width(),
              PanelNode("Bubble/Value")->GetComponent<engine::Label>()->Width() + 40);
}

// The price for a hero base is 2000 odin. One short leads to the shop and the exact amount is
// enough, so the two calls sit on both sides of the limit.
TEST_F(OptionOrganizeTest, StartAsksToPayWhenTheOdinIsEnoughAndOffersTheShopWhenNot)
{
    auto vBase = Gear(kSwordID, G::hero, {S::AP, S::DP});
    auto vMaterial = Gear(kSword2ID, G::hero, {S::HP});
    Panel()->ResetItem(Slot(vBase));
    m_vPanel->ResetItem(Slot(vMaterial));
    ClickRow(true, 2);

    m_vAccount->a_lZiro(1999);
    m_vPanel->OnClickStart();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "no odin");
    // Reading with at() turns a missing button action into an exception, and so into a failed
    // test, instead of a read past the end.
    EXPECT_EQ(m_vScreen->m_vBoxes[0].vDelegates.at(0).at(0)->Method(), "OpenShopZiro");

    m_vAccount->a_lZiro(2000);
    m_vPanel->OnClickStart();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 2u);
    EXPECT_EQ(m_vScreen->m_vBoxes[1].strMSG, "Pay 2000?");
    // Asking is not paying: the call goes out when the first action of the box is run, as the next
    // line does.
    EXPECT_TRUE(m_vAccount->m_vOptionCalls.empty());
    m_vScreen->m_vBoxes[1].vDelegates.at(0).at(0)->Invoke();
    ASSERT_EQ(m_vAccount->m_vOptionCalls.size(), 1u);
    const auto& vCall = m_vAccount->m_vOptionCalls[0];
    EXPECT_EQ(vCall.lBase, vBase->a_lGUID());
    EXPECT_EQ(vCall.lMaterial, vMaterial->a_lGUID());
    EXPECT_EQ(vCall.iBaseRow, 2);
    // No material row was clicked, so the call carries row 0, while the base row is the 2 clicked
    // above. Both are sent counted from 0.
    EXPECT_EQ(vCall.iMaterialRow, 0);
}

// MoveResult is called directly in place of the server's answer. It blocks input at once, the
// material slot shrinks, and the end of the tween gives input back and opens the result window.
TEST_F(OptionOrganizeTest, TheAnswerShrinksTheMaterialBlocksInputAndTheResultShowsTheChangedRow)
{
    auto vBase = Gear(kSwordID, G::hero, {S::AP, S::DP});
    auto vMaterial = Gear(kSword2ID, G::hero, {S::HP});
    Panel()->ResetItem(Slot(vBase));
    m_vPanel->ResetItem(Slot(vMaterial));
    ClickRow(true, 2);
    auto vCamera = m_vScreen->a_vUICamera();
    ASSERT_TRUE(vCamera);

    struct Case {
        int iResult;
        const char* strCaption;
        bool bOutline3;
    };
    // Result -100 shows the caption key ending in result0 and marks no row; result 0 shows the one
    // ending in result1 and marks the third row, the one clicked above.
    for (const Case& vCase : {Case{-100, "text_key_ui_option_change_result0", false},
                              Case{0, "text_key_ui_option_change_result1", true}}) {
        // Closes the window left open by the pass before, so that finding it active below proves
        // that this pass opened it.
        PanelNode("Result")->SetActive(false);
        m_vPanel->MoveResult(vCase.iResult, vBase);
        EXPECT_FALSE(vCamera->IsEnabled());
        // Has to outlast the 0.1 of the tween, as both finish calls wait for its end.
        Frames(20);
        EXPECT_TRUE(vCamera->IsEnabled());
        ASSERT_TRUE(PanelNode("Result")->IsActiveSelf());
        EXPECT_EQ(PanelNode("Result/Caption")->GetComponent<engine::Localize>()->Key(), vCase.strCaption);
        EXPECT_FALSE(PanelNode("Result/Outline1")->IsActiveSelf());
        EXPECT_EQ(PanelNode("Result/Outline3")->IsActiveSelf(), vCase.bOutline3);
        // The item passed in is still the old base with two options, so the third value stays
        // empty even when its row is marked.
        EXPECT_EQ(PanelNode("Result/Value3")->GetComponent<engine::Label>()->Text(), "");
        // Resets the panel between the two results. The base row was clicked once, before the
        // loop, and is not clicked again.
        m_vPanel->Init();
    }
}

// ---- Material organising ----

class OrganizeTest : public OptionOrganizeTest {
protected:
    // Builds a popup for one tab and runs two frames before handing it over. The bag, the guild
    // and the skill row have to be set up before this call, as the tests read the popup straight
    // after it.
    Ref<JQ_OrganizeMaterialsCtrl> Popup(JQ_ItemTabType eTab = JQ_ItemTabType::armor)
    {
        auto vPopup = solvane::testing::SpawnTemplate("Prefabs/Test/organize")
                          ->GetComponent<JQ_OrganizeMaterialsCtrl>();
        vPopup->ResetCTRL(eTab, nullptr, nullptr);
        Frames(2);
        return vPopup;
    }

    // The row of a grade, set up alone.
    Ref<JQ_OrganizeObjectItemCtrl> Row(G eGrade)
    {
        auto vRow = solvane::testing::SpawnTemplate("Prefabs/UI/Common/ui_organize_object_item")
                        ->GetComponent<JQ_OrganizeObjectItemCtrl>();
        // The two zeros are the bonus percentages, so each material gives its plain 10 EXP.
        vRow->ResetCTRL(JQ_ItemTabType::armor, eGrade, 0, 0, nullptr);
        return vRow;
    }

    // Lists the planned targets in the order the map yields them, so a comparison checks the order
    // too.
    static std::vector<std::int64_t> Keys(const JQ_OrganizeObjectItemCtrl::TargetMap& dicPlan)
    {
        std::vector<std::int64_t> vKeys;
        for (const auto& [lKey, vList] : dicPlan) {
            vKeys.push_back(lKey);
        }
        return vKeys;
    }
};

TEST_F(OrganizeTest, SixSpareLevelOneArmoursPlanOneTargetFedByFiveFor500Gold)
{
    std::vector<Shared<JQ_GearItem>> vArmours;
    for (int i = 0; i < 6; ++i) {
        // These get the numbers 11 to 16, and the first of them is expected to become the target.
        vArmours.push_back(Gear(kArmorID, G::normal));
    }
    // None of these take part: locked, worn, another tab, another grade.
    Gear(kArmorID, G::normal)->a_bLock(true);
    m_vCHAR->EquipGEAR(Gear(kArmorID, G::normal));
    Gear(kSwordID, G::normal);
    Gear(kArmorID, G::advanced);

    auto vRow = Row(G::normal);
    // The click toggles the tick and plans at once, so the results can be read without running a
    // frame.
    vRow->OnSelectObject();
    ASSERT_TRUE(vRow->IsCheck());
    EXPECT_EQ(vRow->a_vHoldingByTabGroup().size(), 6u);
    EXPECT_EQ(vRow->a_iResult(), 1);
    // Each material costs 100 * 1, the grade's cost times the item's rate, and five are fed. The
    // level the target reaches does not enter into it.
    EXPECT_EQ(vRow->a_lCost(), 500);
    // The copies in the plan keep the numbers of the real items, which is how a growth call can
    // name them later.
    ASSERT_EQ(Keys(vRow->a_dicTARGETs()), (std::vector<std::int64_t>{vArmours[0]->a_lGUID()}));
    EXPECT_EQ(vRow->a_dicTARGETs().begin()->second.size(), 5u);
    // Five times 10 EXP is the 50 that level 1 takes.
    const auto& vTarget = vRow->a_vHoldingByTabGroup().front();
    EXPECT_EQ(vTarget->a_lGUID(), vArmours[0]->a_lGUID());
    EXPECT_EQ(vTarget->a_iUpgrade(), 2);
    EXPECT_EQ(vTarget->a_lEXP(), 0);
    // The plan works on copies: the real items are untouched.
    EXPECT_EQ(vArmours[0]->a_iUpgrade(), 1);
    EXPECT_EQ(vArmours[0]->a_lEXP(), 0);
    EXPECT_EQ(vRow->GetObject()->Find("Holding")->GetComponent<engine::Label>()->Text(), "6");
    EXPECT_EQ(vRow->GetObject()->Find("Result")->GetComponent<engine::Label>()->Text(), "1");

    // The second click unticks the row, which drops the plan and its cost with it.
    vRow->OnSelectObject();
    EXPECT_FALSE(vRow->IsCheck());
    EXPECT_EQ(vRow->a_lCost(), 0);
    EXPECT_TRUE(vRow->a_dicTARGETs().empty());
    // Unticked, the row still tells what it holds, and plans nothing.
    EXPECT_EQ(vRow->GetObject()->Find("Holding")->GetComponent<engine::Label>()->Text(), "6");
    EXPECT_EQ(vRow->GetObject()->Find("Result")->GetComponent<engine::Label>()->Text(), "-");
    EXPECT_FALSE(vRow->GetObject()->Find("Empty")->IsActiveSelf());
    // A grade the bag holds none of says so from the start.
    auto vNone = Row(G::rare);
    EXPECT_TRUE(vNone->GetObject()->Find("Empty")->IsActiveSelf());
    EXPECT_FALSE(vNone->GetObject()->Find("Holding")->IsActiveSelf());
}

TEST_F(OrganizeTest, AFilledTargetHandsTheRestToTheNextAndHighItemsAreNeverTargetsNorMaterials)
{
    // A level-19 armour fills with five materials (19 -> 20); the rest feed a new target.
    auto vHigh = Gear(kArmorID, G::normal, {}, 19);
    // At level 20 this item is left out altogether. Level 19 is the highest used as a target here,
    // and one level takes it to that limit.
    auto vCapped = Gear(kArmorID, G::normal, {}, 20);
    std::vector<Shared<JQ_GearItem>> vOnes;
    for (int i = 0; i < 8; ++i) {
        vOnes.push_back(Gear(kArmorID, G::normal));
    }
    auto vRow = Row(G::normal);
    vRow->OnSelectObject();
    // The first two planned targets: the level-19 one, then the sixth level-1 armour.
    ASSERT_EQ(Keys(vRow->a_dicTARGETs()), (std::vector<std::int64_t>{vHigh->a_lGUID(), vOnes[5]->a_lGUID()}));
    EXPECT_EQ(vRow->a_dicTARGETs().begin()->second.size(), 5u);
    // The eight level-1 armours split into five fed to the first target, one that becomes the
    // second target, and two fed to that one. Seven materials at 100 make the 700 checked below.
    // The second target gets 2 * 10 = 20 EXP, too little for a level, and still counts as a
    // result.
    EXPECT_EQ(std::next(vRow->a_dicTARGETs().begin())->second.size(), 2u);
    EXPECT_EQ(vRow->a_iResult(), 2);
    EXPECT_EQ(vRow->a_lCost(), 700);
    for (const auto& [lTarget, vMaterials] : vRow->a_dicTARGETs()) {
        for (const auto& vMaterial : vMaterials) {
            EXPECT_NE(vMaterial->a_lGUID(), vCapped->a_lGUID());
        }
    }
}

TEST_F(OrganizeTest, WithoutACoreLevelRowOrAGradeRowThePlanEndsAndCostsNothing)
{
    // Grade 1 has no core-level row at any level: no EXP, a need of 0, and the
    // level-up loop must still end.
    for (int i = 0; i < 3; ++i) {
        // One of the three becomes the target and the other two its materials. Reaching the checks
        // at all is part of the test, since a level-up loop that did not end would hang here.
        Gear(kArmorID, G::advanced);
    }
    auto vRow = Row(G::advanced);
    vRow->OnSelectObject();
    EXPECT_EQ(vRow->a_iResult(), 1);
    EXPECT_EQ(vRow->a_dicTARGETs().begin()->second.size(), 2u);

    // Grade 4 has no grade row: the plan stands, at no cost.
    for (int i = 0; i < 3; ++i) {
        Gear(kArmorID, G::legend);
    }
    auto vLegend = Row(G::legend);
    vLegend->OnSelectObject();
    EXPECT_EQ(vLegend->a_iResult(), 1);
    EXPECT_EQ(vLegend->a_lCost(), 0);
}

TEST_F(OrganizeTest, TheGuildBonusesAddTheirPercentToEachMaterialsEXP)
{
    // One of the five is the target, which leaves four materials.
    for (int i = 0; i < 5; ++i) {
        Gear(kArmorID, G::normal);
    }
    // 30 % and 20 %: each material gives 10 + 5, so four reach the 50 of a level.
    auto vRow = solvane::testing::SpawnTemplate("Prefabs/UI/Common/ui_organize_object_item")
                    ->GetComponent<JQ_OrganizeObjectItemCtrl>();
    vRow->ResetCTRL(JQ_ItemTabType::armor, G::normal, 30, 20, nullptr);
    vRow->OnSelectObject();
    const auto& vTarget = vRow->a_vHoldingByTabGroup().front();
    // Four times 15 is 60 EXP: 50 pay for the step from level 1 to 2 and 10 stay over. Without the
    // bonus, 40 EXP would leave the target at level 1.
    EXPECT_EQ(vTarget->a_iUpgrade(), 2);
    EXPECT_EQ(vTarget->a_lEXP(), 10);
}

// The bonus needs the guild's skill list and a chart row for the skill. The pieces are added one
// at a time, each followed by a new popup, and the value stays 0 until both are there.
TEST_F(OrganizeTest, TheBonusLineIsZeroWithoutTheGuildSkillListOrRowAndLevelTimesTheStepWithThem)
{
    auto vGuild = Shared<JQ_Guild>::Make();
    m_vAccount->a_vGuild(vGuild);
    EXPECT_EQ(Popup()->a_iGuildSkillBuffValue(), 0);

    std::vector<Shared<JQ_GuildSkill>> vSkills;
    for (int i = 0; i < 4; ++i) {
        vSkills.push_back(Shared<JQ_GuildSkill>::Make());
        // The levels run 1 to 4 and differ from each other, so a popup that read the wrong skill
        // would give a different product. The entry at index 2 has level 3.
        vSkills.back()->a_btLevel(static_cast<std::uint8_t>(i + 1));
    }
    vGuild->a_vSKILLs(vSkills);
    EXPECT_EQ(Popup()->a_iGuildSkillBuffValue(), 0) << "no skill row";

    auto vData = Shared<JQ_GuildSkillData>::Make();
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, "iID", "3");
    // A step with a fraction shows where the cut is made: truncating first gives 3 * 2 = 6, while
    // truncating the product 3 * 2.9 = 8.7 would give 8.
    JQ_JSONCtrl::SetData(vNode, "fPerLevel", "2.9");
    vData->Load(vNode);
    // Goes into the static table that TearDown clears.
    JQ_GuildChartDataMgr::m_dicGuildSkillDATA.insert_or_assign(JQ_GuildSkillKind::ArmorBuff, vData);
    auto vPopup = Popup();
    // Armour is tab 2: the skill of level 3 and the row of kind 3, its step truncated to 2.
    EXPECT_EQ(vPopup->a_iGuildSkillBuffValue(), 6);
    EXPECT_EQ(vPopup->GetObject()->Find("Buff")->GetComponent<engine::Label>()->Text(), "6/0");
    EXPECT_TRUE(vPopup->GetObject()->Find("Tabs/A")->IsActiveSelf());
    EXPECT_FALSE(vPopup->GetObject()->Find("Tabs/W")->IsActiveSelf());
}

TEST_F(OrganizeTest, TheRunSendsOneCallPerTargetInOrderAndEndsInTheFinishBox)
{
    // The four armours are numbered 11 to 14. The first becomes the target, and the other three
    // cost 100 each.
    for (int i = 0; i < 4; ++i) {
        Gear(kArmorID, G::normal);
    }
    auto vPopup = Popup();
    auto vRows = vPopup->GetObject()->Find("Rows")->Children();
    ASSERT_FALSE(vRows.empty());

    // Nothing ticked: no call and no finish box; the player is told there is nothing.
    vPopup->TryOrganizeMaterials();
    Frames(3);
    EXPECT_TRUE(m_vAccount->m_vGrowCalls.empty());
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "nothing");
    EXPECT_FALSE(vPopup->IsWorking());
    m_vScreen->m_vBoxes.clear();

    vRows[0]->GetComponent<JQ_OrganizeObjectItemCtrl>()->OnSelectObject();
    EXPECT_EQ(vPopup->a_lTotalCost(), 300);
    EXPECT_EQ(vPopup->GetObject()->Find("Total")->GetComponent<engine::Label>()->Text(), "300");
    // One gold short of the 300. The count of one growth call further down shows that this attempt
    // sent nothing.
    m_vAccount->a_lGold(299);
    vPopup->TryOrganizeMaterials();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "no gold");

    m_vAccount->a_lGold(300);
    vPopup->TryOrganizeMaterials();
    // Checked before any frame runs: the growth call is still waiting for its frame. The five
    // frames after it give the run time to finish and raise the last box.
    EXPECT_TRUE(vPopup->IsWorking());
    Frames(5);
    EXPECT_FALSE(vPopup->IsWorking());
    ASSERT_EQ(m_vAccount->m_vGrowCalls.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vGrowCalls[0].lBase, 11);
    EXPECT_EQ(m_vAccount->m_vGrowCalls[0].iCount, 3);
    EXPECT_EQ(m_vAccount->m_vGrowCalls[0].strMatIDs, "12,13,14");
    EXPECT_TRUE(m_vAccount->m_bWaitShown);
    // The "no gold" box was not cleared, so the finish box is the second one.
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 2u);
    EXPECT_EQ(m_vScreen->m_vBoxes[1].strMSG, "done");
    EXPECT_EQ(m_vScreen->m_vBoxes[1].vDelegates.at(0).at(0)->Method(), "DoClosePopup");
}

// A lone item can be a target but has no material left to feed it, so ticking its row leads to the
// same "nothing" box as ticking no row at all.
TEST_F(OrganizeTest, ARowWithALoneItemPlansNoFeedAndStartSaysThereIsNothingToOrganise)
{
    Gear(kArmorID, G::normal);
    auto vPopup = Popup();
    auto vRows = vPopup->GetObject()->Find("Rows")->Children();
    ASSERT_FALSE(vRows.empty());
    vRows[0]->GetComponent<JQ_OrganizeObjectItemCtrl>()->OnSelectObject();
    EXPECT_EQ(vPopup->a_lTotalCost(), 0);
    vPopup->TryOrganizeMaterials();
    Frames(3);
    EXPECT_TRUE(m_vAccount->m_vGrowCalls.empty());
    EXPECT_FALSE(vPopup->IsWorking());
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "nothing");
    // The box must carry no action, so closing it does nothing more. An empty outer list and an
    // empty first entry both count, and the order of the two tests keeps [0] from being read on an
    // empty list.
    EXPECT_TRUE(m_vScreen->m_vBoxes[0].vDelegates.empty() || m_vScreen->m_vBoxes[0].vDelegates[0].empty());
}

TEST_F(OrganizeTest, TheTotalIsShortenedFromAMillionOn)
{
    struct Case {
        int iItemID;
        JQ_ItemTabType eTab;
        const char* strTotal;
    };
    for (const Case& vCase : {Case{kRichID, JQ_ItemTabType::armor, "1234K"},
                              Case{kRingID, JQ_ItemTabType::accessory, "999,900"}}) {
        // Two items make one target and one material, and so a single growth step at the item's
        // own cost. The second case uses another tab, so the items of the first do not enter its
        // total.
        Gear(vCase.iItemID, G::normal);
        Gear(vCase.iItemID, G::normal);
        auto vPopup = Popup(vCase.eTab);
        auto vTotal = vPopup->GetObject()->Find("Total")->GetComponent<engine::Label>();
        EXPECT_EQ(vTotal->Text(), "0");
        vPopup->GetObject()
            ->Find("Rows")
            ->Children()[0]
            ->GetComponent<JQ_OrganizeObjectItemCtrl>()
            ->OnSelectObject();
        // 1,234,000 is cut to thousands and shown as "1234K"; 999,900 is below a million and is
        // written out with its separator.
        EXPECT_EQ(vTotal->Text(), vCase.strTotal);
    }
}

} // namespace

namespace {

// Works on templates fetched by name through Make, not on the JSON built above, and needs none of
// the charts or the character.
class ItemSlotTemplateTest : public solvane::testing::PackagedTemplateTest {};

// A pick slot is emptied whenever the panel is: it must stay on show, empty.
TEST_F(ItemSlotTemplateTest, AnEmptiedSlotStaysShownWithoutItsElementMark)
{
    for (const char* strName : {"ui_item", "ui_item_small"}) {
        auto vSlot = Make(strName);
        ASSERT_TRUE(vSlot) << strName;
        auto vCtrl = vSlot->GetComponent<JQ_ItemCtrl>();
        ASSERT_TRUE(vCtrl) << strName;
        // The slot is emptied without ever having held an item, so this also covers the first
        // reset of a new panel.
        vCtrl->EmptyItemUI();
        EXPECT_TRUE(vSlot->IsActiveSelf()) << strName;
        // Looks at the state in the hierarchy, so the mark counts as hidden whether it or its
        // holder is switched off. The slot above is checked for its own state.
        EXPECT_FALSE(vSlot->Find("ElementHolder/Element")->IsActiveInHierarchy()) << strName;
    }
}

} // namespace
