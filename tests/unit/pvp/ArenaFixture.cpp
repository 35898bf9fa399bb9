/*
 * Builds the world in which the arena window is tested without a server. SetUp writes JSON
 * templates for the window, its rank rows and the reward popup, then creates the account, chart
 * manager and texts; LoadCharts writes and loads the charts, the character and the screen; Open
 * creates the window on that screen and starts it. These three steps must run in that order, since
 * each uses objects left in members by the one before. While a test runs, the account, screen and
 * close probe record what the window asks of them, and the test plays the answers itself.
 */
#include "tests/unit/pvp/ArenaFixture.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_ShopMGR.h"

// The close probe lists ArenaPrepareEnd here because Open binds its delegate by that name as a
// string; the name must stay the same in both places.
ENGINE_DESCRIBE(JQ_ArenaTestAccount)
ENGINE_DESCRIBE(JQ_ArenaTestScreen)
ENGINE_DESCRIBE(JQ_ArenaTestStage)
ENGINE_DESCRIBE(JQ_ArenaCloseProbe, METHOD(ArenaPrepareEnd))

engine::Routine JQ_ArenaTestAccount::DoAPI_1VS1ARENA_CHECK_FEE(std::int64_t lCharNo, std::uint8_t btPayType,
                                                               std::uint8_t btTutorial, Shared<Callback>)
{
    // The arguments are stored in parameter order, widened to 64 bits, so a test can compare them
    // as one list. The callback is left unnamed and dropped, which is why no reply ever reaches
    // the window from here.
    m_vCalls.push_back({"check_fee", {lCharNo, btPayType, btTutorial}});
    co_return;
}

engine::Routine JQ_ArenaTestAccount::DoAPI_1VS1ARENA_BOT(std::int64_t lAccNo, std::int64_t lCharNo,
                                                         Shared<Callback>)
{
    m_vCalls.push_back({"bot", {lAccNo, lCharNo}});
    co_return;
}

engine::Routine JQ_ArenaTestAccount::DoAPI_1VS1ARENA_START_PAYMENT(std::int64_t lCharNo,
                                                                   std::uint8_t btPayType, int iArenaSerialNo,
                                                                   std::uint8_t btTutorial)
{
    // Unlike the other arena calls this one takes no callback, so the recorded entry is its whole
    // effect.
    m_vCalls.push_back({"payment", {lCharNo, btPayType, iArenaSerialNo, btTutorial}});
    co_return;
}

engine::Routine JQ_ArenaTestAccount::DoAPI_1VS1ARENA_CANCEL(Shared<Callback>)
{
    m_vCalls.push_back({"cancel", {}});
    co_return;
}

engine::Routine JQ_ArenaTestAccount::DoAPI_1VS1ARENA_WAITING(std::int64_t lCharNo, Shared<Callback>)
{
    m_vCalls.push_back({"waiting", {lCharNo}});
    co_return;
}

engine::Routine JQ_ArenaTestAccount::DoAPI_ARENA_LOAD_CHARBASE(std::string strGameDB, std::int64_t lCharNo,
                                                               Shared<Callback>)
{
    // The entry is added before the wait below, so Names() already shows a call that is still
    // held. The database name is stored as a number; std::stoll throws if the text doesn't start
    // with one.
    m_vCalls.push_back({"charbase", {std::stoll(strGameDB), lCharNo}});
    const int iMine = static_cast<int>(m_vCalls.size());
    // One call is let through each time the test raises the count.
    int iOrder = 0;
    // Counts the base-data calls up to and including this one, which gives its place in the queue.
    // This happens before the first suspension, so later calls can't change it. With the calls
    // bot, charbase, charbase, the last one gets 2.
    for (const auto& vCall : m_vCalls) {
        iOrder += vCall.strName == "charbase" ? 1 : 0;
    }
    // Checks once per frame. With the count at its default 0 even the first call waits; at 1 the
    // first call ends while the second stays held. A test that never raises the count leaves the
    // call pending.
    while (m_iReleasedBaseCalls < iOrder) {
        co_await engine::NextFrame();
    }
    (void)iMine;
}

