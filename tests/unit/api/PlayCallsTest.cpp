/*
 * Drives the account's stage, tower, buff, revival and character calls against a scripted server
 * and checks what was sent, what was applied and whether the caller's callback ran. A test scripts
 * replies by call name, starts the routine on a screen, presses the box that opens if there is
 * one, and then compares the recorded calls, the query string and the account's state. The
 * callback and the missions update write to one shared list, so their relative order can be
 * checked too. Replies must be scripted before the routine starts, and the charts must be loaded
 * before stages or items are used.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_CharacterUI.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/stage/JQ_GameMGR.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;

// What happened, in order: the missions update and the callbacks.
std::vector<std::string>& Order()
{
    // Function-local static: one list for the whole test program, built on first use. It outlives
    // a single test, so SetUp empties it and some loops empty it again between passes.
    static std::vector<std::string> vOrder;
    return vOrder;
}

// The missions update belongs to its own family; here it only notes that it ran.
class JQ_StageTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_StageTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_MISSIONS_UPDATE(engine::Shared<engine::Callback> vDelegate) override
    {
        // Ends at once and does not run vDelegate, so a "done" in the list comes from the call
        // under test and not from this update.
        Order().push_back("missions");
        co_return;
    }
};

// Stands in for the caller: the callback handed to the calls is bound to Done, so a "done" in the
// list means the call let its caller go on. Two entries mean it ran twice.
class JQ_StageTestDone : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageTestDone, JQ_SimpleComp)
public:
    void Done() { Order().push_back("done"); }
};

} // namespace

ENGINE_DESCRIBE(JQ_StageTestAccount)
ENGINE_DESCRIBE(JQ_StageTestDone, METHOD(Done))

namespace {

using solvane::testing::B64;
using solvane::testing::QueryValue;
using solvane::testing::ReplyBody;
using solvane::testing::Row;
using solvane::testing::StoredRows;
using solvane::testing::Tables;

// Both IDs must have a row in the stage chart that SetUp writes. The expected queries spell them
// out as 10101 and 20101, so a change here has to be repeated there.
constexpr int iMissionStage = 10101;
constexpr int iTowerStage = 20101;

// Fixture with an account of two characters, the first one selected, and charts small enough that
// a test can work out its numbers by hand.
class PlayCallsTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        // The base goes first: the chart helpers, m_vServer and m_vScreen used below are inherited
        // from it.
        AccountRoadTest::SetUp();
        Order().clear();
        // One weapon row is the whole item chart, so an item ID such as 555 finds nothing. The
        // boost rate of 0.5 enters the expected-drop sum of the inventory test.
        WriteChart("jq_item_chart", {{"JQ_ITEM_CHART", {WeaponRow()}},
                                     {"JQ_BOOST_CHART", {{{"iID", "3"}, {"fRate", "0.5"}}}}});
        // The two rows differ in btType, 0 for the mission stage and 4 for the tower. The drop
        // maximum of 5 on the mission stage is the other factor of the expected-drop sum.
        WriteChart("jq_stage_chart",
                   {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}},
                    {"JQ_STAGE_CHART",
                     {{{"iID", std::to_string(iMissionStage)},
                       {"btType", "0"},
                       {"iChapter", "1"},
                       {"iDropMAX", "5"}},
                      {{"iID", std::to_string(iTowerStage)}, {"btType", "4"}, {"iMission", "7"}}}}});
        // Comes after both charts are written. A fatal assertion inside a helper returns from that
        // helper alone, so the wrapper is what stops SetUp here when the reload fails.
        ASSERT_NO_FATAL_FAILURE(ReloadCharts());

        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_StageTestAccount>();
        m_vDone = engine::Object::Create("Listener")->AddComponent<JQ_StageTestDone>();
        // This number comes back in the queries as lAccNo=77, or as lAccountNo=77 in the buff and
        // resource calls.
        m_vAccount->a_lSerialNO(77);
        ASSERT_TRUE(m_vAccount->LoadCHARs(
            StoredRows({{{"Slot Index", "0"}, {"Class ID", "1"}, {"Serial No", "11"}, {"EXP", "1000"}},
                        {{"Slot Index", "1"}, {"Class ID", "2"}, {"Serial No", "12"}}})));
        // The slot is chosen before GetCharacterDB is asked without a slot, so m_vCHAR is the
        // first character. Its serial 11 is the lCharNo of the expected queries, and its 1000
        // experience is the base of the correction tests.
        m_vAccount->ResetSlotIndex(0);
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);
        // Room for the drops a stage start expects. With too little capacity the start opens the
        // full-inventory box and sends nothing, which would stop the tests that are about
        // something else.
        m_vCHAR->a_iInvenCountMAX(50);
        // One scripted reply is enough for several calls: the tower test starts two runs, and both
        // send this call first.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
        // The device ID comes from the engine at run time, so the expected queries are put
        // together with it instead of a fixed text.
        m_strDevice = engine::DeviceId::Instance().Get();
    }

    Shared<engine::Callback> OnDone() { return ENGINE_CALLBACK(m_vDone, JQ_StageTestDone, Done); }

    // Runs the starter on the screen until it ends or a box opens.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vScreen, std::move(vRoutine)); }

    // Calls recorded after a mark, where the mark is the number of calls before the run. With a
    // mark of 1 and calls a, b, c the result is b, c.
    std::vector<std::string> CallsSince(std::size_t iMark) const
    {
        // Kept in a local so that both iterators belong to the same vector. The clamp turns a mark
        // beyond the end into an empty result instead of an iterator outside the vector.
        const auto vCalls = m_vServer->Calls();
        return {vCalls.begin() + static_cast<std::ptrdiff_t>(std::min(iMark, vCalls.size())), vCalls.end()};
    }

    // The query of the last request of that call.
    std::string Query(const std::string& strCall) const
    {
        // The loop goes on after a match, so a later request replaces an earlier one. If the call
        // was not sent, the target stays empty, no '?' is found and the result is an empty string,
        // which fails a comparison without throwing.
        std::string strTarget;
        for (const auto& vRequest : m_vServer->Requests()) {
            if (solvane::testing::CallWord(vRequest.target) == strCall) {
                strTarget = vRequest.target;
            }
        }
        const auto iQuery = strTarget.find('?');
        return iQuery == std::string::npos ? std::string() : strTarget.substr(iQuery + 1);
    }

    // Both flags are needed: the reply has to be taken over and no failure marked. The revival
    // test reads the failure flag alone, because one of its refusals leaves that flag unset.
    bool Succeeded() const { return m_vAccount->a_bDBSync() && !m_vAccount->a_bAPIResultFail(); }

    // Puts a chart weapon among the character's stage drops, as if it had fallen during the run.
    // It looks up the item chart, so it works only after SetUp has reloaded the charts. Tests use
    // it to see whether a result call goes on to the item calls.
    Shared<JQ_ItemBase> AddStageItem(std::int64_t lGUID)
    {
        auto vITEM = JQ_ItemBase::CreateItem<JQ_ItemBase>(
            m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, solvane::testing::iWeaponID));
        vITEM->a_lGUID(lGUID);
        m_vCHAR->AddDropITEM(vITEM, 0);
        return vITEM;
    }

    Ref<JQ_StageTestAccount> m_vAccount;
    Ref<JQ_StageTestDone> m_vDone;
    Shared<JQ_CharacterDB> m_vCHAR;
    std::string m_strDevice;
};

// Neighbouring arguments get different values where they can (gold, experience and item boost are
// 1, 0, 1 and the costs 10, 0, 20), so that two swapped parameters show up in the query.
TEST_F(PlayCallsTest, StageStartSendsItsThirteenValuesAndKeepsWhatTheServerRolled)
{
    // A leftover value the reply must replace: 9 before the call, 1 after it.
    m_vAccount->a_iUsedBoostGold(9);
    // Five tables in the order the call reads them: result with the server's experience,
    // currencies, item grades by time index, used boosts, party rates. The last rate row has index
    // 4, one past the four places of the array.
    m_vServer->Answer(
        "jq_stage_start",
        {Tables({{Row({{"Result", "0"}, {"lEXP", "900"}})},
                 {Row({{"Type", "1"}, {"Count", "4321"}})},
                 {Row({{"Time Index", "1"}, {"Item Grade", "3"}}),
                  Row({{"Time Index", "1"}, {"Item Grade", "1"}}),
                  Row({{"Time Index", "0"}, {"Item Grade", "2"}})},
                 {Row({{"Used Gold Boost", "1"}, {"Used Exp Boost", "2"}, {"Used Item Boost", "3"}})},
                 {Row({{"Index", "0"}, {"Rate", "0.25"}}), Row({{"Index", "2"}, {"Rate", "0.5"}}),
                  Row({{"Index", "4"}, {"Rate", "9"}})}})});
    auto vRun =
        Run(m_vAccount->DoAPI_STAGE_START(iMissionStage, true, false, true, 3, 10, 0, 20, true, OnDone()));
    ASSERT_TRUE(vRun.IsDone());

    EXPECT_EQ(Query("jq_stage_start"),
              "TOKEN=&strDeviceID=" + m_strDevice +
                  "&lAccNo=77&lCharNo=11&iStageID=10101&btGoldBoost=1&btEXPBoost=0&btItemBoost=1"
                  "&iSuppressionBoost=3&iHPCost=10&iAPCost=0&iDPCost=20&btTutorial=1");
    EXPECT_TRUE(Succeeded());
    // No "missions" entry: starting a mission stage does not run the missions update, while the
    // tower start further down does.
    EXPECT_EQ(Order(), Calls{"done"});
    EXPECT_EQ(m_vCHAR->a_iRevEXP(), 100) << "the client's 1000 against the server's 900";
    EXPECT_EQ(m_vAccount->a_lGold(), 4321);
    ASSERT_EQ(m_vCHAR->a_vStageItemRates().size(), 2u);
    // Rows with the same time index are collected in the order they arrive, so index 1 holds 3 and
    // then 1, unsorted.
    EXPECT_EQ(m_vCHAR->a_vStageItemRates().at(1), (std::vector<std::uint8_t>{3, 1}));
    EXPECT_EQ(m_vCHAR->a_vStageItemRates().at(0), (std::vector<std::uint8_t>{2}));
    EXPECT_EQ(m_vAccount->a_iUsedBoostGold(), 1);
    EXPECT_EQ(m_vAccount->a_iUsedBoostEXP(), 2);
    EXPECT_EQ(m_vAccount->a_iUsedBoostItem(), 3);
    // Indexes 0 and 2 are filled, 1 and 3 had no row and stay 0, and the row for index 4 is
    // dropped instead of being written past the end.
    EXPECT_EQ(m_vAccount->a_fPartyShareRate(), (std::array<float, 4>{0.25f, 0.0f, 0.5f, 0.0f}));
}

// The 7.5 is 5 x (1 + 0.5), and the product 22.5 is cut to 22. The test walks both sides of the
// limit: capacity 21 refuses, and 22, an exact fit, is accepted.
TEST_F(PlayCallsTest, ExpectedDropsThatOverflowTheInventorySendNothing)
{
    // Drop maximum 5, item boost 0.5, multiplier 3: 7.5 x 3 = 22 more items; 21 fit.
    m_vCHAR->a_iInvenCountMAX(21);
    const auto iMark = m_vServer->Calls().size();
    auto vRun =
        Run(m_vAccount->DoAPI_STAGE_START(iMissionStage, false, false, true, 3, 0, 0, 0, false, OnDone()));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_inven_full"));
    // This box comes from a check made before sending, and the routine ends while the box is still
    // open. A refusal by the server instead keeps the routine waiting until the box is pressed.
    EXPECT_TRUE(vRun.IsDone());
    EXPECT_TRUE(CallsSince(iMark).empty());
    EXPECT_TRUE(Order().empty());

    // One place more and the same start is sent.
    engine::Object::Destroy(OpenBoxes()[0]);
    m_vCHAR->a_iInvenCountMAX(22);
    m_vServer->Answer("jq_stage_start", {ReplyBody(0, 0)});
    vRun = Run(m_vAccount->DoAPI_STAGE_START(iMissionStage, false, false, true, 3, 0, 0, 0, false, OnDone()));
    // The mark is still the one from before the refused start, so this list also proves that the
    // first try added no call, not even the begin-update.
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_stage_start"}));
}

// Three refusals that share one path but differ in two details: whether the consecutive-run flag
// is cleared and whether the box runs on a timer. Here -30 clears the flag and shows its OK at
// once, while -60 and -40 keep the flag and hide the OK at first.
TEST_F(PlayCallsTest, StageStartRefusalsShowTheirBoxAndRunNoCallback)
{
    struct Case {
        int iResult;
        const char* strKEY;
        bool bClearsConsecutive;
        bool bTimer;
    };
    for (const auto& vCase : {Case{-60, "text_key_error_suppressboost_shortage", false, true},
                              Case{-40, "text_key_error_gold_shortage", false, true},
                              Case{-30, "text_key_error_advpoint_shortage", true, false}}) {
        SCOPED_TRACE(vCase.iResult);
        // The flag is static and the -30 case clears it, so it is set again for each pass.
        JQ_GameMGR::a_bConsecutivelyFlag(true);
        // The preparation window turns input off while it waits.
        m_vScreen->OnDisableUICamera();
        m_vServer->Answer("jq_stage_start", {ReplyBody(0, vCase.iResult)});
        auto vRun = Run(
            m_vAccount->DoAPI_STAGE_START(iMissionStage, false, false, false, 0, 0, 0, 0, false, OnDone()));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get(vCase.strKEY));
        // While the box is open the routine is parked in Wait. It ends after the press below.
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
        EXPECT_EQ(JQ_GameMGR::a_bConsecutivelyFlag(), !vCase.bClearsConsecutive);
        EXPECT_TRUE(m_vScreen->a_vUICamera()->IsEnabled()) << "the box must be pressable";
        // A box on its timer shows its OK only when the time is up.
        EXPECT_EQ(OpenBoxes()[0]->Find("One/B1")->IsActiveSelf(), !vCase.bTimer);
        PressOne(OpenBoxes()[0]);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_FALSE(Succeeded());
        EXPECT_FALSE(m_vAccount->a_bAPIProcess());
        EXPECT_TRUE(Order().empty());
        // Passes share one screen, and the next one asserts exactly one open box, so a frame runs
        // before it starts.
        Frames(1);
    }
}

// Four tables: result, currencies, stage items, additional rewards. The callback must come after
// the missions update, so that a caller reading the missions sees the new try.
TEST_F(PlayCallsTest, PveStartStoresTheRewardsAndCountsATowerTryBeforeTheCallback)
{
    m_vServer->Answer(
        "jq_pve_stage_start",
        {Tables({{Row({{"Result", "0"}})},
                 {Row({{"Type", "1"}, {"Count", "50"}})},
                 {Row({{"Item ID", "100"}, {"GUID", "901"}}), Row({{"Item ID", "555"}})},
                 {Row({{"GoodsType", "2"}, {"Count", "5"}}), Row({{"GoodsType", "2"}, {"Count", "6"}})}})});
    auto vRun = Run(m_vAccount->DoAPI_PVE_STAGE_START(iTowerStage, JQ_ShopGoodsType{2}, 3, false, OnDone()));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_EQ(Query("jq_pve_stage_start"), "TOKEN=&strDeviceID=" + m_strDevice +
                                               "&lAccNo=77&lCharNo=11&iStageID=20101&btGoodsType=2&iRate=3"
                                               "&btTutorial=0");
    EXPECT_EQ(Order(), (Calls{"missions", "done"}));
    ASSERT_EQ(m_vCHAR->a_vStageITEMs().size(), 1u);
    ASSERT_EQ(m_vCHAR->a_vStageITEMs().at(0).size(), 1u) << "an item id without a row adds nothing";
    EXPECT_EQ(m_vCHAR->a_vStageITEMs().at(0)[0]->a_lGUID(), 901);
    // Two rows with the same goods type are appended, 5 and then 6. Neither summing nor
    // overwriting would pass.
    EXPECT_EQ(m_vCHAR->a_vStageAddRewards().at(JQ_ShopGoodsType{2}), (std::vector<int>{5, 6}));
}

// A result of 0 is not enough for this call: with its other tables empty the reply counts as
// damaged and opens the retry box. The retry takes the second scripted reply, a real refusal with
// -50, which shows a different box.
TEST_F(PlayCallsTest, PveStartWithoutItsTablesOffersRetryAndAppliesNothing)
{
    m_vServer->Answer("jq_pve_stage_start",
                      {Tables({{Row({{"Result", "0"}})}, {}, {}, {}}), Tables({{Row({{"Result", "-50"}})}})});
    auto vRun = Run(m_vAccount->DoAPI_PVE_STAGE_START(iTowerStage, JQ_ShopGoodsType{0}, 1, false, OnDone()));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
    PressTwo(OpenBoxes()[0], 1);
    // The old box may still be open right after the press, so the condition also asks for a
    // different text. Otherwise the first box could be taken for the second.
    ASSERT_TRUE(RunUntil([&] {
        return OpenBoxes().size() == 1 && m_vAccount->a_eSTEP() == STEP::Wait &&
               BoxText(OpenBoxes()[0]) != engine::Localization::Get("text_key_error_connect");
    }));
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_ziro_shortage"));
    PressOne(OpenBoxes()[0]);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Order().empty()) << "a failed start counts no try";
    EXPECT_TRUE(m_vCHAR->a_vStageITEMs().empty());
}

// Follows a won stage through its four calls: begin-update, result, items, commit. The start left
// a correction of 100, the run earned 50, so the report carries lEXP=150, and the correction is
// back at 0 afterwards.
TEST_F(PlayCallsTest, StageResultSendsTheCorrectedExperienceAndCommitsTheNewItems)
{
    m_vCHAR->a_iRevEXP(100);
    m_vAccount->a_iUsePotionCount(2);
    AddStageItem(0);
    // The second table is empty and the reply is still accepted, unlike the tower start, which
    // treats empty tables as damage.
    m_vServer->Answer("jq_stage_result", {Tables({{Row({{"Result", "0"}})},
                                                  {},
                                                  {Row({{"EXP", "1234"}})},
                                                  {Row({{"Stage ID", "10101"}, {"Perfect", "1"}})},
                                                  {Row({{"Levelup Mail", "2"}})}})});
    // Written by hand because this reply has another shape: an outer result plus a DATA list that
    // holds a complete reply of its own.
    m_vServer->Answer("jq_stage_result_item",
                      {R"({"result": ")" + B64(0) + R"(", "DATA": [)" + ReplyBody(0, 0) + "]}"});
    m_vServer->Answer(
        "jq_stage_result_item_commit",
        {Tables({{Row({{"Result", "0"}})},
                 {Row({{"Slot Index", "0"}, {"Item ID", "100"}, {"GUID", "601"}, {"Gear SET1", "1"}}),
                  Row({{"Item ID", "100"}, {"GUID", "602"}})}})});
    const auto iMark = m_vServer->Calls().size();
    auto vRun =
        Run(m_vAccount->DoAPI_STAGE_RESULT(false, true, iMissionStage, 1, 95, 300, 50, false, OnDone()));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_stage_result", "jq_stage_result_item",
                                        "jq_stage_result_item_commit"}));
    const std::string strQuery = Query("jq_stage_result");
    // The query is compared in two pieces around fPerfectRate, whose value is left open, as is
    // that of lResultFlag. If fPerfectRate were absent, find would give npos, the whole query
    // would be compared and the check would fail.
    EXPECT_EQ(strQuery.substr(0, strQuery.find("&fPerfectRate")),
              "TOKEN=&strDeviceID=" + m_strDevice +
                  "&lAccNo=77&lCharNo=11&iStageID=10101&btSuccess=1&iSecond=95&lGold=300&lEXP=150");
    EXPECT_NE(strQuery.find("&iRepeatCount=1&btTutorial=0&iUsePotionCount=2&lResultFlag="),
              std::string::npos);
    EXPECT_EQ(Order(), (Calls{"missions", "done"}));
    // The server's figure replaces the local one. It is not 1000 plus the reported 150.
    EXPECT_EQ(m_vCHAR->a_lEXP(), 1234);
    EXPECT_EQ(m_vCHAR->a_iRevEXP(), 0);
    EXPECT_EQ(m_vAccount->a_iLevelupMail(), 2);
    EXPECT_EQ(m_vAccount->a_iUsePotionCount(), 0);
    EXPECT_EQ(m_vCHAR->GetStageDB(iMissionStage)->a_iSucceeded()[0], 1);

    // The row without a slot reads as slot 3 and is skipped; the other is worn in set 1 only.
    auto vNew = m_vAccount->GetItem(601);
    ASSERT_TRUE(vNew);
    EXPECT_FALSE(m_vAccount->GetItem(602));
    for (int iSet = 0; iSet < 3; ++iSet) {
        const int iIndex = m_vCHAR->GetGearIndex(JQ_GearSetType{static_cast<std::uint8_t>(iSet)}, 0);
        // Asserted before the cast below: a negative index turned into size_t would become a huge
        // number and read outside the gear list.
        ASSERT_GE(iIndex, 0);
        EXPECT_EQ(m_vCHAR->a_vGEARs()[static_cast<std::size_t>(iIndex)] == vNew, iSet == 1) << iSet;
    }
}

// Losing a mission stage discards its drops: the road ends after the report, with neither item
// call sent, and the list of stage items is empty.
TEST_F(PlayCallsTest, AFailedMissionStageSendsNoItems)
{
    AddStageItem(0);
    m_vServer->Answer("jq_stage_result", {ReplyBody(0, 0)});
    const auto iMark = m_vServer->Calls().size();
    auto vRun =
        Run(m_vAccount->DoAPI_STAGE_RESULT(false, false, iMissionStage, 1, 10, 0, 0, false, OnDone()));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_stage_result"}));
    EXPECT_TRUE(m_vCHAR->a_vStageITEMs().empty());
}

// By the time the report goes out, the character's total is taken to include the 50 from the run.
// A refused report subtracts them, 1000 - 50 = 950. An accepted one sets the server's 1050, and a
// later failure in the commit must leave that figure alone.
TEST_F(PlayCallsTest, ExperienceIsTakenBackOnlyWhenTheReportItselfFailed)
{
    struct Case {
        const char* strName;
        std::string strReport;
        std::string strCommit;
        std::int64_t lEXP;
    };
    const std::vector<Case> vCases = {
        // The server refused the report: the 50 it gave are not the character's.
        {"report refused", ReplyBody(0, 5), ReplyBody(0, 0), 950},
        // The server credited the report; ignoring the commit must not take them again.
        {"commit ignored", Tables({{Row({{"Result", "0"}})}, {}, {Row({{"EXP", "1050"}})}}), ReplyBody(0, 3),
         1050},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // Both passes use the same character and the same list, so the callbacks, the experience
        // and the drop are set up anew each time.
        Order().clear();
        m_vCHAR->a_lEXP(1000);
        AddStageItem(0);
        m_vServer->Answer("jq_stage_result", {vCase.strReport});
        m_vServer->Answer("jq_stage_result_item",
                          {R"({"result": ")" + B64(0) + R"(", "DATA": [)" + ReplyBody(0, 0) + "]}"});
        m_vServer->Answer("jq_stage_result_item_commit", {vCase.strCommit});
        auto vRun =
            Run(m_vAccount->DoAPI_STAGE_RESULT(false, true, iMissionStage, 1, 10, 0, 50, false, OnDone()));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
        // The second button gives up, the first one sends the call again. Giving up lets the
        // routine end, and in this call the callback still runs.
        PressTwo(OpenBoxes()[0], 2);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vCHAR->a_lEXP(), vCase.lEXP);
        EXPECT_EQ(Order(), Calls{"done"}) << "the result window always moves on";
        EXPECT_FALSE(m_vAccount->a_bAPI_STAGE_RESULT());
        Frames(1);
    }
}

TEST_F(PlayCallsTest, ResourceSaveSendsTotalsAndKeepsTheGainsOnAFailedReply)
{
    m_vAccount->a_lGold(1000);
    m_vCHAR->AddGold(200);
    // Worked out before the calls, because a successful save moves the stage gold into a_lGold.
    // GetTotalStageGold is asked instead of writing 200, so the test does not depend on how the
    // gain is counted.
    const std::int64_t lGoldSent = 1000 + m_vCHAR->GetTotalStageGold();
    m_vServer->Answer("jq_save_stageresource_result",
                      {ReplyBody(0, 0, R"(, "table1": [{"Levelup Mail": ")" + B64(4) + R"("}])")});
    const auto iMark = m_vServer->Calls().size();
    // Started with StartRoutine, since Run would carry the first call to its end before the second
    // began. With both under way, the second has to end without a request or a callback of its
    // own.
    auto vFirst =
        m_vScreen->StartRoutine(m_vAccount->DoAPI_STAGE_RESULT_MISSION(iMissionStage, 30, 5, 7, OnDone()));
    auto vSecond =
        m_vScreen->StartRoutine(m_vAccount->DoAPI_STAGE_RESULT_MISSION(iMissionStage, 30, 5, 7, OnDone()));
    ASSERT_TRUE(RunUntil([&] { return vFirst.IsDone() && vSecond.IsDone(); }));
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_save_stageresource_result"}));
    // The save reports totals: the stage ID and the values 30, 5 and 7 do not appear in the query.
    EXPECT_EQ(Query("jq_save_stageresource_result"),
              "TOKEN=&lAccountNo=77&lCharNo=11&lExp=1000&lGold=" + std::to_string(lGoldSent) + "&lPotion=0");
    EXPECT_EQ(m_vAccount->a_lGold(), lGoldSent);
    EXPECT_EQ(m_vAccount->a_iLevelupMail(), 4);
    EXPECT_EQ(Order(), (Calls{"missions", "done"})) << "one request, one callback";
}

// Unlike the mission result, a tower result that is given up does not run the callback. The guard
// flag and the experience correction are still reset, so nothing of this run carries over into the
// next one.
TEST_F(PlayCallsTest, AFailedPveResultRunsNoCallbackAndFreesItsGuard)
{
    m_vCHAR->a_iRevEXP(40);
    m_vServer->Answer("jq_pve_stage_result", {ReplyBody(0, -1)});
    auto vRun = Run(m_vAccount->DoAPI_PVE_STAGE_RESULT(iTowerStage, true, OnDone()));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(Order().empty());
    EXPECT_FALSE(m_vAccount->a_bAPI_PVE_STAGE_RESULT());
    EXPECT_EQ(m_vCHAR->a_iRevEXP(), 0);
}

TEST_F(PlayCallsTest, ATowerRunHandsOnItsDropsWhenClearedAndDropsThemWhenLeft)
{
    ASSERT_TRUE(JQ_ResMGR::a_inst());
    JQ_ResMGR::a_inst()->a_iCurrentStageID(iTowerStage);
    // The same call with and without success. Both report to the server and both count as
    // succeeded, but only a cleared run goes on to the item and commit calls.
    for (const bool bSuccess : {true, false}) {
        AddStageItem(0);
        m_vServer->Answer("jq_pve_stage_result", {ReplyBody(0, 0)});
        m_vServer->Answer("jq_stage_result_item",
                          {R"({"result": ")" + B64(0) + R"(", "DATA": [)" + ReplyBody(0, 0) + "]}"});
        m_vServer->Answer(
            "jq_stage_result_item_commit",
            {Tables({{Row({{"Result", "0"}})}, {Row({{"Slot Index", "0"}, {"Item ID", "100"}})}})});
        const auto iMark = m_vServer->Calls().size();
        auto vRun = Run(m_vAccount->DoAPI_PVE_STAGE_RESULT(iTowerStage, bSuccess, OnDone()));
        ASSERT_TRUE(vRun.IsDone());
        const Calls vCleared = {"jq_begin_update", "jq_pve_stage_result", "jq_stage_result_item",
                                "jq_stage_result_item_commit"};
        const Calls vLeft = {"jq_begin_update", "jq_pve_stage_result"};
        EXPECT_EQ(CallsSince(iMark), bSuccess ? vCleared : vLeft);
        EXPECT_TRUE(Succeeded());
        if (!bSuccess) {
            EXPECT_TRUE(m_vCHAR->a_vStageITEMs().empty()) << "a run left keeps none of its drops";
        }
    }
}

TEST_F(PlayCallsTest, AGrantedPveRunWithABadRewardRowEndsAndItsBoxOnlyCloses)
{
    // A reward row naming a slot out of range opens the item rows' retry box; the run
    // itself was granted, so the road ends and the box must not send it again.
    m_vServer->Answer("jq_pve_stage_result", {Tables({{Row({{"Result", "0"}})},
                                                      {Row({{"Type", "1"}, {"Count", "70"}})},
                                                      {},
                                                      {Row({{"Slot Index", "9"}, {"Item ID", "100"}})}})});
    const auto iMark = m_vServer->Calls().size();
    // Run would return as soon as the box opens, while the routine still has to finish behind it,
    // so the end is awaited explicitly.
    auto vRun = m_vScreen->StartRoutine(m_vAccount->DoAPI_PVE_STAGE_RESULT(iTowerStage, true, OnDone()));
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(Order(), (Calls{"missions", "done"}));
    // The currency table is applied although a row in a later table is bad.
    EXPECT_EQ(m_vAccount->a_lGold(), 70);
    ASSERT_EQ(OpenBoxes().size(), 1u);
    PressTwo(OpenBoxes()[0], 1);
    // Ten frames give a wrongly repeated request time to show up in the call list before it is
    // compared.
    Frames(10);
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_pve_stage_result"}));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

// Runs an empty load, a save and a load with two rows in a row, so that a verdict left over from
// one reply would be seen in the next. An empty load gives no callback, but it must not silence
// the save after it.
TEST_F(PlayCallsTest, EachBuffCallJudgesOnlyItsOwnReply)
{
    m_vServer->Answer("jq_load_buff", {Tables({{}}), Tables({{Row({{"BuffID", "2"}, {"Second", "600"}}),
                                                              Row({{"BuffID", "6"}, {"Second", "30"}})}})});
    m_vServer->Answer("jq_save_buff", {ReplyBody(0, 0, "")});
    struct Case {
        const char* strName;
        // Held as a function so that the call is made when its pass comes, not while the table is
        // being built.
        std::function<engine::Routine()> fStart;
        // Running total, because the list is not cleared between passes: empty, then one "done",
        // then two.
        std::vector<std::string> vOrder;
    };
    const std::vector<Case> vCases = {
        {"empty load", [&] { return m_vAccount->DoAPI_LOAD_BUFF(OnDone()); }, {}},
        {"save after it",
         [&] {
             return m_vAccount->DoAPI_SAVE_BUFF(JQ_BuffState::Entry, JQ_BuffType::DamageUp, 600, OnDone());
         },
         {"done"}},
        {"load with rows", [&] { return m_vAccount->DoAPI_LOAD_BUFF(OnDone()); }, {"done", "done"}},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        auto vRun = Run(vCase.fStart());
        ASSERT_TRUE(vRun.IsDone());
        EXPECT_EQ(Order(), vCase.vOrder);
    }
    EXPECT_EQ(Query("jq_load_buff"), "TOKEN=&lAccountNo=77");
    EXPECT_EQ(Query("jq_save_buff"), "TOKEN=&lAccountNo=77&iAction=1&iBuffID=2&iValue=600");
    // Compared without a mark, so it covers the test from its beginning. The buff calls go out
    // directly, without the begin-update that comes before the stage calls.
    EXPECT_EQ(m_vServer->Calls(), (Calls{"jq_load_buff", "jq_save_buff", "jq_load_buff"}))
        << "no begin-update";
}

// Three ways to end without a callback: a buff type of None is stopped before sending, a result of
// -3 is refused without a box, and a shop ID without an entry is stopped before sending but marks
// the failure.
TEST_F(PlayCallsTest, BuffSavesThatSendNothingOrAreRefusedRunNoCallback)
{
    auto vRun = Run(m_vAccount->DoAPI_SAVE_BUFF(JQ_BuffState::Entry, JQ_BuffType::None, 5, OnDone()));
    EXPECT_TRUE(vRun.IsDone());
    EXPECT_TRUE(m_vServer->Calls().empty());
    m_vServer->Answer("jq_save_buff", {ReplyBody(0, -3)});
    vRun = Run(
        m_vAccount->DoAPI_SAVE_BUFF(JQ_BuffState::Release, JQ_BuffType::SubjugateGoldDown, 100, OnDone()));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_TRUE(Order().empty());
    // The statue buff without a shop entry sends nothing either, and says it failed.
    m_vAccount->a_bAPIResultFail(false);
    vRun = Run(m_vAccount->DoAPI_SCULPTURE_BUFF(0));
    EXPECT_TRUE(vRun.IsDone());
    EXPECT_EQ(m_vServer->Calls(), Calls{"jq_save_buff"});
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
}

TEST_F(PlayCallsTest, StatueBuffRefreshesItsShopEntryAndADamagedReplyAppliesNothing)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    ASSERT_TRUE(vShopMGR);
    ASSERT_TRUE(
        vShopMGR->LoadShopData(StoredRows({{{"ID", "400001"}, {"TabIndex", "1"}, {"GoodsType", "0"}}})));
    // Fetched before the call and read again after it, so the test shows that the reply updates
    // this very entry.
    auto vEntry = vShopMGR->GetShopItem(400001);
    ASSERT_TRUE(vEntry);
    // Two replies in turn: a good one that raises the daily count to 2, then one whose row is raw
    // text. The character '!' is not part of the Base64 alphabet, so its values cannot be decoded.
    m_vServer->Answer("jq_save_sculpture_buff",
                      {Tables({{Row({{"Result", "0"}})}, {Row({{"ID", "400001"}, {"DailyBuyCount", "2"}})}}),
                       Tables({{Row({{"Result", "0"}})}, {R"({"ID": "!!", "DailyBuyCount": "!!"})"}})});
    auto vRun = Run(m_vAccount->DoAPI_SCULPTURE_BUFF(400001));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_EQ(Query("jq_save_sculpture_buff"), "TOKEN=&lAccNo=77&lCharNo=11&iShopID=400001");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(vEntry->a_iDailyBuyCount(), 2);

    // A value that is not Base64: the retry box, the entry as it was.
    vRun = Run(m_vAccount->DoAPI_SCULPTURE_BUFF(400001));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_FALSE(Succeeded());
    EXPECT_EQ(vEntry->a_iDailyBuyCount(), 2);
}

// Compare with the refused save above: a readable negative result stays without a box, an
// unreadable one opens the retry box, and the callback waits until the retry succeeds.
TEST_F(PlayCallsTest, ADamagedBuffReplyHoldsItsRetryBoxAndShowsNothing)
{
    // A "Result" that is not Base64 must not pass as a missing one.
    m_vServer->Answer("jq_save_buff", {Tables({{R"({"Result": "!!", "Action": "!!", "BuffID": "!!"})"}}),
                                       ReplyBody(0, 0, "")});
    auto vRun = Run(m_vAccount->DoAPI_SAVE_BUFF(JQ_BuffState::Entry, JQ_BuffType::DamageUp, 600, OnDone()));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
    EXPECT_TRUE(Order().empty());
    // Its retry sends the same call again.
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_EQ(Order(), Calls{"done"});
    EXPECT_EQ(m_vServer->Calls(), (Calls{"jq_save_buff", "jq_save_buff"}));
}

// The result chooses the box: -18 gives one with a single button and leaves the failure flag
// unset, -5 gives the connection box with two buttons and sets the flag when it is given up.
TEST_F(PlayCallsTest, RevivalRefusalsByResult)
{
    struct Case {
        int iResult;
        const char* strKEY;
        bool bOneButton;
    };
    for (const auto& vCase :
         {Case{-18, "text_key_error_ziro_shortage", true}, Case{-5, "text_key_error_connect", false}}) {
        SCOPED_TRACE(vCase.iResult);
        m_vServer->Answer("jq_character_revival", {ReplyBody(0, vCase.iResult)});
        auto vRun = Run(m_vAccount->DoAPI_CHARACTER_REVIVAL(30));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get(vCase.strKEY));
        if (vCase.bOneButton) {
            PressOne(OpenBoxes()[0]);
        } else {
            PressTwo(OpenBoxes()[0], 2);
        }
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vAccount->a_bAPIResultFail(), !vCase.bOneButton) << "the odin box marks nothing failed";
        Frames(1);
    }
    EXPECT_EQ(Query("jq_character_revival"), "TOKEN=&strDeviceID=" + m_strDevice + "&lAccNo=77&lPay=30");
}

// The reply decides, not the request: slot 0 is asked for, the server answers 1, and 1 becomes the
// selection. A reply without that table still counts as success and runs the callback.
TEST_F(PlayCallsTest, CharacterSelectTakesTheRepliedSlot)
{
    m_vServer->Answer("jq_character_select",
                      {Tables({{Row({{"Result", "0"}})}, {Row({{"Slot Index", "1"}})}}), ReplyBody(0, 0)});
    auto vRun = Run(m_vAccount->DoAPI_CHARACTER_SELECT(0, OnDone()));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_EQ(Query("jq_character_select"), "TOKEN=&strDeviceID=" + m_strDevice + "&lAccNo=77&btSlotID=0");
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 1);
    vRun = Run(m_vAccount->DoAPI_CHARACTER_SELECT(1, OnDone()));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 1) << "without table1 the local selection stays";
    EXPECT_EQ(Order(), (Calls{"done", "done"}));
}

// Replaces the plain screen with a JQ_CharacterUI, because the creation and selection calls also
// act on that screen's back-key flag and input camera.
class CharacterScreenTest : public PlayCallsTest {
protected:
    void SetUp() override
    {
        PlayCallsTest::SetUp();
        // A minimal screen: the fields name child objects with '#', and "#Root:InputCamera" names
        // a component on one of them. Renaming a child means changing these references as well.
        auto vData = engine::Json::Parse(R"({"name": "Screen", "components": [{"class": "JQ_CharacterUI",
            "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
            "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})");
        ASSERT_TRUE(vData.Ok()) << vData.error;
        engine::TemplateReader vReader(nullptr);
        auto vTemplate = vReader.ReadTemplate(vData.tree, "Screen");
        ASSERT_TRUE(vTemplate.Ok()) << vTemplate.Error();
        // The old screen is removed and a frame run before the new one is made, so that the new
        // one is the current UI. The assertion after the instantiation checks this.
        engine::Object::Destroy(m_vScreen->GetObject());
        Frames(1);
        m_vCharacterUI = engine::Object::Instantiate(Ref<engine::Object>(vTemplate.Value()))
                             ->GetComponent<JQ_CharacterUI>();
        ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), m_vCharacterUI.As<JQ_UIBase>());
        // Run starts its routines on m_vScreen, which still points to the destroyed screen until
        // this line.
        m_vScreen = m_vCharacterUI.As<JQ_UIBase>();
    }

    Ref<JQ_CharacterUI> m_vCharacterUI;
};

// A new character counts as created when the result is not negative and the serial is not 0.
// Result 0 with serial 0 is refused, -4 with serial 88 is refused and the serial not kept, 5 with
// serial 88 is accepted.
TEST_F(CharacterScreenTest, ACreationRefusalIsShownAndReleasesTheBackKey)
{
    m_vAccount->ResetSlotIndex(2);
    // The new record has no capacity yet, and creation is not spared the full-inventory test.
    m_vAccount->GetCharacterDB(2)->a_iInvenCountMAX(50);
    struct Case {
        const char* strName;
        std::string strReply;
        std::int64_t lSerial;
        bool bBox;
    };
    // The passes share one character record, and the accepted case, which stores serial 88, comes
    // last, after the two that expect 0.
    const std::vector<Case> vCases = {
        {"no serial", Tables({{Row({{"Result", "0"}, {"SerialNo", "0"}})}}), 0, true},
        {"refused", Tables({{Row({{"Result", "-4"}, {"SerialNo", "88"}})}}), 0, true},
        {"positive result", Tables({{Row({{"Result", "5"}, {"SerialNo", "88"}})}}), 88, false},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        Order().clear();
        // The state of a screen waiting for its reply: back key held and input off. A refusal has
        // to undo both, or the player could neither press the box nor leave. An accepted creation
        // keeps the back key held.
        m_vCharacterUI->a_bBackBtnCheck(true);
        m_vCharacterUI->OnDisableUICamera();
        m_vServer->Answer("jq_create_char", {vCase.strReply});
        auto vRun =
            Run(m_vAccount->DoAPI_CREATE_CHAR(2, JQ_InfluenceType{3}, JQ_ElementType::Poison, OnDone()));
        // Here the routine ends with the box still open, so the boxes are closed further down,
        // after the checks.
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vAccount->GetCharacterDB(2)->a_lSerialNO(), vCase.lSerial);
        EXPECT_EQ(OpenBoxes().size(), vCase.bBox ? 1u : 0u);
        EXPECT_EQ(m_vCharacterUI->a_bBackBtnCheck(), !vCase.bBox);
        if (vCase.bBox) {
            EXPECT_TRUE(m_vCharacterUI->a_vUICamera()->IsEnabled());
        }
        EXPECT_EQ(Order(), vCase.bBox ? Calls{} : Calls{"done"});
        for (const auto& vBox : OpenBoxes()) {
            PressOne(vBox);
        }
        Frames(1);
    }
    EXPECT_EQ(Query("jq_create_char"),
              "TOKEN=&strDeviceID=" + m_strDevice + "&lAccNo=77&btSlotID=2&btCategoryID=3&iElement=3");
}

// The back key is free as soon as the box opens, before a button is pressed. Giving up then ends
// the call without the callback.
TEST_F(CharacterScreenTest, AnIgnoredSelectReleasesTheBackKey)
{
    m_vCharacterUI->a_bBackBtnCheck(true);
    m_vServer->Answer("jq_character_select", {ReplyBody(0, -1)});
    auto vRun = Run(m_vAccount->DoAPI_CHARACTER_SELECT(0, OnDone()));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_FALSE(m_vCharacterUI->a_bBackBtnCheck());
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(Order().empty());
}

} // namespace
