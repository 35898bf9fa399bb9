// The inventory's item detail window, the growth result popup and the screen's
// handlers that fill them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_ChangeColor.h"
#include "game/inventory/JQ_DetailinfoCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ItemResultCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Notes the lock calls instead of sending them; each one succeeds.
class JQ_PopupsTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_PopupsTestAccount, JQ_AccountCtrl)
public:
    // A coroutine without a suspension point, so the body runs through in one go once started. The
    // order matters: the call is noted, the lock is flipped, and only then is the window told,
    // because OnLockComplete leads to a redraw whose Sell button and lock caption depend on the
    // new state.
    engine::Routine DoAPI_ITEM_LOCK(Ref<JQ_DetailinfoCtrl> vCtrl, Ref<engine::Object> vObj,
                                    Shared<JQ_GearItem> vITEM) override
    {
        m_vLocked.push_back(vITEM);
        vITEM->a_bLock(!vITEM->a_bLock());
        vCtrl->OnLockComplete(vObj, vITEM);
        co_return;
    }

    // Gear passed to the lock call, in call order. Tests use it both ways: empty proves a press
    // was refused, and a size of one with the expected pointer proves exactly one call went out.
    std::vector<Shared<JQ_GearItem>> m_vLocked;
};

} // namespace

// Stands at global scope, so the unnamed namespace is closed before it and opened again after it.
ENGINE_DESCRIBE(JQ_PopupsTestAccount)

namespace {

using solvane::testing::ChartRow;
using G = JQ_ItemGradeType;
using Line = JQ_ItemResultCtrl::JQ_InfoTextType;

// AP, DP and HP are basic x rate x core level; the grade adds nothing to the core
// level and each upgrade adds one. Normal opens one stat, advanced two, the rest three.
constexpr int kWeaponID = 1000; // AP 10, DP 5, HP 20 a core level; core level 2
// Its use stats are DP then HP, on part 1. The element row goes by the first stat, so swapping the
// two would turn it offensive.
constexpr int kArmorID = 1001;  // DP first
constexpr int kBareID = 1002;   // no use stat
// Shares part 0 and the basic AP of the weapon above, so the two can be compared stat for stat:
// core level is 2 + (upgrade - 1), which makes AP 20 at upgrade 1, 40 at upgrade 3 and 60 at
// upgrade 5.
constexpr int kSwordID = 1003;  // AP only
// On part 9, away from the weapons, so a worn ring and an unworn sword do not meet in the compare
// window.
constexpr int kRingID = 1009;
constexpr int kSkillWeaponID = 1010; // AP only, with the item skill
constexpr int kOptionID = 201;       // an AP option
constexpr int kSkillID = 5000;       // an item skill of one AP line

// The wealth format holds a comma, so its CSV field has to be quoted. Captions that have no entry
// here are tested through their key instead of their text.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_ui_format_itemrating,{0} [{1}]\n"
                               "text_key_ui_inven_def,defence\n"
                               "text_key_ui_inven_attack,attack\n"
                               "text_key_element_fire,Fire\n"
                               "text_key_status_AP,Attack\n";

// Builds the JSON of one component. strFields is the inside of a JSON object without its braces
// and goes in unescaped, so it must be valid JSON by itself. When empty, the "fields" entry is
// left out: Comp("Label") gives {"class": "Label"}.
std::string Comp(const std::string& strClass, const std::string& strFields = "")
{
    return R"({"class": ")" + strClass + "\"" +
           (strFields.empty() ? "" : R"(, "fields": {)" + strFields + "}") + "}";
}

// Builds the JSON of one object with its subtree. Components and children must be finished JSON
// texts, such as those of Comp and Node, since they are only joined with commas. bActive is the
// state the object spawns in; nodes that a controller has to reveal are written with false.
std::string Node(const std::string& strName, const std::vector<std::string>& vComps,
                 const std::vector<std::string>& vChildren = {}, bool bActive = true)
{
    auto Join = [](const std::vector<std::string>& vParts) {
        std::string strOut;
        for (const auto& strPart : vParts) {
            strOut += (strOut.empty() ? "" : ", ") + strPart;
        }
        return strOut;
    };
    return R"({"name": ")" + strName + R"(", "active": )" + (bActive ? "true" : "false") +
           R"(, "components": [)" + Join(vComps) + R"(], "children": [)" + Join(vChildren) + "]}";
}

// Writes a JSON array of numbered references, counting from 1: List("#Stat%/Lock", 3) gives
// ["#Stat1/Lock", "#Stat2/Lock", "#Stat3/Lock"]. Only the first '%' is replaced, and the format
// must contain one, as replace throws when find returns npos.
std::string List(const std::string& strFormat, int iCount)
{
    std::string strOut;
    for (int i = 1; i <= iCount; ++i) {
        std::string strEntry = strFormat;
        strEntry.replace(strEntry.find('%'), 1, std::to_string(i));
        strOut += (i == 1 ? "\"" : ", \"") + strEntry + "\"";
    }
    return "[" + strOut + "]";
}

// Pairs the two components so that a test can read the key from Localize and the text or colour
// from Label on the same node.
std::string Labeled(const std::string& strName)
{
    return Node(strName, {Comp("Label"), Comp("Localize")});
}