engine::Routine JQ_ArenaTestAccount::DoAPI_ARENA_LOAD_CHARPOWERINFO(std::string strGameDB,
                                                                    std::int64_t lCharNo, Shared<Callback>)
{
    m_vCalls.push_back({"powerinfo", {std::stoll(strGameDB), lCharNo}});
    // The hook runs after the call is recorded, so code inside it already finds "powerinfo" in
    // m_vCalls. The check is needed because calling an empty std::function throws.
    if (m_onPowerInfo) {
        m_onPowerInfo();
    }
    co_return;
}

std::vector<std::string> JQ_ArenaTestAccount::Names() const
{
    std::vector<std::string> vNames;
    for (const auto& vCall : m_vCalls) {
        vNames.push_back(vCall.strName);
    }
    return vNames;
}

UIObject JQ_ArenaTestScreen::MessageBox(JQ_MBType, const std::string& strMSG, std::vector<std::string> vKEYs,
                                        std::vector<CallbackList> vDelegates, bool bTimer)
{
    // The name uses the count before the push, so the first box is "Box0" and matches its index in
    // m_vBoxes.
    auto vObject = engine::Object::Create("Box" + std::to_string(m_vBoxes.size()));
    // The delegates are kept and not run: a test presses a button by calling the stored one. The
    // object is both recorded and returned, so the caller and the test refer to the same box.
    m_vBoxes.push_back({strMSG, std::move(vKEYs), std::move(vDelegates), bTimer, vObject});
    return vObject;
}

void JQ_ArenaCloseProbe::ArenaPrepareEnd()
{
    // The count goes up before the window is looked at, so a close is noted even when no window
    // has been set.
    ++m_iCloses;
    // The window is only hidden, so a test can still look up its nodes afterwards.
    if (m_vWindow) {
        m_vWindow->SetActive(false);
    }
}

