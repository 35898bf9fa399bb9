// The shop calls (load, purchase, mystery box) and the missions update with its commit,
// over the scripted loopback server.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_ShopMGR.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

using solvane::testing::B64;
using solvane::testing::LogIn;
using solvane::testing::QueryValue;
using solvane::testing::Reply;
using solvane::testing::ReplyBody;
using solvane::testing::ResultRow;
using solvane::testing::ScriptedServer;
using solvane::testing::SeatCharacter;
using solvane::testing::StoredRows;
using solvane::testing::TextFields;
using solvane::testing::UploadTable;

// LogIn and SeatCharacter take these two numbers, and the tests expect them back as query text:
// "77" in lAccNo and "11" in lCharNo.
constexpr std::int64_t kAccNo = 77;
constexpr std::int64_t kCharNo = 11;

// Item rows for slot 0 with GUIDs 1001, 1002 and on.
engine::Json ItemRows(int iCount, const std::string& strSlot = "0")
{
    // Only the GUID differs from row to row, so a list of GUIDs is enough to tell in which order
    // the rows were taken.
    std::vector<TextFields> vRows;
    for (int i = 0; i < iCount; ++i) {
        vRows.push_back({{"Slot Index", strSlot}, {"Item ID", "100"}, {"GUID", std::to_string(1001 + i)}});
    }
    return StoredRows(vRows);
}

// Logs an account in, seats a character and loads two shop rows, so that a test scripts only the
// reply of the call it makes. The starter runs each call and keeps its outcome: 1 for a good end,
// 0 for a failed one, and -1 while it has not ended, for example while a box holds the road.
class ShopMissionCallsTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        m_vStarter = engine::Object::Create("Starter")->AddComponent<JQ_TestCallStarter>();
        // A fatal assertion inside a helper leaves only that helper. The wrapper ends SetUp as
        // well, so the lines below never work on an account that is not logged in.
        ASSERT_NO_FATAL_FAILURE(LogIn(m_vAccount, kAccNo));
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, kCharNo));
        Char()->a_iInvenCountMAX(50);
        // The start balance differs from every amount in the replies (120 and 9), so a test can
        // tell a written reply from an untouched balance.
        m_vAccount->SetResources(JQ_ResourceType::gold, 500);

        m_vShopMGR = JQ_ShopMGR::a_inst();
        // Row 301 stands for three items and needs three free places; row 302 is the one the other
        // tests buy. The IDs 0 and 999 must stay out of this table, because the refusal test
        // counts on them being unknown.
        ASSERT_TRUE(m_vShopMGR->LoadShopData(
            StoredRows({{{"ID", "301"}, {"TabIndex", "1"}, {"GoodsType", "0"}, {"Count", "3"}},
                        {{"ID", "302"}, {"TabIndex", "1"}, {"GoodsType", "6"}, {"Count", "1"}}})));
        // The purchase and the missions update both open with this call. The one good answer
        // serves repeated calls too: the draw test buys four times on it.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // Slot 0 is the slot ItemRows names by default, so the items of a reply turn up in this
    // character.
    Shared<JQ_CharacterDB> Char() { return m_vAccount->GetCharDB(0); }

    // m_iDone of the starter shows whether the callback ran. Tests that have no interest in it
    // pass nullptr.
    Shared<engine::Callback> Done() { return ENGINE_CALLBACK(m_vStarter, JQ_TestCallStarter, Done); }

    // Starts the call on the starter and runs until it has ended.
    void Run(engine::Routine vCall) { RunCall(m_vStarter, std::move(vCall), m_vAccount); }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestCallStarter> m_vStarter;
    Ref<JQ_ShopMGR> m_vShopMGR;
};

