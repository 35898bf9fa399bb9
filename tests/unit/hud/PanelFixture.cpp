/*
 * Builds the in-game panel on a play scene for the HUD tests and gives them short ways to drive
 * and read it. The helpers put together JSON templates and chart rows, which SetUp writes and
 * loads around an account that records calls. A test then calls OpenPanel with one of the loaded
 * stage ids; it creates the play object, the main character and the panel and keeps them in
 * members. Part, Shown, Text and PanelFrame work on that panel, so they come after OpenPanel.
 * ConnectGameRoom is for tests that need a live connection and joins the network control to the
 * loopback peer.
 */
#include "tests/unit/hud/PanelFixture.h"

#include <array>
#include <chrono>
#include <thread>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/lib/Crypt.h"
#include "tests/support/UiTest.h"

// The socket tests' loopback peer, built into this program as well.
#include "tests/unit/net/NetTestPeer.cpp"

// Describes the test classes to the engine. The panel template below names JQ_PanelTestColumn as a
// component class, while the other two are added in code.
ENGINE_DESCRIBE(JQ_PanelPlayProbe)
ENGINE_DESCRIBE(JQ_PanelTestColumn)
ENGINE_DESCRIBE(JQ_HudTestAccount)

engine::Routine JQ_HudTestAccount::DoAPI_SAVE_BUFF(JQ_BuffState eAction, JQ_BuffType eBuff, int iValue,
                                                   Shared<Callback> onFinish)
{
    // Only the value is recorded; the action and the buff type are dropped, so a test can check
    // how often and with what value a save was asked for. The callback then runs at once, as if
    // the save had finished, and may be null.
    m_vBuffSaves.push_back(iValue);
    if (onFinish) {
        onFinish->Invoke();
    }
    co_return;
}

engine::Routine JQ_HudTestAccount::DoAPI_BOT_RIVIVAL(std::int64_t lZiro)
{
    // Records the price asked for a revival and changes nothing in the account. The co_return
    // makes this a coroutine, as the Routine return type needs, although it waits for nothing.
    m_vBotRevivals.push_back(lZiro);
    co_return;
}

