// The reinforce tab (costs, the order of its checks and their boxes, the question and
// its switch, the call's tickets, the redraw after a change with the owned item left at
// its own level), the roll's badges and decoys, and the rate popup.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ReinforceData.h"
#include "game/inventory/JQ_ReinforceDirectCtrl.h"
#include "game/inventory/JQ_ReinforceDirectItemCtrl.h"
#include "game/inventory/JQ_ReinforceItemCtrl.h"
#include "game/inventory/JQ_ReinforceRateCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Notes the reinforce calls; nothing else is sent.
class JQ_ReinforceTestAccount : public JQ_AccountCtrl {
    // ENGINE_CLASS ties the double to its real base, so the fixture can add it to the Global
    // object as a component, where the panel's calls land on the override below.
    ENGINE_CLASS(JQ_ReinforceTestAccount, JQ_AccountCtrl)
public:
    // One noted call. The defaulted comparison lets a test compare the whole list at once, so
    // order, number and arguments of the calls are checked together.
    struct Call {
        std::int64_t lGUID;
        int iTicket1;
        int iTicket2;
        int iBack;
        bool operator==(const Call&) const = default;
    };

    // The coroutine notes its arguments and ends at once, so no reply comes and the item stays as
    // it was. Tests that need the effect of a reinforce change the item's level by hand.
    engine::Routine DoAPI_REINFORCE(std::int64_t lGUID, int iTicket1, int iTicket2,
                                    std::uint8_t btBack) override
    {
        m_vCalls.push_back({lGUID, iTicket1, iTicket2, btBack});
        co_return;
    }

    std::vector<Call> m_vCalls;
};

// A screen without its first frame whose boxes are noted; each box carries three
// do-not-see-again marks.
class JQ_ReinforceTestUI : public JQ_InventoryUI {
    ENGINE_CLASS(JQ_ReinforceTestUI, JQ_InventoryUI)
public:
    // What one box was asked to show. vDelegates holds one callback list for each button, and the
    // tests invoke entry 0 to press OK. vObject is the spawned box, kept so that its marks can be
    // looked at.
    struct Box {
        JQ_MBType eType;
        std::string strMSG;
        std::vector<CallbackList> vDelegates;
        UIObject vObject;
    };

    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        // A real object is spawned instead of returning null, because the caller switches on one
        // of the box's marks after this returns. The keys and the timer flag are ignored.
        auto vBox = solvane::testing::SpawnTemplate("Prefabs/Test/box");
        m_vBoxes.push_back({eType, strMSG, std::move(vDelegates), vBox});
        return vBox;
    }

    std::vector<Box> m_vBoxes;

protected:
    // Calls JQ_UIBaseEx directly and so skips JQ_InventoryUI::OnStart, whose work the small screen
    // template has no objects for.
    void OnStart() override { JQ_UIBaseEx::OnStart(); }
};

} // namespace

ENGINE_DESCRIBE(JQ_ReinforceTestAccount)
ENGINE_DESCRIBE(JQ_ReinforceTestUI)