// The nodes come first and the controller's fields then point at them by path, with the wanted
// component after the colon. A renamed node therefore has to be renamed in the field strings and
// in the paths the tests use.
std::string DetailJson()
{
    std::vector<std::string> vChildren = {Node("Name", {Comp("Label")})};
    // Three stat rows and three option rows. Arrows and locks spawn hidden, so a test that finds
    // one shown knows the controller turned it on. Only stat rows have a lock and a name with a
    // key; option names are plain labels.
    for (int i = 1; i <= 3; ++i) {
        vChildren.push_back(Node("Stat" + std::to_string(i), {},
                                 {Labeled("Name"), Node("Value", {Comp("Label")}),
                                  Node("Arrow", {Comp("Sprite")}, {}, false), Node("Lock", {}, {}, false)}));
        vChildren.push_back(Node("Opt" + std::to_string(i), {},
                                 {Node("Name", {Comp("Label")}), Node("Value", {Comp("Label")}),
                                  Node("Arrow", {Comp("Sprite")}, {}, false)}));
    }
    vChildren.push_back(Node("Element", {}, {Node("Name", {Comp("Label")}), Node("Value", {Comp("Label")})}));
    vChildren.push_back(Node("Skill", {}, {Labeled("Name"), Node("Icon", {Comp("Sprite")})}));
    for (const char* strButton : {"Equip", "AllRelease", "Sell", "Lock"}) {
        vChildren.push_back(Node(strButton, {}, {Labeled("Caption")}));
    }
    // Each button carries both a sprite and a collider, because a dimmed button is recognised by
    // its alpha and its disabled collider together.
    for (int i = 1; i <= 5; ++i) {
        vChildren.push_back(
            Node("Smith" + std::to_string(i), {Comp("Sprite"), Comp("TouchCollider")}, {Labeled("Caption")}));
    }
    // Colours for the two lowest ratings only.
    vChildren.push_back(Node("Rate1", {Comp("JQ_ColorCtrl", R"("m_vColor": [0.5, 0.5, 0.5, 1])")}));
    // Entry 1 of m_vOptionColor. The array ends here, so a rating of 2 or more finds no holder and
    // falls back to white.
    vChildren.push_back(Node("Rate2", {Comp("JQ_ColorCtrl", R"("m_vColor": [0, 0, 1, 1])")}));
    // The std::string around the second raw literal is needed: two literals cannot be added, and
    // the wrap makes the whole chain a string concatenation.
    const std::string strFields =
        R"("m_vItemName": "#Name:Label", "m_vEquipButton": "#Equip", "m_vAllReleaseButton": "#AllRelease",
        "m_vSellButton": "#Sell", "m_vLockButton": "#Lock", "m_vEquipButtonText": "#Equip/Caption:Localize",
        "m_vAllReleaseButtonText": "#AllRelease/Caption:Localize", "m_vSellButtonText": "#Sell/Caption:Localize",
        "m_vLockButtonText": "#Lock/Caption:Localize", "m_vItemElementTypeName": "#Element/Name:Label",
        "m_vItemElementStat": "#Element/Value:Label", "m_vSkillSet": "#Skill",
        "m_vSkillName": "#Skill/Name:Localize", "m_vSkillIcon": "#Skill/Icon:Sprite",
        "m_vOptionColor": ["#Rate1:JQ_ColorCtrl", "#Rate2:JQ_ColorCtrl"], )" +
        std::string(R"("m_vItemStatTypeName": )") + List("#Stat%/Name:Localize", 3) + R"(, "m_vItemStat": )" +
        List("#Stat%/Value:Label", 3) + R"(, "m_vItemStatCompareImg": )" + List("#Stat%/Arrow:Sprite", 3) +
        R"(, "m_vItemStatLockSet": )" + List("#Stat%/Lock", 3) + R"(, "m_vItemOptionTypeName": )" +
        List("#Opt%/Name:Label", 3) + R"(, "m_vItemOption": )" + List("#Opt%/Value:Label", 3) +
        R"(, "m_vItemOptionCompareImg": )" + List("#Opt%/Arrow:Sprite", 3) + R"(, "m_vSmithBtnSet": )" +
        List("#Smith%:Sprite", 5);
    return Node("Detail", {Comp("JQ_DetailinfoCtrl", strFields)}, vChildren);
}

// Builds the growth popup and collects the reference arrays for its lines in the same loop, so
// line i of the tree is also entry i of each array.
std::string ResultJson()
{
    std::vector<std::string> vChildren = {Node("Slot", {Comp("JQ_ItemCtrl")}),
                                          Node("Element", {Comp("Label")}), Node("NewStat", {}, {}, false)};
    // Lines 0 to 8: grade, three stats, element, four options.
    std::string strText, strValue, strAfter, strAdd, strImage;
    // Tests address these as L0 to L8: L1 to L3 are the stats, L4 the element and L5 to L8 the
    // options. The arrow spawns visible with the name "arrow_option", which lets a test tell an
    // arrow the controller renamed from one it left alone.
    for (int i = 0; i <= 8; ++i) {
        const std::string strLine = "L" + std::to_string(i);
        vChildren.push_back(
            Node(strLine, {},
                 {Labeled("Text"), Labeled("Value"), Labeled("After"), Node("Add", {Comp("Label")}),
                  Node("Arrow", {Comp("Sprite", R"("m_spriteName": "arrow_option")")})}));
        const std::string strSep = i == 0 ? "" : ", ";
        strText += strSep + "\"#" + strLine + "/Text\"";
        strValue += strSep + "\"#" + strLine + "/Value\"";
        strAfter += strSep + "\"#" + strLine + "/After\"";
        strAdd += strSep + "\"#" + strLine + "/Add\"";
        strImage += strSep + "\"#" + strLine + "/Arrow:Sprite\"";
    }
    // Makes the text array longer than the others: entries 9 and 10 are empty and entry 11 is the
    // new stat line, while values, changes and arrows stop at entry 8. Code that walks all the
    // arrays with one index must stop there too.
    strText += R"(, "", "", "#NewStat")";
    // The four transcend texts: T0 and T1 take the level and step now, T2 and T3 those after one
    // more step.
    for (int i = 0; i < 4; ++i) {
        vChildren.push_back(Node("T" + std::to_string(i), {Comp("Label")}));
    }
    // B1 to B3 are the locks of the side before and A1 to A3 those of the side after, one for each
    // stat line. All spawn hidden.
    for (const char* strLock : {"B1", "B2", "B3", "A1", "A2", "A3"}) {
        vChildren.push_back(Node(strLock, {}, {}, false));
    }
    const std::string strFields =
        R"("m_vItemUI": "#Slot", "m_vItemElementName": "#Element:Label",
        "m_vTransecendTextSet": ["#T0", "#T1", "#T2", "#T3"], "m_vBeforeLock": ["#B1", "#B2", "#B3"],
        "m_vLock": ["#A1", "#A2", "#A3"], "m_vInfoTextSet": [)" +
        strText + R"(], "m_vInfoValueSet": [)" + strValue + R"(], "m_vInfoAfterValueSet": [)" + strAfter +
        R"(], "m_vInfoAddValueSet": [)" + strAdd + R"(], "m_vInfoImageSet": [)" + strImage + "]";
    return Node("Result", {Comp("JQ_ItemResultCtrl", strFields)}, vChildren);
}

// The skill popup as it sits under the screen's popups.
std::string SkillJson()
{
    // Both value labels start as "old", so a test can tell a line the popup wrote from one it
    // never touched.
    auto Line = [](int i) {
        const std::string strOld = R"("m_text": "old")";
        return Node(
            "Stat" + std::to_string(i), {},
            {Labeled("Name"), Node("Now", {Comp("Label", strOld)}), Node("Max", {Comp("Label", strOld)})});
    };
    // The paths start at Popups and not at this node, because references are written from the root
    // of the screen template. The popup would need other paths if it were spawned alone.
    const std::string strFields =
        R"("m_vSkillName": "#Popups/Skill/Name:Localize", "m_vSkillIcon": "#Popups/Skill/Icon:Sprite",
        "m_vSkillExplain": "#Popups/Skill/Explain:Localize", "m_vSkillStatNAMEs": )" +
        List("#Popups/Skill/Stat%/Name:Localize", 2) + R"(, "m_vSkillStatCURs": )" +
        List("#Popups/Skill/Stat%/Now:Label", 2) + R"(, "m_vSkillStatNEXTs": )" +
        List("#Popups/Skill/Stat%/Max:Label", 2);
    return Node("Skill", {Comp("JQ_ItemSkillInfoCtrl", strFields)},
                {Labeled("Name"), Labeled("Explain"), Node("Icon", {Comp("Sprite")}), Line(1), Line(2)},
                false);
}

