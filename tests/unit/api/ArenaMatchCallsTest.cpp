// The one-against-one arena calls over the scripted loopback server: what each sends,
// the boxes of refused and failed replies, and which later calls those boxes let run.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/pvp/JQ_ArenaRankITEMINFO.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using namespace solvane::testing;
using STEP = JQ_AccountCtrl::STEP;

// The expected queries spell these two numbers out as text, so a change here has to be made there
// too.
constexpr std::int64_t kAccNo = 42;
constexpr std::int64_t kCharNo = 11;

std::string Result(int iResult, const std::string& strMore = {})
{
    // The outer code is always 0, so these replies get past the transport check and the row's code
    // decides. ReplyBody(1, 0), used elsewhere in these tests, fails one level earlier.
    return ReplyBody(0, iResult, strMore);
}

// A resource row that sets the arena keys to iCount.
std::string KeyRows(int iCount)
{
    // Begins with a comma because ReplyBody pastes it straight after table0. KeyRows(2) adds a
    // table1 with one row of type 304 and count 2.
    return R"(, "table1": [)" + Row({{"Type", "304"}, {"Count", std::to_string(iCount)}}) + "]";
}

class ArenaMatchCallsTest : public AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        LogIn(m_vAccount, kAccNo);
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, kCharNo));
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        // Every test starts with 3 arena keys. Later checks compare Keys() with this number to see
        // whether a reply's resource rows were applied.
        ASSERT_TRUE(m_vAccount->LoadRESOURCEs(StoredRows({{{"Type", "304"}, {"Count", "3"}}})));
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestTagListener>();
        // A payment sends this call first. Left unscripted it would get a 404, and the payment
        // itself would never be reached; the single answer also serves retries.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // Returns at the end of the call or at its first box. The box tests depend on that to look at
    // the open box before they press anything.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vListener, std::move(vRoutine)); }
    Shared<Callback> Tag(const std::string& strTag)
    {
        return ENGINE_CALLBACK(m_vListener, JQ_TestTagListener, Done, strTag);
    }
    std::int64_t Keys() const { return m_vAccount->GetResources(JQ_ResourceType::arena_key); }
    Shared<JQ_CharacterDB> Character() const { return m_vAccount->GetCharDB(0); }
    // Runs a call that must end without a box.
    void RunQuietly(engine::Routine vRoutine)
    {
        auto vRun = Run(std::move(vRoutine));
        // An unfinished routine here means a box opened, so its text is printed as the reason. The
        // assertion leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(vRun.IsDone()) << BoxText();
        EXPECT_TRUE(OpenBoxes().empty()) << BoxText();
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestTagListener> m_vListener;
};