namespace solvane::testing {

namespace {

// Short texts let a test compare whole strings. D2 pads to two digits, so 5 seconds read "05", and
// the min and max gold texts differ by the "K" so that the chosen one can be seen.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_playtime2_value,{0:D2}:{1:D2}:{2:D2}\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                               "text_key_ui_format_val_per_val_short,{0}/{1}\n"
                               "text_key_ui_format_gain_gold_sec_min,{0}|{1}\n"
                               "text_key_ui_format_gain_gold_sec_max,{0}K|{1}\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_format_damge_unit,{0}K\n"
                               "text_key_ui_format_val_rate_bracket,({0}%)\n"
                               "text_key_format_ranking,#{0}\n"
                               "text_key_ui_format_level,Lv{0}\n"
                               "text_key_ui_format_kill,{0}K\n"
                               "text_key_ui_format_death,{0}D\n"
                               "text_key_format_contribution,{0}%\n"
                               "text_key_ui_format_limit_time,{0:D2}:{1:D2}\n"
                               "text_key_ui_format_debuff_gold,{0}\n"
                               "text_key_ui_world_local_format,Channel {0}\n"
                               "text_key_ui_format_val_tween,{0}K/{1}\n"
                               "text_key_ui_format_time,{0}:{1:D2}\n"
                               "text_key_ui_max,MAX\n";

// Returns one JSON node: Named("Pause") gives a bare name, and the other parts are added only when
// they differ from the default. strComponents is the inside of the list, without brackets. Nothing
// is escaped, so names must be free of quotes and backslashes.
std::string Named(const std::string& strName, const std::string& strComponents = {}, bool bActive = true)
{
    std::string strNode = "{\"name\": \"" + strName + "\"";
    if (!bActive) {
        strNode += ", \"active\": false";
    }
    if (!strComponents.empty()) {
        strNode += ", \"components\": [" + strComponents + "]";
    }
    return strNode + "}";
}

// Objects prefix0 .. prefix(n-1) with the given components, and the references to them.
std::string Series(const std::string& strPrefix, int iCount, const std::string& strComponents, bool bActive,
                   std::string& strChildren)
{
    // With the prefix "TP" and a count of 3 this returns ["#TP0", "#TP1", "#TP2"] and appends the
    // three nodes to strChildren. Each node gets a comma in front, so strChildren must already
    // hold at least one node.
    std::string strRefs;
    for (int i = 0; i < iCount; ++i) {
        const std::string strName = strPrefix + std::to_string(i);
        strRefs += (i ? ", \"#" : "\"#") + strName + "\"";
        strChildren += ", " + Named(strName, strComponents, bActive);
    }
    return "[" + strRefs + "]";
}

// Collects the panel's field references and its child nodes in two strings that are joined at the
// end. A reference and the node it points to are often written in different places, so a change to
// one needs the other as well. The first child has no comma in front; all later ones bring their
// own.
std::string PanelTemplate()
{
    const std::string strLabel = R"({"class": "Label"})";
    const std::string strGauge = R"({"class": "JQ_GaugeCtrl"})";
    std::string strChildren = Named("HPValue", strLabel) + ", " + Named("EXPValue", strLabel);
    strChildren += ", " + Named("Timer", strLabel, false) + ", " + Named("Single", strLabel);
    // The clock is disabled and does not start by itself, so it stays still until some code sets
    // it going.
    strChildren +=
        ", " +
        Named("Clock", R"({"class": "JQ_TimerCtrl", "enabled": false, "fields": {"m_bAutoStart": false}})");
    // The tween is disabled and its object inactive, so the message is neither shown nor played
    // before the panel asks for it. The list of finish handlers is present but empty.
    strChildren +=
        ", " + Named("KickFail",
                     R"({"class": "TweenAlpha", "enabled": false, "fields": {"m_onFinished": []}})", false);
    strChildren +=
        R"(, {"name": "Gain0", "children": [{"name": "Amount", "components": [{"class": "Label"}]}]})";
    strChildren +=
        R"(, {"name": "Gain1", "children": [{"name": "Amount", "components": [{"class": "Label"}]}]})";
    // The left list is filled with the test's own column class in place of a real one.
    strChildren += R"(, {"name": "BFList", "components": [{"class": "JQ_BattlefieldPlayerListCtrl",
        "fields": {"m_vLComponentList": "#BFList/Left"}}],
        "children": [{"name": "Left", "components": [{"class": "JQ_PanelTestColumn"}]}]})";
    std::string strBots;
    // A bot's gauge, name and icon hang below one inactive object, so showing "Bot0" shows all
    // three. The three share their names with those of the other bot, hence the full paths such as
    // "#Bot1/HP" in the fields.
    for (int i = 0; i < 2; ++i) {
        const std::string strBot = "Bot" + std::to_string(i);
        strChildren += ", {\"name\": \"" + strBot + "\", \"active\": false, \"children\": [" +
                       Named("HP", strGauge) + ", " + Named("Name", strLabel) + ", " +
                       Named("Icon", R"({"class": "Sprite"})") + "]}";
    }
    std::string strFields = R"("m_vCharHPValue": "#HPValue", "m_vCharEXPValue": "#EXPValue",
        "m_vTimer": "#Timer", "m_vSingleTimer": "#Single", "m_vTimeLeftTimeCtrl": "#Clock",
        "m_vTimeLeftColor": [[1, 1, 1, 1], [1, 0, 0, 1]], "m_vKickFailMessage": "#KickFail",
        "m_vGainResource": ["#Gain0", "#Gain1"], "m_vCurrentGainItemLabel": ["#Gain0/Amount", "#Gain1/Amount"],
        "m_vBattlefieldPlayerListCtrl": "#BFList",
        "m_vBotInfo": ["#Bot0", "#Bot1"], "m_vBotHP": ["#Bot0/HP", "#Bot1/HP"],
        "m_vBotName": ["#Bot0/Name", "#Bot1/Name"], "m_vBotIcon": ["#Bot0/Icon", "#Bot1/Icon"])";
    // Series works on both strings at once: its result goes into the fields while the nodes are
    // added to strChildren. Each count is the length of the panel's array, so an index a test uses
    // must lie below it.
    strFields += ", \"m_vTPS\": " + Series("TP", 3, {}, false, strChildren);
    strFields += ", \"m_vTightenEFFECTs\": " + Series("TE", 2, {}, false, strChildren);
    strFields += ", \"m_vUnitGaugeHPs\": " + Series("G", 55, strGauge, true, strChildren);
    strFields += ", \"m_vMoveToBossBTNs\": " + Series("B", 5, {}, false, strChildren);
    strFields += ", \"m_vDamageBarCharName\": " + Series("DmgName", 3, strLabel, true, strChildren);
    strFields += ", \"m_vDamageCalcLabel\": " + Series("Dmg", 3, strLabel, true, strChildren);
    strFields += ", \"m_vDamageCalcPercentLabel\": " + Series("Pct", 3, strLabel, true, strChildren);
    strFields += ", \"m_vPlunderSprite\": " + Series("PS", 2, R"({"class": "Sprite"})", false, strChildren);
    strFields += ", \"m_vPlunderLabel\": " + Series("PL", 8, strLabel, false, strChildren);
    strFields += ", \"m_vFixLocations\": " + Series("Fix", 2, {}, false, strChildren);
    strFields += ", \"m_vBackButtonObj\": " + Series("Back", 2, {}, false, strChildren);
    strFields += ", \"m_vConsecutivelyState\": " + Series("Consec", 1, {}, false, strChildren);
    // These references are written by hand because the three buttons are not alike: the loop below
    // gives each its own m_vType, equal to its index, which Series cannot do.
    strFields += R"(, "m_vAutoPlay": ["#Auto0", "#Auto1", "#Auto2"], "m_vPauseButton": "#Pause",
        "m_vArenaExitButton": "#ArenaExit", "m_vWorldLocalDisplay": "#Channel", "m_vWorldLocalLabel": "#Channel/Label")";
    for (int i = 0; i < 3; ++i) {
        strChildren += ", " + Named("Auto" + std::to_string(i),
                                    R"({"class": "JQ_AutoPlayButtonType", "fields": {"m_vType": )" +
                                        std::to_string(i) + "}}",
                                    false);
    }
    // The pause button starts visible and the arena exit hidden, so a swap between them can be
    // seen on both.
    strChildren += ", " + Named("Pause") + ", " + Named("ArenaExit", {}, false);
    strChildren +=
        R"(, {"name": "AdPoint", "active": false, "children": [{"name": "Amount", "components": [{"class": "Label"}]},
        {"name": "Charge", "components": [{"class": "Label"}]}]})";
    strFields += R"(, "m_vAdPointObj": "#AdPoint", "m_vAdPointAmountLabel": "#AdPoint/Amount",
        "m_vAdPointChargeTimeLabel": "#AdPoint/Charge")";
    strChildren +=
        R"(, {"name": "Channel", "active": false, "children": [{"name": "Label", "components": [{"class": "Label"}]}]})";
    // The root is put together last, when both strings are complete. The text after strFields
    // closes the fields, the component and the component list before the children begin.
    return R"({"name": "in_game_panel", "components": [{"class": "JQ_GamePanelCtrl", "fields": {)" +
           strFields + "}}], \"children\": [" + strChildren + "]}";
}