// A cut-down screen: popup windows with little more than a slot, five tabs and one equip slot.
// Tests on it check which windows open and with which items; the drawn rows are checked on the
// separately spawned templates.
std::string ScreenJson()
{
    // The controller gets no fields, so the window has none of its labels or buttons bound. It
    // spawns hidden, which makes a later active flag the work of the screen.
    auto Popup = [](const std::string& strName, const std::string& strCtrl) {
        return Node(strName, {Comp(strCtrl)}, {Node("Slot", {Comp("JQ_ItemCtrl")})}, false);
    };
    std::string strObjects;
    // Sixteen entries of which only number 11, the skill popup, refers to an object. The empty
    // ones keep it at that index.
    for (int i = 0; i < 16; ++i) {
        strObjects += std::string(i == 0 ? "" : ", ") + (i == 11 ? R"("#Popups/Skill")" : R"("")");
    }
    // Position in m_vPopupDetail is what selects a popup, so the empty entry 3 must stay or Result
    // and Transcend would move down by one. The two detail positions differ in the sign of x,
    // which lets a test see which one was used.
    const std::string strFields =
        R"("m_vRootUI": "#Root", "m_vPopupUIs": "#Popups",
        "m_vPopupDetail": ["#Popups/Character", "#Popups/Item", "#Popups/Compare", "", "#Popups/Result",
                           "#Popups/Transcend"],
        "m_vDetailItem": ["#Popups/Item/Slot", "#Popups/Compare/Slot"],
        "m_vItemTabList": ["#Tabs/B0", "#Tabs/B1", "#Tabs/B2", "#Tabs/B3", "#Tabs/B4"],
        "m_vItemTabSelectList": ["#Tabs/T0", "#Tabs/T1", "#Tabs/T2", "#Tabs/T3", "#Tabs/T4"],
        "m_vEquipSlot": ["#Slots/Weapon"], "m_vDetailInfoPositions": [[-330, 10, 0], [330, 10, 0]],
        "m_vInventoryObjects": [)" +
        strObjects + "]";
    std::vector<std::string> vTabs;
    // T is the selected mark of a tab and spawns hidden; B is the tab itself, the object handed to
    // OnEquipTabSelect.
    for (int i = 0; i < 5; ++i) {
        vTabs.push_back(Node("T" + std::to_string(i), {}, {}, false));
        vTabs.push_back(Node("B" + std::to_string(i), {}));
    }
    return Node("Screen", {Comp("JQ_InventoryUI", strFields)},
                {Node("Root", {}), Node("Tabs", {}, vTabs), Node("Slots", {}, {Node("Weapon", {})}),
                 Node("Popups", {},
                      {Node("Character", {}, {}, false), Popup("Item", "JQ_DetailinfoCtrl"),
                       Popup("Compare", "JQ_DetailinfoCtrl"), Popup("Result", "JQ_ItemResultCtrl"),
                       Popup("Transcend", "JQ_ItemResultCtrl"), SkillJson()})});
}

// One chart row with the basic stats 10, 5 and 20 for AP, DP and HP. The part is used as kind and
// as equip part alike. The order of vUseStats is the order of the stat rows in the window.
ChartRow ItemRow(int iID, int iPart, std::vector<int> vUseStats)
{
    ChartRow vRow = {{"iID", std::to_string(iID)},
                     {"btKind", std::to_string(iPart)},
                     {"btEquipPartID", std::to_string(iPart)},
                     {"iClass", "1"},
                     {"iCoreLevel", "2"},
                     {"btElementType", "0"},
                     {"fStat0", "10"},
                     {"fStat1", "5"},
                     {"fStat2", "20"}};
    for (std::size_t i = 0; i < vUseStats.size(); ++i) {
        // The chart counts stats from 1 while the enum value is one lower; the option and skill
        // rows below write AP as 1 as well. An item without use stats simply gets none of these
        // columns.
        vRow.emplace_back("btUseStat" + std::to_string(i), std::to_string(vUseStats[i] + 1));
    }
    return vRow;
}

// An AP-only weapon row whose iSkillID points at the skill row written in SetUp. Both use
// kSkillID, so the link holds if the number changes.
ChartRow SkillWeapon()
{
    ChartRow vRow = ItemRow(kSkillWeaponID, 0, {static_cast<int>(JQ_StatType::AP)});
    vRow.emplace_back("iSkillID", std::to_string(kSkillID));
    return vRow;
}

// Loads a small set of charts, one account with one character, and the detail window. Tests make
// gear with Gear, draw it with Show and read the result by node path through Part and the readers
// built on it.
class ItemPopupsTest : public solvane::testing::ChartTest {
protected:
    // The order carries the setup: package folder before the world, texts and templates before a
    // spawn, the chart manager before its instance is fetched, charts before the character, and
    // the window last. An ASSERT that fails here leaves only this function.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        solvane::testing::WriteBuiltInTemplates({{"Prefabs/Test/item_detail", DetailJson()},
                                                 {"Prefabs/Test/item_result", ResultJson()},
                                                 {"Prefabs/Test/popups_screen", ScreenJson()}});
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_PopupsTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);

        std::vector<ChartRow> vCoreLevels;
        // The factor of each core level is the level itself, which keeps expected values easy to
        // work out by hand. Sixty rows are enough for the highest gear in the tests: upgrade 40
        // gives 2 + 39 = 41.
        for (int k = 1; k <= 60; ++k) {
            vCoreLevels.push_back({{"iID", std::to_string(k)}, {"fLC", std::to_string(k)}});
        }
        std::vector<ChartRow> vFormulas;
        // One formula each for AP, DP and HP, built on the basic stat of the same number with
        // rates of 1. The equip rates are given for 0, 1, 7 and 9, the same numbers as the parts
        // of the item rows; a test item on another part would need its own rate.
        for (int iStat = 1; iStat <= 3; ++iStat) {
            const auto strID = std::to_string(iStat);
            vFormulas.push_back({{"iID", strID},
                                 {"iParamCount", "2"},
                                 {"fParam0", "0"},
                                 {"fParam1", "1"},
                                 {"btBasicStat", strID},
                                 {"fEquipRate0", "1"},
                                 {"fEquipRate1", "1"},
                                 {"fEquipRate7", "1"},
                                 {"fEquipRate9", "1"},
                                 {"fOptionRate0", "1"}});
        }
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}},
                                        {"JQ_FORMULA_CHART", vFormulas},
                                        {"JQ_CORE_LEVEL_CHART", vCoreLevels}});
        std::vector<ChartRow> vGrades;
        for (int i = 1; i <= 8; ++i) {
            // Grades 1 and 2 open that many stats and grades 3 to 8 open three: 1, 2, 3, 3 and so
            // on. Grade 1 is the case that locks two of the weapon's three rows.
            const int iStatCount = i < 3 ? i : 3;
            vGrades.push_back({{"iID", std::to_string(i)},
                               {"iStatCount", std::to_string(iStatCount)},
                               {"iCoreLevel", "0"},
                               {"fCoreINC", "1"}});
        }
        using S = JQ_StatType;
        const int AP = static_cast<int>(S::AP);
        const int DP = static_cast<int>(S::DP);
        const int HP = static_cast<int>(S::HP);
        WritePatched(
            "jq_item_chart",
            {{"JQ_ITEM_CHART",
              {ItemRow(kWeaponID, 0, {AP, DP, HP}), ItemRow(kArmorID, 1, {DP, HP}), ItemRow(kBareID, 7, {}),
               ItemRow(kSwordID, 0, {AP}), ItemRow(kRingID, 9, {AP}), SkillWeapon()}},
             {"JQ_ITEM_GRADE_CHART", vGrades},
             {"JQ_ITEM_OPTION_CHART",
              {{{"iID", std::to_string(kOptionID)}, {"btStatID", "1"}, {"fRate", "1"}}}},
             {"JQ_ITEM_GROUP_CHART", {{{"iID", "9000"}, {"fStat0", "50"}}}}});
        // The skill has a single stat line, AP, so the second line of the skill popup has nothing
        // to fill it.
        WritePatched("jq_skill_chart", {{"JQ_CHARSKILL_CHART",
                                         {{{"iID", std::to_string(kSkillID)},
                                           {"btType", "2"},
                                           {"iStatCount", "1"},
                                           {"btUseStat0", "1"},
                                           {"fStatRate0", "1"},
                                           {"fStat0", "100"},
                                           {"strNameKey", "text_key_skill_test"},
                                           {"strExplain", "text_key_skill_test_explain"}}}}});
        // Loads what the WritePatched calls above wrote, so a new chart row has to be written
        // before this line. Gear and AddOption look their rows up in the loaded charts.
        ASSERT_TRUE(LoadAll());

        ASSERT_TRUE(solvane::testing::LoadOneCharacter(m_vAccount));
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);

        m_vDetail =
            solvane::testing::SpawnTemplate("Prefabs/Test/item_detail")->GetComponent<JQ_DetailinfoCtrl>();
        ASSERT_TRUE(m_vDetail);
    }

    // Makes a new item and puts it in the character's inventory. Grade and upgrade are set before
    // UpdateSTATs, which works the stats out from them; a test that later adds an option or a
    // skill has to update again. Two calls with the same ID give two separate items, which the
    // compare tests depend on.
    Shared<JQ_GearItem> Gear(int iItemID, G eGrade = G::hero, int iUpgrade = 1)
    {
        auto vGear = Shared<JQ_GearItem>::Make();
        vGear->Initialize(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID));
        vGear->a_lGUID(++m_lNextGUID);
        vGear->a_eGrade(eGrade);
        vGear->a_iUpgrade(iUpgrade);
        m_vCHAR->AddITEM(vGear, false);
        vGear->UpdateSTATs();
        return vGear;
    }

    // An AP option of the given rating.
    void AddOption(const Shared<JQ_GearItem>& vGear, float fRating)
    {
        // The option is stored under AP, so a second call on the same gear replaces the first.
        // Stats are refreshed afterwards. The function returns void because ASSERT_TRUE cannot be
        // used in one that returns a value.
        auto vData = m_vChartMGR->GetData<JQ_ItemOptionData>(JQ_ChartType::ItemOption, kOptionID);
        ASSERT_TRUE(vData);
        vGear->a_dicItemOptions().insert_or_assign(
            JQ_StatType::AP,
            JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(vData, vGear->a_vItemData(), fRating));
        vGear->UpdateSTATs();
    }

    // Sets the type before the redraw, since the same pair of items is drawn differently by type:
    // item compares the first with the worn one, compare shows the worn one without arrows.
    void Show(JQ_DetailInfoType eType, const Shared<JQ_GearItem>& vItem, const Shared<JQ_GearItem>& vWorn)
    {
        m_vDetail->a_eType(eType);
        m_vDetail->ResetINFO(vItem, vWorn);
    }

    // Looks a node up by its path below the window's root. The readers below use the result
    // directly, so the path must exist in DetailJson.
    Ref<engine::Object> Part(const std::string& strPath) const
    {
        return m_vDetail->GetObject()->Find(strPath);
    }
    bool Shown(const std::string& strPath) const { return Part(strPath)->IsActiveSelf(); }
    std::string Text(const std::string& strPath) const
    {
        return Part(strPath)->GetComponent<engine::Label>()->Text();
    }
    // Reads the key and not the translated text, which works for captions missing from kTexts. The
    // node needs a Localize, as those made by Labeled have.
    std::string Key(const std::string& strPath) const
    {
        return Part(strPath)->GetComponent<engine::Localize>()->Key();
    }
    // The arrow's sprite, or "" while it is hidden.
    std::string Arrow(const std::string& strPath) const
    {
        // Folding the hidden state into "" lets one comparison check both that an arrow shows and
        // which one it is.
        return Shown(strPath) ? Part(strPath)->GetComponent<engine::Sprite>()->SpriteName() : "";
    }

    Ref<JQ_PopupsTestAccount> m_vAccount;
    Shared<JQ_CharacterDB> m_vCHAR;
    Ref<JQ_DetailinfoCtrl> m_vDetail;
    // Raised before use, so the first item gets 501. In a call such as Draw(Gear(...), Gear(...))
    // the language leaves open which argument is made first, so expectations should not rest on
    // the numbers.
    std::int64_t m_lNextGUID = 500;
};