namespace {

using solvane::testing::ChartRow;
using solvane::testing::ChartSheet;
using Grade = JQ_ItemGradeType;
using LT = JQ_ReinforceItemCtrl::JQ_ReinforceLabelType;

// Both values tie the parts together: the item chart defines this ID and Weapon() creates it, and
// the GUID set there must come back as the first argument of every noted call.
constexpr int kWeaponID = 100;
constexpr std::int64_t kGUID = 77;

// The first value is quoted because it contains a comma, which would otherwise end the CSV field.
// Among the box texts only the grade message has a line here, so the tests expect that one
// translated and the others as their bare keys.
const char* const kTexts = "KEY,English\n"
                           "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                           "text_key_format_damge_unit,{0}K\n"
                           "text_key_reinforce_grade_low,grade too low\n"
                           "text_key_reinforce_format,+{0}\n"
                           "text_key_reinforce_format_round,(+{0})\n";

// Formula rows are numbered one above the enum value, hence the + 1. Without it the parameters
// would belong to the neighbouring stat.
ChartRow FormulaRow(JQ_StatType eRow, int iParam0, int iParam1)
{
    return {{"iID", std::to_string(static_cast<int>(eRow) + 1)},
            {"iParamCount", "2"},
            {"fParam0", std::to_string(iParam0)},
            {"fParam1", std::to_string(iParam1)}};
}

// Stats are basic x rate x LC with LC k at core level k; reinforce rows add core levels;
// the hidden effect's chance lies between 10 and 30 and it is tried every 3 seconds.
std::vector<ChartSheet> ClassChart()
{
    // LC equals the level, so any added core level gives a visibly larger stat. The weapon starts
    // at core level 2 and the reinforce rows carry increments of 2, 4 and 6, so 40 rows leave
    // plenty of room.
    std::vector<ChartRow> vCoreLevels;
    for (int k = 1; k <= 40; ++k) {
        vCoreLevels.push_back({{"iID", std::to_string(k)}, {"fLC", std::to_string(k)}});
    }
    const auto strAP = std::to_string(static_cast<int>(JQ_StatType::AP) + 1);
    return {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
            {"JQ_FORMULA_CHART",
             {{{"iID", strAP},
               {"iParamCount", "2"},
               {"fParam0", "0"},
               {"fParam1", "1"},
               {"btBasicStat", strAP},
               {"fEquipRate0", "1"},
               {"fOptionRate0", "0.5"}},
              FormulaRow(JQ_StatType::ReinforceHiddenEffect, 10, 30),
              FormulaRow(JQ_StatType::ReinforceHiddenEffectTime, 2, 3)}},
            {"JQ_CORE_LEVEL_CHART", vCoreLevels}};
}

// Levels 1 to 3: the third needs grade 1 and is premium only.
std::vector<ChartRow> ReinforceRows()
{
    // The tickets are given in the order P, B, C, while Hold() takes B, C, P. Row(2, 2000, 2, 1,
    // 1, 88, ...) therefore means 2000 gold, two P, one B and one C at rate 88.
    auto Row = [](int iID, int iGold, int iP, int iB, int iC, int iRate, int iMinGrade, int iPremium,
                  int iColor) {
        return ChartRow{{"iID", std::to_string(iID)},
                        {"iGoldCost", std::to_string(iGold)},
                        {"btTicket_P", std::to_string(iP)},
                        {"btTicket_B", std::to_string(iB)},
                        {"btTicket_C", std::to_string(iC)},
                        {"btRate", std::to_string(iRate)},
                        {"btMinGrade", std::to_string(iMinGrade)},
                        {"strErrorMsg", "text_key_reinforce_grade_low"},
                        {"btPremium", std::to_string(iPremium)},
                        {"btLevelInc", std::to_string(iID * 2)},
                        {"strReinforceFormat1", "text_key_reinforce_format"},
                        {"strReinforceFormat2", "text_key_reinforce_format_round"},
                        {"btColorIndex", std::to_string(iColor)}};
    };
    // A row's ID is the level it leads to: an item at level 1 pays row 2, and one at level 3 finds
    // no row. The costs differ between rows, so a lookup that is off by one shows up in the cost
    // labels.
    return {Row(1, 500, 1, 0, 1, 94, 0, 0, 0), Row(2, 2000, 2, 1, 1, 88, 0, 0, 1),
            Row(3, 4500, 3, 1, 2, 82, 1, 1, 2)};
}

std::vector<ChartSheet> ItemChart()
{
    // Option 201 is the row that Weapon() names in its JSON, so its ID must stay the same in both
    // places. One weapon, one base stat and one option are enough to fill the panel's single stat
    // line and single option line.
    return {{"JQ_ITEM_CHART",
             {{{"iID", std::to_string(kWeaponID)},
               {"btType", "0"},
               {"btKind", "0"},
               {"btEquipPartID", "0"},
               {"btUseStat0", "1"},
               {"fStat0", "10"},
               {"iCoreLevel", "2"},
               {"iClass", "1"}}}},
            {"JQ_ITEM_GRADE_CHART",
             {{{"iID", "1"}, {"iCoreLevel", "1"}, {"fCoreINC", "0"}, {"iStatCount", "1"}},
              {{"iID", "2"}, {"iCoreLevel", "1"}, {"fCoreINC", "0"}, {"iStatCount", "1"}}}},
            {"JQ_ITEM_OPTION_CHART",
             {{{"iID", "201"},
               {"iGroupID", "1"},
               {"fRate", "2"},
               {"iClassCode", "7"},
               {"iItemKindCode", "513"},
               {"btStatID", "1"}}}},
            {"JQ_ITEM_GROUP_CHART", {{{"iID", "9000"}, {"fStat0", "50"}}}},
            {"JQ_REINFORCE_CHART", ReinforceRows()}};
}

// Builds a JSON array of label references: HB and HC become ["#HB:Label", "#HC:Label"]. An empty
// list gives "[]".
std::string Labels(const std::vector<std::string>& vNames)
{
    std::string strList;
    for (const auto& strName : vNames) {
        // The brackets around the right part matter: they make it a std::string first, since the
        // separator on the left is a plain char pointer and two of those cannot be added.
        strList += (strList.empty() ? "" : ", ") + ("\"#" + strName + ":Label\"");
    }
    return "[" + strList + "]";
}

// Gives the objects without surrounding brackets, so that PanelTemplate can join several groups
// into one children array. The caller adds the commas between groups.
std::string LabelChildren(const std::vector<std::string>& vNames)
{
    std::string strList;
    for (const auto& strName : vNames) {
        strList += (strList.empty() ? "" : ", ") +
                   ("{\"name\": \"" + strName + "\", \"components\": [{\"class\": \"Label\"}]}");
    }
    return strList;
}

// The order is that of the panel's m_vLabel list, which is how the controller gets these labels.
// Moving a name here sends the panel's text to a different label, so the order must follow the
// controller's label positions.
const std::vector<std::string> kPanelLabels = {"Name", "HB", "HC", "HG", "NG",
                                               "NB",   "NC", "HP", "NP", "NBack"};

std::string PanelTemplate()
{
    std::vector<std::string> vRows = {"SN", "SV", "SA", "ON", "OV", "OA", "Grade", "After"};
    // Every stat and option list has one entry. Hidden starts inactive, so seeing it active proves
    // that the effect was played. The Start objects stand for the buttons: 0, 1 and 2 are the
    // kinds, and 7 is there to test an index that is none of them.
    return R"({"name": "reinforce", "components": [{"class": "JQ_ReinforceItemCtrl", "fields": {
        "m_vGradeLabel": "#Grade:Label", "m_vAfterGradeLabel": "#After:Label",
        "m_vStatNameLabel": ["#SN:Label"], "m_vStatValueLabel": ["#SV:Label"], "m_vStatAfterValueLabel": ["#SA:Label"],
        "m_vOptionNameLabel": ["#ON:Label"], "m_vOptionValueLabel": ["#OV:Label"],
        "m_vOptionAfterValueLabel": ["#OA:Label"], "m_vStatLock": ["#SL"], "m_vOptionLock": ["#OL"],
        "m_vHiddenMovers": ["#Hidden:TweenPosition"],
        "m_vLabel": )" +
           Labels(kPanelLabels) + R"(}}],
      "children": [)" +
           LabelChildren(kPanelLabels) + ", " + LabelChildren(vRows) +
           R"(, {"name": "SL"}, {"name": "OL"},
        {"name": "Hidden", "active": false, "components": [{"class": "TweenPosition", "fields": {"m_duration": 0.1}}]},
        {"name": "Start0", "components": [{"class": "JQ_IndexCtrl", "fields": {"m_iIndex": 0}}]},
        {"name": "Start1", "components": [{"class": "JQ_IndexCtrl", "fields": {"m_iIndex": 1}}]},
        {"name": "Start2", "components": [{"class": "JQ_IndexCtrl", "fields": {"m_iIndex": 2}}]},
        {"name": "Start7", "components": [{"class": "JQ_IndexCtrl", "fields": {"m_iIndex": 7}}]}]})";
}

