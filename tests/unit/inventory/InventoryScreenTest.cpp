// The inventory screen itself: which items each mode lists and in what order, the
// count, the item tabs, the icon-size toggle and the lock notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemKind.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_GrowItemCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ItemSellCtrl.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/inventory/JQ_TranscendItemCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Keeps only the type and the text, the two things these tests compare. The keys, the delegates
// and the timer flag are dropped.
struct NotedBox {
    JQ_MBType eType;
    std::string strMSG;
};

// The screen with its message boxes noted rather than opened.
class JQ_InventoryScreenTestUI : public JQ_InventoryUI {
    // ScreenJson names this class as a string and SetUp looks the component up by this type, so a
    // rename has to reach the template text too.
    ENGINE_CLASS(JQ_InventoryScreenTestUI, JQ_InventoryUI)
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({eType, strMSG});
        // The caller gets no box object, and since the delegates are not kept, no button callback
        // can be run from a noted box.
        return nullptr;
    }

    std::vector<NotedBox> m_vBoxes;
};

} // namespace

ENGINE_DESCRIBE(JQ_InventoryScreenTestUI)

namespace {

using solvane::testing::ChartRow;
using G = JQ_ItemGradeType;
using Mode = JQ_InventoryUI::JQ_InventoryType;

// The two swords share part, kind and tab and differ only in set group, 7 against 8, which is what
// the transcend case tells apart. The shoulder and the armor belong to other tabs, so they show
// whether a list keeps to the current tab.
constexpr int kSwordID = 1000;
constexpr int kOtherSwordID = 1001;
constexpr int kShoulderID = 1003;
constexpr int kArmorID = 1101;
// Chemistry: fire sword, armour and helmet, dark earring and ring.
constexpr int kFireSwordID = 1200;
constexpr int kFireArmorID = 1201;
constexpr int kFireHelmetID = 1202;
constexpr int kDarkEarringID = 1208;
constexpr int kDarkRingID = 1209;

// A small CSV table: a key column and one language. The wealth format is quoted because it holds a
// comma, which would otherwise end the column.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_lock_msg,The item is locked.\n"
                               "text_key_ui_unlock_msg,The item is unlocked.\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_ui_format_val_rate,{0}%\n";

// One slot template, used for both icon sizes with only the name changed. The fields point at
// children by path: "#Mark" is the child object itself, "#Price:Label" the Label component on the
// child Price. Mark starts inactive, so a marked slot was marked by the code under test.
std::string SlotJson(const std::string& strName)
{
    return R"({"name": ")" + strName +
           R"(", "components": [{"class": "JQ_ItemCtrl", "fields": {"m_vItemMaterialSet": "#Mark",
              "m_vItemSellPrice": "#Price:Label"}}],
              "children": [{"name": "Mark", "active": false}, {"name": "Price", "components": [{"class": "Label"}]}]})";
}

// Builds a JSON array of strings, each name between the prefix and the suffix. For example
// "#Tabs/", {Weapon, Sub} and "/Select" give ["#Tabs/Weapon/Select", "#Tabs/Sub/Select"]; no names
// give []. Nothing is escaped, so the parts must not contain quotes or backslashes.
std::string List(const std::string& strPrefix, const std::vector<std::string>& vNames,
                 const std::string& strSuffix)
{
    std::string strList;
    for (const auto& strName : vNames) {
        strList += (strList.empty() ? "\"" : ", \"") + strPrefix + strName + strSuffix + "\"";
    }
    return "[" + strList + "]";
}

// The order matters: the screen's tab lists are filled from it by position, and the item rows
// carry the same positions as btTabType. The shoulder's 1 is therefore expected under Sub, the
// second name.
const std::vector<std::string> kTabs = {"Weapon", "Sub", "Armor", "Jewel", "Costume"};

