// The material box with its rows, the mineral panel, and the reinforce material log
// with its gain list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ResourceKind.h"
#include "game/inventory/JQ_MaterialBoxCtrl.h"
#include "game/inventory/JQ_MaterialBoxItemCtrl.h"
#include "game/inventory/JQ_ReinforceGainDropCtrl.h"
#include "game/inventory/JQ_ReinforceMaterialData.h"
#include "game/inventory/JQ_ReinforceMaterialInfo.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace solvane::testing {
namespace {

// The table has a header line and then one key and text per line; the wealth text is quoted
// because its number format holds a comma itself. The formats differ enough that an expected
// string tells which key was used: "x5" comes from the magnification text, "1234K" from the unit
// text and "5/100" from the val_per_val text.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_format_damge_unit,{0}K\n"
                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                               "text_key_ui_format_magnification_val,x{0}\n"
                               "text_key_ui_format_magnification_val_hottime,x{0}+{1}\n"
                               "text_key_ui_format_magnification_val_k,{0} pcs\n"
                               "text_key_ui_format_million,{0} thousand\n"
                               "text_key_ui_format_time0,{0}h {1}m\n"
                               "text_key_ui_format_time1,long ago\n"
                               "text_key_chat_datetime,{0}m\n"
                               "text_key_fire,Fire Halcon\n";

// The fields refer to children by "#" and their name, so renaming a child means changing its
// reference too. "New" is written as active, so the test that finds it hidden shows that the
// control's own code put it away.
constexpr const char* kRow =
    R"({"name": "ui_material_item", "components": [{"class": "JQ_MaterialBoxItemCtrl",
    "fields": {"m_vName": "#Name", "m_vIconMineral": "#Mineral", "m_vIconInterface": "#Icon", "m_vIconShopItem": "#Shop",
    "m_vCount": "#Count", "m_vNew": "#New"}}],
    "children": [{"name": "Name", "components": [{"class": "Label"}]}, {"name": "Mineral", "components": [{"class": "Sprite"}]},
                 {"name": "Icon", "components": [{"class": "Sprite"}]}, {"name": "Shop", "components": [{"class": "Sprite"}]},
                 {"name": "Count", "components": [{"class": "Label"}]}, {"name": "New"}]})";

// Builds the box from a grid and five tabs, T0 to T4, each with an inactive "Sel" mark below it.
// One loop fills both reference lists, so entry i of the tab list and entry i of the mark list
// belong to the same tab: "#T1" goes with "#T1/Sel".
std::string BoxTemplate()
{
    std::string strTabs;
    std::string strMarks;
    std::string strChildren = R"({"name": "Grid", "components": [{"class": "Grid"}]})";
    for (int i = 0; i < 5; ++i) {
        const std::string strTab = "T" + std::to_string(i);
        // The comma goes before each entry except the first, which keeps the JSON lists valid. The
        // child list starts with the grid, so there the comma can be written every time.
        strTabs += std::string(i ? ", " : "") + "\"#" + strTab + "\"";
        strMarks += std::string(i ? ", " : "") + "\"#" + strTab + "/Sel\"";
        strChildren += R"(, {"name": ")" + strTab + R"(", "children": [{"name": "Sel", "active": false}]})";
    }
    return R"({"name": "popup_materialsbox", "components": [{"class": "JQ_MaterialBoxCtrl", "fields": {
        "m_vGrid": "#Grid", "m_vTabObjs": [)" +
           strTabs + R"(], "m_vTabSelectObjs": [)" + strMarks + R"(]}}], "children": [)" + strChildren + "]}";
}

// The order in m_vICon matters: "Plain" is entry 0 and "Element" entry 1. Both start active, so a
// drop that shows one of them has to hide the other.
constexpr const char* kDrop =
    R"({"name": "ui_item_reinforce_gain_drop", "components": [{"class": "JQ_ReinforceGainDropCtrl",
    "fields": {"m_vCountLabel": "#Count", "m_vTimeLabel": "#Time", "m_vICon": ["#Plain", "#Element"]}}],
    "children": [{"name": "Count", "components": [{"class": "Label"}]}, {"name": "Time", "components": [{"class": "Label"}]},
                 {"name": "Plain", "components": [{"class": "Sprite"}]}, {"name": "Element", "components": [{"class": "Sprite"}]}]})";

