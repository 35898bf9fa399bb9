// Another player's information: the stat rows against the viewer's own character, the
// close on a missing unit, the guild mark, the model's turn and the bot copy's stage.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchHandler.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/social/JQ_UserStatInfoCtrl.h"
#include "game/units/JQ_BOT.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_RelationType.h"
#include "tests/support/UiTest.h"

namespace {

// A record whose stats are set directly, with one stage whose bot placements are given.
class JQ_UserInfoTestDB : public JQ_CharacterDB {
public:
    // A stat absent from the map reads as 0, so a test lists just the stats it needs. The zero-row
    // test relies on this for AP.
    int GetSTAT(JQ_StatType eType) override
    {
        auto vFound = m_vStats.find(eType);
        return vFound != m_vStats.end() ? vFound->second : 0;
    }
    // Does nothing, so a recalculation asked for by the code under test cannot replace the numbers
    // a test put in m_vStats.
    void UpdateSTATs() override {}
    // Any ID other than m_iStageID gives null. A matching ID still gives null while m_vStage is
    // unset, which is how a test removes the stage record without touching the ID.
    Shared<JQ_StageDB> GetStageDB(int iStageID) override
    {
        return iStageID == m_iStageID ? m_vStage : nullptr;
    }
    // The gear set is ignored, so the same pieces are worn in every set. A slot missing from
    // m_vGears is null, meaning nothing is worn there.
    Shared<JQ_GearItem> GetGearItem(JQ_EquipPart ePart, JQ_GearSetType) override
    {
        auto vFound = m_vGears.find(ePart);
        return vFound != m_vGears.end() ? vFound->second : nullptr;
    }

    std::map<JQ_StatType, int> m_vStats;
    std::map<JQ_EquipPart, Shared<JQ_GearItem>> m_vGears;
    int m_iStageID = 0;
    Shared<JQ_StageDB> m_vStage;
};

// Gear of one element, whatever its item row.
class JQ_UserInfoTestGear : public JQ_GearItem {
public:
    // Both arguments are ignored. Any two of these pieces therefore share an element, which is
    // what a chemistry line needs.
    JQ_ElementType GetElementType(bool, const Shared<JQ_CharacterDB>&) override
    {
        return JQ_ElementType::Fire;
    }
};

} // namespace

// The viewer's own character is the record it is given.
class JQ_UserInfoTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_UserInfoTestAccount, JQ_AccountCtrl)
public:
    // The fixture puts its own m_vOwn record here and keeps a second pointer to it, so stats
    // changed through the fixture are what the comparison sees.
    Shared<JQ_CharacterDB> GetCharacterDB() override { return m_vOwn; }
    Shared<JQ_CharacterDB> m_vOwn;
};

// A costume whose stats are set directly; without formula rows its ceilings are 0.
class JQ_UserInfoTestCostume : public JQ_CostumeItem {
    ENGINE_CLASS(JQ_UserInfoTestCostume, JQ_CostumeItem)
public:
    // As in the test record, a stat that was never set is 0 instead of an error.
    int GetSTAT(JQ_StatType eType) override
    {
        auto vFound = m_vStats.find(eType);
        return vFound != m_vStats.end() ? vFound->second : 0;
    }
    std::map<JQ_StatType, int> m_vStats;
};

// Counts its loads instead of leaving the scene.
class JQ_UserInfoTestStage : public JQ_StageCtrl {
    ENGINE_CLASS(JQ_UserInfoTestStage, JQ_StageCtrl)
public:
    // The count is all that happens, so a test can tell a request that loads from one that stops
    // early and still inspect its objects afterwards.
    void LoadScene() override { ++m_iLoads; }
    int m_iLoads = 0;
};

// The opener's close routine.
class JQ_UserInfoTestOpener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UserInfoTestOpener, JQ_SimpleComp)
public:
    void Closed() { ++m_iCloses; }
    int m_iCloses = 0;
};

ENGINE_DESCRIBE(JQ_UserInfoTestAccount)
ENGINE_DESCRIBE(JQ_UserInfoTestCostume)
ENGINE_DESCRIBE(JQ_UserInfoTestStage)
ENGINE_DESCRIBE(JQ_UserInfoTestOpener, METHOD(Closed))