// A badge whose sprites and flight the test reads.
std::string Badge(int i)
{
    // The sprite references carry the badge's own name, as in "#B1/P:Sprite", because each badge
    // has children called P, M and N and a bare name would not tell them apart.
    const std::string strName = "B" + std::to_string(i);
    // The values are chosen to show a change: plus is green and minus red, so the digits' colour
    // reveals which sign it was taken from; N sits at x 12, so centring moves it; the clip is set,
    // so its removal can be seen; the flight starts disabled.
    return "{\"name\": \"" + strName +
           R"(", "components": [{"class": "AudioSource", "fields": {"m_clip": {"class": "AudioClip",
             "fields": {"m_name": "click"}}, "m_playOnCreate": false}},
             {"class": "JQ_ReinforceDirectItemCtrl", "fields": {"m_vPlus": "#)" +
           strName + R"(/P:Sprite", "m_vMinus": "#)" + strName + R"(/M:Sprite", "m_vNumber": "#)" + strName +
           R"(/N:Sprite"}}, {"class": "TweenPosition", "enabled": false, "fields": {"m_duration": 0.1}}],
             "children": [{"name": "P", "components": [{"class": "Sprite", "fields": {"m_color": [0, 1, 0, 1]}}]},
                          {"name": "M", "components": [{"class": "Sprite", "fields": {"m_color": [1, 0, 0, 1]}}]},
                          {"name": "N", "position": [12, 0, 0], "components": [{"class": "Sprite"}]}]})";
}

// Three badges (two decoys, the second landing with the real one) and three start points.
std::string DirectTemplate()
{
    // The two entries of m_fDelay serve the two decoys, and 0.9 equals m_fRealDelay, which makes
    // one decoy land with the real badge. There are exactly as many start points as badges, so
    // distinct starts use up all three.
    return R"({"name": "direct", "components": [{"class": "JQ_ReinforceDirectCtrl", "fields": {
        "m_vItemCtrl": ["#B0:JQ_ReinforceDirectItemCtrl", "#B1:JQ_ReinforceDirectItemCtrl",
                        "#B2:JQ_ReinforceDirectItemCtrl"],
        "m_vTransform": ["#S0", "#S1", "#S2"], "m_iNormalNumber": [2, -1, -2, 3], "m_iPremiumNumber": [1, -1],
        "m_fDelay": [0.5, 0.9], "m_fRealDelay": 0.9, "m_vecToPosition": [5, 6, 0]}}],
      "children": [)" +
           Badge(0) + ", " + Badge(1) + ", " + Badge(2) +
           R"(, {"name": "S0", "position": [-100, 0, 0]}, {"name": "S1", "position": [0, 100, 0]},
        {"name": "S2", "position": [100, 0, 0]}]})";
}

// Two lines, both label sets each; the left labels keep their text.
std::string RateTemplate(bool bUneven)
{
    // The uneven variant gives this one list a single entry while the other three lists keep two.
    // Nothing else differs from the even popup.
    const std::string strRightOff = bUneven ? R"(["#R0/RO:Label"])" : R"(["#R0/RO:Label", "#R1/RO:Label"])";
    // The Off labels start visible and the On labels hidden, so a highlighted line has to swap
    // them. The texts "left" and "-" are markers: "-" must be overwritten by a rate, and "left"
    // must survive.
    auto Line = [](int i) {
        const std::string strName = "R" + std::to_string(i);
        return "{\"name\": \"" + strName + R"(", "children": [
            {"name": "LO", "components": [{"class": "Label", "fields": {"m_text": "left"}}]},
            {"name": "LN", "active": false, "components": [{"class": "Label", "fields": {"m_text": "left"}}]},
            {"name": "RO", "components": [{"class": "Label", "fields": {"m_text": "-"}}]},
            {"name": "RN", "active": false, "components": [{"class": "Label", "fields": {"m_text": "-"}}]}]})";
    };
    return R"({"name": "rate", "components": [{"class": "JQ_ReinforceRateCtrl", "fields": {
        "m_vLeftEffectOffLabel": ["#R0/LO:Label", "#R1/LO:Label"], "m_vLeftEffectOnLabel": ["#R0/LN:Label", "#R1/LN:Label"],
        "m_vRightEffectOffLabel": )" +
           strRightOff + R"(, "m_vRightEffectOnLabel": ["#R0/RN:Label", "#R1/RN:Label"],
        "m_vColor": [[1, 1, 1, 1], [0, 0, 1, 1]]}}], "children": [)" +
           Line(0) + ", " + Line(1) + "]}";
}