// Chart cells are text, so the enums are written as their integer values. The rows share one name
// key, which leaves the icon key to tell them apart in a listing. Only ancient_soul passes a
// maximum, the 100 that turns up again in "3/100".
ChartRow Resource(int iID, JQ_ResourceType eType, JQ_ResourceKind eKind, const std::string& strIcon,
                  int iMax = 0)
{
    return {{"iID", std::to_string(iID)},
            {"iType", std::to_string(static_cast<int>(eType))},
            {"btKind", std::to_string(static_cast<int>(eKind))},
            {"strNameKey", "text_key_fire"},
            {"strIconKey", strIcon},
            {"iCountMAX", std::to_string(iMax)}};
}

class MaterialLogTest : public ChartTest {
protected:
    // The templates are written before the base SetUp runs; the chart is written after it, but
    // before LoadAll. A failed ASSERT here keeps the test body from running, so the tests use
    // m_vAccount without checking it again.
    void SetUp() override
    {
        UseFreshPackageFolder();
        WriteBuiltInTemplates({{"Prefabs/UI/Common/ui_material_item", kRow},
                               {"Prefabs/UI/Common/popup_materialsbox", BoxTemplate()},
                               {"Prefabs/UI/Common/ui_item_reinforce_gain_drop", kDrop}});
        ChartTest::SetUp();
        using enum JQ_ResourceType;
        using K = JQ_ResourceKind;
        WritePatched(
            "jq_item_chart",
            {{"JQ_RESOURCE_ITEM_CHART",
              {Resource(1, fire_halcon, K::mineral, "halcon_fire"),
               Resource(2, gold_boost, K::boost, "Gold_04"),
               Resource(3, ancient_soul, K::ancientforce, "soul", 100),
               Resource(4, RealTimeRaid_key, K::key, "img_key2"), Resource(5, ticket_B, K::etc, "ticket_b"),
               Resource(6, costume_stone, K::mineral, "stone"), Resource(7, hp_potion, K::etc, "potion")}}});
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_UIBase>();
    }
    void TearDown() override
    {
        // The texts are held statically, not by the fixture, so they are dropped here before the
        // next test starts.
        engine::Localization::Clear();
        ChartTest::TearDown();
    }