namespace solvane::testing {
namespace {

// The bot placement rows, the viewer's record and the stage controller all carry this ID. They
// must agree, because the record answers null for any other stage.
constexpr int kStageID = 30100;
// These two must equal the first two entries of m_vUpArrowColor in both panel templates below. The
// third entry there is white, so an arrow given the wrong entry fails the colour checks.
const glm::vec4 kUp(0.0f, 1.0f, 0.0f, 1.0f);
const glm::vec4 kDown(1.0f, 0.0f, 0.0f, 1.0f);

// Three stat rows (AP, DP, HP), each value with its arrow.
std::string StatPanel()
{
    std::string strRows;
    std::string strNames;
    std::string strValues;
    for (int i = 0; i < 3; ++i) {
        const std::string s = std::to_string(i);
        // The comma goes before every entry but the first, so the joined lists have none left over
        // at the end. For i = 1 this adds a comma and then "#Row1/Name:Localize".
        strNames += std::string(i ? ", " : "") + "\"#Row" + s + "/Name:Localize\"";
        strValues += std::string(i ? ", " : "") + "\"#Row" + s + "/Value:Label\"";
        // The arrow hangs under Value, where the fixture's Arrow helper looks for it. It starts
        // inactive, so an active one proves that the panel switched it on.
        strRows += std::string(i ? ", " : "") + R"({"name": "Row)" + s + R"(", "children": [
            {"name": "Name", "components": [{"class": "Label"}, {"class": "Localize"}]},
            {"name": "Value", "components": [{"class": "Label"}],
             "children": [{"name": "Arrow", "active": false, "components": [{"class": "Sprite"}]}]}]})";
    }
    return R"({"name": "Stats", "components": [{"class": "JQ_UserStatInfoCtrl", "fields": {
        "m_vStatNames": [)" +
           strNames + R"(], "m_vStatValues": [)" + strValues + R"(],
        "m_vUpArrowColor": [[0, 1, 0, 1], [1, 0, 0, 1], [1, 1, 1, 1]]}}], "children": [)" +
           strRows + "]}";
}

// Four costume rows, each with its gauge, fill text and arrow, over a background.
std::string CostumePanel()
{
    std::string strRows;
    std::string strFields;
    // Each pair is a controller field and the path inside one row that fills it. The Gauge entry
    // names no component, unlike the others, since that field takes the object itself.
    const std::vector<std::pair<std::string, std::string>> vParts = {
        {"m_vCostumeStatNames", "Name:Localize"},      {"m_vCostumeStatValues", "Value:Label"},
        {"m_vCostumeStatMaxGaugeBasics", "Gauge"},     {"m_vCostumeStatMaxGauges", "Gauge/Fill:Sprite"},
        {"m_vCostumeStatMaximum", "Gauge/Text:Label"}, {"m_vCostumeStatCompareArrows", "Arrow:Sprite"}};
    for (const auto& [strField, strPath] : vParts) {
        strFields += "\"" + strField + "\": [";
        for (int i = 0; i < 4; ++i) {
            // For m_vCostumeStatMaxGauges and i = 2 this writes "#Costume/Row2/Gauge/Fill:Sprite".
            strFields +=
                std::string(i ? ", " : "") + "\"#Costume/Row" + std::to_string(i) + "/" + strPath + "\"";
        }
        // The comma after the last list is wanted, because m_vCostumeStatObject follows it
        // directly in the returned text.
        strFields += "], ";
    }
    // Unlike the plain stat rows, these arrows and names start active. A hidden one in the costume
    // test was therefore switched off by the panel.
    for (int i = 0; i < 4; ++i) {
        strRows += std::string(i ? ", " : "") + R"({"name": "Row)" + std::to_string(i) + R"(", "children": [
            {"name": "Name", "components": [{"class": "Label"}, {"class": "Localize"}]},
            {"name": "Value", "components": [{"class": "Label"}]},
            {"name": "Gauge", "children": [{"name": "Fill", "components": [{"class": "Sprite"}]},
                                           {"name": "Text", "components": [{"class": "Label"}]}]},
            {"name": "Arrow", "components": [{"class": "Sprite"}]}]})";
    }
    // Deco starts at (7, 0, 3) with x and z not zero, so the test can tell a move in y alone from
    // a position that was overwritten whole.
    return R"({"name": "Stats", "components": [{"class": "JQ_UserStatInfoCtrl", "fields": {)" + strFields +
           R"("m_vCostumeStatObject": "#Costume", "m_vCostumeStatBG": "#Costume/BG:Sprite",
        "m_vCostumeStatBGDeco": "#Costume/BG/Deco:Sprite",
        "m_vUpArrowColor": [[0, 1, 0, 1], [1, 0, 0, 1], [1, 1, 1, 1]]}}],
      "children": [{"name": "Costume", "children": [
          {"name": "BG", "components": [{"class": "Sprite"}],
           "children": [{"name": "Deco", "position": [7, 0, 3], "components": [{"class": "Sprite"}]}]}, )" +
           strRows + "]}]}";
}

// Guild starts inactive, so finding it shown is the work of ResetSymbol and not of the template.
constexpr const char* kPopup = R"({"name": "UserInfo", "components": [{"class": "JQ_UserInformationCtrl",
    "fields": {"m_vSymbolMGR": "#Guild", "m_vSymbol": ["#Guild/Mark:Sprite", "#Guild/Frame:Sprite"],
               "m_vGuildName": "#Guild/Name:Label"}}],
  "children": [{"name": "Guild", "active": false, "children": [
      {"name": "Mark", "components": [{"class": "Sprite"}]},
      {"name": "Frame", "components": [{"class": "Sprite"}]},
      {"name": "Name", "components": [{"class": "Label"}]}]}]})";