// Builds a world with a noting account, patched charts, a screen and the reinforce panel. A failed
// ASSERT in SetUp makes gtest skip the test body, so the tests use the members without checking
// them again.
class ReinforceTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        // The package folder and the templates come before the world's set-up and before any
        // SpawnTemplate call, which needs the written templates.
        solvane::testing::UseFreshPackageFolder();
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/reinforce", PanelTemplate()},
             {"Prefabs/Test/screen", R"({"name": "screen", "components": [{"class": "JQ_ReinforceTestUI",
                  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Camera:InputCamera"}}],
                  "children": [{"name": "Popups"}, {"name": "Camera", "components": [{"class": "InputCamera"}]}]})"},
             {"Prefabs/Test/box", R"({"name": "box", "components": [{"class": "JQ_MessageBoxCtrl",
                  "fields": {"m_vDoNotSeeAgain": ["#C0", "#C1", "#C2"]}}], "children": [
                  {"name": "C0", "active": false}, {"name": "C1", "active": false}, {"name": "C2", "active": false}]})"},
             {"Prefabs/Test/direct", DirectTemplate()},
             {"Prefabs/Test/rate", RateTemplate(false)},
             {"Prefabs/Test/rate_uneven", RateTemplate(true)}});
        // Names WorldTest rather than the direct base, so nothing that ChartTest may do in its own
        // SetUp runs. The global object is made by hand below, with the noting account in the
        // place of the real one.
        solvane::testing::WorldTest::SetUp();
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_ReinforceTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vShopMGR = vGlobal->AddComponent<JQ_ShopMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        // The texts must be loaded before the panel writes its labels, since the number and level
        // formats come from this table.
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        WritePatched("jq_class_chart", ClassChart());
        WritePatched("jq_item_chart", ItemChart());
        // The patched sheets have to be written first, because LoadAll reads them. The row count
        // checked next guards the tests that rely on level 3 being the highest.
        ASSERT_TRUE(LoadAll());
        ASSERT_EQ(JQ_ReinforceData::a_vDATA().size(), 3u);

        m_vScreen =
            solvane::testing::SpawnTemplate("Prefabs/Test/screen")->GetComponent<JQ_ReinforceTestUI>();
        ASSERT_TRUE(m_vScreen);
        m_vPanelObject = solvane::testing::SpawnTemplate("Prefabs/Test/reinforce");
        m_vPanel = m_vPanelObject->GetComponent<JQ_ReinforceItemCtrl>();
        ASSERT_TRUE(m_vPanel);
        // One frame lets the spawned screen and panel start before a test calls into them.
        Frames(1);
    }

    void TearDown() override
    {
        // Drops the test seed so that the next test does not inherit a fixed random sequence. This
        // runs after failed tests too, since gtest calls TearDown either way.
        engine::Random::SetTestSeed(std::nullopt);
        solvane::testing::ChartTest::TearDown();
    }

    // The weapon at a grade and reinforce level, with an AP option of rating 0.5.
    Shared<JQ_GearItem> Weapon(Grade eGrade, int iReinforce)
    {
        auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(
            m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, kWeaponID));
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns one.
        EXPECT_TRUE(vGear);
        auto vDATA = engine::Json::Object();
        JQ_JSONCtrl::SetData(vDATA, "OptionID0", "201");
        JQ_JSONCtrl::SetData(vDATA, "OptionRateID0", "0.5");
        vGear->FromJSON(vDATA);
        vGear->a_lGUID(kGUID);
        vGear->a_eGrade(eGrade);
        vGear->a_iReinforce(iReinforce);
        // The stats depend on the grade and the reinforce level, so they are computed only after
        // both are set. Each test that changes the level afterwards has to call UpdateSTATs again
        // for the same reason.
        vGear->UpdateSTATs();
        return vGear;
    }

    // Sets all four holdings each time, so nothing left from an earlier case can satisfy a check.
    // Mind the order B, C, P, gold.
    void Hold(int iB, int iC, int iP, std::int64_t lGold)
    {
        m_vAccount->SetResources(JQ_ResourceType::ticket_B, iB);
        m_vAccount->SetResources(JQ_ResourceType::ticket_C, iC);
        m_vAccount->SetResources(JQ_ResourceType::ticket_P, iP);
        m_vAccount->SetResources(JQ_ResourceType::gold, lGold);
    }

    // Opens the tab with an item as a player would: false and 0 mean that there is no change to
    // show, so the difference labels stay hidden.
    void Show(Shared<JQ_GearItem> vItem)
    {
        m_vPanel->a_vItem(std::move(vItem));
        m_vPanel->ResetINFO(false, 0);
    }

    // Calls the click handler directly with the button's index component. Only indices 0, 1, 2 and
    // 7 have an object in the template; any other would find nothing.
    void Press(int iIndex)
    {
        auto vStart = m_vPanelObject->Find("Start" + std::to_string(iIndex))->GetComponent<JQ_IndexCtrl>();
        m_vPanel->OnClickReinforceStart(vStart);
    }

    std::string Text(const std::string& strPath)
    {
        return m_vPanelObject->Find(strPath)->GetComponent<engine::Label>()->Text();
    }

    // Reads the object's own flag and not that of its parents, which is what the panel switches on
    // a single label.
    bool Shown(const std::string& strPath) { return m_vPanelObject->Find(strPath)->IsActiveSelf(); }

    // The placeholder avoids calling back() on an empty list and gives a readable mismatch when no
    // box was shown.
    std::string LastBox() const
    {
        return m_vScreen->m_vBoxes.empty() ? "<none>" : m_vScreen->m_vBoxes.back().strMSG;
    }

    Ref<JQ_ReinforceTestAccount> m_vAccount;
    Ref<JQ_ShopMGR> m_vShopMGR;
    Ref<JQ_ReinforceTestUI> m_vScreen;
    Ref<engine::Object> m_vPanelObject;
    Ref<JQ_ReinforceItemCtrl> m_vPanel;
};

