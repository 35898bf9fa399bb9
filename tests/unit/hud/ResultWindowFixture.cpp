/*
 * Supplies what the result window tests run on: an account that records reports instead of sending
 * them, templates written as JSON text, a small text table and a set of stage rows. SetUp writes
 * the templates to an emptied package folder first, then starts the world, adds the account and
 * the chart manager, and loads texts and stages. OpenWindow opens the play scene and hangs the
 * window under its popup root, and Part, Shown and Text then look up children by template name.
 * The account's overrides leave their arguments in members that the tests read afterwards.
 */
#include "tests/unit/hud/ResultWindowFixture.h"

#include <cstdlib>

#include "engine/core/Json.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_StatType.h"

// The stage tests' play scene probe and characters, built into this program as well.
#include "tests/unit/stage/PlaySceneFixture.cpp"

ENGINE_DESCRIBE(JQ_ResultProbe)
ENGINE_DESCRIBE(JQ_ResultTestAccount)

engine::Routine JQ_ResultTestAccount::DoAPI_1VS1ARENA_REULT(std::int64_t lAccNo, std::int64_t lCharNo,
                                                            int iArenaSerialNo, std::uint8_t btWIN,
                                                            Shared<Callback> onFinish)
{
    // The byte is widened to int in the list, which keeps one entry for each call in call order.
    // onFinish is not run here, whatever m_bAnswerReports says, so nothing that waits on this
    // answer continues.
    m_vArenaResults.push_back(btWIN);
    // Needed although nothing follows: a co_ keyword is what makes the body a coroutine, and
    // without one the function would end without returning its Routine.
    co_return;
}

engine::Routine JQ_ResultTestAccount::DoAPI_1VS1ARENA_WIN_MAINTAIN(std::int64_t lAccNo, int iArenaSerialNo,
                                                                   std::int64_t lZiro)
{
    // Only the number of calls is kept; the account, the serial number and lZiro are dropped.
    ++m_iWinMaintains;
    co_return;
}

engine::Routine JQ_ResultTestAccount::DoAPI_STAGE_RESULT(bool bSubjugateType, bool bSuccess, int iStageID,
                                                         int iRepeatCount, int iSecond, std::int64_t lGold,
                                                         std::int64_t lEXP, bool bTutorial,
                                                         Shared<Callback> onFinish)
{
    // The members are written before the callback runs, so a continuation that looks at them finds
    // this report already counted.
    ++m_iStageResults;
    m_bLastSuccess = bSuccess;
    m_iLastSecond = iSecond;
    // Off by default, which leaves the caller waiting after its report. A test that wants the
    // steps behind the answer sets the flag before the report is made.
    if (m_bAnswerReports) {
        ExecDelegate(onFinish);
    }
    co_return;
}

engine::Routine JQ_ResultTestAccount::DoAPI_PVE_STAGE_RESULT(int iStageID, bool bSuccess,
                                                             Shared<Callback> onFinish)
{
    ++m_iPveResults;
    // m_bLastSuccess is shared with the stage and plunder reports, so it tells the outcome of the
    // latest of the three. m_iLastSecond keeps its older value, since this call carries no time.
    m_bLastSuccess = bSuccess;
    if (m_bAnswerReports) {
        ExecDelegate(onFinish);
    }
    co_return;
}

engine::Routine JQ_ResultTestAccount::DoAPI_GUILD_PLUNDER_RESULT(bool bSuccess, std::int64_t lTerritoryPoint,
                                                                 std::int64_t lPlunderPoint,
                                                                 std::int64_t lBattlePoint,
                                                                 Shared<Callback> onFinish)
{
    m_bLastSuccess = bSuccess;
    // Of the three point values only the battle points are kept, one entry a call. Like the arena
    // result, this report is never answered, even with m_bAnswerReports set.
    m_vPlunderBattlePoints.push_back(lBattlePoint);
    co_return;
}

