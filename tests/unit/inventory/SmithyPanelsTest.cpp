// The advancement, transcend and mix panels and the mix result view: costs, the rows
// before and after, the material hint, and the result sequences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_AdvancementItemCtrl.h"
#include "game/inventory/JQ_ChangeColor.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemResultCtrl.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/inventory/JQ_MixItemResultCtrl.h"
#include "game/inventory/JQ_TranscendItemCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// The screen without its first frame: only its result popups are used here.
class JQ_SmithyPanelsTestUI : public JQ_InventoryUI {
    ENGINE_CLASS(JQ_SmithyPanelsTestUI, JQ_InventoryUI)
protected:
    // The call names JQ_UIBaseEx, so the start code of JQ_InventoryUI itself is skipped.
    // ScreenTemplate supplies a root, a popup parent and two result popups, and nothing else that
    // an inventory screen could lay out.
    void OnStart() override { JQ_UIBaseEx::OnStart(); }
};

} // namespace

// The description stands outside the unnamed namespace, which is closed before it and opened again
// after it. ScreenTemplate refers to the class by this name.
ENGINE_DESCRIBE(JQ_SmithyPanelsTestUI)

namespace {

using solvane::testing::ChartRow;
using G = JQ_ItemGradeType;

// The ids of the three rows that WriteCharts puts into the item chart. Their equip parts are 0, 1
// and 5, and the expected costs in the tests depend on the cost rates noted here.
constexpr int kWeaponID = 1000;   // AP, DP, HP; Fire; cost rate 1.5
constexpr int kArmorID = 1001;    // DP and HP only; no element; cost rate 0.9
constexpr int kGauntletID = 1005; // AP only; of set group 150
constexpr int kOptionID = 201;    // an AP option
constexpr int kSetGroupID = 150;

// A CSV table with the key in the first column and the English text in the second. The wealth
// format is quoted because it contains a comma itself. Keys that are absent here, such as those of
// most grades, are checked through Key() and not through Text().
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_itemrating,{0} [{1}]\n"
                               "text_key_ui_format_magnification_val,x{0}\n"
                               "text_key_ui_inven_def,defence\n"
                               "text_key_ui_inven_attack,attack\n"
                               "text_key_ui_element,element\n"
                               "text_key_ui_resource_halcon,halcon\n"
                               "text_key_element_fire,Fire\n"
                               "text_key_status_AP,Attack\n"
                               "text_key_rarity4,Hero\n"
                               "text_key_ui_ranking_item_category_02,armour\n"
                               "text_key_ui_inven_tab_subweapon,Sub-weapons\n"
                               "text_key_set_test,Dawn\n"
                               "text_key_ui_explain_material_mix,mix {0} {1}\n"
                               "text_key_ui_explain_material_transcend,trans {0} {1}\n";

// Builds the JSON of one label object. With bLocalize it also gets a Localize component, which
// Key() needs; without it only Text() can be used on the object.
std::string Label(const std::string& strName, bool bLocalize = false)
{
    return R"({"name": ")" + strName + R"(", "components": [{"class": "Label"})" +
           (bLocalize ? R"(, {"class": "Localize"})" : "") + "]}";
}

// An object without components, enough for buttons and lock marks, of which the tests read nothing
// but the active flag.
std::string Plain(const std::string& strName)
{
    return R"({"name": ")" + strName + R"("})";
}

// Builds a JSON list of references, with both ends included: "#PL%" from 1 to 3 gives ["#PL1",
// "#PL2", "#PL3"]. The format must contain a '%', since replace throws when find returns npos, and
// only the first one is replaced.
std::string Refs(const std::string& strFormat, int iFirst, int iLast)
{
    std::string strOut;
    for (int i = iFirst; i <= iLast; ++i) {
        std::string strEntry = strFormat;
        strEntry.replace(strEntry.find('%'), 1, std::to_string(i));
        // The first entry opens with a bare quote and the later ones with a comma before it, so
        // the list has no trailing comma, which JSON does not allow.
        strOut += (i == iFirst ? "\"" : ", \"") + strEntry + "\"";
    }
    return "[" + strOut + "]";
}

std::string Slot(const std::string& strName)
{
    return R"({"name": ")" + strName + R"(", "components": [{"class": "JQ_ItemCtrl"}]})";
}

// The sprite that a result sequence moves. Its three tweens start disabled, so a test that later
// finds one enabled knows that the sequence switched it on.
std::string Flyer(const std::string& strName)
{
    return R"({"name": ")" + strName + R"(", "components": [{"class": "Sprite"},
        {"class": "TweenPosition", "enabled": false}, {"class": "TweenScale", "enabled": false},
        {"class": "TweenAlpha", "enabled": false}]})";
}