// Assembles the screen's template from repeated pieces. Every path in the component's fields must
// match a child named further down, so a renamed child needs its field changed as well. The pieces
// are plain text joined by hand, which makes the commas between them part of each loop's work.
std::string ScreenJson()
{
    std::string strPanels;
    // The panel list is read by position: Grow sits at 2, Mix at 3, Transcend at 5 and SellAll at
    // 7. Moving one of them would hand the screen a different panel for that position.
    for (int i = 0; i < 10; ++i) {
        strPanels += i == 0 ? "" : ", ";
        const char* strPanel = i == 2   ? R"("#Grow")"
                               : i == 3 ? R"("#Mix")"
                               : i == 5 ? R"("#Transcend")"
                                        : R"("")";
        // Position 7 is chosen here and overrides whatever the chain above picked for it.
        strPanels += i == 7 ? R"("#SellAll")" : strPanel;
    }
    std::string strTabObjects;
    for (const auto& strTab : kTabs) {
        // Both marks start inactive, so a test that finds one shown knows the screen switched it
        // on.
        strTabObjects += (strTabObjects.empty() ? "" : ", ") +
                         (R"({"name": ")" + strTab + R"(", "children": [{"name": "Select", "active": false},
                            {"name": "New", "active": false}]})");
    }
    std::vector<std::string> vGrades;
    // The names run from Grade1 to Grade8, as many as the grade rows SetUp writes. The same list
    // later fills both the check boxes and their marks, which keeps the two in step.
    for (int i = 1; i <= 8; ++i) {
        vGrades.push_back("Grade" + std::to_string(i));
    }
    std::string strGradeObjects;
    for (const auto& strGrade : vGrades) {
        strGradeObjects +=
            (strGradeObjects.empty() ? "" : ", ") +
            (R"({"name": ")" + strGrade +
             R"(", "children": [{"name": "Check", "active": false, "components": [{"class": "Sprite"}]}]})");
    }
    const std::vector<std::string> vChemi = {"1", "2", "3", "4", "5"};
    std::string strChemiObjects;
    for (const auto& strIndex : vChemi) {
        // Each piece opens with a comma because the Title child always comes before it. A place's
        // x is its index with a 0 appended: Place3 gets "30, 0, 0". The chemistry test reads these
        // values back as 10 and 20 to learn which place an icon was moved to.
        strChemiObjects += R"(, {"name": "Icon)" + strIndex +
                           R"(", "children": [{"name": "Value", "components": [{"class": "Label"}]}]})" +
                           R"(, {"name": "Place)" + strIndex + R"(", "position": [)" + strIndex + "0, 0, 0]}";
    }
    // Sixteen entries in all, with the chemistry title at position 1; the loop fills positions 2
    // to 15.
    std::string strObjects = R"(["", "#Chemistry/Title")";
    for (int i = 2; i < 16; ++i) {
        strObjects += R"(, "")";
    }
    strObjects += "]";
    // Big comes before Small in the grid list, and only Small starts inactive, so the screen opens
    // on the big icons and the first size toggle leads to the small ones.
    return R"({"name": "Screen", "components": [{"class": "JQ_InventoryScreenTestUI", "fields": {
              "m_vChemiIcon": )" +
           List("#Chemistry/Icon", vChemi, "") + R"(, "m_vChemiValue": )" +
           List("#Chemistry/Icon", vChemi, "/Value:Label") + R"(, "m_vChemiTransform": )" +
           List("#Chemistry/Place", vChemi, "") + R"(, "m_vInventoryObjects": )" + strObjects + R"(,
              "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vItemCount": "#Count:Label",
              "m_vInventoryTabList": [)" +
           strPanels + R"(],
              "m_vItemListGrid": ["#Big:Grid", "#Small:Grid"],
              "m_vItemTabList": )" +
           List("#Tabs/", kTabs, "") + R"(, "m_vItemTabSelectList": )" + List("#Tabs/", kTabs, "/Select") +
           R"(, "m_vItemTabNewList": )" + List("#Tabs/", kTabs, "/New") + R"(}}],
              "children": [{"name": "Root"}, {"name": "Popups"},
                {"name": "Chemistry", "children": [{"name": "Title", "active": false})" +
           strChemiObjects + R"(]}, {"name": "Count", "components": [{"class": "Label"}]},
                {"name": "Big", "components": [{"class": "Grid"}]},
                {"name": "Small", "active": false, "components": [{"class": "Grid"}]},
                {"name": "Grow", "components": [{"class": "JQ_GrowItemCtrl"}]},
                {"name": "Mix", "components": [{"class": "JQ_MixItemCtrl"}]},
                {"name": "Transcend", "components": [{"class": "JQ_TranscendItemCtrl"}]},
                {"name": "Tabs", "children": [)" +
           strTabObjects + R"(]},
                {"name": "SellAll", "components": [{"class": "JQ_ItemSellCtrl", "fields": {"m_vCheckBoxs": )" +
           List("#SellAll/", vGrades, "") + R"(, "m_vCheckMarks": )" +
           List("#SellAll/", vGrades, "/Check:Sprite") + R"(}}], "children": [)" + strGradeObjects + "]}]}";
}

// Each test adds items with Gear, starts a list build with Switch or a call on the screen, lets
// frames pass and then reads the result from the slot list or the scene. The build runs over
// several frames, so a list read straight after the call that starts it is not finished.
class InventoryScreenTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        // The folder is renewed before any template or chart is written, so what a test reads was
        // written by its own SetUp.
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/inventory", ScreenJson()},
             {"Prefabs/UI/Common/ui_item", SlotJson("ui_item")},
             {"Prefabs/UI/Common/ui_item_small", SlotJson("ui_item_small")},
             {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "popup_wait"})"}});
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_AccountCtrl>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);

        // The class ID 1 is the one LoadOneCharacter gives its character, and core level 10 is the
        // one every item row below names. These numbers have to change together.
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                                        {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}}}},
                                        {"JQ_CORE_LEVEL_CHART", {{{"iID", "10"}, {"iSalePrice", "100"}}}}});
        std::vector<ChartRow> vGrades;
        for (int i = 1; i <= 8; ++i) {
            vGrades.push_back({{"iID", std::to_string(i)}, {"iStatCount", "3"}});
        }
        // Every item is for class 1 and core level 10, so class and level don't decide what a list
        // holds; only part, kind, tab and set group vary.
        auto Row = [](int iID, int iPart, int iKind, int iTab, int iSetGroup) {
            return ChartRow{{"iID", std::to_string(iID)},
                            {"btEquipPartID", std::to_string(iPart)},
                            {"btKind", std::to_string(iKind)},
                            {"btTabType", std::to_string(iTab)},
                            {"iSetGroup", std::to_string(iSetGroup)},
                            {"iClass", "1"},
                            {"iCoreLevel", "10"},
                            {"fCostRate", "0.5"}};
        };
        // Part and kind are the same number here, and all elemental gear shares tab 2 and set
        // group 9, apart from the groups 7 and 8 of the plain items. The dark ring, for example,
        // becomes part 9, kind 9, tab 2, group 9 with element 4 appended.
        auto Elemental = [&Row](int iID, int iPart, int iElement) {
            auto vRow = Row(iID, iPart, iPart, 2, 9);
            vRow.push_back({"btElementType", std::to_string(iElement)});
            return vRow;
        };
        // Fire links sword-armour and sword-helmet: two lines, rate of row 2; dark links
        // earring-ring: one line, rate of row 1.
        const std::vector<ChartRow> vChemi = {
            {{"iID", "1"}, {"iPartOne", "0"}, {"iPartTwo", "1"}, {"fChemiRate", "0.1"}},
            {{"iID", "2"}, {"iPartOne", "0"}, {"iPartTwo", "2"}, {"fChemiRate", "0.2"}},
            {{"iID", "3"}, {"iPartOne", "8"}, {"iPartTwo", "9"}, {"fChemiRate", "0.3"}},
        };
        WritePatched("jq_item_chart", {{"JQ_ITEM_CHART",
                                        {Row(kSwordID, 0, 0, 0, 7), Row(kOtherSwordID, 0, 0, 0, 8),
                                         Row(kShoulderID, 3, 3, 1, 7), Row(kArmorID, 1, 1, 2, 7),
                                         Elemental(kFireSwordID, 0, 0), Elemental(kFireArmorID, 1, 0),
                                         Elemental(kFireHelmetID, 2, 0), Elemental(kDarkEarringID, 8, 4),
                                         Elemental(kDarkRingID, 9, 4)}},
                                       {"JQ_ITEM_GRADE_CHART", vGrades},
                                       {"JQ_ITEM_CHEMI_CHART", vChemi}});
        // Loading comes after all the charts are written and before the character and the first
        // Gear call, which looks its item up in the loaded chart.
        ASSERT_TRUE(LoadAll());

        ASSERT_TRUE(solvane::testing::LoadOneCharacter(m_vAccount));
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);
        // Far more than the 23 items the largest test adds, so the bag is full only where a test
        // lowers this limit itself.
        m_vCHAR->a_iInvenCountMAX(60);

        // The screen is spawned last, once the texts, charts and character it draws on are in
        // place.
        m_vScreenObject = solvane::testing::SpawnTemplate("Prefabs/Test/inventory");
        m_vScreen = m_vScreenObject->GetComponent<JQ_InventoryScreenTestUI>();
        ASSERT_TRUE(m_vScreen);
        m_vSell = m_vScreenObject->Find("SellAll")->GetComponent<JQ_ItemSellCtrl>();
        ASSERT_TRUE(m_vSell);
        // The first frame builds the first list.
        Frames(3);
    }

    // Adds one item to the character and returns it. Tests go on to lock, flag or regrade the
    // returned object and expect the screen to notice, so the character has to hold this same
    // object. The GUIDs rise with each call, from 501 on, which lets tests tell apart items of the
    // same chart row and write expected lists in creation order.
    Shared<JQ_GearItem> Gear(int iItemID, G eGrade = G::normal, int iUpgrade = 1)
    {
        auto vGear = Shared<JQ_GearItem>::Make();
        vGear->Initialize(m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID));
        vGear->a_lGUID(++m_lNextGUID);
        vGear->a_eGrade(eGrade);
        vGear->a_iUpgrade(iUpgrade);
        m_vCHAR->AddITEM(vGear, true);
        return vGear;
    }

    // Switches the mode and lets the list build run to its end.
    void Switch(Mode eMode)
    {
        m_vScreen->InitInventoryType(eMode, nullptr);
        // One frame fills at most 22 slots, so the longest list used here, 23 items, needs two
        // frames; four leave some room.
        Frames(4);
    }

    // Returns the GUIDs in slot order. Tests that care only about which items are listed sort the
    // result first.
    std::vector<std::int64_t> ListedGUIDs()
    {
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vSlot : m_vScreen->a_vTabItemList()) {
            vGUIDs.push_back(vSlot->a_vItem()->a_lGUID());
        }
        return vGUIDs;
    }

    // Makes the gear the screen's target the way the single sale does.
    void Target(const Shared<JQ_GearItem>& vGear)
    {
        // OnItemSell takes a scene object and not an item, so a bare object with an item component
        // stands in for the clicked slot.
        auto vHolder = engine::Object::Create("Holder");
        vHolder->AddComponent<JQ_ItemCtrl>()->a_vItem(vGear);
        m_vScreen->OnItemSell(vHolder);
    }

    Ref<engine::Object> Tab(const std::string& strName) { return m_vScreenObject->Find("Tabs/" + strName); }

    Ref<JQ_AccountCtrl> m_vAccount;
    Shared<JQ_CharacterDB> m_vCHAR;
    Ref<engine::Object> m_vScreenObject;
    Ref<JQ_InventoryScreenTestUI> m_vScreen;
    Ref<JQ_ItemSellCtrl> m_vSell;
    // The last GUID given out: Gear raises it before use, so the value 500 itself goes to no item.
    std::int64_t m_lNextGUID = 500;
};