namespace solvane::testing {

namespace {

// A CSV table with a header row, joined from adjacent literals, so each row must end in its own
// \n. The wealth format is quoted because its pattern contains a comma, which would otherwise
// split the field. The wording is short and distinct so that a label's text shows which key
// produced it: 7 through the plus percent key reads +7%.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_format_damge_unit,{0}K\n"
                               "text_key_seconds,{0}s\n"
                               "text_key_ui_format_magnification_val,x{0}\n"
                               "text_key_ui_playtime_value,{0:D2}:{1:D2}\n"
                               "text_key_ui_successive_ing,{0} wins\n"
                               "text_key_ui_successive_break,{0} broken\n"
                               "text_key_ui_successive_restore,{0} kept\n"
                               "text_key_ui_format_plus_val_percent,+{0}%\n"
                               "text_key_ui_format_gain_exp,EXP {0}\n"
                               "text_key_ui_format_gain_gold,Gold {0}\n"
                               "text_key_ui_grade_color_02,rare {0}\n"
                               "text_key_ui_grade_color_05,legend {0}\n"
                               "text_key_ui_world_local_format,Channel {0}\n"
                               "text_key_ui_entrance_msg,{0} on {1}\n"
                               "text_key_ui_entrance_msg2,{0} held by {1} on {2}\n"
                               "text_key_ui_entrance_msg3,{0} free on {1}\n"
                               "text_key_ui_rtr_revival,revive in {0}\n"
                               "text_key_ui_rtr_cant_revival,back in {0}\n"
                               "text_key_ui_rtr_no_odin,no odin; back in {0}\n"
                               "text_key_stage_name,Green Hill\n";

// The quotes are part of the result, so it can be pasted straight into a JSON array. RefText("S4")
// gives "#S4" and RefText("L16", "Label") gives "#L16:Label", each with its quotes.
std::string RefText(const std::string& strPath, const std::string& strClass = {})
{
    return "\"#" + strPath + (strClass.empty() ? "" : ":" + strClass) + "\"";
}

// Children named prefix0 .. prefix(n-1), each with a label; the list of references.
std::string Groups(const std::string& strPrefix, int iCount, std::string& strChildren, bool bLabels = false,
                   bool bActive = true)
{
    // Two results come out of one loop: the reference list is returned, and the matching children
    // are appended to strChildren. Groups("P", 3, strChildren) returns ["#P0", "#P1", "#P2"] and
    // adds P0, P1 and P2.
    std::string strRefs;
    for (int i = 0; i < iCount; ++i) {
        const std::string strName = strPrefix + std::to_string(i);
        // bLabels changes only the reference, from the object to its Label component. The child
        // below gets a Label either way, which is why Text can read any group.
        strRefs += (i ? ", " : "") + RefText(strName, bLabels ? "Label" : "");
        // The leading comma is written even for the first child, so strChildren must already hold
        // at least one entry when Groups is called.
        strChildren += ", {\"name\": \"" + strName + "\", \"active\": " + (bActive ? "true" : "false") +
                       ", \"components\": [{\"class\": \"Label\"}]}";
    }
    return "[" + strRefs + "]";
}

std::string WindowTemplate()
{
    // The hand-written children come first, giving Groups something to append to. Parts addressed
    // by path, such as Cons/Time, have to stay nested as they are here or the references in the
    // fields below stop matching.
    std::string strChildren =
        R"({"name": "Grid", "components": [{"class": "Grid", "fields": {"m_onReposition": []}}]},
           {"name": "ViewParent", "children": [{"name": "View", "components": [{"class": "Panel"},
             {"class": "ScrollView", "fields": {"m_onDragStarted": [], "m_onDragFinished": [], "m_onStoppedMoving": []}}]}]},
           {"name": "Cons", "children": [{"name": "Time", "components": [{"class": "Label"}]}]},
           {"name": "ClearTitle"}, {"name": "Lost", "active": false}, {"name": "DecoBack"}, {"name": "TopDeco"}, {"name": "RankDeco"},
           {"name": "BottomLine"}, {"name": "BuffIcon"},
           {"name": "Exit", "components": [{"class": "JQ_SceneLoader"}]},
           {"name": "Kills", "components": [{"class": "Label"}]},
           {"name": "Monsters", "components": [{"class": "Label"}]},
           {"name": "RetryIcon", "components": [{"class": "Sprite", "fields": {"m_atlas": null, "m_material": null}}]},
           {"name": "RtrReward", "children": [{"name": "Value", "components": [{"class": "Label"}]}]},
           {"name": "RtrResource", "children": [{"name": "Value", "components": [{"class": "Label"}]}]},
           {"name": "Duel0"}, {"name": "Duel1"},
           {"name": "Mark0", "components": [{"class": "TweenScale", "enabled": false, "fields": {"m_onFinished": []}}]},
           {"name": "Mark1", "components": [{"class": "TweenScale", "enabled": false, "fields": {"m_onFinished": []}}]},
           {"name": "Mark2", "components": [{"class": "TweenScale", "enabled": false, "fields": {"m_onFinished": []}}]},
           {"name": "MarkF", "components": [{"class": "TweenScale", "enabled": false, "fields": {"m_onFinished": []}}]},
           {"name": "T0", "components": [{"class": "PlayTween", "fields": {"m_target": "#Mark0", "m_onFinished": []}}]},
           {"name": "T1", "components": [{"class": "PlayTween", "fields": {"m_target": "#Mark1", "m_onFinished": []}}]},
           {"name": "T2", "components": [{"class": "PlayTween", "fields": {"m_target": "#Mark2", "m_onFinished": []}}]},
           {"name": "TF", "components": [{"class": "PlayTween", "fields": {"m_target": "#MarkF", "m_onFinished": []}}]})";
    std::string strFields;
    // The counts fix which indices exist: 11 gives S0 to S10. A test that asks for a name past the
    // end gets a failure from Shown or Text.
    strFields += "\"m_vSuccessGroups\": " + Groups("S", 11, strChildren);
    strFields += ", \"m_vDeathGroups\": " + Groups("D", 7, strChildren);
    strFields += ", \"m_vFailGroups\": " + Groups("F", 12, strChildren);
    strFields += ", \"m_vPauseGroups\": " + Groups("P", 3, strChildren);
    // Both flags are spelled out to reach the last one: these references name objects, and the
    // arena groups start inactive. A group that a test finds shown was therefore switched on by
    // the window, not by the template.
    strFields += ", \"m_vArenaGroups\": " + Groups("A", 36, strChildren, false, false);
    strFields += ", \"m_vArenaInActiveGroups\": " + Groups("H", 5, strChildren);
    strFields += ", \"m_vLabels\": " + Groups("L", 28, strChildren, true);
    // The three result colours are pure red, green and blue, so a tinted part reveals which grade
    // was chosen. Tween player T0 targets Mark0 and so on, keeping player and mark indices equal.
    strFields += R"(, "m_vDuelPauseGroups": ["#Duel0", "#Duel1"],
        "m_vItemGrid": "#Grid:Grid", "m_vGetItemView": "#ViewParent/View:ScrollView",
        "m_vConsecutivelyObject": "#Cons", "m_vConsecutivelyTimeLabel": "#Cons/Time:Label",
        "m_vSuccessFailTitle": ["#ClearTitle"], "m_vBattleFieldLoseMark": "#Lost", "m_vDecoBack": "#DecoBack", "m_vTopDecoBack": "#TopDeco",
        "m_vRankDecoBack": "#RankDeco", "m_vExitSceneLoader": "#Exit:JQ_SceneLoader", "m_vBottomLine": "#BottomLine", "m_vBuffIcon": "#BuffIcon",
        "m_vBattleFieldCountLabel": ["#Kills:Label"], "m_vSubjugateCountLabel": ["#Monsters:Label"],
        "m_vRetryItemSprite": "#RetryIcon:Sprite",
        "m_vRealTimeRaidRewardICON": "#RtrReward", "m_vRealTimeRaidRewardVALUE": "#RtrReward/Value:Label",
        "m_vRealTimeRaidResource": "#RtrResource", "m_vRealTimeRaidResourceVALUE": "#RtrResource/Value:Label",
        "m_vRankPerTweenPlayer": ["#T0:PlayTween", "#T1:PlayTween", "#T2:PlayTween"],
        "m_vFixedTweenPlayer": "#TF:PlayTween",
        "m_vResultPerfectColors": [1, 0, 0, 1], "m_vResultGoodColors": [0, 1, 0, 1],
        "m_vResultNotbadColors": [0, 0, 1, 1])";
    // strChildren may only be joined in here, after the last Groups call, because each call above
    // still appends to it. Naming JQ_ResultProbe as the class is what lets OpenWindow fetch the
    // counting window.
    return R"({"name": "result_window", "components": [{"class": "JQ_ResultProbe", "fields": {)" + strFields +
           "}}], \"children\": [" + strChildren + "]}";
}