// Chemistry icons and their rate labels, five of each, and the title over them.
constexpr const char* kChemiPopup = R"({"name": "UserInfo", "components": [{"class": "JQ_UserInformationCtrl",
    "fields": {"m_vChemiTitle": "#Title",
               "m_vChemiIcon": ["#Lines/Icon0", "#Lines/Icon1", "#Lines/Icon2", "#Lines/Icon3", "#Lines/Icon4"],
               "m_vChemiValue": ["#Lines/Icon0/Rate:Label", "#Lines/Icon1/Rate:Label", "#Lines/Icon2/Rate:Label",
                                 "#Lines/Icon3/Rate:Label", "#Lines/Icon4/Rate:Label"],
               "m_vChemiTransform": ["#Spots/Spot0", "#Spots/Spot1", "#Spots/Spot2", "#Spots/Spot3", "#Spots/Spot4"]}}],
  "children": [{"name": "Title", "active": false},
      {"name": "Spots", "children": [{"name": "Spot0", "position": [10, 0, 0]}, {"name": "Spot1"}, {"name": "Spot2"},
                                     {"name": "Spot3"}, {"name": "Spot4"}]},
      {"name": "Lines", "children": [
          {"name": "Icon0", "active": false, "children": [{"name": "Rate", "components": [{"class": "Label"}]}]},
          {"name": "Icon1", "active": false, "children": [{"name": "Rate", "components": [{"class": "Label"}]}]},
          {"name": "Icon2", "active": false, "children": [{"name": "Rate", "components": [{"class": "Label"}]}]},
          {"name": "Icon3", "active": false, "children": [{"name": "Rate", "components": [{"class": "Label"}]}]},
          {"name": "Icon4", "active": false, "children": [{"name": "Rate", "components": [{"class": "Label"}]}]}]}]})";