// Rows 0 to 8 (grade, three stats, element, four options), each with a name, a value and
// an after value; lock marks for the stat rows.
std::string AdvancementTemplate()
{
    // Each row ends with a comma and a blank, so in the child list below the first slot follows
    // strRows with no separator of its own.
    std::string strRows;
    for (int i = 0; i <= 8; ++i) {
        strRows += R"({"name": "R)" + std::to_string(i) + R"(", "children": [)" + Label("Text", true) + ", " +
                   Label("Value", true) + ", " + Label("After", true) + "]}, ";
    }
    // A reference is a path from the root of the template, with the component type after a colon
    // where the field holds a component and not an object. PL1 to PL3 are the locks beside the
    // current values, AL1 to AL3 those beside the values after the advancement.
    const std::string strFields =
        R"("m_vItemUI": "#Slot", "m_vItemName": "#Name:Label", "m_vAdvancementBtn": "#Button",
        "m_vRequireElementalStoneInfo": "#StoneCount:Label", "m_vRequireElementalStoneIMGInfo": "#Stone:Sprite",
        "m_vRequireElementalStoneNameInfo": "#StoneName:Label", "m_vRequireGold": "#Gold:Label",
        "m_vRequireElementalStone": "#Stones:Label", "m_vRequireElementalStoneIMG": "#StoneIcon:Sprite",
        "m_vMineralInfo": null, "m_vOptionColor": [], "m_vInfoTextSet": )" +
        Refs("#R%/Text", 0, 8) + R"(, "m_vInfoValueSet": )" + Refs("#R%/Value", 0, 8) +
        R"(, "m_vInfoAfterValueSet": )" + Refs("#R%/After", 0, 8) + R"(, "m_vPureLock": )" +
        Refs("#PL%", 1, 3) + R"(, "m_vLock": )" + Refs("#AL%", 1, 3);
    return R"({"name": "advance", "components": [{"class": "JQ_AdvancementItemCtrl", "fields": {)" +
           strFields + R"(}}], "children": [)" + strRows + Slot("Slot") + ", " + Label("Name") + ", " +
           Plain("Button") + ", " + Label("StoneCount") + ", " + Flyer("Stone") + ", " + Label("StoneName") +
           ", " + Label("Gold") + ", " + Label("Stones") +
           R"(, {"name": "StoneIcon", "components": [{"class": "Sprite"}]}, )" + Plain("PL1") + ", " +
           Plain("PL2") + ", " + Plain("PL3") + ", " + Plain("AL1") + ", " + Plain("AL2") + ", " +
           Plain("AL3") + "]}";
}

std::string TranscendTemplate()
{
    // Labels L0 to L3 are, in order, the level limit and the transcendence count now, then the
    // same pair after one more transcendence. They carry no Localize component, so the test reads
    // their text.
    return R"({"name": "transcend", "components": [{"class": "JQ_TranscendItemCtrl", "fields": {
        "m_vItemUI": "#Slot", "m_vMatItemUI": "#Mat", "m_vRequireGold": "#Gold:Label",
        "m_vMaterialMSG": "#Hint:Label", "m_vTransBtn": "#Button", "m_vTransMaterialItem": "#Fly",
        "m_vInfoTextSet": )" +
           Refs("#L%", 0, 3) + R"(}}], "children": [)" + Slot("Slot") + ", " + Slot("Mat") + ", " +
           Label("Gold") + ", " + Label("Hint") + ", " + Plain("Button") + ", " + Flyer("Fly") + ", " +
           Label("L0") + ", " + Label("L1") + ", " + Label("L2") + ", " + Label("L3") + "]}";
}

// The mix panel with its result view of three stat rows (locks for rows 2 and 3) and
// three option rows.
std::string MixTemplate()
{
    // One pass writes the four labels of row i: stat name S, stat value SV, option name O and
    // option value OV. Only S is localized, because the test checks its key. The trailing comma
    // joins on to the locks that follow the loop.
    std::string strResult;
    for (int i = 1; i <= 3; ++i) {
        strResult += Label("S" + std::to_string(i), true) + ", " + Label("SV" + std::to_string(i)) + ", " +
                     Label("O" + std::to_string(i)) + ", " + Label("OV" + std::to_string(i)) + ", ";
    }
    // The first stat row has no lock object, as the lowest grade already opens one stat. So the
    // lock list is one shorter than the stat lists: its entry 0 belongs to row 2 and its entry 1
    // to row 3.
    strResult += Plain("K2") + ", " + Plain("K3") + ", " + Slot("Slot") +
                 R"(, {"name": "Title", "components": [{"class": "Label"}, {"class": "Localize"}]})";
    // The component sits on the Result object, yet its references begin with "#Result/", because
    // paths start at the root of the template. Without the prefix "#Slot" would name the panel's
    // own slot and not the one in the result view.
    const std::string strResultFields =
        R"("m_vItemUI": "#Result/Slot:JQ_ItemCtrl", "m_vTITLE": "#Result/Title:Localize", "m_vOptionColor": [],
        "m_vLock": ["#Result/K2", "#Result/K3"], "m_vStatLabel": )" +
        Refs("#Result/S%:Localize", 1, 3) + R"(, "m_vStatValueLabel": )" + Refs("#Result/SV%:Label", 1, 3) +
        R"(, "m_vOptionLabel": )" + Refs("#Result/O%:Label", 1, 3) + R"(, "m_vOptionValueLabel": )" +
        Refs("#Result/OV%:Label", 1, 3);
    // The Button object fills two fields: m_vMixBtn takes the object that is hidden and shown,
    // m_vButtonNameKey its Localize component, whose key changes between mix and combine.
    return R"({"name": "mix", "components": [{"class": "JQ_MixItemCtrl", "fields": {
        "m_vItemUI": "#Slot", "m_vMatItemUI": "#Mat", "m_vResultItemUI": "#Preview", "m_vItemName": "#Name:Label",
        "m_vRequireGold": "#Gold:Label", "m_vMaterialMSG": "#Hint:Label", "m_vInfoTextSet": [],
        "m_vMixBtn": "#Button", "m_vResult": "#Result", "m_vMixItem": "#Fly",
        "m_vMixResultCtrl": "#Result:JQ_MixItemResultCtrl", "m_vButtonNameKey": "#Button:Localize"}}],
      "children": [)" +
           Slot("Slot") + ", " + Slot("Mat") + ", " + Slot("Preview") + ", " + Label("Name") + ", " +
           Label("Gold") + ", " + Label("Hint") + R"(, {"name": "Button", "components": [{"class": "Label"},
           {"class": "Localize"}]}, )" +
           Flyer("Fly") +
           R"(, {"name": "Result", "components": [{"class": "JQ_MixItemResultCtrl", "fields": {)" +
           strResultFields + R"(}}], "children": [)" + strResult + "]}]}";
}