TEST_F(ReinforceTest, CostsAreTheNextLevelsRowAndLargeHoldingsAreWrittenInThousands)
{
    // The gold is one below the point where the label changes its form: 999999 is written in full
    // with separators, and 1000000 becomes 1000K below.
    Hold(3, 4, 5, 999999);
    // An item at level 1 is priced by row 2, so the need labels must read 2000 gold, one B, one C
    // and two P.
    Show(Weapon(Grade::normal, 1));
    EXPECT_EQ(Text("HB"), "3");
    EXPECT_EQ(Text("HP"), "5");
    EXPECT_EQ(Text("HG"), "999,999");
    EXPECT_EQ(Text("NG"), "2,000");
    EXPECT_EQ(Text("NB"), "1");
    EXPECT_EQ(Text("NC"), "1");
    EXPECT_EQ(Text("NP"), "2");
    EXPECT_EQ(Text("NBack"), "2") << "the back kind is paid in P tickets";
    EXPECT_EQ(m_vPanel->a_vDATA(), JQ_ReinforceData::GetData(2));
    EXPECT_EQ(Text("Grade"), "+1");
    EXPECT_FALSE(Shown("After")) << "opening the tab shows no change";
    EXPECT_FALSE(Shown("SA"));

    Hold(3, 4, 5, 1000000);
    // Level 3 would need a row 4, which does not exist. The panel then has no data, writes zero
    // costs and answers all three kinds with the same box, whatever is held.
    Show(Weapon(Grade::normal, 3));
    EXPECT_EQ(Text("HG"), "1000K");
    EXPECT_FALSE(m_vPanel->a_vDATA()) << "level 3 is the table's highest";
    EXPECT_EQ(Text("NG"), "0");
    EXPECT_EQ(Text("NP"), "0");
    for (int iKind : {0, 1, 2}) {
        Press(iKind);
        EXPECT_EQ(LastBox(), "text_key_ui_max_reinforce_state");
    }
    EXPECT_TRUE(m_vAccount->m_vCalls.empty());
}

TEST_F(ReinforceTest, ChecksRunInTheirOrderAndTheFirstFailureShowsItsOwnBox)
{
    // One press with its item, its holdings and the single box it must lead to. Most cases fail
    // several checks at once, so the box that appears tells which check ran first.
    struct Case {
        const char* strName;
        Grade eGrade;
        int iLevel;
        int iKind;
        int iB, iC, iP;
        std::int64_t lGold;
        const char* strBox;
        JQ_MBType eType;
    };
    // Level 1 is priced by row 2: one B, one C and 2000 gold, or two P. With no B, no C and no
    // gold the box names B; with one B it names C; with both and 1999 gold it names the gold. The
    // rare item holds exactly row 3's one B, two C and 4500 gold, so only the premium rule is left
    // to stop it.
    const std::vector<Case> vCases = {
        {"back at level 0", Grade::normal, 0, 2, 0, 0, 0, 0, "text_key_ui_disable_reinforce_cleaning",
         JQ_MBType::OneButton},
        // Level 2 -> 3 needs grade 1; no means are tested first.
        {"grade before means", Grade::normal, 2, 0, 0, 0, 0, 0, "grade too low", JQ_MBType::OneButton},
        {"B before C", Grade::normal, 1, 0, 0, 0, 9, 0, "text_key_ui_not_enough_ticketB",
         JQ_MBType::OneButton},
        {"C before gold", Grade::normal, 1, 0, 1, 0, 9, 0, "text_key_ui_not_enough_ticketC",
         JQ_MBType::OneButton},
        {"gold one short", Grade::normal, 1, 0, 1, 1, 9, 1999, "text_key_ui_not_enough_gold",
         JQ_MBType::TwoButton},
        {"premium row after all means", Grade::rare, 2, 0, 1, 2, 9, 4500, "text_key_ui_enable_premium",
         JQ_MBType::OneButton},
        {"P one short", Grade::normal, 1, 1, 9, 9, 1, 9999, "text_key_ui_not_enough_ticketP",
         JQ_MBType::TwoButton},
        {"back P one short", Grade::normal, 1, 2, 9, 9, 1, 9999, "text_key_ui_not_enough_ticketP",
         JQ_MBType::TwoButton},
        {"exactly enough asks", Grade::normal, 1, 0, 1, 1, 0, 2000, "text_key_ui_ask_reinforce0",
         JQ_MBType::TwoButton},
        {"back asks its own question", Grade::normal, 1, 2, 0, 0, 2, 0, "text_key_ui_ask_reinforce1",
         JQ_MBType::TwoButton},
    };
    // Zero means that a kind still asks. With a switch at 1 the last two cases would start a call
    // instead of showing the question.
    JQ_ResMGR::a_inst()->a_btReinforce_Normal(0);
    JQ_ResMGR::a_inst()->a_btReinforce_Back(0);
    for (const auto& c : vCases) {
        SCOPED_TRACE(c.strName);
        Hold(c.iB, c.iC, c.iP, c.lGold);
        Show(Weapon(c.eGrade, c.iLevel));
        // Cleared before each press, so a size of one proves that the press showed one box and
        // stopped at its first failure.
        m_vScreen->m_vBoxes.clear();
        Press(c.iKind);
        ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
        EXPECT_EQ(LastBox(), c.strBox);
        EXPECT_EQ(m_vScreen->m_vBoxes.back().eType, c.eType);
    }
    // The shortage boxes' OK names the shop tab of what is missing.
    Hold(1, 1, 9, 0);
    // Only the gold is missing here, so OK on the box must lead to the package tab.
    Show(Weapon(Grade::normal, 1));
    Press(0);
    Callback::InvokeAll(m_vScreen->m_vBoxes.back().vDelegates[0]);
    EXPECT_EQ(m_vShopMGR->a_eShopCallTabType(), JQ_ShopTabType::package);
    // Takes away the P tickets without showing the panel again, so the next press has to judge by
    // the account's present holdings and not by those at the time of drawing.
    Hold(9, 9, 0, 9999);
    Press(1);
    Callback::InvokeAll(m_vScreen->m_vBoxes.back().vDelegates[0]);
    EXPECT_EQ(m_vShopMGR->a_eShopCallTabType(), JQ_ShopTabType::upgrade_stone);

    m_vScreen->m_vBoxes.clear();
    Press(7);
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty()) << "an index that is no kind does nothing";
    EXPECT_TRUE(m_vAccount->m_vCalls.empty());
}