// Builds one line of the player list. The marks for target, death, character, friend and kick
// start inactive while "Empty" starts active, and the share label is hidden until something shows
// it.
std::string RowTemplate()
{
    std::string strChildren =
        Named("Board", R"({"class": "Sprite"})") + ", " + Named("HP", R"({"class": "Sprite"})");
    for (const char* strName :
         {"Target", "Dead", "C1", "C2", "C3", "Bound", "Friend", "FriendMark", "Kick"}) {
        strChildren += ", " + Named(strName, {}, false);
    }
    strChildren += ", " + Named("Empty");
    for (const char* strName : {"Level", "Name", "Kill", "Death", "Revival", "T1", "T2"}) {
        strChildren += ", " + Named(strName, R"({"class": "Label"})");
    }
    strChildren += ", " + Named("Share", R"({"class": "Label"})", false);
    // The arrays are read by position, so their order has to stay: entry 1 of m_vItemLables is the
    // name and entry 2 the kills. The colour sets have three different entries each, which lets a
    // test tell from the colour which one was picked.
    return R"({"name": "ui_item_field_playerlist", "components": [{"class": "JQ_FieldPlayerListItemCtrl", "fields": {
        "m_vBoard": "#Board", "m_vStateIcon": ["#Target", "#Dead"], "m_vCharacterICONs": ["#C1", "#C2", "#C3"],
        "m_vItemLables": ["#Level", "#Name", "#Kill", "#Death", "#Revival", "#T1", "#T2"], "m_vHPGauge": "#HP",
        "m_vItemBasic": ["#Bound", "#Empty", "#Friend"],
        "m_vBoardColors": [[0, 0, 1, 1], [1, 0, 0, 1], [0.5, 0.5, 0.5, 1]],
        "m_vHPGaugeColors": [[0, 0, 0.8, 1], [0.8, 0, 0, 1], [0, 1, 0, 1]],
        "m_vFontColors": [[1, 1, 1, 1], [1, 1, 0, 1], [0.25, 0.25, 0.25, 1]],
        "m_vFriendType": ["#FriendMark"], "m_vKickButton": "#Kick", "m_vDamagePerLabel": "#Share"}}],
        "children": [)" +
           strChildren + "]}";
}