// Gives each test two records, m_vOwn for the viewer and m_vShown for the player being looked at,
// plus a freshly spawned popup. The helpers fill those records; the stat, costume and chemistry
// templates are spawned by the tests that need them.
class UserInfoTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The templates are registered before any Spawn, since Spawn finds them by these names.
        UseTemplates({{"Prefabs/Test/stats", StatPanel()},
                      {"Prefabs/Test/costumes", CostumePanel()},
                      {"Prefabs/Test/popup", kPopup},
                      {"Prefabs/Test/chemi_popup", kChemiPopup}});
        // The account and the chart manager are in place before the popup is spawned. The
        // chemistry test later reaches the chart manager through a_inst().
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_UserInfoTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vOwn = Shared<JQ_UserInfoTestDB>::Make();
        // One record under two pointers: the account returns it as the viewer's character while
        // the tests edit it as m_vOwn.
        m_vAccount->m_vOwn = m_vOwn;
        m_vShown = Shared<JQ_UserInfoTestDB>::Make();
        // The first pattern groups thousands, turning 1500 into "1,500"; it is quoted because it
        // contains a comma itself. The max key supplies the "MAX" that the costume gauges show.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_format_wealth,\"{0:#,0}\"\n"
                                               "text_key_ui_format_val,{0}\ntext_key_ui_max,MAX\n")
                        .Ok());
        m_vPopup = Spawn("Prefabs/Test/popup")->GetComponent<JQ_UserInformationCtrl>();
        ASSERT_TRUE(m_vPopup);
    }
    void TearDown() override
    {
        // The texts are held outside the fixture, so they are cleared here to keep them from
        // reaching the next test.
        engine::Localization::Clear();
        UiTest::TearDown();
    }

    Ref<JQ_UserStatInfoCtrl> MakeStats()
    {
        return Spawn("Prefabs/Test/stats")->GetComponent<JQ_UserStatInfoCtrl>();
    }

    static std::string ValueText(const Ref<JQ_UserStatInfoCtrl>& vPanel, int iRow)
    {
        return vPanel->GetStatValues(iRow)->Text();
    }
    static Ref<engine::Object> Arrow(const Ref<JQ_UserStatInfoCtrl>& vPanel, int iRow)
    {
        // Works for the plain stat template, where the arrow is a child of the value label. The
        // costume template keeps it beside the value, so that test has its own lookup.
        return vPanel->GetStatValues(iRow)->GetObject()->Find("Arrow");
    }

    // A costume worn in gear set 0 of the record, granting those stats in that order.
    static void Wear(const Shared<JQ_CharacterDB>& vDB, std::int64_t lGUID,
                     const std::vector<std::pair<JQ_StatType, int>>& vStats)
    {
        auto vCostume = Shared<JQ_UserInfoTestCostume>::Make();
        vCostume->a_lGUID(lGUID);
        // The number of stat slots must match the slots filled in the loop below.
        vCostume->a_iUseSTATs(static_cast<int>(vStats.size()));
        for (std::size_t i = 0; i < vStats.size(); ++i) {
            // The slot order matters: the panel gives out its rows in the order in which it first
            // meets each stat, going through the costumes.
            vCostume->SetUseSTAT(static_cast<int>(i), vStats[i].first);
            vCostume->m_vStats[vStats[i].first] = vStats[i].second;
        }
        // Entries are keyed by lGUID, so costumes worn together need different numbers. Set 0 is
        // the one the costume test fills and clears.
        vDB->a_dicSelectCOSTUMEs()[0].insert(lGUID, vCostume);
    }

    // A skill row of that group, learned and equipped as said, given to the shown record.
    Shared<JQ_CharSkillBase> GiveSkill(int iID, JQ_SkillGroup eGroup, bool bLearned, bool bEquipped)
    {
        auto vRow = Shared<JQ_CharSkillData>::Make();
        auto vNode = engine::Json::Object();
        // Numbers go into the row as text, the same way the stage and chemistry rows of this file
        // are written.
        JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(iID));
        JQ_JSONCtrl::SetData(vNode, "btGroupType", std::to_string(static_cast<int>(eGroup)));
        vRow->Load(vNode);
        auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vRow);
        // EXPECT is used because ASSERT macros return without a value and so cannot be used in a
        // function that returns one.
        EXPECT_TRUE(vSkill);
        vSkill->a_IsLearning(bLearned);
        vSkill->a_IsEquip(bEquipped);
        // The skill goes to the shown player, whose skills the bot copies, and not to the viewer.
        EXPECT_TRUE(m_vShown->AddSKILL(vSkill, true));
        return vSkill;
    }

    // A stage row with that many bot placements, the n-th at x = n.
    void GiveStage(int iPlacements)
    {
        auto vData = Shared<JQ_StageData>::Make();
        for (int i = 0; i < iPlacements; ++i) {
            auto vRow = engine::Json::Object();
            JQ_JSONCtrl::SetData(vRow, "iStageID", std::to_string(kStageID));
            // The start position doubles as the index: the first placement is at x = 0 and the
            // second at x = 1, so the bot's x tells which one was used.
            JQ_JSONCtrl::SetData(vRow, "fStartX", std::to_string(i));
            auto vBot = Shared<JQ_StageBotData>::Make();
            vBot->Load(vRow);
            vData->EntryBotData(vBot);
        }
        auto vStage = Shared<JQ_StageDB>::Make();
        vStage->Init(vData);
        // The stage belongs to the viewer's own record, not the shown one. Calling this again
        // replaces the earlier stage, which lets one test go from one placement to two.
        m_vOwn->m_iStageID = kStageID;
        m_vOwn->m_vStage = vStage;
    }

    Ref<JQ_UserInfoTestStage> MakeStage()
    {
        auto vStage = engine::Object::Create("Duel")->AddComponent<JQ_UserInfoTestStage>();
        // Must match the ID given to the viewer's record, or the request would find no stage.
        vStage->a_iStageID(kStageID);
        return vStage;
    }

    Ref<JQ_UserInfoTestAccount> m_vAccount;
    Shared<JQ_UserInfoTestDB> m_vOwn;
    Shared<JQ_UserInfoTestDB> m_vShown;
    Ref<JQ_UserInformationCtrl> m_vPopup;
};