std::string ScreenTemplate()
{
    // The position in m_vPopupDetail matters: the advancement popup is entry 4 and the transcend
    // popup entry 5, so the four entries before them have to stay in the list. Both popups start
    // inactive.
    return R"({"name": "screen", "components": [{"class": "JQ_SmithyPanelsTestUI", "fields": {
        "m_vRootUI": "#", "m_vPopupUIs": "#Popups",
        "m_vPopupDetail": ["", "", "", "", "#Popups/Result", "#Popups/Transcend"]}}],
      "children": [{"name": "Popups", "children": [
        {"name": "Result", "active": false, "components": [{"class": "JQ_ItemResultCtrl"}]},
        {"name": "Transcend", "active": false, "components": [{"class": "JQ_ItemResultCtrl"}]}]}]})";
}

// Builds one item chart row. The part number goes into both btKind and btEquipPartID, and every
// row gets set group 150 and the same basic stats: 10 for AP, 5 for DP and 20 for HP. An expected
// stat therefore follows from the stat and the level alone, whichever item is used.
ChartRow ItemRow(int iID, int iPart, std::vector<int> vUseStats, const char* strRate, int iElement)
{
    ChartRow vRow = {{"iID", std::to_string(iID)},
                     {"btKind", std::to_string(iPart)},
                     {"btEquipPartID", std::to_string(iPart)},
                     {"iClass", "1"},
                     {"iCoreLevel", "2"},
                     {"iSetGroup", std::to_string(kSetGroupID)},
                     {"btElementType", std::to_string(iElement)},
                     {"fCostRate", strRate},
                     {"strNameKey", "text_key_item_test"},
                     {"fStat0", "10"},
                     {"fStat1", "5"},
                     {"fStat2", "20"}};
    // The chart counts stats from 1, so the enum value is raised by one. The armour's list {DP,
    // HP} fills btUseStat0 and btUseStat1 and leaves out btUseStat2, which is why its third row
    // must stay hidden in the panels.
    for (std::size_t i = 0; i < vUseStats.size(); ++i) {
        vRow.emplace_back("btUseStat" + std::to_string(i), std::to_string(vUseStats[i] + 1));
    }
    return vRow;
}

// Gives each test its own package folder, texts, templates, charts and one loaded character. Items
// made by Gear join that character, and the panel under test is kept in m_vPanelObject for the
// short readers at the end of the class.
class SmithyPanelsTest : public solvane::testing::ChartTest {
protected:
    // The order counts. The package folder is renewed before the world starts, templates are
    // written before anything is spawned, and charts are written before LoadAll reads them. A
    // failed ASSERT in here ends the setup, and GoogleTest then skips the body of the test.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        // The qualified call goes straight to WorldTest; the chart manager, the charts and the
        // character are set up by the lines below.
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        solvane::testing::WriteBuiltInTemplates({{"Prefabs/Test/advance", AdvancementTemplate()},
                                                 {"Prefabs/Test/transcend", TranscendTemplate()},
                                                 {"Prefabs/Test/mix", MixTemplate()},
                                                 {"Prefabs/Test/screen", ScreenTemplate()}});
        auto vGlobal = engine::Object::Create("Global");
        // The account and the chart manager share one object. The manager is fetched through
        // a_inst() only after its component has been added, and the check below stops the setup if
        // there is none.
        m_vAccount = vGlobal->AddComponent<JQ_AccountCtrl>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        WriteCharts();
        ASSERT_TRUE(LoadAll());