TEST_F(ShopMissionCallsTest, APurchaseSendsItsValuesAndWritesTheReply)
{
    // table0 carries the result, table1 the balances, table3 the items and table4 the level-up
    // mail. Each table has its own check below.
    m_vServer->Answer("jq_shop_purchase", {Reply({{"table0", ResultRow(0)},
                                                  {"table1", StoredRows({{{"Type", "1"}, {"Count", "120"}}})},
                                                  {"table3", ItemRows(2)},
                                                  {"table4", StoredRows({{{"Levelup Mail", "4"}}})}})});
    Run(m_vAccount->DoAPI_SHOP_PURCHASE(302, Done()));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();

    const auto vTargets = Targets("jq_shop_purchase");
    // Stops the test here if nothing was sent, since vTargets[0] would then be read out of range.
    ASSERT_EQ(vTargets.size(), 1u);
    EXPECT_EQ(QueryValue(vTargets[0], "TOKEN"), "07");
    EXPECT_EQ(QueryValue(vTargets[0], "strDeviceID"), engine::DeviceId::Instance().Get());
    EXPECT_EQ(QueryValue(vTargets[0], "lAccNo"), "77");
    EXPECT_EQ(QueryValue(vTargets[0], "lCharNo"), "11");
    EXPECT_EQ(QueryValue(vTargets[0], "iShopID"), "302");
    // The Count of table1 is the new balance and not a change: 500 becomes 120, where adding would
    // give 620.
    EXPECT_EQ(m_vAccount->a_lGold(), 120);
    EXPECT_EQ(Char()->a_vITEMs().size(), 2u);
    EXPECT_EQ(m_vAccount->a_iLevelupMail(), 4);
    // Fewer than ten: the order of the rows.
    EXPECT_EQ(m_vShopMGR->a_vPurchaseGearGUID(), (std::vector<std::int64_t>{1001, 1002}));
    // Nothing is flagged, so the missions update after the purchase sends nothing.
    EXPECT_TRUE(Targets("jq_mission_update").empty());
}

TEST_F(ShopMissionCallsTest, OnlyADrawOfTenOrMoreShowsItsTenthItemFirst)
{
    // 9 and 10 lie on either side of the limit. 11 shows that it is the tenth item that comes
    // forward, and not the last.
    for (const int iCount : {1, 9, 10, 11}) {
        m_vServer->Answer("jq_shop_purchase",
                          {Reply({{"table0", ResultRow(0)}, {"table3", ItemRows(iCount)}})});
        Run(m_vAccount->DoAPI_SHOP_PURCHASE(302, nullptr));
        ASSERT_EQ(m_vStarter->m_iOutcome, 1) << iCount;
        const auto& vGUIDs = m_vShopMGR->a_vPurchaseGearGUID();
        // Each reply starts the list anew. A list that went on growing would hold 1 + 9 = 10
        // entries after the second pass, not 9.
        ASSERT_EQ(vGUIDs.size(), static_cast<std::size_t>(iCount));
        std::vector<std::int64_t> vExpected;
        for (int i = 0; i < iCount; ++i) {
            vExpected.push_back(1001 + i);
        }
        // For ten rows 1010 moves to the front and 1001 takes its place at the end, while 1002 to
        // 1009 stay. For eleven rows 1011 stays last.
        if (iCount >= 10) {
            std::swap(vExpected[0], vExpected[9]);
        }
        EXPECT_EQ(vGUIDs, vExpected) << iCount;
    }
}