TEST_F(ReinforceTest, AFreshInstallAsksBeforeEveryKind)
{
    Hold(9, 9, 9, 99999);
    Show(Weapon(Grade::normal, 1));
    // No switch is set in this test, unlike in its neighbours, so what is tested is the value a
    // switch has when nothing was ever stored. The holdings cover every kind, which leaves the
    // question as the only thing that can stop a call.
    for (int iKind : {0, 1, 2}) {
        Press(iKind);
    }
    std::vector<std::string> vAsked;
    for (const auto& vBox : m_vScreen->m_vBoxes) {
        vAsked.push_back(vBox.strMSG);
    }
    // The normal and the premium kind share one question; only the back kind has its own.
    const std::vector<std::string> vExpected = {"text_key_ui_ask_reinforce0", "text_key_ui_ask_reinforce0",
                                                "text_key_ui_ask_reinforce1"};
    EXPECT_EQ(vAsked, vExpected) << "no kind is switched off before the player ticks it";
    EXPECT_TRUE(m_vAccount->m_vCalls.empty());
}

TEST_F(ReinforceTest, TheQuestionCarriesItsKindAndASwitchedOffKindStartsAtOnce)
{
    Hold(9, 9, 9, 99999);
    Show(Weapon(Grade::normal, 1));
    auto vResMGR = JQ_ResMGR::a_inst();
    // Normal and premium ask, back is switched off. Mixed values show that each kind reads its own
    // switch.
    vResMGR->a_btReinforce_Normal(0);
    vResMGR->a_btReinforce_Premium(0);
    vResMGR->a_btReinforce_Back(1);

    Press(1);
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    // This reference points into m_vBoxes, so it must not be used once another box has been added,
    // because the vector may then move its elements. It is last used before Press(0) adds the
    // second box.
    const auto& vBox = m_vScreen->m_vBoxes.back();
    EXPECT_TRUE(vBox.vObject->Find("C1")->IsActiveSelf()) << "the toggle of the premium kind";
    EXPECT_FALSE(vBox.vObject->Find("C0")->IsActiveSelf());
    EXPECT_TRUE(m_vAccount->m_vCalls.empty()) << "nothing is sent before OK";
    // Entry 0 is the OK button. The frame that follows gives the started routine time to note its
    // call before the next press.
    Callback::InvokeAll(vBox.vDelegates[0]);
    Frames(1);

    Press(2);
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), 1u) << "the back kind no longer asks";
    Press(0);
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 2u) << "the normal kind still asks";
    Callback::InvokeAll(m_vScreen->m_vBoxes.back().vDelegates[0]);
    Frames(1);

    using Call = JQ_ReinforceTestAccount::Call;
    // Premium and back both send ticket 603 and differ only in the last argument; normal sends the
    // pair 602 and 601. The order is that of the presses, so the back call, which needed no OK,
    // stands in the middle.
    const std::vector<Call> vExpected = {{kGUID, 603, 0, 0}, {kGUID, 603, 0, 1}, {kGUID, 602, 601, 0}};
    EXPECT_EQ(m_vAccount->m_vCalls, vExpected);
    // The cost type follows the latest start, which was the normal kind.
    EXPECT_EQ(m_vPanel->a_eCostType(), JQ_ReinforceCostType::normal);
    m_vPanel->OnItemReinforceStartBtnClick(3);
    EXPECT_EQ(m_vAccount->m_vCalls.size(), 3u) << "only the three kinds start a call";
}