// A reference of "#" alone means the root itself, which is why the Panel component sits there. Two
// labels are called "Time", one on the root and one below "Ask", and the path keeps them apart.
std::string DebuffTemplate()
{
    return R"({"name": "popup_gold_debuff_display", "components": [{"class": "Panel"},
        {"class": "JQ_GoldDebuffCtrl", "fields": {"m_vPanel": "#", "m_vTimeLabel": "#Time", "m_vAskScreen": "#Ask",
         "m_vAskTimeLabel": "#Ask/Time", "m_vCostLabel": "#Cost", "m_vExplainLabel": "#Explain", "m_vAsk": "#Ask"}}],
        "children": [{"name": "Time", "components": [{"class": "Label"}]},
                     {"name": "Ask", "active": false, "children": [{"name": "Time", "components": [{"class": "Label"}]}]},
                     {"name": "Cost", "components": [{"class": "Label"}]},
                     {"name": "Explain", "components": [{"class": "Label"}]}]})";
}

// Builds a formula row for a stat. The iID is the enum value plus one, and the parameters go to
// numbered columns: {"600", "0.3"} gives iParamCount 2, fParam0 600 and fParam1 0.3.
ChartRow Formula(JQ_StatType eStat, std::vector<std::string> vParams)
{
    ChartRow vRow = {{"iID", std::to_string(static_cast<int>(eStat) + 1)},
                     {"iParamCount", std::to_string(vParams.size())}};
    for (std::size_t i = 0; i < vParams.size(); ++i) {
        vRow.emplace_back("fParam" + std::to_string(i), vParams[i]);
    }
    return vRow;
}

ChartRow Stage(int iID, JQ_StageType eType, ChartRow vExtra = {})
{
    return PlayStageRow(iID, eType, std::move(vExtra));
}

} // namespace

void PanelTest::SetUp()
{
    // The templates must lie in the fresh folder before the base SetUp runs, the same order as in
    // the other fixtures that write their own.
    UseFreshPackageFolder();
    WriteBuiltInTemplates({{"Prefabs/UI/InGame/in_game_panel", PanelTemplate()},
                           {"Prefabs/UI/Common/ui_item_field_playerlist", RowTemplate()},
                           {"Prefabs/UI/Common/popup_gold_debuff_display", DebuffTemplate()}});
    // The account must be in place before the chart manager looks for one.
    WorldTest::SetUp();
    ASSERT_TRUE(JQ_ResMGR::a_inst());
    auto vGlobal = engine::Object::Create("Global");
    // The recording account goes on the same object as the chart manager and is added first, so
    // that the manager finds this one.
    m_vTestAccount = vGlobal->AddComponent<JQ_HudTestAccount>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    m_vChartMGR = JQ_GlobalChartMGR::a_inst();
    ASSERT_TRUE(m_vChartMGR);
    ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
    // Fills the keys with a fixed pattern, so each run uses the same ones. They are set here, well
    // before ConnectGameRoom opens a connection.
    std::array<std::int64_t, 8> nKeys{};
    std::array<std::uint8_t, 16> btKeys{};
    for (std::size_t i = 0; i < nKeys.size(); ++i) {
        // The product is formed unsigned, where going past the signed range is well defined, and
        // cast afterwards. That happens for the last two factors, 9 and 10, whose keys come out
        // negative.
        nKeys[i] = static_cast<std::int64_t>(0x0f1e2d3c4b5a6978ULL * (i + 3));
    }
    for (std::size_t i = 0; i < btKeys.size(); ++i) {
        // Only the low byte is kept: index 8 gives 239, and index 9 gives 268, which wraps to 12.
        btKeys[i] = static_cast<std::uint8_t>(29 * i + 7);
    }
    W6NetLib::Crypt::SetKeys(nKeys, btKeys);
    // The adventure points of subjugation fields: 100 at most, one every 130 minutes.
    WritePatched("jq_item_chart",
                 {{"JQ_RESOURCE_ITEM_CHART",
                   {{{"iID", "1"}, {"iType", "301"}, {"iCountMAX", "100"}, {"iChargeTime", "130"}}}}});
    // One row for each stage id that OpenPanel can be given. The mission alone gets the three
    // times, 60, 120 and 180, and subjugation alone sets btUseNET. The two formula rows go in with
    // the same call.
    LoadStages({Stage(kMission, JQ_StageType::mission,
                      {{"fTime0", "60"}, {"fTime1", "120"}, {"fTime2", "180"}, {"iDropMAX", "10"}}),
                Stage(kSubjugate, JQ_StageType::subjugate, {{"btUseNET", "1"}, {"iDropMAX", "10"}}),
                Stage(kBattlefield, JQ_StageType::battlefield), Stage(kRaid, JQ_StageType::raid),
                Stage(kPlunder, JQ_StageType::plunder), Stage(kRealTimeRaid, JQ_StageType::realtimeraid),
                Stage(kArena, JQ_StageType::arena)},
               {},
               {Formula(JQ_StatType::EnableGainRewardBossHP, {"10", "30"}),
                Formula(JQ_StatType::AftereffectInfo, {"600", "0.3"})});
}