TEST_F(InventoryScreenTest, EachModeListsItsItemsOfTheCurrentTab)
{
    // Each sword fails or passes for one reason. Hero at upgrade 20 is just enough for mix and 19
    // just misses; the locked one at 25 would qualify if it were free. The two of grade 7 differ
    // in set group: only vEternal shares group 7 with the target. The armor belongs to another tab
    // and must not show up in any case.
    auto vFree = Gear(kSwordID, G::hero, 20);
    auto vWorn = Gear(kSwordID);
    m_vCHAR->EquipGEAR(vWorn);
    auto vLocked = Gear(kSwordID, G::hero, 25);
    vLocked->a_bLock(true);
    auto vTarget = Gear(kSwordID, G::hero, 3);
    auto vLowMix = Gear(kSwordID, G::hero, 19);
    auto vEternal = Gear(kSwordID, G::imperishability, 1);
    auto vEternalOtherSet = Gear(kOtherSwordID, G::imperishability, 1);
    auto vAncient = Gear(kOtherSwordID, G::ancient);
    Gear(kArmorID);
    Target(vTarget);

    // Expected and listed GUIDs are both sorted before comparing, because this test is about
    // membership; the order has a test of its own.
    auto Listed = [&](std::vector<Shared<JQ_GearItem>> vItems) {
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vItem : vItems) {
            vGUIDs.push_back(vItem->a_lGUID());
        }
        std::sort(vGUIDs.begin(), vGUIDs.end());
        return vGUIDs;
    };
    auto Sorted = [](std::vector<std::int64_t> vGUIDs) {
        std::sort(vGUIDs.begin(), vGUIDs.end());
        return vGUIDs;
    };
    const auto vAllWeapons =
        Listed({vFree, vWorn, vLocked, vTarget, vLowMix, vEternal, vEternalOtherSet, vAncient});
    const auto vFreeWeapons = Listed({vFree, vLowMix, vEternal, vEternalOtherSet, vAncient});
    // The cases run in turn on one screen, and the target is set only once, before the first. The
    // equip case must therefore leave it in place, or the sell_all case after it would list
    // vTarget too.
    const struct {
        Mode eMode;
        std::vector<std::int64_t> vExpected;
        const char* strWhy;
    } vCases[] = {
        {Mode::equip, vAllWeapons, "every weapon, no armor"},
        {Mode::sell_all, vFreeWeapons, "not worn, locked or the target"},
        {Mode::grow, vFreeWeapons, "not worn, locked or the target"},
        {Mode::mix, Listed({vFree}), "same kind and grade, upgrade 20 or more; 19 is not enough"},
        {Mode::transcend, Listed({vEternal}), "grade 7 of the target's set group"},
        {Mode::advancement, {}, "nothing"},
        {Mode::reinforce, {}, "nothing"},
    };
    for (const auto& vCase : vCases) {
        Switch(vCase.eMode);
        EXPECT_EQ(Sorted(ListedGUIDs()), vCase.vExpected) << vCase.strWhy;
    }
    // The empty modes hide the slots they did not reuse.
    auto vGrid = m_vScreenObject->Find("Big");
    for (const auto& vChild : vGrid->Children()) {
        EXPECT_FALSE(vChild->IsActiveSelf());
    }
    // The flag is set only now, because the earlier modes listed this sword and listing clears it.
    vLowMix->a_bNew(true);
    Switch(Mode::advancement);
    EXPECT_TRUE(vLowMix->a_bNew()) << "a mode that leaves it out keeps its new flag";

    // Option change lists grade 4 and above, worn and locked too, and clears the new
    // flag of what it leaves out.
    vLowMix->a_eGrade(G::rare);
    // A lock keeps an item out of sell_all and grow, so finding this one listed below shows that
    // option change ignores locks.
    vEternal->a_bLock(true);
    Switch(Mode::option_change);
    // The hero swords vFree, vLocked and vTarget are absent as well, so hero lies below the cut.
    // The other set's sword is present, so the target's set group plays no part here.
    EXPECT_EQ(Sorted(ListedGUIDs()), Listed({vEternal, vEternalOtherSet, vAncient}));
    EXPECT_FALSE(vLowMix->a_bNew());
}