TEST_F(ArenaMatchCallsTest, EveryCallSendsItsValuesInOrder)
{
    // Good replies off the arena screens change nothing on screen and end the road.
    m_vServer->Answer("jq_1vs1arena_info", {Result(0)});
    m_vServer->Answer("jq_arena_load_charbase", {Result(0)});
    // Needs a table1 row even when it names no opponent; without one the fee check opens a box and
    // RunQuietly fails.
    m_vServer->Answer("jq_1vs1arena_check_fee",
                      {Result(0, R"(, "table1": [)" + Row({{"Target No", "0"}}) + "]")});
    m_vServer->Answer("jq_1vs1arena_waiting", {Result(0)});
    m_vServer->Answer("jq_1vs1arena_bot", {Result(0)});
    m_vServer->Answer("jq_1vs1arena_cancel", {Result(0)});
    m_vServer->Answer("jq_1vs1arena_start_payment", {Result(0)});
    m_vServer->Answer("jq_1vs1arena_result", {Result(0)});
    m_vServer->Answer("jq_1vs1arena_win_maintain", {Result(0)});
    m_vServer->Answer("jq_bot_rivival", {Result(0)});

    // Read at run time and pasted into the expected queries, so they do not depend on the machine.
    const std::string strDevice = engine::DeviceId::Instance().Get();
    struct Case {
        std::string strCall;
        std::string strQuery;
    };
    // The whole target is compared, so the order of the parameters counts as well as their values.
    // jq_arena_load_charbase sends the token it is given, "3", while the other calls here send 07.
    const std::vector<Case> vCases = {
        {"jq_1vs1arena_info", "TOKEN=07&lAccountNo=42&lCharNo=11"},
        {"jq_arena_load_charbase", "TOKEN=3&lCharNo=61"},
        {"jq_1vs1arena_check_fee",
         "TOKEN=07&strDeviceID=" + strDevice + "&lAccNo=42&lCharNo=11&btFeeType=1&btTutorial=0"},
        {"jq_1vs1arena_waiting", "TOKEN=07&lAccNo=42&lCharNo=11"},
        {"jq_1vs1arena_bot", "TOKEN=07&lAccNo=42&lCharNo=11"},
        {"jq_1vs1arena_cancel", "TOKEN=07&lAccNo=42"},
        {"jq_1vs1arena_start_payment",
         "TOKEN=07&strDeviceID=" + strDevice + "&lAccNo=42&lCharNo=11&btPayType=0&iSerialNo=5&btTutorial=1"},
        {"jq_1vs1arena_result", "TOKEN=07&lAccNo=42&lCharNo=11&iArenaSerialNo=5&btWin=1"},
        {"jq_1vs1arena_win_maintain",
         "TOKEN=07&strDeviceID=" + strDevice + "&lAccNo=42&iSerialNo=5&lZiro=100"},
        {"jq_bot_rivival", "TOKEN=07&strDeviceID=" + strDevice + "&lAccNo=42&lZiro=100"},
    };
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_INFO(kAccNo, kCharNo, Tag("info"))));
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_ARENA_LOAD_CHARBASE("3", 61, Tag("base"))));
    // Fee type 1 and tutorial 0 differ, so swapped arguments would show in the query. The payment
    // below uses 0, 5 and 1 for the same reason.
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_CHECK_FEE(kCharNo, 1, 0, Tag("fee"))));
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_WAITING(kCharNo, Tag("wait"))));
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_BOT(kAccNo, kCharNo, Tag("bot"))));
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_CANCEL(Tag("cancel"))));
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_START_PAYMENT(kCharNo, 0, 5, 1)));
    ASSERT_NO_FATAL_FAILURE(
        RunQuietly(m_vAccount->DoAPI_1VS1ARENA_REULT(kAccNo, kCharNo, 5, 1, Tag("result"))));
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_WIN_MAINTAIN(kAccNo, 5, 100)));
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_BOT_RIVIVAL(100)));
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strCall);
        const auto vTargets = Targets(vCase.strCall);
        // Exactly one request for each call also shows that none was repeated.
        ASSERT_EQ(vTargets.size(), 1u);
        EXPECT_EQ(vTargets[0], "/function/" + vCase.strCall + ".html?" + vCase.strQuery);
    }
    // Seven tags for ten calls: the payment, the streak and the revival are started without a
    // callback.
    EXPECT_EQ(m_vListener->m_vDone,
              (std::vector<std::string>{"info", "base", "fee", "wait", "bot", "cancel", "result"}));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