TEST_F(ItemPopupsTest, StatRowsFollowTheRowAndLockWhatTheGradeDoesNotOpen)
{
    // Normal opens one of the weapon's three stats: the others show their names faint with a lock.
    Show(JQ_DetailInfoType::item, Gear(kWeaponID, G::normal), nullptr);
    EXPECT_TRUE(Shown("Stat1/Value"));
    EXPECT_EQ(Text("Stat1/Value"), "20") << "AP 10 at core level 2";
    EXPECT_EQ(Key("Stat1/Name"), "text_key_status_AP");
    EXPECT_FALSE(Shown("Stat1/Lock"));
    // Rows 2 and 3 are the DP and HP the row has but the grade keeps closed: name at alpha 0.2,
    // value hidden, lock shown.
    for (const char* strRow : {"Stat2", "Stat3"}) {
        const std::string strPath = strRow;
        EXPECT_TRUE(Shown(strPath + "/Name"));
        EXPECT_FALSE(Shown(strPath + "/Value"));
        EXPECT_TRUE(Shown(strPath + "/Lock"));
        EXPECT_FLOAT_EQ(Part(strPath + "/Name")->GetComponent<engine::Label>()->Color().w, 0.2f);
    }

    // A row with one stat shows one row; the others stay hidden.
    Show(JQ_DetailInfoType::item, Gear(kSwordID), nullptr);
    // Hero would open three stats, but the sword has one. A row without a stat disappears
    // entirely, unlike a closed one, which stays with its lock.
    EXPECT_TRUE(Shown("Stat1/Name"));
    EXPECT_FLOAT_EQ(Part("Stat1/Name")->GetComponent<engine::Label>()->Color().w, 1.0f);
    EXPECT_FALSE(Shown("Stat2/Name"));
    EXPECT_FALSE(Shown("Stat3/Value"));
}