// The rate reads as the chart gives it, whatever float the chart's decimal became; a
// character without a line shows no chemistry at all.
TEST_F(UserInfoTest, AChemistryRateReadsAsTheChartGivesIt)
{
    // This pattern only adds the percent sign, so the scaling by 100 and any rounding must already
    // be done in the number handed to it.
    ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_format_val_rate,{0}%\n").Ok());
    auto vObject = Spawn("Prefabs/Test/chemi_popup");
    auto vPopup = vObject->GetComponent<JQ_UserInformationCtrl>();
    ASSERT_TRUE(vPopup);
    // With a close routine and no unit the popup keeps the record, as a request needs.
    auto vOpener = engine::Object::Create("Opener")->AddComponent<JQ_UserInfoTestOpener>();
    vPopup->Begin({}, JQ_ClassType::none, m_vShown, nullptr, 0,
                  ENGINE_CALLBACK(vOpener, JQ_UserInfoTestOpener, Closed));
    ASSERT_EQ(vPopup->a_vUserCharacterDB(), m_vShown);
    auto vChart = JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::ItemChemi);
    ASSERT_TRUE(vChart);
    // Looks the icon up again on each call, so every check reads its present state.
    auto Fire = [&vObject] { return vObject->Find("Lines/Icon0"); };

    vPopup->UpdateChemiIcon();
    EXPECT_FALSE(vObject->Find("Title")->IsActiveSelf()) << "no gear, no line";
    EXPECT_FALSE(Fire()->IsActiveSelf());

    // Weapon and armour of one element make one fire line: row 1 gives its rate.
    m_vShown->m_vGears = {{JQ_EquipPart::weapon, Shared<JQ_UserInfoTestGear>::Make()},
                          {JQ_EquipPart::armor, Shared<JQ_UserInfoTestGear>::Make()}};
    // 0.15 and 0.35 have no exact float: the nearest values lie just above and just below, giving
    // about 15.0000006 and 34.9999994 when multiplied by 100. Both must read as whole numbers,
    // while 0.125 must keep its half and read 12.5%.
    const std::vector<std::pair<std::string, std::string>> vCases = {
        {"0.6", "60%"}, {"0.05", "5%"}, {"0.35", "35%"}, {"0.15", "15%"}, {"0.125", "12.5%"}, {"1", "100%"}};
    for (const auto& [strRate, strShown] : vCases) {
        auto vRows = engine::Json::Array();
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "iID", "1");
        JQ_JSONCtrl::SetData(vRow, "iPartOne", "0");
        JQ_JSONCtrl::SetData(vRow, "iPartTwo", "1");
        JQ_JSONCtrl::SetData(vRow, "fChemiRate", strRate);
        vRows.Add(std::move(vRow));
        // Each pass loads the chart, arranges it, counts the lines and only then refreshes the
        // popup, so every rate goes through the whole path.
        vChart->Load(vRows, JQ_ChartType::ItemChemi);
        JQ_ItemChemiData::ArrangeData();
        m_vShown->SetCharChemiLineCount(static_cast<JQ_GearSetType>(0));
        // Confirms that the gear made exactly one line before the popup is looked at, so a failure
        // here points at the chart or the counting and not at the display.
        ASSERT_EQ(m_vShown->a_vChemiLines()[0], 1) << strRate;

        vPopup->UpdateChemiIcon();
        EXPECT_TRUE(vObject->Find("Title")->IsActiveSelf()) << strRate;
        ASSERT_TRUE(Fire()->IsActiveSelf()) << strRate;
        // Spot0 is at x = 10 and the icon's template gives no position, so 10 shows that the icon
        // was moved to the first spot.
        EXPECT_EQ(Fire()->LocalPosition().x, 10.0f) << "the first place";
        EXPECT_EQ(Fire()->Find("Rate")->GetComponent<engine::Label>()->Text(), strShown);
    }
}

// One row for each outcome: AP is equal, DP is higher (900 against 800) and HP is lower (9000
// against 10000).
TEST_F(UserInfoTest, StatRowsCompareWithTheViewersOwnCharacter)
{
    m_vShown->m_vStats = {{JQ_StatType::AP, 1500}, {JQ_StatType::DP, 900}, {JQ_StatType::HP, 9000}};
    m_vOwn->m_vStats = {{JQ_StatType::AP, 1500}, {JQ_StatType::DP, 800}, {JQ_StatType::HP, 10000}};
    auto vPanel = MakeStats();
    vPanel->ResetStatInfoCtrl(m_vShown);

    EXPECT_EQ(ValueText(vPanel, 0), "1,500");
    EXPECT_FALSE(Arrow(vPanel, 0)->IsActiveSelf()) << "equal values show no arrow";

    ASSERT_TRUE(Arrow(vPanel, 1)->IsActiveSelf());
    EXPECT_EQ(Arrow(vPanel, 1)->GetComponent<engine::Sprite>()->Color(), kUp);
    // The w of a rotation is the cosine of half its angle, so 1 means no turn at all.
    EXPECT_FLOAT_EQ(Arrow(vPanel, 1)->LocalRotation().w, 1.0f) << "higher: not turned";

    ASSERT_TRUE(Arrow(vPanel, 2)->IsActiveSelf());
    EXPECT_EQ(Arrow(vPanel, 2)->GetComponent<engine::Sprite>()->Color(), kDown);
    // Half a turn can come back as 180 or -180 degrees, hence the absolute value in the check.
    const glm::vec3 vEuler = glm::degrees(glm::eulerAngles(Arrow(vPanel, 2)->LocalRotation()));
    EXPECT_NEAR(std::abs(vEuler.z), 180.0f, 0.01f) << "lower: half a turn about the axis facing the viewer";
}