TEST_F(ArenaMatchCallsTest, AFixedMatchHoldsBackTheBotAndTheCancelButNotTheWait)
{
    // A serial number other than 0 is what marks a match as fixed for the bot and cancel calls.
    Character()->a_iArenaSerialNo(3);
    // Neither call has a scripted answer. Had one been sent, it would be in the log checked below.
    auto vBot = Run(m_vAccount->DoAPI_1VS1ARENA_BOT(kAccNo, kCharNo, Tag("bot")));
    auto vCancel = Run(m_vAccount->DoAPI_1VS1ARENA_CANCEL(Tag("cancel")));
    // The routine ends normally even though nothing was sent, so IsDone alone does not tell a
    // caller that the request went out.
    EXPECT_TRUE(vBot.IsDone());
    EXPECT_TRUE(vCancel.IsDone());
    EXPECT_TRUE(m_vListener->m_vDone.empty()) << "neither ran its callback";
    EXPECT_TRUE(Targets("jq_1vs1arena_bot").empty());
    EXPECT_TRUE(Targets("jq_1vs1arena_cancel").empty());

    // The wait forgets the match before it asks.
    m_vServer->Answer("jq_1vs1arena_waiting", {Result(0)});
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_WAITING(kCharNo, Tag("wait"))));
    // The 3 set above is gone, and the reply held no serial number that could have replaced it.
    EXPECT_EQ(Character()->a_iArenaSerialNo(), 0);
    EXPECT_EQ(Targets("jq_1vs1arena_waiting").size(), 1u);
}