TEST_F(ReinforceTest, ARedrawAfterAChangeShowsTheDifferencesAndLeavesTheOwnedItemAtItsLevel)
{
    Hold(9, 9, 9, 99999);
    auto vItem = Weapon(Grade::normal, 2);
    Show(vItem);
    // A reference into the item's own options, so later reads show whatever the panel's redraw has
    // left in them.
    const auto& vOption = vItem->a_dicItemOptions().begin()->second;
    // The values at level 2 are taken before anything changes, because the comparison in the
    // redraw is checked against them.
    const int iOptionAt2 = vOption->GetSTAT(JQ_StatType::AP);
    const int iStatAt2 = vItem->GetPureSTAT(JQ_StatType::AP);
    const int iTotalAt2 = vItem->GetSTAT(JQ_StatType::AP);
    ASSERT_GT(iOptionAt2, 0);
    // Starting the reinforce comes before the level is changed, since the panel takes the level to
    // compare with at this moment. Done afterwards, the differences would come out as zero.
    m_vPanel->OnItemReinforceStartBtnClick(2);

    // The server lowered it by one.
    vItem->a_iReinforce(1);
    vItem->UpdateSTATs();
    const int iOptionAt1 = vOption->GetSTAT(JQ_StatType::AP);
    const int iStatAt1 = vItem->GetPureSTAT(JQ_StatType::AP);
    // Makes sure that there is a loss to show; with equal stats the difference would be 0 and its
    // sign would prove nothing.
    ASSERT_LT(iStatAt1, iStatAt2);
    m_vPanel->ResetINFO(true, -1);

    EXPECT_TRUE(Shown("After"));
    EXPECT_EQ(Text("After"), "-1");
    EXPECT_TRUE(Shown("SA"));
    EXPECT_EQ(Text("SA"), std::to_string(iStatAt1 - iStatAt2)) << "a loss has its minus sign only";
    EXPECT_TRUE(Shown("OA"));
    EXPECT_EQ(Text("OA"), std::to_string(iOptionAt1 - iOptionAt2));
    EXPECT_EQ(Text("OV"), std::to_string(iOptionAt1));
    // The comparison at level 2 shares the options; the owned item is recomputed last.
    EXPECT_EQ(vOption->GetSTAT(JQ_StatType::AP), iOptionAt1);
    // The total must be the base stat plus the option, both at level 1. If the comparison at level
    // 2 had been computed last, the shared option would still hold its level 2 value and the sum
    // would not match.
    EXPECT_EQ(vItem->GetSTAT(JQ_StatType::AP), iStatAt1 + iOptionAt1);
    EXPECT_NE(vItem->GetSTAT(JQ_StatType::AP), iTotalAt2);

    // A new start takes the present level 1 as the point of comparison, so going to level 3 is the
    // +2 passed to the redraw, and the stat gain must carry a plus sign.
    m_vPanel->OnItemReinforceStartBtnClick(0);
    vItem->a_iReinforce(3);
    vItem->UpdateSTATs();
    m_vPanel->ResetINFO(true, 2);
    EXPECT_EQ(Text("After"), "+2") << "against the level the reinforce started from";
    EXPECT_EQ(Text("SA").front(), '+');
}

TEST_F(ReinforceTest, TheHiddenEffectIsTriedEverySoOftenAtTheBoundedRateAndNeverAtLevelZero)
{
    // The first generator made after a seed is set draws from that seed.
    auto SeedRolling = [](auto bWanted) {
        int iSeed = 1;
        // Tries seeds upwards from 1 until the first roll below 100 meets the condition, so the
        // test depends on no particular seed and keeps working if the generator's sequence
        // changes.
        while (!bWanted(engine::Random(iSeed).Next(100))) {
            ++iSeed;
        }
        return iSeed;
    };
    // A roll below 10 succeeds at any rate within the bounds of 10 to 30, so with this seed only a
    // missing try can keep the effect hidden.
    const int iBelowLow = SeedRolling([](int iRoll) { return iRoll < 10; });
    // A roll from 30 to 87 would succeed at the chart's 94 or 88 but fails at the upper bound of
    // 30. It therefore tells a bounded rate from an unbounded one.
    const int iAboveHigh = SeedRolling([](int iRoll) { return iRoll >= 30 && iRoll < 88; });
    // Level 0 first, then levels whose rows give 94 and 88: both are lowered to 30.
    struct Case {
        int iLevel;
        int iSeed;
        bool bPlays;
    };
    // Level 0 gets a winning roll and must still show nothing. Level 1 gets a roll that only the
    // unbounded 94 would accept. The case that plays comes last, so its effect is still visible
    // for the check after the loop.
    for (const auto& c : {Case{0, iBelowLow, false}, Case{1, iAboveHigh, false}, Case{2, iBelowLow, true}}) {
        SCOPED_TRACE(c.iLevel);
        Show(Weapon(Grade::normal, c.iLevel));
        // Shown again: the timer starts at 2 seconds and the try comes past 3.
        m_vPanelObject->SetActive(false);
        m_vPanelObject->SetActive(true);
        // Set after the panel is shown again and right before the frames run, so that the
        // generator made for the try is the one that draws from this seed.
        engine::Random::SetTestSeed(c.iSeed);
        // One second is left between the timer's start at 2 and the try at 3. These 30 frames must
        // stay short of it and the 70 in all must pass it, so the two counts depend on the length
        // of a test frame.
        Frames(30);
        EXPECT_FALSE(Shown("Hidden")) << "not before the time";
        Frames(40);
        EXPECT_EQ(Shown("Hidden"), c.bPlays);
    }
    m_vPanel->OnItemReinforceStartBtnClick(0);
    EXPECT_FALSE(Shown("Hidden")) << "a reinforce puts the effect back";
}