TEST_F(ShopMissionCallsTest, APurchaseThatCannotBeMadeSendsNothing)
{
    // Each refusal is a failed outcome for its starter, even after a good call.
    for (const int iShopID : {0, 999}) {
        // The flag is put back to good before each call, so the 0 below must come from this
        // refusal and not from what an earlier call left behind.
        m_vAccount->a_bAPIResultFail(false);
        Run(m_vAccount->DoAPI_SHOP_PURCHASE(iShopID, nullptr));
        EXPECT_EQ(m_vStarter->m_iOutcome, 0) << iShopID;
    }
    m_vAccount->a_bAPIResultFail(false);
    // The mystery box call refuses an unknown ID in the same way, and neither call opens a box for
    // it.
    Run(m_vAccount->DoAPI_MYSTERY_LOAD_REWARD(999));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    EXPECT_TRUE(OpenBoxes().empty());
    // Two free places for a row of three items: the full-inventory box.
    Char()->a_iInvenCountMAX(2);
    m_vAccount->a_bAPIResultFail(false);
    Run(m_vAccount->DoAPI_SHOP_PURCHASE(301, nullptr));
    EXPECT_EQ(OpenBoxes().size(), 1u);
    // No button is pressed here. This box only informs, and the call ends while it is still open,
    // unlike the box of a purchase the server refused.
    ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    EXPECT_TRUE(Targets("jq_shop_purchase").empty());
    // The checks run before the begin call, so a refused purchase never opens an update on the
    // server.
    EXPECT_TRUE(Targets("jq_begin_update").empty());

    engine::Object::Destroy(OpenBoxes()[0]);
    Frames(1);
    // Exactly as many free places as row 301 has items. The purchase goes out, so the limit is
    // inclusive: 3 fit into 3, and 3 did not fit into 2.
    Char()->a_iInvenCountMAX(3);
    m_vServer->Answer("jq_shop_purchase", {Reply({{"table0", ResultRow(0)}})});
    Run(m_vAccount->DoAPI_SHOP_PURCHASE(301, nullptr));
    EXPECT_EQ(Targets("jq_shop_purchase").size(), 1u);
}

TEST_F(ShopMissionCallsTest, ARefusedPurchaseHoldsTheRoadUntilItsBoxIsAnswered)
{
    // No "table0" at all is the honor-point refusal.
    m_vServer->Answer("jq_shop_purchase", {Reply({})});
    Run(m_vAccount->DoAPI_SHOP_PURCHASE(302, Done()));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_ui_honorpoint_shortage");
    // Run has come back, but the call has not ended: it stays in Wait until the box is answered.
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    PressOne(OpenBoxes()[0]);
    ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    // A refused purchase does not run its callback. The missions update differs: its callback runs
    // after a failure too.
    EXPECT_EQ(m_vStarter->m_iDone, 0);
    // The refusal leaves the account in step.
    EXPECT_TRUE(m_vAccount->a_bDBSync());
}