TEST_F(ArenaMatchCallsTest, AFailedArenaLoadOffersRetryOrTheTown)
{
    // The dispatcher's box: retry sends the same call again.
    m_vServer->Answer("jq_1vs1arena_cancel", {ReplyBody(1, 0), Result(0)});
    auto vRun = Run(m_vAccount->DoAPI_1VS1ARENA_CANCEL(Tag("cancel")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_error_connect");
    // The call is held until a button is pressed, unlike the missing-row box of the next test,
    // which opens over a call that has already ended.
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_EQ(Targets("jq_1vs1arena_cancel").size(), 2u);
    // The callback runs once, for the good reply; the failed one does not reach it.
    EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
}

TEST_F(ArenaMatchCallsTest, AMatchingReplyWithoutItsRowsOffersARetryThatSendsNothing)
{
    // Rows a handler needs that are missing: the load-road box, on a road the dispatcher
    // has already ended. A bot reply naming nobody needs no rows.
    struct Case {
        const char* strName;
        std::string strCall;
        std::string strReply;
        bool bBox;
    };
    // The three kinds of bad data are a missing table, an empty table and a row that cannot be
    // read or lacks fields. In the last two bot cases the difference is the serial: a readable 0
    // means there is no opponent and needs nothing more.
    const std::vector<Case> vCases = {
        {"fee check without its match", "jq_1vs1arena_check_fee", Result(0), true},
        {"wait without a row", "jq_1vs1arena_waiting", Tables({{}}), true},
        {"cancel without a row", "jq_1vs1arena_cancel", Tables({{}}), true},
        {"bot offered without its character", "jq_1vs1arena_bot",
         Tables({{Row({{"Serial No", "7"}, {"NickName", "Cy"}})}}), true},
        {"bot row that is not Base64", "jq_1vs1arena_bot", Tables({{R"({"Serial No": "##"})"}}), true},
        {"nobody to fight", "jq_1vs1arena_bot", Tables({{Row({{"Serial No", "0"}})}}), false},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vServer->Answer(vCase.strCall, {vCase.strReply});
        // Four of the cases use the bot call and share one log, so each compares with its own
        // starting count.
        const auto iSent = Targets(vCase.strCall).size();
        // The last branch is the bot call, so a case with a call word not named here would run
        // that one.
        auto vRun = vCase.strCall == "jq_1vs1arena_check_fee"
                        ? Run(m_vAccount->DoAPI_1VS1ARENA_CHECK_FEE(kCharNo, 1, 0, nullptr))
                    : vCase.strCall == "jq_1vs1arena_waiting"
                        ? Run(m_vAccount->DoAPI_1VS1ARENA_WAITING(kCharNo, nullptr))
                    : vCase.strCall == "jq_1vs1arena_cancel"
                        ? Run(m_vAccount->DoAPI_1VS1ARENA_CANCEL(nullptr))
                        : Run(m_vAccount->DoAPI_1VS1ARENA_BOT(kAccNo, kCharNo, nullptr));
        // Run may stop at the box; the call still ends by itself, before any button is pressed.
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
        ASSERT_EQ(OpenBoxes().size(), vCase.bBox ? 1u : 0u);
        if (vCase.bBox) {
            EXPECT_EQ(BoxText(), "text_key_error_connect");
            // The step says Completed while the result flag says failed, so the step alone does
            // not mean success.
            EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
            PressTwo(OpenBoxes()[0], 1);
            // Frames for the box to go away and for any resend to be made before the counts are
            // checked.
            Frames(3);
        }
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(Targets(vCase.strCall).size(), iSent + 1) << "nothing was sent again";
    }
}

TEST_F(ArenaMatchCallsTest, AFeeRefusalBoxOnlyClosesOnceTheRoadHasEnded)
{
    // The refusal codes' texts; the dispatcher ends the road under each box, so OK
    // may not move the step of a later call.
    struct Case {
        std::string strReply;
        std::string strText;
        bool bOutOfStep;
    };
    // The last two cases show the same text. They differ in the sync flag: -3 is a refusal in a
    // readable row, whereas Tables({}) has no table to read a result from.
    const std::vector<Case> vCases = {
        {Result(-18), "text_key_ui_warning_need_ziro", false},
        {Result(-19), "text_key_ui_warning_need_key", false},
        {Result(-3), "text_key_error_connect_instability", false},
        {Tables({}), "text_key_error_connect_instability", true},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strText);
        // Set before each case so that a change can be seen. The reply without tables clears it,
        // which would otherwise carry over to a case added after it.
        m_vAccount->a_bDBSync(true);
        m_vServer->Answer("jq_1vs1arena_check_fee", {vCase.strReply});
        auto vRun = Run(m_vAccount->DoAPI_1VS1ARENA_CHECK_FEE(kCharNo, 1, 0, nullptr));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(), vCase.strText);
        // No button has been pressed yet: the call ends while its box is still open.
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
        EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
        EXPECT_EQ(m_vAccount->a_bDBSync(), !vCase.bOutOfStep) << "known at once, not when OK is pressed";
        // A marker that differs from the Completed just checked. If OK wrote any other step, as it
        // might for a box that holds its call, the marker would be lost.
        m_vAccount->a_eSTEP(STEP::Count);
        PressOne(OpenBoxes()[0]);
        Frames(3);
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Count) << "the button wrote no step";
        EXPECT_EQ(Keys(), 3) << "the check spends nothing";
    }
}

TEST_F(ArenaMatchCallsTest, AFailedPaymentRetriesTheWholeUpdateOnceAndIgnoreLetsTheNextCallRun)
{
    // Retry starts over with begin-update and pays again; the good answer's keys stand.
    m_vServer->Answer("jq_1vs1arena_start_payment", {ReplyBody(1, 0), Result(0, KeyRows(2))});
    // The first answer fails in transport and the second sets the keys to 2, so the test can tell
    // from the key count which reply was applied.
    auto vRun = Run(m_vAccount->DoAPI_1VS1ARENA_START_PAYMENT(kCharNo, 1, 5, 0));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_error_connect");
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(OpenBoxes().empty());
    // Two of each: the retry does not resend the payment alone but goes back to the start of the
    // update.
    EXPECT_EQ(Targets("jq_begin_update").size(), 2u);
    EXPECT_EQ(Targets("jq_1vs1arena_start_payment").size(), 2u);
    // Down from the 3 given in SetUp, and set once only, by the good reply.
    EXPECT_EQ(Keys(), 2);
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());

    // Ignore ends the call failed; the road is free for the next one.
    m_vServer->Answer("jq_1vs1arena_start_payment", {ReplyBody(1, 0)});
    // Answer has replaced the queue with one failing reply, so this payment would fail however
    // often it was sent.
    vRun = Run(m_vAccount->DoAPI_1VS1ARENA_START_PAYMENT(kCharNo, 1, 6, 0));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // Button 2 gives up where button 1 would retry.
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    // Still the value the first payment left, since the failed reply carried no resource rows.
    EXPECT_EQ(Keys(), 2);
    m_vServer->Answer("jq_1vs1arena_cancel", {Result(0)});
    // Proves that the failed update left nothing behind: a call still waiting on the road would
    // keep this one from finishing quietly.
    ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_CANCEL(Tag("next"))));
    EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"next"});
    // Two from the first payment and one from the ignored one, so Ignore sent nothing.
    EXPECT_EQ(Targets("jq_1vs1arena_start_payment").size(), 3u);
}