        ASSERT_TRUE(solvane::testing::LoadOneCharacter(m_vAccount));
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);
    }

    // AP, DP and HP are basic x core level; a grade adds nothing to the core level and
    // each upgrade adds one. Normal opens one stat, advanced two, the rest three.
    // Costs by grade row: advancement 1000 gold (1111 for ancient) and 4 stones, mix
    // 10,000, transcend 50,000.
    void WriteCharts()
    {
        std::vector<ChartRow> vCoreLevels;
        // Core level k has the factor k, so expected stats can be worked out by hand. The highest
        // upgrade given to an item here is 40, which needs core level 2 + 39 = 41 and stays inside
        // the 60 rows.
        for (int k = 1; k <= 60; ++k) {
            vCoreLevels.push_back({{"iID", std::to_string(k)}, {"fLC", std::to_string(k)}});
        }
        std::vector<ChartRow> vFormulas;
        // Formula i reads basic stat i, and all its rates are 1, so nothing but the core level
        // scales a stat. The equip rates are numbered 0, 1 and 5, the parts of the three item
        // rows; an item of another part would need its own rate here.
        for (int iStat = 1; iStat <= 3; ++iStat) {
            const auto strID = std::to_string(iStat);
            vFormulas.push_back({{"iID", strID},
                                 {"iParamCount", "2"},
                                 {"fParam0", "0"},
                                 {"fParam1", "1"},
                                 {"btBasicStat", strID},
                                 {"fEquipRate0", "1"},
                                 {"fEquipRate1", "1"},
                                 {"fEquipRate5", "1"},
                                 {"fOptionRate0", "1"}});
        }
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}},
                                        {"JQ_FORMULA_CHART", vFormulas},
                                        {"JQ_CORE_LEVEL_CHART", vCoreLevels}});
        std::vector<ChartRow> vGrades;
        // The row id decides the number of open stats: 1 gives one, 2 gives two, and 3 to 8 give
        // three. Row 5 is ancient, and its odd cost of 1111 leaves a fraction when multiplied by
        // 0.9, which the truncation test needs.
        for (int i = 1; i <= 8; ++i) {
            vGrades.push_back({{"iID", std::to_string(i)},
                               {"iStatCount", std::to_string(i < 3 ? i : 3)},
                               {"iCoreLevel", "0"},
                               {"fCoreINC", "1"},
                               {"iGradeupCost", i == 5 ? "1111" : "1000"},
                               {"iGradeupItem", "4"},
                               {"iMixCost", "10000"},
                               {"iTranscendCost", "50000"}});
        }
        const int AP = static_cast<int>(JQ_StatType::AP);
        const int DP = static_cast<int>(JQ_StatType::DP);
        const int HP = static_cast<int>(JQ_StatType::HP);
        // Element 0 is Fire for the weapon and the gauntlet, while 255 leaves the armour without
        // an element. The option row's btStatID of 1 means AP, counted from 1 as in the item rows.
        // The group row supplies the set name that the transcend hint prints.
        WritePatched("jq_item_chart",
                     {{"JQ_ITEM_CHART",
                       {ItemRow(kWeaponID, 0, {AP, DP, HP}, "1.5", 0),
                        ItemRow(kArmorID, 1, {DP, HP}, "0.9", 255), ItemRow(kGauntletID, 5, {AP}, "1", 0)}},
                      {"JQ_ITEM_GRADE_CHART", vGrades},
                      {"JQ_ITEM_OPTION_CHART",
                       {{{"iID", std::to_string(kOptionID)}, {"btStatID", "1"}, {"fRate", "1"}}}},
                      {"JQ_ITEM_GROUP_CHART",
                       {{{"iID", "9000"}, {"fStat0", "50"}},
                        {{"iID", std::to_string(kSetGroupID)}, {"strName3", "text_key_set_test"}}}}});
    }

    // Makes an item and puts it into the loaded character. Grade, upgrade and transcendence are
    // set before UpdateSTATs, since the stats are computed from them; a caller that changes what
    // they rest on has to call it again, as AddOption does.
    Shared<JQ_GearItem> Gear(int iItemID, G eGrade, int iUpgrade, int iTranscendence = 0)
    {
        auto vGear = Shared<JQ_GearItem>::Make();
        vGear->Initialize(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID));
        // The number is raised before use, so the first item gets 501 and no two items of a test
        // share one. The mix result looks its item up by this number.
        vGear->a_lGUID(++m_lNextGUID);
        vGear->a_eGrade(eGrade);
        vGear->a_iUpgrade(iUpgrade);
        vGear->a_iTranscendence(iTranscendence);
        m_vCHAR->AddITEM(vGear, false);
        vGear->UpdateSTATs();
        return vGear;
    }

    // Gives the item an AP option made from chart row 201 and computes its stats again, as the
    // option's value is not ready before that. The key is the stat, so a second call replaces the
    // option. A failed ASSERT leaves this helper only; the calling test goes on.
    void AddOption(const Shared<JQ_GearItem>& vGear)
    {
        auto vData = m_vChartMGR->GetData<JQ_ItemOptionData>(JQ_ChartType::ItemOption, kOptionID);
        ASSERT_TRUE(vData);
        vGear->a_dicItemOptions().insert_or_assign(
            JQ_StatType::AP,
            JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(vData, vGear->a_vItemData(), 1.0f));
        vGear->UpdateSTATs();
    }

    // Reads the first option without looking for one, so the item must have been through
    // AddOption; with an empty map there is nothing to dereference.
    static int OptionValue(const Shared<JQ_GearItem>& vGear)
    {
        return vGear->a_dicItemOptions().begin()->second->GetSTAT(JQ_StatType::AP);
    }

    // Spawns a template and returns its component, or null if the spawn fails. The object is
    // remembered in m_vPanelObject, so Part, Shown, Text and Key always refer to the panel spawned
    // last.
    template <class T> Ref<T> SpawnPanel(const std::string& strPath)
    {
        m_vPanelObject = solvane::testing::SpawnTemplate(strPath);
        return m_vPanelObject ? m_vPanelObject->GetComponent<T>() : nullptr;
    }

    // The screen as the current screen, for the result popups.
    Ref<JQ_SmithyPanelsTestUI> SpawnScreen()
    {
        auto vScreen =
            solvane::testing::SpawnTemplate("Prefabs/Test/screen")->GetComponent<JQ_SmithyPanelsTestUI>();
        // The new screen needs this frame to start; the check after it confirms that it has become
        // the current one, through which the panels reach the result popups. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        Frames(1);
        EXPECT_EQ(JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>(), vScreen.As<JQ_InventoryUI>());
        return vScreen;
    }

    // Paths are relative to the spawned panel and must exist, because the readers below use the
    // result directly.
    Ref<engine::Object> Part(const std::string& strPath) const { return m_vPanelObject->Find(strPath); }
    // Looks at the object's own flag and not at its parents, so a row inside a hidden parent can
    // still count as shown.
    bool Shown(const std::string& strPath) const { return Part(strPath)->IsActiveSelf(); }
    std::string Text(const std::string& strPath) const
    {
        return Part(strPath)->GetComponent<engine::Label>()->Text();
    }
    // Returns the key and not the translated text, so it also works for keys without an entry in
    // kTexts. The object must have been built with a Localize component.
    std::string Key(const std::string& strPath) const
    {
        return Part(strPath)->GetComponent<engine::Localize>()->Key();
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Shared<JQ_CharacterDB> m_vCHAR;
    Ref<engine::Object> m_vPanelObject;
    std::int64_t m_lNextGUID = 500;
};