// CompareITEM is called directly, so no list is built. A negative result puts the first item
// ahead. Each pair is chosen so that one key decides it while the later keys, where they differ,
// point the other way or are equal.
TEST_F(InventoryScreenTest, WornFirstThenGradeAndUpgradeInTheSortDirectionThenPart)
{
    auto vOtherSet = Gear(kSwordID, G::normal);
    // Worn in set 1, while vWorn goes into the default set. Both are of normal grade, so their
    // lead over the legend item can only come from being worn.
    m_vCHAR->EquipGEAR(vOtherSet, static_cast<JQ_GearSetType>(1));
    auto vWorn = Gear(kShoulderID, G::normal);
    m_vCHAR->EquipGEAR(vWorn);
    auto vHeroLow = Gear(kArmorID, G::hero, 2);
    auto vHeroHigh = Gear(kArmorID, G::hero, 9);
    // Upgrade 1 against vHeroHigh's 9: the legend item still comes first, which shows that grade
    // is compared before upgrade.
    auto vLegend = Gear(kArmorID, G::legend, 1);
    // Same grade and upgrade as vHeroHigh, which leaves the part to decide: 0 for the sword, 1 for
    // the armor.
    auto vSwordLikeArmor = Gear(kSwordID, G::hero, 9);

    EXPECT_LT(m_vScreen->CompareITEM(vWorn, vOtherSet), 0) << "the current set's gear before another set's";
    EXPECT_LT(m_vScreen->CompareITEM(vOtherSet, vLegend), 0) << "worn anywhere before not worn";
    EXPECT_LT(m_vScreen->CompareITEM(vLegend, vHeroHigh), 0);
    EXPECT_LT(m_vScreen->CompareITEM(vHeroHigh, vHeroLow), 0);
    EXPECT_LT(m_vScreen->CompareITEM(vSwordLikeArmor, vHeroHigh), 0) << "a lower part first";

    // False turns grade and upgrade to ascending. The checks above never set the flag, so they
    // rely on descending being the screen's default.
    m_vScreen->a_bUpDownSortFlag(false);
    EXPECT_LT(m_vScreen->CompareITEM(vWorn, vOtherSet), 0) << "the direction leaves the worn state alone";
    EXPECT_LT(m_vScreen->CompareITEM(vHeroHigh, vLegend), 0);
    EXPECT_LT(m_vScreen->CompareITEM(vHeroLow, vHeroHigh), 0);
    EXPECT_LT(m_vScreen->CompareITEM(vSwordLikeArmor, vHeroHigh), 0) << "the part stays ascending";
    // A missing item compares as equal, so the call is allowed with null and gives no order.
    EXPECT_EQ(m_vScreen->CompareITEM(vHeroLow, nullptr), 0);
}