// AP is unset and reads 0, so DP moves up into row 0 and HP into row 1, leaving row 2 with nothing
// to show.
TEST_F(UserInfoTest, ZeroStatsGiveTheirRowToTheNextAndAStatOfOneReadsZero)
{
    m_vShown->m_vStats = {{JQ_StatType::DP, 1}, {JQ_StatType::HP, 5}};
    auto vPanel = MakeStats();
    vPanel->ResetStatInfoCtrl(m_vShown);
    EXPECT_EQ(vPanel->GetStatNames(0)->Key(), JQ_FormulaData::GetStatTypename(JQ_StatType::DP));
    // DP is 1 yet its row stays and reads "0": a value of 1 is displayed as zero but is not
    // skipped the way a real 0 is.
    EXPECT_EQ(ValueText(vPanel, 0), "0");
    EXPECT_EQ(ValueText(vPanel, 1), "5");
    EXPECT_FALSE(vPanel->GetStatValues(2)->GetObject()->IsActiveSelf());
}

TEST_F(UserInfoTest, CostumeRowsCompareTotalsWithTheViewersOwnSelection)
{
    // Two costumes of the shown character: AP 30 + 15, DP 20, HP 7 (first met in that
    // order); the viewer's own wears AP 50 and DP 20 and no HP.
    Wear(m_vShown, 1, {{JQ_StatType::AP, 30}, {JQ_StatType::DP, 20}});
    // AP comes up again here and must add to its existing row, 30 + 15 = 45, instead of taking a
    // new one. HP is new and becomes the third row.
    Wear(m_vShown, 2, {{JQ_StatType::HP, 7}, {JQ_StatType::AP, 15}});
    Wear(m_vOwn, 3, {{JQ_StatType::AP, 50}, {JQ_StatType::DP, 20}});
    auto vPanel = Spawn("Prefabs/Test/costumes")->GetComponent<JQ_UserStatInfoCtrl>();
    vPanel->ResetStatInfoCtrl(m_vShown);

    auto vCostume = vPanel->GetObject()->Find("Costume");
    ASSERT_TRUE(vCostume->IsActiveSelf());
    auto Row = [&](int i) { return vCostume->Find("Row" + std::to_string(i)); };
    const std::vector<JQ_StatType> vOrder = {JQ_StatType::AP, JQ_StatType::DP, JQ_StatType::HP};
    const std::vector<std::string> vTotals = {"45", "20", "7"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Row(i)->Find("Name")->GetComponent<engine::Localize>()->Key(),
                  JQ_FormulaData::GetStatTypename(vOrder[static_cast<std::size_t>(i)]));
        EXPECT_EQ(Row(i)->Find("Value")->GetComponent<engine::Label>()->Text(),
                  vTotals[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Row(i)->Find("Gauge/Text")->GetComponent<engine::Label>()->Text(), "MAX")
            << "no ceiling counts as full";
    }
    // Hides the fixture's Arrow helper inside this test, because the costume arrows sit directly
    // under the row.
    auto Arrow = [&](int i) { return Row(i)->Find("Arrow"); };
    ASSERT_TRUE(Arrow(0)->IsActiveSelf()) << "45 against 50";
    EXPECT_EQ(Arrow(0)->GetComponent<engine::Sprite>()->Color(), kDown);
    // A costume arrow points down by flipping its sprite, whereas a plain stat arrow is rotated.
    EXPECT_EQ(Arrow(0)->GetComponent<engine::Sprite>()->GetFlip(), engine::Flip::Vertically);
    EXPECT_FALSE(Arrow(1)->IsActiveSelf()) << "the same total";
    ASSERT_TRUE(Arrow(2)->IsActiveSelf()) << "a stat the viewer's own lacks counts as up";
    EXPECT_EQ(Arrow(2)->GetComponent<engine::Sprite>()->Color(), kUp);
    EXPECT_EQ(Arrow(2)->GetComponent<engine::Sprite>()->GetFlip(), engine::Flip::Nothing);
    // Three stats fill three of the four rows, so the last one must be switched off.
    EXPECT_FALSE(Row(3)->Find("Name")->IsActiveSelf());

    // Three rows give a height of 70 + 108 = 178. The decoration then sits 10 further down, at y =
    // -188, with its x and z kept.
    EXPECT_EQ(vCostume->Find("BG")->GetComponent<engine::Sprite>()->Height(), 70 + 3 * 36);
    EXPECT_EQ(vCostume->Find("BG/Deco")->LocalPosition(), glm::vec3(7.0f, -188.0f, 3.0f));

    // The same panel is reset after the costumes are gone, so the group that was just shown has to
    // be hidden again.
    m_vShown->a_dicSelectCOSTUMEs()[0].clear();
    vPanel->ResetStatInfoCtrl(m_vShown);
    EXPECT_FALSE(vCostume->IsActiveSelf()) << "no costume worn: no costume group";
}