TEST_F(ArenaMatchCallsTest, RefusedOdinAndKeyCallsShowTheirBoxAndChangeNothing)
{
    // Each refusal holds the update road on its box; OK (or Ignore) ends it failed.
    struct Case {
        const char* strName;
        std::string strCall;
        int iResult;
        std::string strText;
        int iButtons;
    };
    // The same code can lead to another box than in the fee check: -18 gives
    // "text_key_error_ziro_shortage" here but "text_key_ui_warning_need_ziro" there, while -19 has
    // the same text in both. Codes without a text of their own get the two-button connection box.
    const std::vector<Case> vCases = {
        {"payment without a key", "jq_1vs1arena_start_payment", -19, "text_key_ui_warning_need_key", 1},
        {"payment without odin", "jq_1vs1arena_start_payment", -18, "text_key_error_ziro_shortage", 1},
        {"payment of another serial", "jq_1vs1arena_start_payment", -7, "text_key_error_connect", 2},
        {"streak without odin", "jq_1vs1arena_win_maintain", -18, "text_key_error_ziro_shortage", 1},
        {"streak not allowed", "jq_1vs1arena_win_maintain", -1, "text_key_error_connect", 2},
        {"revival without odin", "jq_bot_rivival", -10, "text_key_error_ziro_shortage", 1},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // The refusal carries a row that would set the keys to 0. That Keys() stays at 3 therefore
        // shows the row was ignored, not that it was absent.
        m_vServer->Answer(vCase.strCall, {Result(vCase.iResult, KeyRows(0))});
        // The payment is the fallback branch, so a call word added to the cases needs a branch of
        // its own.
        auto vRun = vCase.strCall == "jq_bot_rivival" ? Run(m_vAccount->DoAPI_BOT_RIVIVAL(100))
                    : vCase.strCall == "jq_1vs1arena_win_maintain"
                        ? Run(m_vAccount->DoAPI_1VS1ARENA_WIN_MAINTAIN(kAccNo, 5, 100))
                        : Run(m_vAccount->DoAPI_1VS1ARENA_START_PAYMENT(kCharNo, 1, 5, 0));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(), vCase.strText);
        // The fee check's refusals leave the step at Completed under the box. Here the call waits,
        // so the button press decides how it ends.
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
        if (vCase.iButtons == 1) {
            PressOne(OpenBoxes()[0]);
        } else {
            // Button 2 is Ignore. Button 1 would send the update again and meet the same refusal,
            // as the last answer stays in the queue.
            PressTwo(OpenBoxes()[0], 2);
        }
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_TRUE(OpenBoxes().empty());
        // The failed flag is checked after the button, because only then has the call ended.
        EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
        EXPECT_EQ(Keys(), 3) << "a refused call applies no resources";
    }
}