TEST_F(InventoryScreenTest, TheBuildPausesAfterEveryTwentySecondSlot)
{
    for (int i = 0; i < 23; ++i) {
        Gear(kSwordID);
    }
    // Started without Switch, whose four frames would run past the pause. With 23 items the first
    // frame stops at 22 slots and the second adds the last one.
    m_vScreen->InitInventoryType(Mode::equip, nullptr);
    Frames(1);
    EXPECT_EQ(m_vScreen->a_vTabItemList().size(), 22u);
    Frames(1);
    EXPECT_EQ(m_vScreen->a_vTabItemList().size(), 23u);
}

TEST_F(InventoryScreenTest, TheCountTurnsRedWhenTheBagIsFull)
{
    m_vCHAR->a_iInvenCountMAX(3);
    auto vLabel = m_vScreenObject->Find("Count")->GetComponent<engine::Label>();
    Gear(kSwordID);
    Gear(kSwordID);
    m_vScreen->ResetInvenCount();
    EXPECT_EQ(vLabel->Text(), "2/3");
    // The armor is not on the weapon tab, yet the count goes from 2 to 3: it covers the whole bag
    // and not just the listed tab. Reaching the limit of 3 is enough to turn the first number red;
    // the limit keeps its colour.
    Gear(kArmorID);
    m_vScreen->ResetInvenCount();
    EXPECT_EQ(vLabel->Text(), "[FF0000]3[-]/3");
}