namespace solvane::testing {
namespace {

// SetUp stores the window template under this path and Open loads it by the same path.
constexpr const char* kWindow = "Prefabs/UI/NPCMenu/arena_prepare_popup";

std::string LabelList()
{
    // Builds the references "#L0", "#L1" and so on as a JSON array. The length comes from the
    // enum's Count, and Children() makes its label nodes from the same Count, so a new label needs
    // no change here.
    std::string strList;
    for (int i = 0; i < static_cast<int>(JQ_ArenaPrepareCtrl::JQ_ArenaPrepareLabels::Count); ++i) {
        strList += (i ? ", " : "") + std::string("\"#L") + std::to_string(i) + "\"";
    }
    return "[" + strList + "]";
}

std::string Children()
{
    // The names here are the targets of the "#..." references in the window template of SetUp, so
    // renaming a node means changing both. Empty starts inactive, so a test can see the window
    // turn it on.
    std::string strList = R"({"name": "Stage", "components": [{"class": "JQ_ArenaTestStage"}]},
        {"name": "B0"}, {"name": "B1"}, {"name": "B2"}, {"name": "Wait"}, {"name": "Empty", "active": false}, {"name": "T0"}, {"name": "T1"},
        {"name": "Gold"}, {"name": "Odin"}, {"name": "Cursor"}, {"name": "Premium"}, {"name": "Ready"},
        {"name": "Price", "components": [{"class": "Label"}]},
        {"name": "Refresh", "components": [{"class": "Label"}]},
        {"name": "Gauge", "components": [{"class": "Sprite"}, {"class": "TouchCollider"}]},
        {"name": "F0", "components": [{"class": "Sprite"}]}, {"name": "F1", "components": [{"class": "Sprite"}]},
        {"name": "F2", "components": [{"class": "Sprite"}]},
        {"name": "Area", "children": [{"name": "List", "components": [{"class": "Panel"}, {"class": "ScrollView"}],
                                       "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]}]})";
    // Seven nodes, E0 to E6, to match the seven entries of m_vTierIcons. Each piece starts with a
    // comma because the fixed list above already holds entries.
    for (int i = 0; i < 7; ++i) {
        strList += R"(, {"name": "E)" + std::to_string(i) + R"("})";
    }
    for (int i = 0; i < static_cast<int>(JQ_ArenaPrepareCtrl::JQ_ArenaPrepareLabels::Count); ++i) {
        strList += R"(, {"name": "L)" + std::to_string(i) + R"(", "components": [{"class": "Label"}]})";
    }
    return "[" + strList + "]";
}

std::string List(const std::string& strPrefix, int iCount)
{
    // Gives the entries without brackets, so that several lists can be joined in one array:
    // List("N", 3) yields "#N0", "#N1", "#N2".
    std::string strList;
    for (int i = 0; i < iCount; ++i) {
        strList += (i ? ", " : "") + std::string("\"#") + strPrefix + std::to_string(i) + "\"";
    }
    return strList;
}

std::string Nodes(const std::string& strPrefix, int iCount, bool bLabel)
{
    // Every node starts with a comma, so the result can only follow an existing entry in a JSON
    // array. Nodes("G", 2, false) yields , {"name": "G0"}, {"name": "G1"}.
    std::string strList;
    for (int i = 0; i < iCount; ++i) {
        strList += R"(, {"name": ")" + strPrefix + std::to_string(i) + "\"" +
                   (bLabel ? R"(, "components": [{"class": "Label"}]})" : "}");
    }
    return strList;
}

// The weekly reward popup: labels Title, Time, N0-N9 (names), V0-V9 (values); icons
// G0-G9 (gold), O0-O9 (odin); the picker and its marks M0-M6.
std::string RewardPopup()
{
    // The label array has 22 entries whose order matters: Title is 0, Time is 1, the names take 2
    // to 11 and the values 12 to 21. The row with N3 therefore has its name at index 5 and its
    // value at 15.
    return R"({"name": "reward", "components": [{"class": "JQ_ArenaRewardCtrl", "fields": {
        "m_vWeeklyRewardCtrlLabels": ["#Title", "#Time", )" +
           List("N", 10) + ", " + List("V", 10) + R"(], "m_vBasicRewardGoldICONs": [)" + List("G", 10) +
           R"(], "m_vBasicRewardZiroICONs": [)" + List("O", 10) +
           R"(], "m_vPopupTierList": "#Picker", "m_vPopupTierSelectedMarks": [)" + List("M", 7) +
           R"(]}}], "children": [{"name": "Title", "components": [{"class": "Label"}]},
        {"name": "Time", "components": [{"class": "Label"}]}, {"name": "Picker", "active": false})" +
           Nodes("N", 10, true) + Nodes("V", 10, true) + Nodes("G", 10, false) + Nodes("O", 10, false) +
           Nodes("M", 7, false) + "]}";
}

} // namespace

void ArenaTest::SetUp()
{
    UseFreshPackageFolder();
    // m_iMapID has to equal kArenaStage, the ID that LoadCharts gives the arena's stage row.
    // Several fields share a node: the panel and view both point to Area/List, and the gauge is
    // also its own collider.
    const std::string strWindow =
        R"({"name": "arena", "active": false, "components": [{"class": "JQ_ArenaPrepareCtrl", "fields": {
        "m_iMapID": 110101, "m_vStageCtrl": "#Stage",
        "m_vNpcTalks": ["talk_a", "talk_b"], "m_vLabels": )" +
        LabelList() + R"(, "m_vNpcTalkNextCursor": "#Cursor", "m_vTabs": ["#T0", "#T1"],
        "m_vRewardTypeIcons": ["#Gold", "#Odin"], "m_vArenaRankListParentTransform": "#Area/List/Grid",
        "m_vArenaRankPanel": "#Area/List", "m_vArenaRankView": "#Area/List", "m_vArenaRankGrid": "#Area/List/Grid",
        "m_vArenaRankEmptyNote": "#Empty",
        "m_vFixedRewardIcons": ["#F0", "#F1", "#F2"], "m_vWeeklyRewardGauge": "#Gauge",
        "m_vWeeklyRewardEffect": "#Ready", "m_vWeeklyRewardCollider": "#Gauge",
        "m_vTierIcons": ["#E0", "#E1", "#E2", "#E3", "#E4", "#E5", "#E6"], "m_vButtons": ["#B0", "#B1", "#B2"],
        "m_vStartZiroPrice": "#Price", "m_vMatchWait": "#Wait", "m_vRankingRefreshTimeLabel": "#Refresh",
        "m_vPremiumBattleCheck": "#Premium"}}], "children": )" +
        Children() + "}";
    // One row of the ranking list. The order in m_vItemLabels counts, as the array carries no
    // names: rank, nick, score, level.
    const std::string strRow =
        R"({"name": "row", "components": [{"class": "JQ_ArenaRankListItemCtrl", "fields": {
        "m_vItemLabels": ["#Rank", "#Nick", "#Score", "#Level"], "m_vItemClassIcons": ["#C1", "#C2", "#C3"],
        "m_vRankingShowType": ["#Medal", "#Number"]}}],
        "children": [{"name": "Rank", "components": [{"class": "Label"}]},
                     {"name": "Nick", "components": [{"class": "Label"}]},
                     {"name": "Score", "components": [{"class": "Label"}]},
                     {"name": "Level", "components": [{"class": "Label"}]},
                     {"name": "C1"}, {"name": "C2"}, {"name": "C3"},
                     {"name": "Medal", "components": [{"class": "Sprite"}]}, {"name": "Number"}]})";
    WriteBuiltInTemplates({{kWindow, strWindow},
                           {JQ_ArenaPrepareCtrl::m_strRankItemUI, strRow},
                           {JQ_ArenaPrepareCtrl::m_strRewardPopupUI, RewardPopup()}});
    // The account must be in place before the chart manager looks for one.
    WorldTest::SetUp();
    // This call names WorldTest and not the direct base ChartTest, so any setup of ChartTest's own
    // is passed over; the account and chart manager are made by hand below.
    ASSERT_TRUE(JQ_ResMGR::a_inst());
    auto vGlobal = engine::Object::Create("Global");
    m_vAccount = vGlobal->AddComponent<JQ_ArenaTestAccount>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    m_vChartMGR = JQ_GlobalChartMGR::a_inst();
    ASSERT_TRUE(m_vChartMGR);
    m_vAccount->a_lSerialNO(kAccountNo);
    // The wealth format is quoted because it contains a comma, which would otherwise split the CSV
    // field. The day, hour and minute texts end in a space so that they stay apart when joined.
    // talk_a and talk_b are the keys named in m_vNpcTalks.
    ASSERT_TRUE(engine::Localization::Load(
                    "KEY,English\n"
                    "text_key_ui_format_val,{0}\ntext_key_ui_format_wealth,\"{0:#,0}\"\n"
                    "text_key_format_damge_unit,{0}K\ntext_key_ui_format_win_lose,{0}W {1}L\n"
                    "text_key_ui_format_magnification_val,x{0}\ntext_key_remain_time,{0} left\n"
                    "text_key_days,{0}d \ntext_key_hours,{0}h \ntext_key_minutes,{0}m \n"
                    "text_key_ui_format_level,Lv.{0}\ntext_key_format_score,{0} pts\n"
                    "text_key_ui_ranking_refresh_time_format,{0:D2}:{1:D2}\n"
                    "text_key_tier_bronze,Bronze\ntext_key_tier_silver,Silver\ntext_key_tier_"
                    "gold,Gold\ntext_key_tier_master,Master\n"
                    "talk_a,Welcome\ntalk_b,Fight well\n")
                    .Ok());
}