TEST_F(SmithyPanelsTest, AdvancementCostsTruncateAndNameTheElementsStone)
{
    auto vPanel = SpawnPanel<JQ_AdvancementItemCtrl>("Prefabs/Test/advance");
    ASSERT_TRUE(vPanel);
    vPanel->a_vItem(Gear(kWeaponID, G::hero, 20));
    // Setting the item is followed by ResetINFO in every test, and the labels are read only after
    // that call. It fills in the costs, the rows and the preview together.
    vPanel->ResetINFO();
    EXPECT_EQ(vPanel->a_iRequireGold(), 1500) << "1000 x 1.5";
    EXPECT_EQ(vPanel->a_iRequireElementalStone(), 4) << "stones take no cost rate";
    EXPECT_EQ(Text("Gold"), "1,500");
    EXPECT_EQ(Text("Stones"), "4");
    EXPECT_EQ(Text("StoneCount"), "x4");
    // Three texts are joined here: the element's name, the word for element and the word for the
    // stone.
    EXPECT_EQ(Text("StoneName"), "Fire element halcon");
    EXPECT_EQ(Part("Stone")->GetComponent<engine::Sprite>()->SpriteName(), "It@Element_Stone_Red");
    // The element row is worded by the kind of item: the weapon's says attack, the armour's below
    // says defence.
    EXPECT_EQ(Text("R4/Text"), "Fire attack");
    EXPECT_EQ(Text("R4/Value"), "0");
    EXPECT_EQ(Text("R4/After"), "0");

    // Ancient's 1111 x 0.9 is 999.9: it truncates.
    vPanel->a_vItem(Gear(kArmorID, G::ancient, 20));
    vPanel->ResetINFO();
    EXPECT_EQ(vPanel->a_iRequireGold(), 999);
    EXPECT_EQ(Part("StoneIcon")->GetComponent<engine::Sprite>()->SpriteName(), "");
    // The blank that separates the two words remains even when the element's name is empty, so the
    // expected text starts with it.
    EXPECT_EQ(Text("R4/Text"), " defence") << "no element has no name";
}