void PanelTest::TearDown()
{
    // The texts are static and would otherwise still be there for the next test.
    engine::Localization::Clear();
    PlaySceneTest::TearDown();
}

Ref<JQ_GamePanelCtrl> PanelTest::OpenPanel(int iStageID)
{
    // The current stage id is set before the play object exists, and the stage before the panel is
    // created, so code that runs on creation already finds both.
    JQ_ResMGR::a_inst()->a_iCurrentStageID(iStageID);
    // The same component is kept under two types: as the probe for calls such as SetStage, and in
    // m_vPlay for the fixture's general helpers.
    m_vPanelPlay = engine::Object::Create("Play")->AddComponent<JQ_PanelPlayProbe>();
    m_vPlay = m_vPanelPlay;
    auto vRow = m_vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iStageID);
    // EXPECT is used here because ASSERT returns without a value, which a function with a result
    // does not allow. For the same reason a missing panel is reported first and then left by a
    // plain return of null.
    EXPECT_TRUE(vRow);
    m_vPanelPlay->SetStage(JQ_StageDB::CreateStageDB(vRow));
    m_vMain = MainChar();
    auto vObject = m_vPlay->AddDynamicUI("Prefabs/UI/InGame/in_game_panel", m_vPlay->a_vGameUIs());
    m_vPanel = vObject ? vObject->GetComponent<JQ_GamePanelCtrl>() : nullptr;
    EXPECT_TRUE(m_vPanel);
    if (!m_vPanel) {
        return nullptr;
    }
    // The play object has to know its panel before the stage data is filled in. The timer comes
    // last and is shown for missions only.
    m_vPlay->SetPanel(m_vPanel);
    m_vPanel->SetPartyMemberUnitID(kMe);
    m_vPanel->InitStageResult(vRow);
    m_vPanel->InitStageInfo(vRow);
    m_vPanel->ShowTimer(vRow && vRow->a_eType() == JQ_StageType::mission);
    return m_vPanel;
}

// The path is relative to the panel's root. Without a panel the result is null, which Shown and
// Text turn into a test failure.
Ref<engine::Object> PanelTest::Part(const std::string& strPath) const
{
    return m_vPanel ? m_vPanel->GetObject()->Find(strPath) : nullptr;
}

bool PanelTest::Shown(const std::string& strPath) const
{
    // A missing part fails the test and also returns false. Without the EXPECT a misspelt path
    // would pass any check that something is hidden.
    auto vPart = Part(strPath);
    EXPECT_TRUE(vPart) << strPath;
    return vPart && vPart->IsActiveSelf();
}

std::string PanelTest::Text(const std::string& strPath) const
{
    // Returns an empty string when the part or its label is missing, after marking the test as
    // failed with the path in the message.
    auto vPart = Part(strPath);
    auto vLabel = vPart ? vPart->GetComponent<engine::Label>() : nullptr;
    EXPECT_TRUE(vLabel) << strPath;
    return vLabel ? vLabel->Text() : std::string();
}

// Runs one engine frame of the given length and then refreshes the panel by hand, so the panel
// shows the state after that frame. OpenPanel must have succeeded, as m_vPanel is not checked.
void PanelTest::PanelFrame(float fSeconds)
{
    Frames(1, fSeconds);
    m_vPanel->UpdateUI();
}

void PanelTest::ConnectGameRoom()
{
    auto vNet = JQ_ResMGR::a_inst()->a_vNetworkCtrl();
    ASSERT_TRUE(vNet);
    // The connection is not ready when Connect returns, so frames are run until the room can be
    // used, for 5 seconds at most. A failed ASSERT leaves only this method; the calling test goes
    // on unless it checks for the failure.
    vNet->Connect(GROUP_TYPE::GAME_ROOM, "127.0.0.1", m_peer.Port());
    ASSERT_TRUE(FramesUntil([&] { return vNet->CanUSE(GROUP_TYPE::GAME_ROOM); }, 5.0));
}

} // namespace solvane::testing