void WriteTemplates()
{
    // Paths under Prefabs/UI are the ones the game code opens by name, while those under
    // Prefabs/Test serve tests that make a guide or a slot directly.
    const std::vector<std::pair<std::string, std::string>> vTemplates = {
        {"Prefabs/UI/Stage/result_window", WindowTemplate()},
        {"Prefabs/UI/Common/ui_item_dungeon_small",
         R"({"name": "ui_item_dungeon_small", "components": [{"class": "JQ_ItemCtrl"}]})"},
        {"Prefabs/UI/Common/ui_material_item_small",
         R"({"name": "ui_material_item_small", "components": [{"class": "JQ_MaterialBoxItemCtrl",
             "fields": {"m_vCount": "#Count:Label"}}],
             "children": [{"name": "Count", "components": [{"class": "Label"}]}]})"},
        {"Prefabs/UI/Common/ui_material_item_kaya",
         R"({"name": "ui_material_item_kaya", "components": [{"class": "JQ_MaterialBoxItemCtrl"}]})"},
        // The result guide with its tip label and shop button.
        {"Prefabs/Test/result_guide",
         R"({"name": "result_guide", "components": [{"class": "JQ_ResultGuideCtrl", "fields": {
             "m_vLabel": "#Tip:Label", "m_vMoveShopBtn": "#Shop", "m_vBack": []}}],
             "children": [{"name": "Tip", "components": [{"class": "Label"}]}, {"name": "Shop"}]})"},
        // An item slot with the parts of its resource and auto-sell displays.
        {"Prefabs/Test/item_slot",
         R"({"name": "item_slot", "components": [{"class": "JQ_ItemCtrl", "fields": {
             "m_vAutoSellMark": "#Mark", "m_vSellCost": "#Cost:Label", "m_vItemInfo": "#Info",
             "m_vMaterialItemIcon": "#ResIcon:Sprite", "m_vMaterialItemLabel": "#ResCount:Label",
             "m_vSelectElemental": ["#E0", "#E1", "#E2", "#E3", "#E4", "#E5", "#E6"]}}],
             "children": [{"name": "Mark", "active": false},
               {"name": "Cost", "components": [{"class": "Label"}]}, {"name": "Info"},
               {"name": "ResIcon", "components": [{"class": "Sprite", "fields": {"m_atlas": null, "m_material": null}}]},
               {"name": "ResCount", "components": [{"class": "Label"}]},
               {"name": "E0"}, {"name": "E1"}, {"name": "E2"}, {"name": "E3"}, {"name": "E4"}, {"name": "E5"},
               {"name": "E6"}]})"},
        {"Prefabs/UI/Common/popup_shop_result",
         R"({"name": "popup_shop_result", "components": [{"class": "JQ_ShopResultItemCtrl"}]})"},
    };
    engine::BundleWriter vWriter;
    for (const auto& [strPath, strData] : vTemplates) {
        auto vData = engine::Json::Parse(strData);
        // A typing slip in the JSON above shows up here with the template's path and the parser's
        // message. ASSERT_TRUE returns without a value, so this function has to stay void.
        ASSERT_TRUE(vData.Ok()) << strPath << ": " << vData.error;
        vWriter.AddTemplate(strPath, vData.tree);
    }
    // Everything goes out in one write after the loop, so a template that does not parse leaves no
    // bundle behind.
    ASSERT_TRUE(vWriter.Write(engine::Resources::BuiltInBundlePath()).Ok());
}