TEST_F(SmithyPanelsTest, AdvancementRowsFollowTheRowsStatsAndTheNextGrade)
{
    auto vPanel = SpawnPanel<JQ_AdvancementItemCtrl>("Prefabs/Test/advance");
    ASSERT_TRUE(vPanel);
    // Advanced opens two stats; the armour's row has only two.
    auto vArmor = Gear(kArmorID, G::advanced, 20);
    vPanel->a_vItem(vArmor);
    vPanel->ResetINFO();
    // The value column names the item's grade, advanced with key number 2, and the after column
    // the grade one higher.
    EXPECT_EQ(Key("R0/Value"), "text_key_rarity2");
    EXPECT_EQ(Key("R0/After"), "text_key_rarity3");
    EXPECT_EQ(Key("R1/Text"), "text_key_status_DP");
    EXPECT_EQ(Text("R1/Value"), "105") << "DP 5 x core level 2 + 19";
    EXPECT_EQ(Text("R1/After"), "10") << "the preview is level 1: core level 2";
    // The preview is a fresh item of the next grade at level 1. Its DP of 10 is compared with the
    // 105 of the upgraded item, so an advancement of a well upgraded item shows losses although
    // the grade rises.
    EXPECT_EQ(Part("R1/After")->GetComponent<engine::Label>()->Color(), JQ_ChangeColor::kLoss)
        << "a preview below today's value reads as a loss";
    EXPECT_TRUE(Shown("R2/Text"));
    // A third row past the row's stats stays hidden in every column, locks too.
    for (const char* strPath : {"R3/Text", "R3/Value", "R3/After", "PL3", "AL3"}) {
        EXPECT_FALSE(Shown(strPath)) << strPath;
    }

    // Normal opens one stat of the weapon: the current second value is locked, the
    // preview's (advanced) is open.
    vPanel->a_vItem(Gear(kWeaponID, G::normal, 20));
    vPanel->ResetINFO();
    // Normal opens one stat, so the second row hides its value and shows lock PL2, while the
    // preview of grade advanced opens two and needs no lock AL2.
    EXPECT_FALSE(Shown("R2/Value"));
    EXPECT_TRUE(Shown("PL2"));
    EXPECT_TRUE(Shown("R2/After"));
    // A value that was locked before counts as a gain when the preview opens it, even though 5 x 2
    // = 10 is less than the 105 that an open DP row would show at upgrade 20.
    EXPECT_EQ(Part("R2/After")->GetComponent<engine::Label>()->Color(), JQ_ChangeColor::kGain);
    EXPECT_FALSE(Shown("AL2"));
    // The weapon does have a third stat, so its name is shown. Advanced opens only two, so the
    // value after is still hidden and lock AL3 takes its place.
    EXPECT_TRUE(Shown("R3/Text"));
    EXPECT_FALSE(Shown("R3/After"));
    EXPECT_TRUE(Shown("AL3"));
    for (int i = 5; i <= 8; ++i) {
        EXPECT_FALSE(Shown("R" + std::to_string(i) + "/Text")) << "no options, row " << i;
    }
}

TEST_F(SmithyPanelsTest, AdvancementPreviewLeavesTheOwnedOptionsAtTheirValues)
{
    auto vPanel = SpawnPanel<JQ_AdvancementItemCtrl>("Prefabs/Test/advance");
    ASSERT_TRUE(vPanel);
    auto vTarget = Gear(kWeaponID, G::hero, 20);
    AddOption(vTarget);
    // The value is read before the panel builds its preview and compared again at the end. If the
    // preview shared its option objects with the owned item, computing it at level 1 would lower
    // the owned item's value too.
    const int iOwned = OptionValue(vTarget);
    vPanel->a_vItem(vTarget);
    vPanel->ResetINFO();
    EXPECT_TRUE(Shown("R5/Text"));
    EXPECT_EQ(Text("R5/Value"), JQ_OBJBase::InsertComma(std::to_string(iOwned)));
    EXPECT_NE(Text("R5/After"), Text("R5/Value")) << "the preview's option is computed at level 1";
    EXPECT_FALSE(Shown("R6/Value"));
    EXPECT_EQ(OptionValue(vTarget), iOwned);
}

TEST_F(SmithyPanelsTest, AdvancementResultHandsTheBeforeItemToThePopupAndANewTargetShowsTheButton)
{
    auto vScreen = SpawnScreen();
    ASSERT_TRUE(vScreen);
    auto vPanel = SpawnPanel<JQ_AdvancementItemCtrl>("Prefabs/Test/advance");
    ASSERT_TRUE(vPanel);
    auto vTarget = Gear(kWeaponID, G::hero, 20);
    vPanel->a_vItem(vTarget);
    vPanel->ResetINFO();
    // The server's change: one grade up, back to level 1.
    vTarget->a_eGrade(G::ancient);
    vTarget->a_iUpgrade(1);
    vTarget->a_iReinforce(2);
    // Starts the result sequence: the button goes, both costs read 0, the stone begins to fly and
    // the popup receives the items before and after.
    vPanel->OnItemAdvancementStart();
    EXPECT_FALSE(Shown("Button"));
    EXPECT_EQ(Text("Gold"), "0");
    EXPECT_EQ(Text("Stones"), "0");
    EXPECT_TRUE(Part("Stone")->GetComponent<engine::TweenPosition>()->IsEnabled());
    auto vResult = vScreen->GetObject()->Find("Popups/Result")->GetComponent<JQ_ItemResultCtrl>();
    ASSERT_TRUE(vResult->a_vItem());
    EXPECT_EQ(vResult->a_vItem()->a_eGrade(), G::hero);
    EXPECT_EQ(vResult->a_vItem()->a_iUpgrade(), 20);
    // The reinforcement was set to 2 only after the panel was filled, yet the before item has it
    // too. Unlike the grade and the upgrade, it is taken over from the changed item when the
    // result starts.
    EXPECT_EQ(vResult->a_vItem()->a_iReinforce(), 2);
    // The after side is the owned item itself and not a copy.
    EXPECT_EQ(vResult->a_vAfterItem(), vTarget);

    // The start call left the button hidden. Choosing another target and refreshing the panel
    // brings it back.
    vPanel->a_vItem(Gear(kWeaponID, G::hero, 20));
    vPanel->ResetINFO();
    EXPECT_TRUE(Shown("Button"));
}