TEST_F(ReinforceTest, BadgesShowTheirSignAndDigits)
{
    auto vDirect = solvane::testing::SpawnTemplate("Prefabs/Test/direct");
    auto vBadgeObject = vDirect->Find("B0");
    auto vBadge = vBadgeObject->GetComponent<JQ_ReinforceDirectItemCtrl>();
    auto Sprite = [&](const char* strName) {
        return vBadgeObject->Find(strName)->GetComponent<engine::Sprite>();
    };

    // The sprite name is built from the number without its sign, so -2 gives num_2. The sign
    // appears as the M sprite, and the digits take on its colour.
    vBadge->ResetITEM(-2);
    EXPECT_FALSE(vBadgeObject->Find("P")->IsActiveSelf());
    EXPECT_TRUE(vBadgeObject->Find("M")->IsActiveSelf());
    EXPECT_EQ(Sprite("N")->SpriteName(), "num_2");
    EXPECT_EQ(Sprite("N")->Color(), Sprite("M")->Color());

    vBadge->ResetITEM(3);
    EXPECT_TRUE(vBadgeObject->Find("P")->IsActiveSelf());
    EXPECT_FALSE(vBadgeObject->Find("M")->IsActiveSelf());
    EXPECT_EQ(Sprite("N")->Color(), Sprite("P")->Color());

    // Zero has neither sign, so no sign needs room beside the digits and N moves from x 12 to the
    // centre.
    vBadge->ResetITEM(0);
    EXPECT_FALSE(vBadgeObject->Find("P")->IsActiveSelf());
    EXPECT_FALSE(vBadgeObject->Find("M")->IsActiveSelf());
    EXPECT_EQ(Sprite("N")->SpriteName(), "num_0");
    EXPECT_EQ(vBadgeObject->Find("N")->LocalPosition(), glm::vec3(0.0f)) << "the digits are centred";

    // The argument is the highest value and not the count: 3 gives four entries, in rising order.
    EXPECT_EQ(JQ_ReinforceDirectCtrl::GetRandomList(3), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ReinforceTest, TheRollPutsTheRealChangeLastAndTheDecoyLandingWithItShowsTheOtherSign)
{
    // Several seeds give different shuffles of starts and decoys, so the rules below are checked
    // as rules and not for one lucky order. Both signs are run for every seed.
    for (int iSeed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(iSeed);
        engine::Random::SetTestSeed(iSeed);
        for (int iChange : {1, -1}) {
            auto vDirectObject = solvane::testing::SpawnTemplate("Prefabs/Test/direct");
            auto vDirect = vDirectObject->GetComponent<JQ_ReinforceDirectCtrl>();
            vDirect->ResetCtrl(m_vPanel, iChange, false);

            // Reads a badge back as a signed number: "num_" has four characters, so substr(4)
            // leaves the digits, and an active M makes them negative. With num_2 and M shown the
            // result is -2.
            auto Number = [&](int i) {
                auto vBadge = vDirectObject->Find("B" + std::to_string(i));
                const auto strDigits = vBadge->Find("N")->GetComponent<engine::Sprite>()->SpriteName();
                const bool bMinus = vBadge->Find("M")->IsActiveSelf();
                return (bMinus ? -1 : 1) * std::stoi(strDigits.substr(4));
            };
            // The real change sits in the last entry of m_vItemCtrl, here B2; the entries before
            // it are decoys.
            EXPECT_EQ(Number(2), iChange);
            auto vReal = vDirectObject->Find("B2")->GetComponent<engine::TweenPosition>();
            EXPECT_FLOAT_EQ(vReal->Delay(), 0.9f);
            EXPECT_EQ(vReal->To(), glm::vec3(5.0f, 6.0f, 0.0f));
            // Every badge starts from a start point, and no two from the same.
            std::vector<glm::vec3> vStarts;
            // Collects the starts as it goes, so each badge is compared with those before it. The
            // exact comparison of floats works because the positions are whole numbers taken over
            // from the template.
            for (int i = 0; i < 3; ++i) {
                auto vFrom = vDirectObject->Find("B" + std::to_string(i))
                                 ->GetComponent<engine::TweenPosition>()
                                 ->From();
                EXPECT_TRUE(vFrom == glm::vec3(-100, 0, 0) || vFrom == glm::vec3(0, 100, 0) ||
                            vFrom == glm::vec3(100, 0, 0));
                EXPECT_EQ(std::count(vStarts.begin(), vStarts.end(), vFrom), 0);
                vStarts.push_back(vFrom);
            }
            for (int i = 0; i < 2; ++i) {
                auto vBadge = vDirectObject->Find("B" + std::to_string(i));
                // Picks the decoy by its delay, not by its index. One that lands earlier may show
                // either sign, so it is passed over.
                if (vBadge->GetComponent<engine::TweenPosition>()->Delay() != 0.9f) {
                    continue;
                }
                // The product is negative only if the signs differ: a change of 1 against a decoy
                // of -2 gives -2. A decoy showing 0 would fail as well.
                EXPECT_LT(Number(i) * iChange, 0)
                    << "the decoy landing with the real badge has the other sign";
                // The decoy that lands together with the real badge has lost its clip, so the two
                // do not sound at the same moment.
                EXPECT_FALSE(vBadge->GetComponent<engine::AudioSource>()->Clip());
            }
            // Each pass spawns its own copy, so flights and numbers set by an earlier roll cannot
            // be mistaken for those of the next.
            engine::Object::Destroy(vDirectObject);
        }
    }
}

TEST_F(ReinforceTest, TheRatePopupNamesLevelsFromTheSecondAndIgnoresUnevenLists)
{
    auto vRate = solvane::testing::SpawnTemplate("Prefabs/Test/rate");
    auto Label = [&](const char* strPath) { return vRate->Find(strPath)->GetComponent<engine::Label>(); };
    // Line 0 is level 2 (colour 1, highlighted), line 1 level 3 (colour 2, past the colours).
    EXPECT_FALSE(Label("R0/RO")->GetObject()->IsActiveSelf());
    // The On label replaces the Off label for the highlighted line. The rate 88 comes from row 2,
    // so the first line skips level 1.
    EXPECT_TRUE(Label("R0/RN")->GetObject()->IsActiveSelf());
    EXPECT_EQ(Label("R0/RN")->Text(), "88");
    EXPECT_EQ(Label("R0/LN")->Text(), "left");
    // Colour index 1 picks the second entry of m_vColor, which is blue. The left label takes the
    // colour but keeps its own text, as checked just before.
    EXPECT_EQ(Label("R0/LN")->Color(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(Label("R1/RN")->Text(), "82");

    // With one list shorter than the others the popup changes nothing at all: the marker text
    // stays and the Off label remains visible, although row 2 would have data for this line.
    auto vUneven = solvane::testing::SpawnTemplate("Prefabs/Test/rate_uneven");
    EXPECT_EQ(vUneven->Find("R0/RO")->GetComponent<engine::Label>()->Text(), "-");
    EXPECT_TRUE(vUneven->Find("R0/RO")->IsActiveSelf());
}

} // namespace