    // Adds another row to the same screen on each call and points m_vRow at it. Checks through
    // m_vRow therefore see the newest row, and must come after the call whose row they mean.
    Ref<JQ_MaterialBoxItemCtrl> Row()
    {
        m_vRow = m_vScreen->AddDynamicUI("Prefabs/UI/Common/ui_material_item");
        return m_vRow->GetComponent<JQ_MaterialBoxItemCtrl>();
    }
    // Neither the child nor its Label is checked for null, so strPath must name an existing object
    // that carries a Label.
    std::string Text(const Ref<engine::Object>& vRoot, const std::string& strPath) const
    {
        return vRoot->Find(strPath)->GetComponent<engine::Label>()->Text();
    }
    // The count texts of the box's rows, in order.
    std::vector<std::string> Listed(const Ref<JQ_MaterialBoxCtrl>& vBox) const
    {
        // An entry joins the icon's sprite name and the count, as in "halcon_fire:x3". That way a
        // wrong icon, a wrong count or a wrong order all show up in one comparison.
        std::vector<std::string> vCounts;
        for (const auto& vChild : vBox->GetObject()->Find("Grid")->Children()) {
            // A row has three sprites for its icon and shows the one that suits its kind. The loop
            // takes the name from the active one; with none active the entry would begin with the
            // colon.
            std::string strIcon;
            for (const char* strPath : {"Mineral", "Icon", "Shop"}) {
                if (vChild->Find(strPath)->IsActiveSelf()) {
                    strIcon = vChild->Find(strPath)->GetComponent<engine::Sprite>()->SpriteName();
                }
            }
            vCounts.push_back(strIcon + ":" + Text(vChild, "Count"));
        }
        return vCounts;
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_UIBase> m_vScreen;
    Ref<engine::Object> m_vRow;
};

TEST_F(MaterialLogTest, RowCountsFollowTheirKind)
{
    using K = JQ_ResourceKind;
    struct Case {
        K eKind;
        int iCount;
        int iHotTime;
        std::string strShown;
    };
    // Boost counts change format between the first two cases: 999999 is still written in full with
    // separators, while 1234567 is divided by 1000 and cut, not rounded, to 1234. Minerals take
    // the "x" form, with the hot time bonus added when it is not 0, but 2000000 goes over to the
    // thousands form as well.
    for (const auto& vCase : {Case{K::boost, 1234567, 0, "1234K"}, Case{K::boost, 999999, 0, "999,999"},
                              Case{K::mineral, 5, 0, "x5"}, Case{K::mineral, 5, 2, "x5+2"},
                              Case{K::mineral, 2000000, 0, "2000K"}, Case{K::key, 12, 0, "12"}}) {
        auto vRow = Row();
        vRow->ResetITEM("text_key_fire", "Gold_04", vCase.iCount, vCase.eKind, true, vCase.iHotTime);
        EXPECT_EQ(Text(m_vRow, "Count"), vCase.strShown) << vCase.iCount;
        EXPECT_EQ(m_vRow->Find("Mineral")->IsActiveSelf(), vCase.eKind == K::mineral);
        EXPECT_FALSE(m_vRow->Find("New")->IsActiveSelf());
    }
    // m_vRow is still the row of the last case, the key, so its picture sits in "Icon" and not in
    // "Mineral". The icon key "Gold_04" is shown under another sprite name, "icon_gold".
    EXPECT_EQ(m_vRow->Find("Icon")->GetComponent<engine::Sprite>()->SpriteName(), "icon_gold");
    EXPECT_EQ(Text(m_vRow, "Name"), "Fire Halcon");

    auto vSoul = Row();
    // The ancient type is set before ResetITEM because the count text depends on it: a soul is
    // shown against the maximum of 100 from its chart row, a ticket as a bare number, though both
    // have the kind ancientforce.
    vSoul->a_eAncientResourcesType(JQ_AncientResourcesType::soul);
    vSoul->ResetITEM("", "soul", 5, K::ancientforce, true, 0);
    EXPECT_EQ(Text(m_vRow, "Count"), "5/100");
    EXPECT_TRUE(m_vRow->Find("Shop")->IsActiveSelf());
    EXPECT_FALSE(m_vRow->Find("Icon")->IsActiveSelf());
    auto vTicket = Row();
    vTicket->a_eAncientResourcesType(JQ_AncientResourcesType::ticket);
    vTicket->ResetITEM("", "ticket", 3, K::ancientforce, true, 0);
    EXPECT_EQ(Text(m_vRow, "Count"), "3");
}

TEST_F(MaterialLogTest, TheBoxListsHeldResourcesByTab)
{
    using enum JQ_ResourceType;
    // magicstone, ori_ingot and Plunder_key, like mithril_ingot below, are held but have no row in
    // this chart, and the box lists none of them. The seven entries expected on the first tab are
    // the seven chart rows.
    for (auto eType : {fire_halcon, magicstone, ori_ingot, costume_stone, gold_boost, ancient_soul,
                       Plunder_key, RealTimeRaid_key, ticket_B, hp_potion}) {
        m_vAccount->SetResources(eType, 3);
    }
    m_vAccount->SetResources(mithril_ingot, 50);
    auto vBoxObject = m_vScreen->AddDynamicUI("Prefabs/UI/Common/popup_materialsbox");
    auto vBox = vBoxObject->GetComponent<JQ_MaterialBoxCtrl>();
    vBox->InitCtrl();
    Frames(1);
    // The list follows neither the calls above nor the iID column: the potion, with iID 7 and set
    // last of the ten, stands before the key with iID 4.
    EXPECT_EQ(Listed(vBox), (std::vector<std::string>{"halcon_fire:x3", "stone:x3", "icon_gold:3",
                                                      "soul:3/100", "potion:3", "img_key2:3", "ticket_b:3"}));
    EXPECT_TRUE(vBoxObject->Find("T0/Sel")->IsActiveSelf());

    // RestTabs is given the tab's object, not its index. A frame runs after each change of tab
    // before the grid is read.
    vBox->RestTabs(vBoxObject->Find("T1"));
    Frames(1);
    EXPECT_EQ(Listed(vBox), (std::vector<std::string>{"halcon_fire:x3", "stone:x3", "ticket_b:3"}))
        << "tickets count as minerals";
    EXPECT_FALSE(vBoxObject->Find("T0/Sel")->IsActiveSelf());
    vBox->RestTabs(vBoxObject->Find("T3"));
    Frames(1);
    EXPECT_EQ(Listed(vBox), (std::vector<std::string>{"potion:3", "img_key2:3"})) << "no plunder key";

    // With the potion at 0 a refilled tab would list the key alone. Two entries show that choosing
    // the current tab again leaves the old rows standing.
    m_vAccount->SetResources(hp_potion, 0);
    vBox->RestTabs(vBoxObject->Find("T3"));
    Frames(1);
    EXPECT_EQ(Listed(vBox).size(), 2u) << "the tab already chosen does not refill";
}

TEST_F(MaterialLogTest, TheLogTakesKnownDropsAndKeepsTheLastTwentyJackpots)
{
    JQ_ReinforceMaterialData vLog;
    vLog.ResetData(0, 5, true);
    vLog.ResetData(static_cast<int>(JQ_ResourceType::thorium_ingot), 5, true);
    EXPECT_TRUE(vLog.a_DicLog().empty()) << "no type, or no resource row";
    EXPECT_TRUE(vLog.a_vJackPotLog().empty());

    // Besides writing the log, ResetData credits the account, which is why gold_boost reads 4
    // there. The last argument marks a jackpot; with false the drop goes into the totals only.
    vLog.ResetData(static_cast<int>(JQ_ResourceType::gold_boost), 4, false);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::gold_boost), 4);
    EXPECT_TRUE(vLog.a_vJackPotLog().empty());
    // The counts run from 1 to 21 so that each entry can be recognised. The jackpot list keeps 20,
    // so the entry with count 1 drops out and the front holds 2. The totals lose nothing: 1 + 2 +
    // ... + 21 = 231.
    for (int i = 1; i <= 21; ++i) {
        vLog.AddLog(JQ_ResourceType::fire_halcon, i, true);
    }
    ASSERT_EQ(vLog.a_vJackPotLog().size(), 20u);
    EXPECT_EQ(vLog.a_vJackPotLog().front()->a_iCount(), 2) << "the oldest is pushed out";
    EXPECT_EQ(vLog.a_DicLog().at(JQ_ResourceType::fire_halcon), 231);
    EXPECT_EQ(vLog.a_DicLog().at(JQ_ResourceType::gold_boost), 4);
}