TEST_F(SmithyPanelsTest, TranscendRowsShowTheLimitBeforeAndAfter)
{
    auto vPanel = SpawnPanel<JQ_TranscendItemCtrl>("Prefabs/Test/transcend");
    ASSERT_TRUE(vPanel);
    struct Case {
        int iTranscendence;
        std::vector<std::string> vRows;
    };
    // Each transcendence raises the level limit by 2 from a base of 20: three of them give 26, and
    // the next gives 28. The last case is already at 10 of 10, and the after rows still count on
    // to 42 and 11/10 without a clamp.
    const std::vector<Case> vCases = {{0, {"20", "0/10", "22", "1/10"}},
                                      {3, {"26", "3/10", "28", "4/10"}},
                                      {10, {"40", "10/10", "42", "11/10"}}};
    for (const auto& vCase : vCases) {
        // The upgrade is set to 20 + 2 x transcendence, which puts each item exactly at its
        // current limit.
        vPanel->a_vItem(
            Gear(kWeaponID, G::imperishability, 20 + 2 * vCase.iTranscendence, vCase.iTranscendence));
        vPanel->ResetINFO();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Text("L" + std::to_string(i)), vCase.vRows[static_cast<std::size_t>(i)])
                << "transcendence " << vCase.iTranscendence << ", row " << i;
        }
    }
}

TEST_F(SmithyPanelsTest, TranscendMaterialSetsTheCostAndItsRemovalShowsTheHint)
{
    auto vScreen = SpawnScreen();
    ASSERT_TRUE(vScreen);
    auto vPanel = SpawnPanel<JQ_TranscendItemCtrl>("Prefabs/Test/transcend");
    ASSERT_TRUE(vPanel);
    auto vTarget = Gear(kGauntletID, G::imperishability, 20);
    vPanel->a_vItem(vTarget);
    vPanel->ResetINFO();
    EXPECT_TRUE(Shown("Hint"));
    // The first placeholder takes the set name of group 150, the second the name of the item's
    // category. Both come from the target, as no material has been chosen yet.
    EXPECT_EQ(Text("Hint"), "trans Dawn Sub-weapons");
    EXPECT_EQ(Text("Gold"), "0");

    // A material takes two steps: the item is handed over and the flag says that it lies in the
    // slot. The hint and the gold label follow the flag, so setting the item alone is not enough.
    vPanel->a_vMatItem(Gear(kGauntletID, G::imperishability, 1));
    vPanel->a_bOnMatItem(true);
    vPanel->ResetINFO();
    EXPECT_FALSE(Shown("Hint"));
    // The gauntlet has cost rate 1, so the 50,000 of the grade chart stay as they are.
    EXPECT_EQ(vPanel->a_iRequireGold(), 50000);
    EXPECT_EQ(Text("Gold"), "50,000");
    vPanel->a_bOnMatItem(false);
    vPanel->ResetINFO();
    EXPECT_EQ(Text("Gold"), "0");
    EXPECT_EQ(vPanel->a_iRequireGold(), 50000) << "the cost of the last material stays";

    vPanel->a_bOnMatItem(true);
    // As the server would, the target is changed first and the result started afterwards. The
    // popup must still show 0 for the item before.
    vTarget->a_iTranscendence(1);
    vPanel->OnItemTranscendStart();
    // Unlike the advancement panel, this one keeps its button visible when the result starts. It
    // clears the material flag instead.
    EXPECT_TRUE(Shown("Button"));
    EXPECT_FALSE(vPanel->a_bOnMatItem());
    EXPECT_TRUE(vPanel->a_vMatItem()) << "the used record stays until the screen clears it";
    EXPECT_TRUE(Part("Fly")->GetComponent<engine::TweenAlpha>()->IsEnabled());
    // The transcend result goes to its own popup, entry 5 of the screen's list, and not to the one
    // the advancement uses.
    auto vResult = vScreen->GetObject()->Find("Popups/Transcend")->GetComponent<JQ_ItemResultCtrl>();
    ASSERT_TRUE(vResult->a_vItem());
    EXPECT_EQ(vResult->a_vItem()->a_iTranscendence(), 0);
    EXPECT_EQ(vResult->a_vAfterItem(), vTarget);
}