TEST_F(ShopMissionCallsTest, ABadItemRowOfAGrantedPurchaseEndsItAndItsBoxOnlyCloses)
{
    // The second row names a slot out of range; the server has already sold the row.
    const auto vItems = StoredRows({{{"Slot Index", "0"}, {"Item ID", "100"}, {"GUID", "1001"}},
                                    {{"Slot Index", "5"}, {"Item ID", "100"}, {"GUID", "1002"}}});
    m_vServer->Answer("jq_shop_purchase", {Reply({{"table0", ResultRow(0)},
                                                  {"table1", StoredRows({{{"Type", "1"}, {"Count", "120"}}})},
                                                  {"table3", vItems},
                                                  {"table4", StoredRows({{{"Levelup Mail", "4"}}})}})});
    Run(m_vAccount->DoAPI_SHOP_PURCHASE(302, Done()));
    ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
    // The starter sees a good end although a box is open, because the purchase itself was granted.
    EXPECT_EQ(m_vStarter->m_iOutcome, 1);
    // The balance and the mail count are still written. One bad row in table3 does not cost the
    // player the other tables of the reply.
    EXPECT_EQ(m_vAccount->a_lGold(), 120);
    EXPECT_EQ(m_vAccount->a_iLevelupMail(), 4);
    // The good row is kept and only the row for slot 5 is left out.
    EXPECT_EQ(Char()->a_vITEMs().size(), 1u);
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_error_connect");
    // Retry of the ended road only closes the box: nothing is bought twice.
    PressTwo(OpenBoxes()[0], 1);
    // Ten frames give a repeated purchase time to reach the server before the calls are counted.
    Frames(10);
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_EQ(Targets("jq_shop_purchase").size(), 1u);
    EXPECT_EQ(Targets("jq_begin_update").size(), 1u);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

TEST_F(ShopMissionCallsTest, TheShopLoadRetriesUntilItHasItsRows)
{
    const auto vTabs = StoredRows({{{"TabIndex", "1"}}});
    // The two answers are used in turn. The first is a success by its table0 but has no table1,
    // and a load without shop rows counts as failed and opens the retry box.
    m_vServer->Answer("jq_load_shop", {Reply({{"table0", ResultRow(0)}}),
                                       Reply({{"table0", ResultRow(0)},
                                              {"table1", StoredRows({{{"ID", "401"}, {"TabIndex", "2"}}})},
                                              {"table5", vTabs}})});
    Run(m_vAccount->LoadShopDataFromAPI(nullptr));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // The rows held before stay until a good answer comes.
    EXPECT_TRUE(m_vShopMGR->GetShopData(302));
    // Button 1 is retry: the load sends its call again and gets the second answer. Button 2 of
    // such a box is ignore.
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(m_vStarter->m_iOutcome, 1);
    // A good load replaces the whole table: 302 from SetUp is gone, and 401 is there.
    EXPECT_FALSE(m_vShopMGR->GetShopData(302));
    EXPECT_TRUE(m_vShopMGR->GetShopData(401));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    const auto vTargets = Targets("jq_load_shop");
    ASSERT_EQ(vTargets.size(), 2u);
    EXPECT_EQ(QueryValue(vTargets[0], "TOKEN"), "07");
    EXPECT_EQ(QueryValue(vTargets[0], "lAccNo"), "77");
    EXPECT_EQ(QueryValue(vTargets[0], "btPlatform"), "2");
}

TEST_F(ShopMissionCallsTest, AShopLoadLeavesARoadHeldByItsBoxAlone)
{
    // The dropped purchase opens a box and stays in Wait, which is the state the load has to
    // respect.
    m_vServer->Answer("jq_shop_purchase", {ScriptedServer::kDrop});
    Run(m_vAccount->DoAPI_SHOP_PURCHASE(302, nullptr));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    ASSERT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);

    m_vServer->Answer("jq_load_shop", {Reply({{"table0", ResultRow(0)}, {"table1", StoredRows({})}})});
    // Started directly and not through Run, because the test must go on while the load is still
    // waiting.
    auto vLoad = m_vStarter->StartRoutine(m_vAccount->LoadShopDataFromAPI(nullptr));
    Frames(10);
    EXPECT_TRUE(Targets("jq_load_shop").empty()) << "it waits for the held road";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    // Ignore ends the purchase; then the load runs.
    PressTwo(OpenBoxes()[0], 2);
    // The routine's own handle tells when the load has ended. The starter's outcome, 0, is that of
    // the ignored purchase.
    ASSERT_TRUE(RunUntil([&] { return vLoad.IsDone(); }));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    EXPECT_EQ(Targets("jq_load_shop").size(), 1u);
}

TEST_F(ShopMissionCallsTest, OfflineTheShopLoadSendsNothing)
{
    JQ_ResMGR::a_inst()->a_bOFFLINE(true);
    Run(m_vAccount->LoadShopDataFromAPI(nullptr));
    // Offline counts as a good end and not as a failure, so whoever started the load can go on.
    EXPECT_EQ(m_vStarter->m_iOutcome, 1);
    EXPECT_TRUE(m_vServer->Calls().empty());
}