void ArenaTest::TearDown()
{
    // The texts are held outside the fixture, so they are cleared here to keep them from reaching
    // the next test.
    engine::Localization::Clear();
    ChartTest::TearDown();
}

void ArenaTest::LoadCharts(const std::vector<ChartRow>& vRewards, const std::vector<ChartRow>& vBots,
                           bool bRequired)
{
    // Every chart has to be written before LoadAll below reads them. The three levels give tests a
    // small experience table with the values 100, 300 and 600.
    WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                                    {"JQ_LEVEL_CHART",
                                     {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}},
                                      {{"iID", "2"}, {"lEXP", "300"}, {"iCoreLevel", "1"}},
                                      {{"iID", "3"}, {"lEXP", "600"}, {"iCoreLevel", "1"}}}},
                                    {"JQ_CORE_LEVEL_CHART", {{{"iID", "1"}}}}});
    // The stage points to kRequiredStage only when asked; otherwise the field is "0" and no second
    // stage row is written, so the reference always has its target.
    std::vector<ChartRow> vStages = {{{"iID", std::to_string(kArenaStage)},
                                      {"btType", "6"},
                                      {"iChapter", "1"},
                                      {"iCoreLevel", "1"},
                                      {"iRequiredID", bRequired ? std::to_string(kRequiredStage) : "0"},
                                      {"strNameKey", "arena_name"}}};
    if (bRequired) {
        vStages.push_back({{"iID", std::to_string(kRequiredStage)},
                           {"btType", "0"},
                           {"iChapter", "1"},
                           {"iCoreLevel", "1"},
                           {"strNameKey", "first_field"}});
    }
    WritePatched(
        "jq_stage_chart",
        {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}}, {"JQ_STAGE_CHART", vStages}, {"JQ_STAGE_BOT_CHART", vBots}});
    WritePatched("jq_item_chart",
                 {{"JQ_RESOURCE_ITEM_CHART",
                   {{{"iID", "304"}, {"btKind", "3"}, {"iType", "304"}, {"iCostCount", "1"}}}}});
    WritePatched("jq_weekly_reward_chart", {{"JQ_1VS1ARENA_REWARD_CHART", vRewards}});
    // The character is loaded after the charts, and m_vCharDB is then taken from the account. A
    // failed ASSERT leaves only this function, not the calling test, so later steps could find
    // m_vCharDB or m_vScreen unset.
    ASSERT_TRUE(LoadAll());
    ASSERT_TRUE(LoadOneCharacter(m_vAccount));
    m_vCharDB = m_vAccount->GetCharacterDB();
    ASSERT_TRUE(m_vCharDB);
    m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_ArenaTestScreen>();
}