TEST_F(ItemPopupsTest, ArrowsCompareTheShownItemWithTheWornOneOnly)
{
    // The shown weapon is at upgrade 3, so its AP is 10 x 4 = 40 throughout. The cases share one
    // window, so the equal case also proves that the down arrow of the case before is cleared.
    const struct {
        int iWornID;
        int iWornUpgrade;
        const char* strArrow;
    } vCases[] = {
        {kSwordID, 1, "icon_up"},   // worn AP 20 below 40
        {kSwordID, 5, "icon_down"}, // worn AP 60
        {kSwordID, 3, ""},          // equal
        {kArmorID, 1, ""},          // the worn row has no AP
    };
    for (const auto& vCase : vCases) {
        auto vShown = Gear(kWeaponID, G::hero, 3);
        Show(JQ_DetailInfoType::item, vShown, Gear(vCase.iWornID, G::hero, vCase.iWornUpgrade));
        EXPECT_EQ(Arrow("Stat1/Arrow"), vCase.strArrow) << vCase.iWornID << " +" << vCase.iWornUpgrade;
    }

    // The compare window has no item of its own: no arrows on stats or options.
    auto vBetter = Gear(kSwordID, G::hero, 5);
    auto vWorn = Gear(kSwordID, G::hero, 1);
    // Same option with different ratings, so the options differ as well as the stats (AP 60
    // against 20). A missing arrow can then only come from the window's type.
    AddOption(vBetter, 1.0f);
    AddOption(vWorn, 0.5f);
    Show(JQ_DetailInfoType::compare, vBetter, vWorn);
    EXPECT_EQ(m_vDetail->a_vGearItem(), vWorn);
    EXPECT_EQ(Arrow("Stat1/Arrow"), "");
    EXPECT_EQ(Arrow("Opt1/Arrow"), "");

    // The same two items in the item window bring the arrow back, which shows that the compare
    // result above did not come from the data.
    Show(JQ_DetailInfoType::item, vBetter, vWorn);
    EXPECT_EQ(Arrow("Opt1/Arrow"), "icon_up");
    EXPECT_EQ(Text("Opt1/Name"), "Attack [C]") << "no rating limits: the lowest letter";
}