TEST_F(InventoryScreenTest, ATabChangeRebuildsTheListAndMovesTheMarks)
{
    auto vSword = Gear(kSwordID);
    auto vShoulder = Gear(kShoulderID);
    vShoulder->a_bNew(true);
    vSword->a_bNew(true);
    // Marks the tabs from the items' new flags alone, with no list built since the flags were set.
    m_vScreen->OnEquipTabNew();
    EXPECT_TRUE(Tab("Sub")->Find("New")->IsActiveSelf()) << "shoulders are listed on the sub tab";
    EXPECT_TRUE(Tab("Weapon")->Find("New")->IsActiveSelf());

    Switch(Mode::equip);
    EXPECT_EQ(ListedGUIDs(), std::vector<std::int64_t>{vSword->a_lGUID()});
    EXPECT_FALSE(Tab("Weapon")->Find("New")->IsActiveSelf()) << "listing an item clears its new flag";

    m_vScreen->OnEquipTabSelect(Tab("Sub"));
    Frames(4);
    EXPECT_EQ(ListedGUIDs(), std::vector<std::int64_t>{vShoulder->a_lGUID()});
    EXPECT_TRUE(Tab("Sub")->Find("Select")->IsActiveSelf());
    EXPECT_FALSE(Tab("Weapon")->Find("Select")->IsActiveSelf());

    // The tab already shown starts no build: the list stays as it was.
    m_vScreen->a_vTabItemList().clear();
    m_vScreen->OnEquipTabSelect(Tab("Sub"));
    Frames(4);
    EXPECT_TRUE(m_vScreen->a_vTabItemList().empty());

    const struct {
        JQ_ItemKind eKind;
        JQ_ItemTabType eTab;
    } vKinds[] = {{JQ_ItemKind::weapon, JQ_ItemTabType::weapon},
                  {JQ_ItemKind::shoulder, JQ_ItemTabType::sub_weapon},
                  {JQ_ItemKind::gauntlet, JQ_ItemTabType::sub_weapon},
                  {JQ_ItemKind::cape, JQ_ItemTabType::armor},
                  {JQ_ItemKind::ring, JQ_ItemTabType::accessory},
                  {JQ_ItemKind::none, JQ_ItemTabType::count}};
    for (const auto& vKind : vKinds) {
        EXPECT_EQ(JQ_InventoryUI::TabOfKind(static_cast<std::uint8_t>(vKind.eKind)), vKind.eTab);
    }
}