// The null unit is the case under test. The kept or dropped record shows which of the two endings
// took place.
TEST_F(UserInfoTest, WithoutAUnitOnlyTheOpenersCloseRuns)
{
    auto vOpener = engine::Object::Create("Opener")->AddComponent<JQ_UserInfoTestOpener>();
    m_vPopup->Begin({}, JQ_ClassType::none, m_vShown, nullptr, 7,
                    ENGINE_CALLBACK(vOpener, JQ_UserInfoTestOpener, Closed));
    EXPECT_EQ(vOpener->m_iCloses, 1);
    EXPECT_EQ(m_vPopup->a_vUserCharacterDB(), m_vShown) << "the opener's close ends the popup";

    // The second Begin reuses the popup that still holds the record, so the null checked below
    // means that it was let go.
    m_vPopup->Begin({}, JQ_ClassType::none, m_vShown, nullptr, 7, nullptr);
    EXPECT_FALSE(m_vPopup->a_vUserCharacterDB()) << "no close routine: the popup ends itself";
}

TEST_F(UserInfoTest, TheGuildMarkNeedsASymbolAndAName)
{
    struct Case {
        int iSymbol;
        std::string strName;
        bool bShown;
    };
    // Each of the first two cases lacks one half, the symbol or the name. The third shows that
    // symbol 0 is a valid one, so the test for a missing symbol must not treat 0 as none.
    for (const auto& c : std::vector<Case>{{-1, "Oaks", false}, {5, "", false}, {0, "Oaks", true}}) {
        m_vPopup->ResetSymbol(c.strName, c.iSymbol);
        auto vGuild = m_vPopup->GetObject()->Find("Guild");
        EXPECT_EQ(vGuild->IsActiveSelf(), c.bShown) << c.iSymbol << " " << c.strName;
        if (c.bShown) {
            EXPECT_EQ(vGuild->Find("Name")->GetComponent<engine::Label>()->Text(), c.strName);
        }
        // Hidden again so that every case starts from the same state and the order of the cases
        // does not matter.
        vGuild->SetActive(false);
    }
}

TEST_F(UserInfoTest, TheBotStandsAtTheSecondPlacementAndFewerLoadNothing)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    ASSERT_TRUE(vResMGR);
    auto vStage = MakeStage();
    // With a close routine and no unit the popup keeps the record, which is all a request needs.
    auto vOpener = engine::Object::Create("Opener")->AddComponent<JQ_UserInfoTestOpener>();
    // Set so that the bot's experience can be traced back to the shown player further down.
    m_vShown->a_lEXP(4321);
    m_vPopup->Begin({}, JQ_ClassType::saber, m_vShown, nullptr, 0,
                    ENGINE_CALLBACK(vOpener, JQ_UserInfoTestOpener, Closed));

    // One placement is one too few, since the bot takes the second.
    GiveStage(1);
    // An old bot is left in the manager on purpose: an empty list after the request then proves
    // that it was cleared, not merely that nothing was added.
    vResMGR->AddBOT({}, {}, {}, {}, 0, {}, JQ_ClassType::none, "old", {}, {}, JQ_RelationType::none, 1.0f, "",
                    0);
    m_vPopup->BattleRequest(vStage);
    EXPECT_TRUE(vResMGR->a_vBOTs().empty()) << "the prepared bots go even when nothing loads";
    EXPECT_EQ(vStage->m_iLoads, 0);

    GiveStage(2);
    m_vPopup->BattleRequest(vStage);
    ASSERT_EQ(vResMGR->a_vBOTs().size(), 1u);
    const auto vBot = vResMGR->a_vBOTs().front();
    // x = 1 is the second placement; the first would give 0.
    EXPECT_FLOAT_EQ(vBot->a_vPosition().x, 1.0f);
    EXPECT_EQ(vBot->a_eRelationType(), JQ_RelationType::enemy);
    EXPECT_FLOAT_EQ(vBot->a_fRange(), 12.0f);
    EXPECT_EQ(vBot->a_lBotExp(), 4321);
    // The class comes from the argument of Begin, and the experience above from the shown record.
    EXPECT_EQ(vBot->a_eBotClassType(), JQ_ClassType::saber);
    EXPECT_EQ(vStage->m_iLoads, 1);

    // Emptied by hand so that a bot found after the next request could only come from that
    // request.
    vResMGR->ClearBOTs();
    // The stage ID still matches, but the record now answers null for it.
    m_vOwn->m_vStage = nullptr;
    m_vPopup->BattleRequest(vStage);
    EXPECT_TRUE(vResMGR->a_vBOTs().empty()) << "no stage record of the viewer's own: nothing";
    // Still 1 from the successful request, so the last one added no load.
    EXPECT_EQ(vStage->m_iLoads, 1);
}