TEST_F(SmithyPanelsTest, MixPreviewsTheNextGradeAndACombineGradeSix)
{
    auto vPanel = SpawnPanel<JQ_MixItemCtrl>("Prefabs/Test/mix");
    ASSERT_TRUE(vPanel);
    vPanel->a_vItem(Gear(kArmorID, G::hero, 20));
    vPanel->ResetINFO();
    EXPECT_FALSE(vPanel->a_isCombine());
    EXPECT_EQ(Key("Button"), "text_key_ui_inven_smith_menu_mix");
    // The colour code of the grade opens before its name and [-] closes it, so the word for armour
    // after it keeps the normal colour.
    EXPECT_EQ(Text("Hint"), "mix " + JQ_UIBase::GetGradeColorCode(G::hero) + "Hero[-] armour");
    // The result preview is one grade above the target and starts at level 1, whatever the
    // target's upgrade of 20.
    EXPECT_EQ(vPanel->a_vResultItem()->a_eGrade(), G::ancient);
    EXPECT_EQ(vPanel->a_vResultItem()->a_iUpgrade(), 1);

    vPanel->a_vMatItem(Gear(kArmorID, G::hero, 20));
    vPanel->a_bOnMatItem(true);
    vPanel->ResetINFO();
    EXPECT_EQ(vPanel->a_iRequireGold(), 9000) << "10,000 x 0.9";
    EXPECT_EQ(Text("Gold"), "9,000");
    vPanel->a_bOnMatItem(false);
    vPanel->ResetINFO();
    // Taking the material out sets the label to 0 but leaves the computed cost at 9000. The cost
    // alone therefore does not tell whether a material is in the slot.
    EXPECT_EQ(Text("Gold"), "0");
    EXPECT_EQ(vPanel->a_iRequireGold(), 9000);

    // Imperishability is the grade at which mixing turns into combining: the button changes its
    // key, and the preview becomes mythology.
    vPanel->a_vItem(Gear(kArmorID, G::imperishability, 1));
    vPanel->ResetINFO();
    EXPECT_TRUE(vPanel->a_isCombine());
    EXPECT_EQ(Key("Button"), "text_key_ui_inven_smith_menu_combine");
    EXPECT_EQ(vPanel->a_vResultItem()->a_eGrade(), G::mythology);
}

TEST_F(SmithyPanelsTest, MixResultShowsTheNewItemsStatsAndOnlyTheRowsItHas)
{
    auto vPanel = SpawnPanel<JQ_MixItemCtrl>("Prefabs/Test/mix");
    ASSERT_TRUE(vPanel);
    // The target's grade makes this a combine, which decides the title of the result view. The
    // stats in that view come from the new item instead, so the two are given different grades
    // here.
    vPanel->a_vItem(Gear(kArmorID, G::imperishability, 20));
    vPanel->ResetINFO();
    // The new item: normal opens only the first of the armour's two stats.
    auto vNew = Gear(kArmorID, G::normal, 1);
    AddOption(vNew);
    // The serial is static and belongs to no single panel, so it has to be set before
    // OnItemMixFinished reads it and keeps its value after the panel is gone.
    JQ_MixItemCtrl::a_lResultNewSerialNo(vNew->a_lGUID());
    vPanel->a_bOnMatItem(true);
    // The start hides the button and sets the material flying; the finish shows the button again,
    // clears the material flag and fills the result view.
    vPanel->OnItemMixStart();
    EXPECT_FALSE(Shown("Button"));
    EXPECT_TRUE(Part("Fly")->GetComponent<engine::TweenPosition>()->IsEnabled());
    vPanel->OnItemMixFinished();
    EXPECT_TRUE(Shown("Button"));
    EXPECT_FALSE(vPanel->a_bOnMatItem());
    EXPECT_EQ(Key("Result/Title"), "text_key_ui_inven_combine_result");
    EXPECT_EQ(Key("Result/S1"), "text_key_status_DP");
    EXPECT_TRUE(Shown("Result/SV1"));
    // The second stat is not open yet: faint name, lock, no value.
    EXPECT_TRUE(Shown("Result/S2"));
    // The w component is the alpha: the name of a stat that is still closed is drawn at half
    // strength.
    EXPECT_FLOAT_EQ(Part("Result/S2")->GetComponent<engine::Label>()->Color().w, 0.5f);
    EXPECT_FALSE(Shown("Result/SV2"));
    EXPECT_TRUE(Shown("Result/K2"));
    // The row has two stats: the third row and its lock stay hidden.
    EXPECT_FALSE(Shown("Result/S3"));
    EXPECT_FALSE(Shown("Result/K3"));
    EXPECT_TRUE(Shown("Result/O1"));
    EXPECT_EQ(Text("Result/OV1"), std::to_string(OptionValue(vNew)));
    EXPECT_FALSE(Shown("Result/O2"));

    // An unknown serial keeps the view as it was.
    JQ_MixItemCtrl::a_lResultNewSerialNo(99999);
    // No item has the number 99999, so the view is not filled again and the lock from the first
    // result remains.
    vPanel->OnItemMixFinished();
    EXPECT_TRUE(Shown("Result/K2"));
}

} // namespace