TEST_F(ItemPopupsTest, OptionColoursComeFromTheRatingWhiteWithoutAHolder)
{
    // Ratings index the holders from 0, so rating 1 is the blue Rate2.
    EXPECT_EQ(m_vDetail->GetItemOptionRateColor(1), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(m_vDetail->GetItemOptionRateColor(3), glm::vec4(1.0f)) << "no holder for the top rating";
    EXPECT_EQ(m_vDetail->GetItemOptionRateColor(-1), glm::vec4(1.0f));
    // The template binds three stat labels, so index 3 is the first past the end. This getter and
    // the one for smithy buttons are expected to return null for such an index.
    EXPECT_FALSE(m_vDetail->GetItemStat(3));
    EXPECT_FALSE(m_vDetail->GetSmithBtnSet(JQ_DetailinfoCtrl::JQ_SmithType::count));
}

TEST_F(ItemPopupsTest, TheElementRowIsDefensiveOnlyForDefenceFirstGear)
{
    // The weapon has DP as its second stat and still counts as offensive, so the choice depends on
    // the first use stat alone and not on whether DP occurs.
    const struct {
        int iItemID;
        const char* strName;
    } vCases[] = {
        {kWeaponID, "Fire attack"},
        {kArmorID, "Fire defence"},
        {kBareID, "Fire attack"}, // no use stat at all: offensive
    };
    for (const auto& vCase : vCases) {
        Show(JQ_DetailInfoType::item, Gear(vCase.iItemID), nullptr);
        EXPECT_EQ(Text("Element/Name"), vCase.strName) << vCase.iItemID;
        EXPECT_EQ(Text("Element/Value"), "0");
    }
}

TEST_F(ItemPopupsTest, ButtonsFollowTheLockAndWhereTheGearIsWorn)
{
    auto vGear = Gear(kRingID);
    Show(JQ_DetailInfoType::item, vGear, nullptr);
    EXPECT_TRUE(Shown("Sell"));
    EXPECT_FALSE(Shown("AllRelease"));
    EXPECT_EQ(Key("Equip/Caption"), "text_key_ui_inven_equip");
    EXPECT_EQ(Key("Lock/Caption"), "text_key_ui_lock");

    // The lock button names the window's slot; a slot of another item sends nothing.
    auto vSlot = Part("Equip");
    // Turns the Equip node into a slot by giving it an item controller, since the template has no
    // slot of its own. It first holds another ring of the same ID, so the refusal shows that the
    // items themselves are compared and not their chart rows.
    auto vSlotCtrl = vSlot->AddComponent<JQ_ItemCtrl>();
    vSlotCtrl->a_vItem(Gear(kRingID));
    m_vDetail->OnLock(vSlot);
    m_vDetail->OnLock(nullptr);
    EXPECT_TRUE(m_vAccount->m_vLocked.empty());
    vSlotCtrl->a_vItem(vGear);
    m_vDetail->OnLock(vSlot);
    // Gives the lock routine frames to run in before its result is read.
    Frames(2);
    ASSERT_EQ(m_vAccount->m_vLocked.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vLocked.front(), vGear);
    EXPECT_FALSE(Shown("Sell")) << "the accepted lock redraws the buttons";
    EXPECT_EQ(Key("Lock/Caption"), "text_key_ui_unlock");
    // Sell is hidden by a lock and by wearing alike. Undoing the lock here makes sure the next
    // check is about wearing.
    vGear->a_bLock(false);

    // Wearing the ring in a set other than the current one already hides Sell and offers the
    // release from all sets, yet the equip button still says equip. That caption turns to unequip
    // only for the current set, tested next.
    m_vCHAR->EquipGEAR(vGear, JQ_GearSetType::set_1);
    Show(JQ_DetailInfoType::item, vGear, nullptr);
    EXPECT_FALSE(Shown("Sell"));
    EXPECT_TRUE(Shown("AllRelease"));
    EXPECT_EQ(Key("AllRelease/Caption"), "text_key_btn_all_release_gear");
    EXPECT_EQ(Key("Equip/Caption"), "text_key_ui_inven_equip") << "worn in another set";

    m_vCHAR->EquipGEAR(vGear, m_vCHAR->a_eGearSetID());
    Show(JQ_DetailInfoType::item, vGear, nullptr);
    EXPECT_EQ(Key("Equip/Caption"), "text_key_ui_inven_unequip");
}

TEST_F(ItemPopupsTest, SmithyButtonsDimByLevelGradeTranscendenceAndWearing)
{
    // Reads one smithy button and checks that its two signs agree: the collider is on exactly when
    // the sprite has full alpha. The number counts from 1 in the order given below.
    auto Enabled = [&](int iButton) {
        const auto strPath = "Smith" + std::to_string(iButton);
        const bool bCollider = Part(strPath)->GetComponent<engine::TouchCollider>()->IsEnabled();
        const float fAlpha = Part(strPath)->GetComponent<engine::Sprite>()->Color().w;
        EXPECT_EQ(bCollider, fAlpha == 1.0f) << strPath;
        return bCollider;
    };
    // grow, mix, adv, trans, reinforce
    auto vMyth = Gear(kRingID, G::mythology, 20);
    Show(JQ_DetailInfoType::item, vMyth, nullptr);
    EXPECT_EQ(Key("Smith2/Caption"), "text_key_ui_inven_smith_menu_mix");
    EXPECT_FALSE(Enabled(1)) << "at its level cap";
    EXPECT_TRUE(Enabled(2));
    EXPECT_TRUE(Enabled(3));
    EXPECT_FALSE(Enabled(4)) << "below imperishability";
    EXPECT_TRUE(Enabled(5));
    // Wearing the item blocks mixing, as it would use the item up in the state of a set, but
    // leaves advancing open. Any set counts, not just the current one.
    m_vCHAR->EquipGEAR(vMyth, JQ_GearSetType::set_2);
    Show(JQ_DetailInfoType::item, vMyth, nullptr);
    EXPECT_FALSE(Enabled(2)) << "worn in a set";
    EXPECT_TRUE(Enabled(3));

    // The cases fit a level requirement of 20 + 2 x transcendence: 0 needs 20, so 19 fails and 20
    // passes; 1 needs 22, so 21 fails and 22 passes. At 10 the level 40 is reached, but there is
    // no further step.
    const struct {
        int iUpgrade;
        int iTranscend;
        bool bTranscend;
    } vCases[] = {{19, 0, false}, {20, 0, true}, {21, 1, false}, {22, 1, true}, {40, 10, false}};
    for (const auto& vCase : vCases) {
        auto vTop = Gear(kRingID, G::imperishability, vCase.iUpgrade);
        vTop->a_iTranscendence(vCase.iTranscend);
        Show(JQ_DetailInfoType::item, vTop, nullptr);
        EXPECT_EQ(Key("Smith2/Caption"), "text_key_ui_inven_smith_menu_combine");
        EXPECT_TRUE(Enabled(2)) << "combine needs no level";
        EXPECT_FALSE(Enabled(3)) << "no advance past the top grade";
        EXPECT_EQ(Enabled(4), vCase.bTranscend) << vCase.iUpgrade << " T" << vCase.iTranscend;
        // The cap is read from the item, as it rises with transcendence; a fixed number would not
        // fit all five cases.
        EXPECT_EQ(Enabled(1), vCase.iUpgrade < vTop->a_iMaxUpgrade());
    }
}

// Adds the growth popup to the charts, character and detail window of the base fixture. Its base
// SetUp must run first, since that writes the template spawned here.
class ItemResultTest : public ItemPopupsTest {
protected:
    void SetUp() override
    {
        ItemPopupsTest::SetUp();
        m_vResult =
            solvane::testing::SpawnTemplate("Prefabs/Test/item_result")->GetComponent<JQ_ItemResultCtrl>();
        ASSERT_TRUE(m_vResult);
    }

    // Hands over both items before the redraw, which reads them from the controller. bMix decides
    // whether the side before, with its changes and arrows, is shown at all. Passing by value and
    // moving leaves the caller's own references intact.
    void Draw(Shared<JQ_GearItem> vBefore, Shared<JQ_GearItem> vAfter, bool bMix = true)
    {
        m_vResult->a_vItem(std::move(vBefore));
        m_vResult->a_vAfterItem(std::move(vAfter));
        m_vResult->ResetINFO(bMix);
    }

    Ref<engine::Object> Obj(const std::string& strPath) const
    {
        return m_vResult->GetObject()->Find(strPath);
    }
    bool On(const std::string& strPath) const { return Obj(strPath)->IsActiveSelf(); }
    std::string Txt(const std::string& strPath) const
    {
        return Obj(strPath)->GetComponent<engine::Label>()->Text();
    }

    Ref<JQ_ItemResultCtrl> m_vResult;
};

TEST_F(ItemResultTest, AGrowShowsBothValuesTheUnsignedChangeAndAnUpArrow)
{
    // Upgrades 3 and 4 are core levels 4 and 5, so AP goes from 40 to 50. The first stat is on L1
    // because L0 holds the grade.
    Draw(Gear(kSwordID, G::hero, 3), Gear(kSwordID, G::hero, 4));
    EXPECT_EQ(Txt("L1/Value"), "40");
    EXPECT_EQ(Txt("L1/After"), "50");
    EXPECT_TRUE(On("L1/Add"));
    EXPECT_EQ(Txt("L1/Add"), "10");
    EXPECT_TRUE(On("L1/Arrow"));
    EXPECT_EQ(Obj("L1/Arrow")->GetComponent<engine::Sprite>()->SpriteName(), "icon_up");
    EXPECT_FALSE(On("NewStat"));

    // Without the mix flag the values, changes and arrows of lines 0 to 8 are hidden.
    Draw(Gear(kSwordID, G::hero, 3), Gear(kSwordID, G::hero, 4), false);
    EXPECT_FALSE(On("L1/Value"));
    EXPECT_FALSE(On("L1/Arrow"));
    EXPECT_TRUE(On("L1/After"));
}

TEST_F(ItemResultTest, ALostStatShowsItsMinusSignInTheLossColourAGainStaysUnsigned)
{
    auto Colour = [this](const std::string& strPath) {
        return Obj(strPath)->GetComponent<engine::Label>()->Color();
    };
    Draw(Gear(kSwordID, G::hero, 4), Gear(kSwordID, G::hero, 3));
    EXPECT_EQ(Txt("L1/Value"), "50");
    EXPECT_EQ(Txt("L1/After"), "40");
    EXPECT_EQ(Txt("L1/Add"), "-10");
    EXPECT_EQ(Colour("L1/Add"), JQ_ChangeColor::kLoss);
    EXPECT_EQ(Obj("L1/Arrow")->GetComponent<engine::Sprite>()->SpriteName(), "icon_down");

    // Drawn on the popup that has just shown a loss, so it also proves that the colour goes back
    // to the gain colour.
    Draw(Gear(kSwordID, G::hero, 3), Gear(kSwordID, G::hero, 4));
    EXPECT_EQ(Txt("L1/Add"), "10");
    EXPECT_EQ(Colour("L1/Add"), JQ_ChangeColor::kGain);

    // A lost option value is signed already; it takes the loss colour too.
    auto vBefore = Gear(kSwordID, G::hero, 3);
    auto vAfter = Gear(kSwordID, G::hero, 3);
    // Equal swords with different option ratings, so the only loss is in the option. The first
    // option is on L5, after the grade, three stats and the element.
    AddOption(vBefore, 1.0f);
    AddOption(vAfter, 0.5f);
    Draw(vBefore, vAfter);
    EXPECT_EQ(Colour("L5/Add"), JQ_ChangeColor::kLoss);
}

TEST_F(ItemResultTest, TheTranscendTextsGoOneStepUpFromTheItemBefore)
{
    auto vBefore = Gear(kSwordID, G::imperishability, 26);
    // At step 3 the level is 20 + 2 x 3 = 26, and step 4 brings 28, which is where T2 and T3 come
    // from.
    vBefore->a_iTranscendence(3);
    Draw(vBefore, Gear(kSwordID, G::imperishability, 26));
    EXPECT_EQ(Txt("T0"), "26");
    EXPECT_EQ(Txt("T1"), "3/10");
    EXPECT_EQ(Txt("T2"), "28");
    EXPECT_EQ(Txt("T3"), "4/10");
}

TEST_F(ItemResultTest, StatsZeroOnASideShowLocksAndZeroOnBothHideTheLine)
{
    // Normal opens AP only, advanced AP and DP; HP is closed on both sides.
    Draw(Gear(kWeaponID, G::normal, 1), Gear(kWeaponID, G::advanced, 1));
    EXPECT_TRUE(On("L1/Value"));
    EXPECT_FALSE(On("B1"));
    // DP is closed before and 5 x 2 = 10 after. The zero side shows a lock in place of its value,
    // while the change still counts from zero and reads 10.
    EXPECT_FALSE(On("L2/Value"));
    EXPECT_TRUE(On("B2")) << "DP is 0 before";
    EXPECT_TRUE(On("L2/After"));
    EXPECT_FALSE(On("A2"));
    EXPECT_EQ(Txt("L2/Add"), "10");
    for (const char* strPart : {"L3/Value", "L3/After", "L3/Add", "L3/Arrow"}) {
        EXPECT_FALSE(On(strPart)) << strPart;
    }
    // The line's parts are hidden when both sides are zero, but the locks are not: both sides mark
    // HP as closed.
    EXPECT_TRUE(On("B3"));
    EXPECT_TRUE(On("A3"));
}

TEST_F(ItemResultTest, ALostOptionValueShowsASignedChangeAndTheTemplatesArrow)
{
    auto vBefore = Gear(kSwordID, G::hero, 3);
    auto vAfter = Gear(kSwordID, G::hero, 3);
    AddOption(vBefore, 1.0f);
    AddOption(vAfter, 0.5f);
    // Each sword has just the one AP option, so the first entry of the map is the right one. The
    // values are read from the options, not written out, so the test does not depend on how a
    // rating becomes a number.
    const int iBefore = vBefore->a_dicItemOptions().begin()->second->GetSTAT(JQ_StatType::AP);
    const int iAfter = vAfter->a_dicItemOptions().begin()->second->GetSTAT(JQ_StatType::AP);
    // Stops the test if the ratings did not give different values. The expected text puts a minus
    // before the difference and is right only when that is positive.
    ASSERT_GT(iBefore, iAfter);
    Draw(vBefore, vAfter);
    EXPECT_TRUE(On("L5/Text"));
    EXPECT_EQ(Txt("L5/Value"), std::to_string(iBefore));
    EXPECT_EQ(Txt("L5/After"), std::to_string(iAfter));
    EXPECT_EQ(Txt("L5/Add"), "-" + std::to_string(iBefore - iAfter));
    EXPECT_TRUE(On("L5/Arrow"));
    // Option lines leave the sprite as the template set it, unlike stat lines, which change it to
    // icon_up or icon_down.
    EXPECT_EQ(Obj("L5/Arrow")->GetComponent<engine::Sprite>()->SpriteName(), "arrow_option");
    EXPECT_FALSE(On("L6/Text"));
}

TEST_F(ItemResultTest, RowsWithOtherStatsShowTheNewStatLineAndNoChange)
{
    // Weapon (AP, DP, HP) after armor (DP, HP): line 1 is DP before and AP after.
    Draw(Gear(kArmorID, G::hero, 3), Gear(kWeaponID, G::hero, 3));
    // With other stats on the two sides, a difference in one line would subtract DP from AP. The
    // popup shows the new stat line in its place, even on L3, where the armor has no stat and the
    // weapon has HP.
    EXPECT_TRUE(On("NewStat"));
    EXPECT_FALSE(On("L1/Add"));
    EXPECT_FALSE(On("L1/Arrow"));
    EXPECT_FALSE(On("L3/Add"));
    EXPECT_TRUE(On("L3/After"));
}

// Adds the screen to everything the result fixture sets up. The screen has popups of its own, so
// m_vDetail and m_vResult are separate windows that its handlers do not fill.
class InventoryPopupsTest : public ItemResultTest {
protected:
    void SetUp() override
    {
        ItemResultTest::SetUp();
        auto vScreenObject = solvane::testing::SpawnTemplate("Prefabs/Test/popups_screen");
        m_vScreen = vScreenObject->GetComponent<JQ_InventoryUI>();
        ASSERT_TRUE(m_vScreen);
    }

    Ref<engine::Object> Popup(const std::string& strName) const
    {
        return m_vScreen->GetObject()->Find("Popups/" + strName);
    }
    // Meant for Item and Compare, whose nodes carry this controller; Result and Transcend have a
    // different one.
    Ref<JQ_DetailinfoCtrl> Window(const std::string& strName) const
    {
        return Popup(strName)->GetComponent<JQ_DetailinfoCtrl>();
    }
    Shared<JQ_ItemBase> SlotItem(const std::string& strName) const
    {
        return Popup(strName + "/Slot")->GetComponent<JQ_ItemCtrl>()->a_vItem();
    }

    Ref<JQ_InventoryUI> m_vScreen;
};

TEST_F(InventoryPopupsTest, AnUnwornItemOpensBesideTheWornGearAWornOneAlone)
{
    auto vWorn = Gear(kRingID, G::hero, 1);
    m_vCHAR->EquipGEAR(vWorn, m_vCHAR->a_eGearSetID());
    auto vNew = Gear(kRingID, G::hero, 5);

    // Both rings are on part 9, so the new one opens in Item with the worn one beside it in
    // Compare. Item also keeps the worn ring as its a_vGearItem, which its arrows need.
    m_vScreen->OnShowDetailInfoItem(vNew);
    EXPECT_TRUE(Popup("Item")->IsActiveSelf());
    EXPECT_TRUE(Popup("Compare")->IsActiveSelf());
    EXPECT_EQ(Window("Item")->a_eType(), JQ_DetailInfoType::item);
    EXPECT_EQ(Window("Item")->a_vItem(), vNew);
    EXPECT_EQ(Window("Item")->a_vGearItem(), vWorn);
    EXPECT_EQ(Window("Compare")->a_eType(), JQ_DetailInfoType::compare);
    EXPECT_EQ(SlotItem("Item"), vNew);
    EXPECT_EQ(SlotItem("Compare"), vWorn);
    EXPECT_EQ(Popup("Item/Slot")->GetComponent<JQ_ItemCtrl>()->a_eUIType(), JQ_EventUIType::detailinfo);

    // Worn gear goes to the Compare window and the Item window closes, so there is nothing set
    // against itself.
    m_vScreen->OnShowDetailInfoItem(vWorn);
    EXPECT_FALSE(Popup("Item")->IsActiveSelf());
    EXPECT_TRUE(Popup("Compare")->IsActiveSelf());

    // Nothing worn on the weapon part: the item window alone.
    m_vScreen->OnShowDetailInfoItem(Gear(kSwordID));
    EXPECT_TRUE(Popup("Item")->IsActiveSelf());
    EXPECT_FALSE(Popup("Compare")->IsActiveSelf());

    m_vScreen->SetActiveAllDetailPopup(false);
    EXPECT_FALSE(Popup("Item")->IsActiveSelf());
}

TEST_F(InventoryPopupsTest, ClosingAResultTakesTheTabFromThePopupFilledLast)
{
    auto TabShown = [&](int iTab) {
        return m_vScreen->GetObject()->Find("Tabs/T" + std::to_string(iTab))->IsActiveSelf();
    };
    // Numbers of the tab marks, T0 to T4, in the screen template.
    constexpr int kWeaponTab = 0;
    constexpr int kAccessoryTab = 3;

    // A transcend of a weapon, then a grow of a ring: the ring's tab follows.
    m_vScreen->OnItemResultPopup(Gear(kSwordID), Gear(kSwordID), true,
                                 JQ_InventoryUI::JQ_PopupDetailType::transcend);
    EXPECT_FALSE(Popup("Transcend")->IsActiveSelf()) << "the growth panel's sequence shows it";
    m_vScreen->OnCloseItemResultPopup();
    EXPECT_TRUE(TabShown(kWeaponTab));

    // The transcend popup still holds its sword at this point. The tab must come from the ring, so
    // closing has to remember which popup was filled last and not search them in a fixed order.
    m_vScreen->OnItemResultPopup(Gear(kRingID), Gear(kRingID, G::hero, 2), true,
                                 JQ_InventoryUI::JQ_PopupDetailType::result);
    m_vScreen->OnCloseItemResultPopup();
    EXPECT_TRUE(TabShown(kAccessoryTab));
    EXPECT_FALSE(TabShown(kWeaponTab));
}

TEST_F(InventoryPopupsTest, AnEquipSlotShowsItsGearAloneAndTheCharacterPopupToggles)
{
    auto vSword = Gear(kSwordID);
    m_vScreen->OnShowDetailInfoItem(Gear(kRingID));
    ASSERT_TRUE(Popup("Item")->IsActiveSelf());

    // An empty slot closes the windows and opens none.
    auto vSlot = m_vScreen->GetObject()->Find("Slots/Weapon");
    // The sword exists in the inventory but is not worn yet, so the slot is empty. The Item window
    // left open by the ring shows that closing happens before the slot is looked at.
    m_vScreen->OnEquipSlotDetail(vSlot);
    EXPECT_FALSE(Popup("Item")->IsActiveSelf());
    EXPECT_FALSE(Popup("Compare")->IsActiveSelf());

    m_vCHAR->EquipGEAR(vSword, m_vCHAR->a_eGearSetID());
    m_vScreen->OnEquipSlotDetail(vSlot);
    EXPECT_FALSE(Popup("Item")->IsActiveSelf());
    EXPECT_TRUE(Popup("Compare")->IsActiveSelf());
    EXPECT_EQ(SlotItem("Compare"), vSword);

    // The first call opens the character popup at the first position and the next closes it.
    // OnShowOnlyDetailInfo then opens it at the second position, x = 330.
    m_vScreen->OnShowDetailInfo();
    EXPECT_TRUE(Popup("Character")->IsActiveSelf());
    EXPECT_EQ(Popup("Character")->LocalPosition(), glm::vec3(-330, 10, 0));
    m_vScreen->OnShowDetailInfo();
    EXPECT_FALSE(Popup("Character")->IsActiveSelf());
    m_vScreen->OnShowOnlyDetailInfo();
    EXPECT_TRUE(Popup("Character")->IsActiveSelf());
    EXPECT_EQ(Popup("Character")->LocalPosition(), glm::vec3(330, 10, 0));

    // The costume tab runs in the equip mode; there the toggle opens at the second position.
    m_vScreen->OnShowDetailInfo();
    // The popup is still open from above, so the first of these two calls closes it and this one
    // opens it again, back at the first position. That makes the change to 330 in the equip mode
    // visible.
    m_vScreen->OnShowDetailInfo();
    ASSERT_EQ(Popup("Character")->LocalPosition(), glm::vec3(-330, 10, 0));
    m_vScreen->OnEquipTabSelect(m_vScreen->GetObject()->Find("Tabs/B4"));
    ASSERT_EQ(m_vScreen->a_eInvenType(), JQ_InventoryUI::JQ_InventoryType::equip);
    EXPECT_FALSE(Popup("Character")->IsActiveSelf()) << "a tab change closes it";
    m_vScreen->OnShowDetailInfo();
    EXPECT_TRUE(Popup("Character")->IsActiveSelf());
    EXPECT_EQ(Popup("Character")->LocalPosition(), glm::vec3(330, 10, 0));
}

TEST_F(InventoryPopupsTest, TheSkillPopupShowsAWeaponsSkillNowAndAtItsTopLevel)
{
    auto vWeapon = Gear(kSkillWeaponID, G::legend, 5);
    // Gear has already updated the stats, but before there was a skill. The second update follows
    // so that the skill's own values are worked out too; the popup is later expected to show a
    // value other than 0.
    vWeapon->CreateItemSkill();
    vWeapon->UpdateSTATs();
    ASSERT_TRUE(vWeapon->a_vItemSkill());

    // The window's skill block opens it on the inventory screen only with a slot of gear.
    Show(JQ_DetailInfoType::item, vWeapon, nullptr);
    EXPECT_TRUE(Shown("Skill"));
    EXPECT_EQ(Key("Skill/Name"), "text_key_skill_test");
    m_vDetail->OnSkillInfo(nullptr);
    EXPECT_FALSE(Popup("Skill")->IsActiveSelf());
    Show(JQ_DetailInfoType::item, Gear(kSwordID), nullptr);
    EXPECT_FALSE(Shown("Skill")) << "no skill, no block";

    auto vSlot = Part("Skill");
    // The window itself is showing the sword, which has no skill, so the popup can only have taken
    // the weapon from the slot. This differs from OnLock, where the slot's item must be the one in
    // the window.
    vSlot->AddComponent<JQ_ItemCtrl>()->a_vItem(vWeapon);
    m_vDetail->OnSkillInfo(vSlot);
    EXPECT_TRUE(Popup("Skill")->IsActiveSelf());
    auto Read = [&](const std::string& strPath) {
        return Popup("Skill/" + strPath)->GetComponent<engine::Label>()->Text();
    };
    EXPECT_EQ(Popup("Skill/Name")->GetComponent<engine::Localize>()->Key(), "text_key_skill_test");
    EXPECT_EQ(Popup("Skill/Explain")->GetComponent<engine::Localize>()->Key(), "text_key_skill_test_explain");
    EXPECT_EQ(Popup("Skill/Stat1/Name")->GetComponent<engine::Localize>()->Key(), "text_key_status_AP");
    const std::string strNow = Read("Stat1/Now");
    EXPECT_EQ(strNow, std::to_string(vWeapon->a_vItemSkill()->GetSTAT(JQ_StatType::AP)));
    // Without this, the comparison above would also pass if both sides were zero.
    EXPECT_NE(strNow, "0");
    // An item skill's stats follow the item's core level, which the top level keeps.
    EXPECT_EQ(Read("Stat1/Max"), strNow);
    EXPECT_EQ(Read("Stat2/Now"), "old") << "lines past the skill's stats keep their texts";

    m_vScreen->OnCloseSkillInfoPopup();
    EXPECT_FALSE(Popup("Skill")->IsActiveSelf());
}

} // namespace