TEST_F(InventoryScreenTest, TheIconSizeToggleRebuildsAndRenewsTheSalePicks)
{
    for (int i = 0; i < 3; ++i) {
        Gear(kSwordID);
    }
    Switch(Mode::sell_all);
    m_vSell->OnCheckBoxClick(m_vSell->GetCheckBox(G::normal));
    // All three swords must be picked before the toggle, or the same count afterwards would prove
    // nothing.
    ASSERT_EQ(m_vSell->a_vSellItemList().size(), 3u);

    m_vScreen->OnItemSize();
    Frames(4);
    EXPECT_EQ(m_vAccount->a_eInventoryIconType(), JQ_InventoryIconType::small);
    EXPECT_TRUE(m_vScreenObject->Find("Small")->IsActiveSelf());
    EXPECT_FALSE(m_vScreenObject->Find("Big")->IsActiveSelf());
    // The picks name the new slots, each still marked, not the destroyed ones.
    ASSERT_EQ(m_vSell->a_vSellItemList().size(), 3u);
    // A pick must be a slot under the Small grid. One left over from before the toggle would still
    // have Big as its parent.
    for (const auto& vPicked : m_vSell->a_vSellItemList()) {
        ASSERT_TRUE(vPicked);
        EXPECT_EQ(vPicked->GetObject()->Parent(), m_vScreenObject->Find("Small"));
        EXPECT_TRUE(vPicked->GetMaterialSetEnabled());
    }

    m_vScreen->OnItemSize();
    Frames(4);
    EXPECT_EQ(m_vAccount->a_eInventoryIconType(), JQ_InventoryIconType::big);
    EXPECT_EQ(m_vScreen->a_vTabItemList().size(), 3u);
}

TEST_F(InventoryScreenTest, TheIconSizeToggleDropsTheGrowthPicksOfTheDestroyedSlots)
{
    // Free, of grade 7 and at upgrade 20, the same items can serve all three growth modes in turn.
    for (int i = 0; i < 3; ++i) {
        Gear(kSwordID, G::imperishability, 20);
    }
    auto vGrow = m_vScreenObject->Find("Grow")->GetComponent<JQ_GrowItemCtrl>();
    auto vMix = m_vScreenObject->Find("Mix")->GetComponent<JQ_MixItemCtrl>();
    auto vTranscend = m_vScreenObject->Find("Transcend")->GetComponent<JQ_TranscendItemCtrl>();

    Switch(Mode::grow);
    ASSERT_FALSE(m_vScreen->a_vTabItemList().empty());
    // Puts a slot into the grow panel's picks directly, without going through a click.
    vGrow->a_vGrowItemList().push_back(m_vScreen->a_vTabItemList().front());
    m_vScreen->OnItemSize();
    Frames(4);
    EXPECT_TRUE(vGrow->a_vGrowItemList().empty()) << "grow names no slot that is gone";

    for (Mode eMode : {Mode::mix, Mode::transcend}) {
        Switch(eMode);
        // Both flags are set anew in each round and only after the switch, so a cleared one is the
        // toggle's doing. Just the current mode's panel is reset: in the mix round mix ends false
        // and transcend stays true, and in the transcend round it is the other way round.
        vMix->a_bOnMatItem(true);
        vTranscend->a_bOnMatItem(true);
        m_vScreen->OnItemSize();
        Frames(4);
        EXPECT_EQ(vMix->a_bOnMatItem(), eMode != Mode::mix);
        EXPECT_EQ(vTranscend->a_bOnMatItem(), eMode != Mode::transcend);
    }
}