ChartRow Stage(int iID, JQ_StageType eType, ChartRow vExtra = {})
{
    ChartRow vRow = {{"btRevival", "255"}, {"fRevivalRemainSec", "0"}};
    // The extras are appended, not merged. The real-time raid passes fRevivalRemainSec again, so
    // its row holds "0" first and "0.05" later; the defaults must stay in front.
    vRow.insert(vRow.end(), vExtra.begin(), vExtra.end());
    return PlayStageRow(iID, eType, vRow);
}

} // namespace

// Starts from WorldTest::SetUp instead of PlaySceneTest::SetUp and does the account, chart and
// stage steps itself, because the account has to be this file's own class. TearDown still goes
// through PlaySceneTest.
void ResultWindowTest::SetUp()
{
    // The window's templates in the built-in bundle, before anything opens it.
    const auto vPackage = engine::Settings::DataFolder() / "package";
    (void)engine::RemoveAll(vPackage);
    (void)engine::CreateDirectories(vPackage);
    ::setenv("SOLVANE_PACKAGE", vPackage.c_str(), 1);
    // Has to follow the emptying of the folder and the setting of the variable, so that each test
    // begins with a freshly written bundle.
    WriteTemplates();

    // The account must be in place before the chart manager looks for one.
    WorldTest::SetUp();
    ASSERT_TRUE(JQ_ResMGR::a_inst());
    auto vGlobal = engine::Object::Create("Global");
    // Added as the test subclass, so calls made through JQ_AccountCtrl's virtual methods land in
    // the recording overrides.
    m_vTestAccount = vGlobal->AddComponent<JQ_ResultTestAccount>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    m_vChartMGR = JQ_GlobalChartMGR::a_inst();
    ASSERT_TRUE(m_vChartMGR);
    ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());

    // The row id is the enum value plus one, so a RewardRate of 4 would be written as row 5. The
    // three parameters differ, which lets a result show which of them was applied.
    const ChartRow vRewardRates = {{"iID", std::to_string(static_cast<int>(JQ_StatType::RewardRate) + 1)},
                                   {"iParamCount", "3"},
                                   {"fParam0", "1.5"},
                                   {"fParam1", "1.2"},
                                   {"fParam2", "1"}};
    // kMission and kMissionNext point at each other through iNextID and iPrevID, and their
    // adventure point costs differ (5 and 7), so a test can tell whose cost is shown. Each other
    // kind gets a bare row, with btUseNET set where the stage is played as a network room.
    LoadStages({Stage(kIntro, JQ_StageType::mission),
                Stage(kMission, JQ_StageType::mission,
                      {{"iNextID", std::to_string(kMissionNext)},
                       {"iDropGradeMAX", "3"},
                       {"iRevivalCost", "50"},
                       {"lUseAdventurePoint", "5"}}),
                Stage(kMissionNext, JQ_StageType::mission,
                      {{"iPrevID", std::to_string(kMission)}, {"lUseAdventurePoint", "7"}}),
                Stage(kDaily, JQ_StageType::daily), Stage(kKaya, JQ_StageType::kaya),
                Stage(kRaid, JQ_StageType::raid), Stage(kTerritory, JQ_StageType::territory),
                Stage(kTerritoryRoom, JQ_StageType::territory, {{"btUseNET", "1"}}),
                Stage(kPlunder, JQ_StageType::plunder, {{"btUseNET", "1"}}),
                Stage(kArena, JQ_StageType::arena), Stage(kSubjugate, JQ_StageType::subjugate),
                Stage(kBattlefield, JQ_StageType::battlefield),
                Stage(kRealTimeRaid, JQ_StageType::realtimeraid,
                      {{"btUseNET", "1"}, {"fRevivalRemainSec", "0.05"}, {"iRevivalCost", "20"}})},
               {}, {vRewardRates});
}