TEST_F(MaterialLogTest, AGainEntryShowsItsCountAndAge)
{
    // The ages are set back from one reading of the clock, while the control measures them a
    // little later. "59m" and "1h 5m" hold as long as less than a minute passes in between.
    const auto dtNow = engine::DateTime::Now();
    struct Case {
        int iCount;
        engine::DateTime dtSaved;
        std::string strCount;
        std::string strAge;
    };
    // 999999 is still written in pieces, while 2500000 is divided by 1000 and takes the "thousand"
    // text. For the age, 65 minutes split into 1 hour and 5 minutes, and 25 hours are past the
    // point where figures are given.
    for (const auto& vCase : {Case{999999, dtNow.AddMinutes(-59), "999999 pcs", "59m"},
                              Case{2500000, dtNow.AddMinutes(-65), "2500 thousand", "1h 5m"},
                              Case{1, dtNow.AddHours(-25), "1 pcs", "long ago"}}) {
        auto vObject = m_vScreen->AddDynamicUI("Prefabs/UI/Common/ui_item_reinforce_gain_drop");
        vObject->GetComponent<JQ_ReinforceGainDropCtrl>()->ResetITEM(JQ_ResourceType::fire_halcon,
                                                                     vCase.iCount, vCase.dtSaved);
        EXPECT_EQ(Text(vObject, "Count"), vCase.strCount);
        EXPECT_EQ(Text(vObject, "Time"), vCase.strAge);
        EXPECT_TRUE(vObject->Find("Element")->IsActiveSelf());
        EXPECT_FALSE(vObject->Find("Plain")->IsActiveSelf());
    }
}

} // namespace
} // namespace solvane::testing