TEST_F(InventoryScreenTest, TheLockNoticeFollowsTheRebuildInTheEquipMode)
{
    auto vSword = Gear(kSwordID);
    auto vOther = Gear(kSwordID);
    Target(vSword);
    Switch(Mode::sell_all);
    // Drops any box the steps above asked for, so the counts below start from the lock notice.
    m_vScreen->m_vBoxes.clear();

    m_vScreen->OnLockMessage(true);
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty()) << "the notice waits for the rebuild";
    Frames(4);
    EXPECT_EQ(m_vScreen->a_eInvenType(), Mode::equip);
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].eType, JQ_MBType::OneButton);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "The item is locked.");
    // Back in equip, the former target is listed like any other item, once.
    auto vGUIDs = ListedGUIDs();
    std::sort(vGUIDs.begin(), vGUIDs.end());
    EXPECT_EQ(vGUIDs, (std::vector<std::int64_t>{vSword->a_lGUID(), vOther->a_lGUID()}));
    // The return to equip forgot the target: a growth mode lists it as a material again.
    Switch(Mode::grow);
    vGUIDs = ListedGUIDs();
    EXPECT_NE(std::find(vGUIDs.begin(), vGUIDs.end(), vSword->a_lGUID()), vGUIDs.end());

    // From another mode the notice rebuilds twice in a frame (the return to equip, then
    // its own); with more items than one frame fills, the later build alone fills the list.
    for (int i = 0; i < 21; ++i) {
        Gear(kSwordID);
    }
    Switch(Mode::sell_all);
    m_vScreen->OnLockMessage(false);
    Frames(4);
    // The first notice is still in the list, so this one is at index 1.
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 2u);
    EXPECT_EQ(m_vScreen->m_vBoxes[1].strMSG, "The item is unlocked.");
    EXPECT_EQ(m_vScreen->a_vTabItemList().size(), 23u);
}

// Fire has the pairs 0-1 and 0-2, so two lines, which selects row 2 and its 0.2, shown as 20%.
// Dark has only the pair 8-9, so one line and row 1's 0.1, shown as 10%. The 0.3 of row 3, the row
// that names the dark pair, is not used: the number of lines picks the rate.
TEST_F(InventoryScreenTest, ChemistryIconsShowTheElementsWithLinesPackedInOrder)
{
    for (int iID : {kFireSwordID, kFireArmorID, kFireHelmetID, kDarkEarringID, kDarkRingID}) {
        m_vCHAR->EquipGEAR(Gear(iID));
    }
    // The lines are counted after the last piece is equipped and before the icons are drawn, since
    // the icons show the counted lines.
    m_vCHAR->SetCharChemiLineCount(static_cast<JQ_GearSetType>(0));
    m_vScreen->UpdateChemiIcon();

    // Icons are numbered from 1 and elements from 0, so icon i belongs to element i - 1: fire,
    // element 0, is icon 1 and dark, element 4, is icon 5.
    auto Icon = [this](int i) { return m_vScreenObject->Find("Chemistry/Icon" + std::to_string(i)); };
    auto Value = [&Icon](int i) { return Icon(i)->Find("Value")->GetComponent<engine::Label>()->Text(); };
    EXPECT_TRUE(m_vScreenObject->Find("Chemistry/Title")->IsActiveSelf());
    EXPECT_TRUE(Icon(1)->IsActiveSelf());
    EXPECT_EQ(Value(1), "20%") << "two fire lines: the rate of row 2";
    EXPECT_EQ(Icon(1)->LocalPosition().x, 10.0f) << "the first packed place";
    // The template leaves these icons active, so the screen itself has to hide them.
    for (int i : {2, 3, 4}) {
        EXPECT_FALSE(Icon(i)->IsActiveSelf()) << "no line of element " << i - 1;
    }
    EXPECT_TRUE(Icon(5)->IsActiveSelf());
    EXPECT_EQ(Value(5), "10%") << "one dark line: the rate of row 1";
    EXPECT_EQ(Icon(5)->LocalPosition().x, 20.0f) << "the second packed place, not the fifth";
}

} // namespace