void ResultWindowTest::TearDown()
{
    // The text table is static and would outlive this test, so it is emptied before the world goes
    // down.
    engine::Localization::Clear();
    PlaySceneTest::TearDown();
}

Ref<JQ_ResultProbe> ResultWindowTest::OpenWindow(int iStageID)
{
    // Must come first: the lines below use m_vPlay and the main character, which belong to the
    // scene opened here.
    Open(iStageID);
    m_vMain = MainChar();
    auto vObject = m_vPlay->AddDynamicUI("Prefabs/UI/Stage/result_window", m_vPlay->a_vPopupUIs());
    // Both a template that does not open and one without the probe end as null. The check after it
    // is an EXPECT because ASSERT cannot be used in a function that returns a value, so the caller
    // may receive null.
    m_vWindow = vObject ? vObject->GetComponent<JQ_ResultProbe>() : nullptr;
    EXPECT_TRUE(m_vWindow);
    return m_vWindow;
}

Ref<engine::Object> ResultWindowTest::Part(const std::string& strName) const
{
    // Without a window this gives null instead of crashing, and Shown and Text turn that into a
    // named failure.
    return m_vWindow ? m_vWindow->GetObject()->Find(strName) : nullptr;
}

bool ResultWindowTest::Shown(const std::string& strName) const
{
    auto vPart = Part(strName);
    EXPECT_TRUE(vPart) << strName;
    // Reads the part's own flag, so a part under a hidden parent still counts as shown. A missing
    // part also returns false, but the expectation above keeps it from passing as hidden.
    return vPart && vPart->IsActiveSelf();
}

std::string ResultWindowTest::Text(const std::string& strName) const
{
    auto vPart = Part(strName);
    auto vLabel = vPart ? vPart->GetComponent<engine::Label>() : nullptr;
    EXPECT_TRUE(vLabel) << strName;
    // A part without a label fails the test and reads as empty, so a comparison with an empty
    // string cannot succeed unnoticed.
    return vLabel ? vLabel->Text() : std::string();
}

} // namespace solvane::testing