TEST_F(ShopMissionCallsTest, AMysteryBoxDrawWithoutAnythingToShowItEndsFailed)
{
    // One reply of the server and the text of the box it must lead to, where "<no box>" stands for
    // an empty screen.
    struct Case {
        std::string strReply;
        std::string strBox;
    };
    const std::vector<Case> vCases = {
        {Reply({{"table0", ResultRow(-12)}}), "text_key_error_mysterybox_key_shortage"},
        {Reply({{"table0", ResultRow(-11)}}), "text_key_ui_ziro_shortage"},
        // Success, but the current screen has no mystery box: nothing is written.
        {Reply({{"table0", ResultRow(0)},
                {"table1", StoredRows({{{"ID", "1"}}})},
                {"table2", StoredRows({{{"Type", "1"}, {"Count", "9"}}})}}),
         "<no box>"},
    };
    for (const auto& vCase : vCases) {
        m_vServer->Answer("jq_mystery_reward", {vCase.strReply});
        Run(m_vAccount->DoAPI_MYSTERY_LOAD_REWARD(302));
        // The box of a negative result does not hold the road here: the call ends as failed
        // without a press.
        ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; })) << vCase.strBox;
        EXPECT_EQ(m_vStarter->m_iOutcome, 0) << vCase.strBox;
        EXPECT_EQ(BoxText(), vCase.strBox);
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
        // The third reply names 9 as the new amount for Type 1, the type that sets gold in the
        // purchase tests. The balance stays at 500, so a draw that cannot be shown writes nothing.
        EXPECT_EQ(m_vAccount->a_lGold(), 500);
        // Clears the screen, so that the next case reads its own box and not this one.
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
    }
    const auto vTargets = Targets("jq_mystery_reward");
    // All three draws reached the server, so these failures come from handling the reply and not
    // from a check before sending.
    ASSERT_EQ(vTargets.size(), 3u);
    EXPECT_EQ(QueryValue(vTargets[0], "lCharNo"), "11");
    EXPECT_EQ(QueryValue(vTargets[0], "iShopID"), "302");
}

// Adds three daily missions to the shop set-up and flags the first and the last for upload. The
// unflagged 20002 between them shows that missions are picked by their flag and not by their
// position.
class MissionCallsTest : public ShopMissionCallsTest {
protected:
    void SetUp() override
    {
        ShopMissionCallsTest::SetUp();
        m_vMissionMGR = JQ_MissionMGR::a_inst();
        ASSERT_TRUE(m_vMissionMGR);
        auto& vDaily = m_vMissionMGR->a_dicMission()[JQ_MissionType::daily];
        for (const int iID : {20001, 20002, 20003}) {
            auto vData = Shared<JQ_MissionData>::Make();
            auto vNode = StoredRows({{{"iID", std::to_string(iID)}, {"btType", "0"}}});
            vData->Load(vNode[0]);
            vDaily.push_back(JQ_MissionBase::CreateMission(vData));
            // The flags below are set through these pointers, so a mission that was not created
            // must stop the set-up here.
            ASSERT_TRUE(vDaily.back());
        }
        vDaily[0]->a_bUpdate(true);
        vDaily[2]->a_bUpdate(true);
    }

    // The index is the place in the daily list: 0 is mission 20001 and 2 is mission 20003.
    Shared<JQ_MissionBase> Mission(int iIndex)
    {
        return m_vMissionMGR->a_dicMission()[JQ_MissionType::daily][static_cast<std::size_t>(iIndex)];
    }

    // Builds the answer to a table upload: an outer result of 0 and one reply body in DATA for
    // each number. {0, -1} gives two elements of which the second fails, so a failure can only
    // show in an element, never in the outer result.
    static std::string TableReply(const std::vector<int>& vResults)
    {
        std::string strBody = R"({"result": ")" + B64(0) + R"(", "DATA": [)";
        for (std::size_t i = 0; i < vResults.size(); ++i) {
            strBody += (i == 0 ? "" : ", ") + ReplyBody(0, vResults[i]);
        }
        return strBody + "]}";
    }

    Ref<JQ_MissionMGR> m_vMissionMGR;
};

TEST_F(MissionCallsTest, NothingFlaggedSendsNothingAndStillRunsTheCallback)
{
    Mission(0)->a_bUpdate(false);
    Mission(2)->a_bUpdate(false);
    Run(m_vAccount->DoAPI_MISSIONS_UPDATE(Done()));
    EXPECT_EQ(m_vStarter->m_iDone, 1);
    // Not even the begin call goes out, yet the callback has run. A caller may therefore wait for
    // it without knowing whether anything was flagged.
    EXPECT_TRUE(m_vServer->Calls().empty());
}