// The learned and equipped flags are set apart from each other, so that each group shows which
// flag decides for it.
TEST_F(UserInfoTest, TheBotTakesTheBasicAttackEquippedActivesAndLearnedPassives)
{
    auto vOpener = engine::Object::Create("Opener")->AddComponent<JQ_UserInfoTestOpener>();
    m_vPopup->Begin({}, JQ_ClassType::saber, m_vShown, nullptr, 0,
                    ENGINE_CALLBACK(vOpener, JQ_UserInfoTestOpener, Closed));
    // Neither learned nor equipped, and still expected: the basic attack depends on no flag.
    const auto vBasic = GiveSkill(1, JQ_SkillGroup::Basic, false, false);
    // An active skill that is learned but not equipped stays out, while the next one is equipped
    // but not learned and goes in.
    GiveSkill(2, JQ_SkillGroup::Stun, true, false);
    const auto vEquipped = GiveSkill(3, JQ_SkillGroup::Linked_TakeDown, false, true);
    // For passives the rule is the other way round: this one is equipped but not learned and stays
    // out.
    GiveSkill(4, JQ_SkillGroup::Passive_Attack, false, true);
    const auto vLearned = GiveSkill(5, JQ_SkillGroup::Passive_Assistant, true, false);
    // Left out although both flags are set, so this group is excluded whatever its flags say.
    GiveSkill(6, JQ_SkillGroup::Passive_Ancient_1, true, true);
    // Two placements are needed, or the request would make no bot to check.
    GiveStage(2);
    m_vPopup->BattleRequest(MakeStage());

    auto vResMGR = JQ_ResMGR::a_inst();
    ASSERT_EQ(vResMGR->a_vBOTs().size(), 1u);
    // The comparison covers order as well: skills 1, 3 and 5, in the order they were given.
    EXPECT_EQ(vResMGR->a_vBOTs().front()->a_vBOTSKILLs(),
              (std::vector<Shared<JQ_CharSkillBase>>{vBasic, vEquipped, vLearned}));
    // The manager is reached through a_inst() and not owned by the fixture, so the bot is removed
    // before the test ends.
    vResMGR->ClearBOTs();
}

TEST_F(UserInfoTest, ADragTurnsTheModelAgainstItsDirection)
{
    // With a real unit the popup stays open even though no close routine is given, unlike the null
    // unit case above.
    auto vUnit = engine::Object::Create("Bo")->AddComponent<JQ_CharacterCtrl>();
    m_vPopup->Begin({}, JQ_ClassType::none, m_vShown, vUnit, 0, nullptr);
    ASSERT_EQ(m_vPopup->a_vUserCharacterCtrl(), vUnit);
    // The rotation is read from the unit's root if it has one, and from its own object otherwise.
    auto vModel = vUnit->a_vROOT() ? vUnit->a_vROOT() : vUnit->GetObject();
    engine::SendDrag(m_vPopup->GetObject(), glm::vec2(30.0f, 12.0f));
    const glm::vec3 vEuler = glm::degrees(glm::eulerAngles(vModel->LocalRotation()));
    // A drag of 30 to the right gives -30 degrees about y: one degree per unit of drag, with the
    // sign reversed. The 12 units of vertical drag must leave no trace in x.
    EXPECT_NEAR(vEuler.y, -30.0f, 0.01f);
    EXPECT_NEAR(vEuler.x, 0.0f, 0.01f) << "only the horizontal drag turns it";
}

} // namespace
} // namespace solvane::testing