std::vector<ChartRow> ArenaTest::LeagueRewards(int iLeague, int iFirstID)
{
    // IDs are iFirstID plus the grade, so two leagues need first IDs at least 10 apart.
    // LeagueRewards(1, 100) starts with grade 10 as ID 110 with 100 ziro and ends with grade 1 as
    // ID 101 with 1000 gold.
    std::vector<ChartRow> vRows;
    // Written highest grade first: the table sorts them.
    for (int iGrade = 10; iGrade >= 1; --iGrade) {
        // Exactly one of the two amounts is nonzero, and btRewardType agrees with it: grade 3
        // gives 3000 gold with type 0, grade 4 gives 40 ziro with type 1.
        const bool bGold = iGrade % 2 == 1;
        vRows.push_back({{"iID", std::to_string(iFirstID + iGrade)},
                         {"btLeague", std::to_string(iLeague)},
                         {"btGrade", std::to_string(iGrade)},
                         {"iRewardGold", bGold ? std::to_string(1000 * iGrade) : "0"},
                         {"iRewardZiro", bGold ? "0" : std::to_string(10 * iGrade)},
                         {"btRewardType", bGold ? "0" : "1"}});
    }
    return vRows;
}

void ArenaTest::LoadArenaShop(const std::vector<ShopRow>& vRows)
{
    // Rows get the IDs 1, 2, 3 in the order given, all under tab 102 and at price value 0. Numbers
    // are written as strings.
    auto vShop = engine::Json::Array();
    int iID = 1;
    for (const auto& vRow : vRows) {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "ID", std::to_string(iID++));
        JQ_JSONCtrl::SetData(vNode, "TabIndex", "102");
        JQ_JSONCtrl::SetData(vNode, "GoodsType", std::to_string(vRow.iGoods));
        JQ_JSONCtrl::SetData(vNode, "PriceType", std::to_string(vRow.iPriceType));
        JQ_JSONCtrl::SetData(vNode, "PriceValue", "0");
        JQ_JSONCtrl::SetData(vNode, "Count", std::to_string(vRow.iCount));
        JQ_JSONCtrl::SetData(vNode, "Name", "reward");
        JQ_JSONCtrl::SetData(vNode, "Icon", vRow.strIcon);
        vShop.Add(std::move(vNode));
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    ASSERT_TRUE(vShopMGR);
    ASSERT_TRUE(vShopMGR->LoadShopData(vShop));
}