TEST_F(MissionCallsTest, FlaggedMissionsAreSentAndTheCommitClearsWhatComesBack)
{
    // Two elements, one for each flagged mission.
    m_vServer->Answer("jq_mission_update", {TableReply({0, 0})});
    // Mission 20003 does not come back; 99999 is no mission of the client.
    m_vServer->Answer(
        "jq_commit_update_mission",
        {Reply({{"table0", ResultRow(0)},
                {"table1", StoredRows({{{"GUID", "20001"}, {"Complete", "1"}, {"Progress", "0"}},
                                       {{"GUID", "99999"}, {"Complete", "1"}}})}})});
    Run(m_vAccount->DoAPI_MISSIONS_UPDATE(Done()));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    EXPECT_EQ(m_vStarter->m_iDone, 1);
    // The order is fixed: begin opens the update, the upload carries the rows and the commit
    // closes it.
    EXPECT_EQ(m_vServer->Calls(),
              (std::vector<std::string>{"jq_begin_update", "jq_mission_update", "jq_commit_update_mission"}));
    EXPECT_EQ(QueryValue(Targets("jq_begin_update")[0], "btUpdateType"), "1");

    const auto vSent = Targets("jq_mission_update")[0];
    EXPECT_EQ(QueryValue(vSent, "TOKEN"), "07");
    const auto vTable = UploadTable(vSent);
    // Two rows for three missions, as 20002 is not flagged. Each row names the device in v2, the
    // account in v3 and the mission in v4.
    ASSERT_EQ(vTable.Count(), 2u);
    EXPECT_EQ(vTable[0]["v2"].Text(), engine::DeviceId::Instance().Get());
    EXPECT_EQ(vTable[0]["v3"].Text(), "77");
    EXPECT_EQ(vTable[0]["v4"].Text(), "20001");
    EXPECT_EQ(vTable[1]["v4"].Text(), "20003");
    const auto vCommit = Targets("jq_commit_update_mission")[0];
    EXPECT_EQ(QueryValue(vCommit, "lAccNo"), "77");

    // The flag is cleared by the row the commit brings back, not by the sending. The unknown 99999
    // in the same table is passed over without failing the call.
    EXPECT_FALSE(Mission(0)->a_bUpdate());
    EXPECT_TRUE(Mission(0)->a_bComplete());
    EXPECT_TRUE(Mission(2)->a_bUpdate()) << "a mission that did not come back goes out again";
}

TEST_F(MissionCallsTest, AFailedUploadOrAnEmptyCommitHoldsTheRoad)
{
    // A failing element of the upload: the save retry box; ignore ends the road out of step.
    m_vServer->Answer("jq_mission_update", {TableReply({0, -1})});
    Run(m_vAccount->DoAPI_MISSIONS_UPDATE(Done()));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    EXPECT_EQ(m_vStarter->m_iDone, 1) << "the callback runs whatever happened";
    // Ignoring a failed save leaves the account out of step with the server. The mission keeps its
    // flag, so its progress is not lost to a later update.
    EXPECT_FALSE(m_vAccount->a_bDBSync());
    EXPECT_TRUE(Mission(0)->a_bUpdate());
    // A commit is sent only after an upload without a failing element.
    EXPECT_TRUE(Targets("jq_commit_update_mission").empty());
}

TEST_F(MissionCallsTest, ACommitWithoutMissionRowsOpensTheRetryBox)
{
    m_vServer->Answer("jq_mission_update", {TableReply({0, 0})});
    // The result is 0 but table1 is empty. The commit brings back the missions it took, so an
    // empty table counts as a failure.
    m_vServer->Answer("jq_commit_update_mission",
                      {Reply({{"table0", ResultRow(0)}, {"table1", StoredRows({})}})});
    Run(m_vAccount->DoAPI_MISSIONS_UPDATE(Done()));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_error_connect");
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    // Nothing came back, so nothing is cleared and the mission is still due for upload.
    EXPECT_TRUE(Mission(0)->a_bUpdate());
}

} // namespace