TEST_F(ArenaMatchCallsTest, ReportsWithNothingOnScreenToShowThemChangeNothing)
{
    // Off the play screen a counted report and a kept streak apply nothing; a revival
    // the server did not make still ends the call as done.
    struct Case {
        const char* strName;
        std::string strCall;
        int iResult;
        bool bFailed;
    };
    // A result of -1 for the report passes without a box, whereas the same code for the streak
    // opens one in the test above.
    const std::vector<Case> vCases = {
        {"report", "jq_1vs1arena_result", 0, false},
        {"report not counted", "jq_1vs1arena_result", -1, false},
        {"streak kept", "jq_1vs1arena_win_maintain", 0, false},
        {"revival", "jq_bot_rivival", 0, false},
        {"revival not made", "jq_bot_rivival", 3, false},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // Successful replies bring the row that would set the keys to 0 as well, so the unchanged
        // 3 below covers accepted and refused results alike.
        m_vServer->Answer(vCase.strCall, {Result(vCase.iResult, KeyRows(0))});
        if (vCase.strCall == "jq_1vs1arena_result") {
            ASSERT_NO_FATAL_FAILURE(
                RunQuietly(m_vAccount->DoAPI_1VS1ARENA_REULT(kAccNo, kCharNo, 5, 1, nullptr)));
        } else if (vCase.strCall == "jq_bot_rivival") {
            ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_BOT_RIVIVAL(100)));
        } else {
            ASSERT_NO_FATAL_FAILURE(RunQuietly(m_vAccount->DoAPI_1VS1ARENA_WIN_MAINTAIN(kAccNo, 5, 100)));
        }
        // Even the revival answered with 3 leaves the flag false, so a caller cannot learn from it
        // that no revival was made.
        EXPECT_EQ(m_vAccount->a_bAPIResultFail(), vCase.bFailed);
        EXPECT_EQ(Keys(), 3);
    }
}

// Needs no fixture: the parser is a static function that works on the table alone, without a
// world, an account or a server.
TEST(ArenaRankParser, RowsComeInReplyOrderAndAMissingNicknameIsNoText)
{
    // The first row is full and the next two leave out more and more fields, which shows what the
    // parser puts in place of a missing one.
    auto vTable = StoredRows({{{"Rank", "1"},
                               {"Account No", "42"},
                               {"NickName", "Ayla"},
                               {"Char No", "11"},
                               {"GameDB", "07"},
                               {"Point", "1200"},
                               {"Win", "9"},
                               {"Loss", "2"}},
                              {{"Rank", "2"}, {"Account No", "43"}, {"NickName", ""}},
                              {{"Rank", "3"}}});
    const auto vRows = JQ_AccountCtrl::ReadRankParser(vTable);
    ASSERT_EQ(vRows.size(), 3u);
    EXPECT_EQ(vRows[0]->a_strNickName(), "Ayla");
    // The text "07" is read as the number 7, so the leading zero is lost.
    EXPECT_EQ(vRows[0]->a_btGameDB(), 7);
    EXPECT_EQ(vRows[0]->a_lAccountNo(), 42);
    EXPECT_EQ(vRows[0]->a_lCharNo(), 11);
    EXPECT_EQ(vRows[0]->a_iPoint(), 1200);
    EXPECT_EQ(vRows[0]->a_iWin(), 9);
    EXPECT_EQ(vRows[0]->a_iLose(), 2);
    EXPECT_EQ(vRows[0]->a_lExp(), 0) << "experience comes with the character base";
    EXPECT_EQ(vRows[1]->a_iRank(), 2);
    // Having a nickname depends on the key being in the row: the second row has it, the third does
    // not.
    EXPECT_TRUE(vRows[1]->a_bHasNickName());
    EXPECT_FALSE(vRows[2]->a_bHasNickName());
    // A missing number reads as 0 and the row is kept, so the list has as many entries as the
    // reply has rows.
    EXPECT_EQ(vRows[2]->a_lAccountNo(), 0);

    // An empty table and no table at all both give an empty list, so a caller can loop over the
    // result without checking first.
    EXPECT_TRUE(JQ_AccountCtrl::ReadRankParser(engine::Json::Array()).empty());
    EXPECT_TRUE(JQ_AccountCtrl::ReadRankParser(engine::Json::None()).empty());
}

} // namespace