void ArenaTest::Open()
{
    // Needs m_vScreen, so LoadCharts must have run before.
    m_vRoot = m_vScreen->AddDynamicUI(kWindow);
    ASSERT_TRUE(m_vRoot);
    m_vArena = m_vRoot->GetComponent<JQ_ArenaPrepareCtrl>();
    ASSERT_TRUE(m_vArena);
    m_vStage = m_vRoot->Find("Stage")->GetComponent<JQ_ArenaTestStage>();
    m_vCloseProbe = engine::Object::Create("Hub")->AddComponent<JQ_ArenaCloseProbe>();
    m_vCloseProbe->m_vWindow = m_vRoot;
    // The explanation page was seen before: the window opens on its own.
    JQ_ResMGR::a_inst()->a_CheckArenaExplanation(true);
    // The character gets its data before the window is started, because the window receives this
    // character in the last call.
    auto vMain = engine::Object::Create("Main")->AddComponent<JQ_CharacterCtrl>();
    vMain->ResetDB(m_vCharDB, nullptr, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 0, 0);
    m_vMain = vMain;
    // Comes last: the window gets the character and the delegate that leads its closing to the
    // probe, whose m_vWindow is already set by then.
    m_vArena->InitRequestArenaDATA(vMain, m_vArena->CreateEventDelegate(m_vCloseProbe, "ArenaPrepareEnd"));
}

void ArenaTest::AcceptFee(std::int64_t lTargetNo, int iSerialNo)
{
    // The request goes first, as it would in play. The test account sends no reply, so the result
    // is handed to the window directly on the next line.
    m_vArena->RequestArenaMatch();
    m_vArena->Arena_1vs1_waiting_result(lTargetNo, iSerialNo);
}

std::string ArenaTest::Text(const std::string& strPath) const
{
    // A missing node or a node without a label gives "?", which keeps it apart from a label that
    // is present but empty.
    auto vObject = m_vRoot->Find(strPath);
    auto vLabel = vObject ? vObject->GetComponent<engine::Label>() : nullptr;
    return vLabel ? vLabel->Text() : "?";
}

bool ArenaTest::Shown(const std::string& strPath) const
{
    // Reads the node's own flag and not that of its parents, so a child can count as shown inside
    // a hidden window. A missing node gives false, the same as a hidden one, so a mistyped path
    // passes a check for hidden.
    auto vObject = m_vRoot->Find(strPath);
    return vObject && vObject->IsActiveSelf();
}

Shared<JQ_ArenaRankITEMINFO> ArenaTest::Info(int iRank, std::int64_t lAccNo, std::int64_t lCharNo,
                                             const std::string& strNick)
{
    // The constructor takes the nick between the account and character numbers, unlike this
    // helper. The value 100 - iRank falls as the rank number grows: rank 1 gets 99, rank 3 gets
    // 97.
    return Shared<JQ_ArenaRankITEMINFO>::Make(iRank, lAccNo, strNick, lCharNo, std::uint8_t{1}, 100 - iRank,
                                              7, 3);
}

} // namespace solvane::testing
