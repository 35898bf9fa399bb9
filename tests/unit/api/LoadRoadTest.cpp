/*
 * Runs an account's login and load calls against a scripted server, frame by frame, and checks the
 * calls sent, the account's state and the notes its listener keeps. A test scripts the answers
 * first, starts a routine, then runs frames until a condition holds or a box opens, and presses or
 * destroys that box. The server's call list keeps growing during a test, so its size is taken as a
 * mark and what came after is compared. a_bAPIProcess tells whether a road holds the gate, and a
 * step of Wait that it stands at a prompt or box.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountType.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "tests/unit/api/LoadRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;
using solvane::testing::B64;
using solvane::testing::ReplyBody;
using solvane::testing::Row;
using solvane::testing::ScriptedServer;
using solvane::testing::Tables;

// What a whole login sends once the account load has succeeded, in this order. Tests put their own
// opening calls in front of it with Join.
const Calls kAfterAccount = {"jq_load_data", "jq_guild_load",   "jq_load_shop",
                             "jq_load_mail", "jq_load_costume", "jq_load_chat_group"};

// Takes the first list by value and appends to that copy, so the shared kAfterAccount stays as it
// is. Join({"jq_load_acc"}, kAfterAccount) gives seven calls.
Calls Join(Calls vFirst, const Calls& vThen)
{
    vFirst.insert(vFirst.end(), vThen.begin(), vThen.end());
    return vFirst;
}

class LoadRoadCase : public solvane::testing::LoadRoadTest {
protected:
    bool InputOn() const { return m_vScreen->a_vUICamera()->IsEnabled(); }
};

// The longest path through the login: the nickname load's -1 opens a prompt, a refused name opens
// a second one, and the accepted name lets the remaining loads follow.
TEST_F(LoadRoadCase, ANewAccountIsNamedThenLoadedStepByStep)
{
    // The '#', '&' and space would break the query string if sent raw. The jq_login target below
    // expects them as %23, %26 and %20.
    m_vAccount->a_strAccountID("g#1&x y");
    m_vAccount->a_eAccountType(JQ_AccountType::google);
    m_vServer->Answer("jq_load_nick", {ReplyBody(0, -1)});
    // The answers are used in turn: -3 for "Hero & Co" brings the prompt back with the retry text,
    // and 0 for "Hero2" lets the login go on to jq_load_acc.
    m_vServer->Answer("jq_save_nick", {ReplyBody(0, -3), ReplyBody(0, 0)});
    StartLoad();

    ASSERT_TRUE(RunUntil([&] { return m_vPromptScreen->m_vPrompts.size() == 1; }));
    EXPECT_EQ(m_vPromptScreen->m_vPrompts[0].strMSG, engine::Localization::Get("text_key_ui_newid_msg"));
    EXPECT_EQ(m_vPromptScreen->m_vPrompts[0].strKEY, "text_key_ui_ok");
    // The step stands at Wait while the prompt is open, although the login still holds the gate.
    // Wait therefore does not mean that another call may start.
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    EXPECT_TRUE(m_vAccount->a_bAPIProcess()) << "the login holds the gate throughout";
    m_vPromptScreen->Answer("Hero & Co");

    ASSERT_TRUE(RunUntil([&] { return m_vPromptScreen->m_vPrompts.size() == 2; }));
    EXPECT_EQ(m_vPromptScreen->m_vPrompts[1].strMSG, engine::Localization::Get("text_key_ui_retry_nick_msg"));
    // The first prompt, answered already, sends nothing more.
    m_vPromptScreen->m_vPrompts[0].vOK->Invoke();
    m_vPromptScreen->Answer("Hero2");

    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    // Exactly two jq_save_nick calls are expected, one for each typed name. A third would mean
    // that the second press on the answered prompt had been sent.
    EXPECT_EQ(
        m_vServer->Calls(),
        Join({"jq_login", "jq_load_nick", "jq_save_nick", "jq_save_nick", "jq_load_acc"}, kAfterAccount));
    EXPECT_EQ(Target("jq_login"),
              "/function/jq_login.html?strAccID=g%231%26x%20y&btAccType=1&strDeviceID=android");
    EXPECT_EQ(Target("jq_load_nick"), "/function/jq_load_nick.html?lAccNo=42");
    EXPECT_EQ(Target("jq_save_nick"), "/function/jq_save_nick.html?lAccNo=42&strNickName=Hero%20%26%20Co");
    // The index counts from 0, so 1 is the second save, the one with the accepted name.
    EXPECT_EQ(Target("jq_save_nick", 1), "/function/jq_save_nick.html?lAccNo=42&strNickName=Hero2");
    // TOKEN carries the game DB as two digits, the same "07" that a_strGameDB gives below.
    EXPECT_EQ(Target("jq_load_acc"),
              "/function/jq_load_acc.html?TOKEN=07&strDeviceID=" + m_strDevice + "&lAccNo=42");
    EXPECT_EQ(Target("jq_load_data"), "/function/jq_load_data.html?TOKEN=07&lAccNo=42");
    EXPECT_EQ(Target("jq_guild_load"), "/function/jq_guild_load.html?TOKEN=07&lAccNo=42");
    EXPECT_EQ(Target("jq_load_mail"), "/function/jq_load_mail.html?TOKEN=07&lAccNo=42");
    EXPECT_EQ(Target("jq_load_costume"), "/function/jq_load_costume.html?TOKEN=07&lAccNo=42");
    // This call names the account lAccountNo, where the other loads use lAccNo.
    EXPECT_EQ(Target("jq_load_chat_group"), "/function/jq_load_chat_group.html?TOKEN=07&lAccountNo=42");

    EXPECT_EQ(m_vAccount->a_lSerialNO(), 42);
    EXPECT_EQ(m_vAccount->a_strGameDB(), "07");
    EXPECT_EQ(m_vAccount->a_strNickName(), "Hero2");
    EXPECT_TRUE(m_vAccount->a_bVIP());
    EXPECT_TRUE(JQ_AccountCtrl::IsNewbie());
    EXPECT_EQ(JQ_AccountCtrl::iNewbieElapsedDays(), 3);
    EXPECT_EQ(m_vAccount->a_lVerAPI(), 5);
    EXPECT_EQ(m_vAccount->a_lVerFILE(), 99);
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 3);
    EXPECT_EQ(m_vAccount->a_lGold(), 500);
    EXPECT_EQ(m_vAccount->a_iBoostGOLDPoint(), 7);
    const auto dtNow = engine::DateTime::TryParse("2026-12-28 12:00:00").value();
    // The server clock keeps running after the reply, so the test accepts a window from 12:00:00
    // up to but not including 12:01:00 instead of one exact time.
    EXPECT_GE(m_vAccount->GetServerDateNow(), dtNow);
    EXPECT_LT(m_vAccount->GetServerDateNow(), dtNow + engine::TimeSpan::FromSeconds(60));
    EXPECT_EQ(m_vAccount->m_vLoaded, (Calls{"guild", "mail", "costume", "chat"}));
    EXPECT_EQ(m_vDone->m_vDone, Calls{"loaded"});
    EXPECT_TRUE(m_vAccount->a_bDBSync());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

// Each case lets one step fail once. The road must stop in a box at that step, stay there, and on
// retry go on to the end of the login.
TEST_F(LoadRoadCase, AFailedLoginStepHoldsTheLoginInItsRetryBoxUntilRetry)
{
    struct Case {
        const char* strName;
        const char* strCall;
        // A reply body, or ScriptedServer::kDrop for a call that gets no answer.
        std::string strFailure;
        // The call that the retry sends.
        const char* strRetried;
    };
    // The failures range from no answer, through refusals, to good results with missing or
    // unreadable rows; a game DB of 300 fails because it does not fit a byte. The retry normally
    // repeats the failed call. The exception is jq_save_nick: after -2 it is sent again, but after
    // -1 the login starts over at jq_login.
    const std::vector<Case> vCases = {
        {"login not answered", "jq_login", ScriptedServer::kDrop, "jq_login"},
        {"login refused", "jq_login", ReplyBody(-1, 0), "jq_login"},
        {"login without serial", "jq_login", Tables({{Row({{"Game DB", "7"}})}}), "jq_login"},
        {"login value not Base64", "jq_login",
         R"({"result": ")" + B64(0) + R"(", "table0": [{"Game DB": "?!"}]})", "jq_login"},
        {"login game DB not a number", "jq_login", Tables({{Row({{"Game DB", "NaN"}, {"Serial No", "42"}})}}),
         "jq_login"},
        {"login game DB past a byte", "jq_login", Tables({{Row({{"Game DB", "300"}, {"Serial No", "42"}})}}),
         "jq_login"},
        {"nickname load not JSON", "jq_load_nick", "oops", "jq_load_nick"},
        {"nickname save busy", "jq_save_nick", ReplyBody(0, -2), "jq_save_nick"},
        {"nickname save failed", "jq_save_nick", ReplyBody(0, -1), "jq_login"},
        {"account without rows", "jq_load_acc", Tables({{}}), "jq_load_acc"},
        {"account without its device", "jq_load_acc",
         Tables({{Row({{"API Version", "5"}, {"Slot Index", "3"}, {"File Version", "99"}})}}), "jq_load_acc"},
        {"account with an empty device", "jq_load_acc",
         Tables(
             {{Row({{"API Version", "5"}, {"Slot Index", "3"}, {"File Version", "99"}, {"Device ID", ""}})}}),
         "jq_load_acc"},
        {"account value not Base64", "jq_load_acc",
         R"({"result": ")" + B64(0) + R"(", "table0": [{"API Version": "?!"}]})", "jq_load_acc"},
        {"data of an unknown table", "jq_load_data", Tables({{Row({{"Table Type", "9"}})}, {}}),
         "jq_load_data"},
        {"data without its table", "jq_load_data", Tables({{Row({{"Table Type", "2"}})}, {}, {Row({})}}),
         "jq_load_data"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // A fresh account for each case, so that the serial, nickname or token of the login before
        // cannot hide a step that failed.
        NewAccount();
        if (std::string(vCase.strCall) == "jq_save_nick") {
            // A name is saved only after the nickname load has answered -1. The good second answer
            // serves the case whose retry goes back to jq_login and therefore loads the nickname
            // again.
            m_vServer->Answer("jq_load_nick", {ReplyBody(0, -1), m_dicGood.at("jq_load_nick")});
        }
        AnswerFirst(vCase.strCall, {vCase.strFailure});
        // Input is turned off beforehand, so that finding it on at the box shows the road has
        // turned it on. Without it the player could not press the box.
        m_vScreen->OnDisableUICamera();
        const auto iMark = m_vServer->Calls().size();
        StartLoad();
        // The condition is never true, so this ends when a message box opens. Nickname prompts on
        // the way are answered with "Aria".
        ASSERT_TRUE(RunAnswering([] { return false; }));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
        EXPECT_TRUE(InputOn()) << "input is on before the box";
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
        // The failed call is still the last one sent, so no later step ran on after the failure.
        EXPECT_EQ(CallsSince(iMark).back(), vCase.strCall);
        const auto iHeld = m_vServer->Calls().size();
        Frames(20);
        EXPECT_EQ(m_vServer->Calls().size(), iHeld) << "the box holds the road";
        EXPECT_TRUE(m_vAccount->a_bAPIProcess());

        // Button 1 of the two-button box is the retry.
        PressTwo(OpenBoxes()[0], 1);
        ASSERT_TRUE(RunAnswering([&] { return Loaded(); }));
        // RunAnswering also stops when another message box opens, so the end of the login is
        // checked separately.
        EXPECT_TRUE(Loaded());
        const auto vAfter = CallsSince(iHeld);
        ASSERT_FALSE(vAfter.empty());
        EXPECT_EQ(vAfter.front(), vCase.strRetried);
        EXPECT_EQ(m_vServer->Calls().back(), "jq_load_chat_group");
        Frames(1);
        EXPECT_TRUE(OpenBoxes().empty());
    }
}

// Two boxes follow each other: the first asks before moving the account to this device, the second
// reports that the move failed.
TEST_F(LoadRoadCase, AnAccountLastUsedElsewhereAsksBeforeTheDeviceChange)
{
    AnswerFirst("jq_load_acc", {Tables({{Row({{"Device ID", "other-phone"}, {"API Version", "5"}})}})});
    AnswerFirst("jq_chg_device", {ReplyBody(0, -1)});
    StartLoad();
    ASSERT_TRUE(RunAnswering([] { return false; }));
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_change_device"));
    // The wait below asks for jq_chg_device as the last call as well as for one open box, because
    // this first box could satisfy the count by itself.
    PressTwo(OpenBoxes()[0], 1);

    // The device change answers -1: its retry goes back to the account load.
    ASSERT_TRUE(
        RunUntil([&] { return OpenBoxes().size() == 1 && m_vServer->Calls().back() == "jq_chg_device"; }));
    Frames(1);
    EXPECT_EQ(Target("jq_chg_device"),
              "/function/jq_chg_device.html?TOKEN=07&strDeviceID=" + m_strDevice + "&lAccNo=42");
    const auto iMark = m_vServer->Calls().size();
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    // The retry returns to jq_load_acc and not to jq_login. The account load now succeeds, so the
    // device question does not come a second time.
    EXPECT_EQ(CallsSince(iMark), Join({"jq_load_acc"}, kAfterAccount));
}

// Game DB 0 and 255 fit a byte but stop the login with a text of their own, unlike 300, which is
// handled as a failed reply with a retry box.
TEST_F(LoadRoadCase, MaintenanceAndABadUserStopTheLoginUntilTheScreenGoes)
{
    struct Case {
        const char* strGameDB;
        std::string strText;
    };
    for (const auto& vCase : {Case{"0", engine::Localization::Get("text_key_error_maintenance")},
                              Case{"255", engine::Localization::Get("text_key_bad_user")}}) {
        SCOPED_TRACE(vCase.strGameDB);
        NewAccount();
        m_vServer->Answer("jq_login", {Tables({{Row({{"Game DB", vCase.strGameDB}, {"Serial No", "42"}})}})});
        StartLoad();
        ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
        EXPECT_EQ(BoxText(OpenBoxes()[0]), vCase.strText);
        const auto iHeld = m_vServer->Calls().size();
        Frames(30);
        EXPECT_EQ(m_vServer->Calls().size(), iHeld) << "the login cannot go on";
        // The reply carried serial 42, but a stopped login must not take it over: the account
        // still has 0.
        EXPECT_EQ(m_vAccount->a_lSerialNO(), 0);
        EXPECT_TRUE(m_vAccount->a_bAPIProcess());

        // Leaving the screen ends the login as failed, and frees the gate.
        engine::Object::Destroy(m_vScreen->GetObject());
        ASSERT_TRUE(RunUntil([&] { return !m_vAccount->a_bAPIProcess(); }));
        EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
        // A login that ends as failed does not call its delegate, so "loaded" is not noted.
        EXPECT_TRUE(m_vDone->m_vDone.empty());
        EXPECT_EQ(m_vServer->Calls().size(), iHeld);
        // The screen was destroyed above, and the next case needs a current one to open its box
        // on.
        SetUpScreenAgain();
    }
}

TEST_F(LoadRoadCase, TheGuildLoadsRetryResendsTheGuildLoad)
{
    // The guild load answers with the update road's box, whose retry asks for the
    // begin-update call that this road does not make.
    AnswerFirst("jq_guild_load", {ReplyBody(-1, 0)});
    StartLoad();
    ASSERT_TRUE(RunAnswering([] { return false; }));
    // Marked while the box is open, so the failed guild load is not counted. The retry's own
    // jq_guild_load must come first after the mark, with no repeat of jq_load_data.
    const auto iMark = m_vServer->Calls().size();
    EXPECT_EQ(m_vServer->Calls().back(), "jq_guild_load");
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_guild_load", "jq_load_shop", "jq_load_mail", "jq_load_costume",
                                        "jq_load_chat_group"}));

    // So does the friend preload, entered directly.
    AnswerFirst("jq_beforehand_load_firend", {ScriptedServer::kDrop});
    const auto iFriends = m_vServer->Calls().size();
    // The login has ended and freed the gate, so this step goes out at once, with the token and
    // serial which that login left in the account.
    m_vAccount->StartRoutine(m_vAccount->LoadFromAPI(STEP::API_BEFOREHAND_LOAD_FRIEND, nullptr, {}));
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return !m_vAccount->a_bAPIProcess(); }));
    EXPECT_EQ(CallsSince(iFriends), (Calls{"jq_beforehand_load_firend", "jq_beforehand_load_firend"}));
    EXPECT_EQ(Target("jq_beforehand_load_firend"),
              "/function/jq_beforehand_load_firend.html?TOKEN=07&lAccNo=42&iCharLevel=0");
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
    EXPECT_EQ(m_vAccount->m_vLoaded.back(), "friends");
}

// The update road is stopped in its box first; the two loads started meanwhile must wait for it
// and then run without disturbing its end.
TEST_F(LoadRoadCase, ALoadEnteredDirectlyWaitsForTheRoadHeldInItsBox)
{
    // No login runs in this test, so the serial is set by hand.
    m_vAccount->a_lSerialNO(42);
    AnswerFirst("jq_begin_update", {ReplyBody(0, -1)});
    m_vAccount->StartRoutine(m_vAccount->APIUpdate(
        STEP::API_DELETE_ACCOUNT, ENGINE_CALLBACK(m_vDone, JQ_TestTagListener, Done, "update"),
        {std::int64_t{42}}));
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    const auto iHeld = m_vServer->Calls().size();

    auto vWaitUI = engine::Object::Create("wait");
    // One load uses the direct entry and the next the guarded one. Both must wait, because the
    // update road still holds the gate.
    m_vAccount->StartRoutine(m_vAccount->LoadFromAPI(STEP::API_BEFOREHAND_LOAD_FRIEND, nullptr, {}));
    m_vAccount->StartRoutine(m_vAccount->LoadStepFromAPI(STEP::API_LOAD_MAIL, vWaitUI, {}));
    Frames(20);
    EXPECT_EQ(m_vServer->Calls().size(), iHeld) << "neither load goes out while the road is held";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    EXPECT_FALSE(vWaitUI->IsActiveSelf())
        << "the guarded load hides its wait screen while the road has failed";

    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return m_vAccount->m_vLoaded.size() == 2; }));
    const auto vAfter = CallsSince(iHeld);
    // Four calls: the retried begin-update, the account deletion and the two waiting loads. The
    // order of the loads is left open, as both wait for the same gate.
    ASSERT_EQ(vAfter.size(), 4u);
    EXPECT_EQ(vAfter[0], "jq_begin_update");
    EXPECT_EQ(vAfter[1], "jq_delete_account");
    EXPECT_EQ(m_vDone->m_vDone, Calls{"update"}) << "the update road ended by its own reply";
    ASSERT_TRUE(RunUntil([&] { return !m_vAccount->a_bAPIProcess(); }));
    EXPECT_FALSE(vWaitUI->IsActiveSelf());
}

TEST_F(LoadRoadCase, AfterATakeOverTheHeldRoadNeverActsAndTheLoginRunsWhole)
{
    m_vAccount->a_lSerialNO(42);
    // The answer -2 opens the device caution box instead of the connection error, and the road
    // stays held behind it.
    m_vServer->Answer("jq_begin_update", {ReplyBody(0, -2)});
    auto vStarter = m_vScreen->GetObject()->AddComponent<JQ_TestTagListener>();
    m_vAccount->StartRoutine(m_vAccount->APIUpdate(
        STEP::API_DELETE_ACCOUNT, ENGINE_CALLBACK(m_vDone, JQ_TestTagListener, Done, "update"),
        {std::int64_t{42}}));
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_change_device_caution"));
    const auto iHeld = m_vServer->Calls().size();

    // The player goes back to the login, whose screen starts the whole load.
    engine::Object::Destroy(m_vScreen->GetObject());
    SetUpScreenAgain();
    StartLoad();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    // Ten further frames give the old road time to act, in case the take-over did not really end
    // it.
    Frames(10);
    // jq_delete_account must not appear: it would come from the old road. No name is saved either,
    // since the account already has one.
    EXPECT_EQ(CallsSince(iHeld), Join({"jq_login", "jq_load_nick", "jq_load_acc"}, kAfterAccount));
    EXPECT_EQ(m_vDone->m_vDone, Calls{"loaded"}) << "the taken-over call never completes";
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    EXPECT_TRUE(m_vAccount->a_bDBSync());
    (void)vStarter;
}

TEST_F(LoadRoadCase, TheCreationReloadBringsTheCostumesBackBeforeItsResponse)
{
    m_vAccount->a_lSerialNO(42);
    // The first data load fails and the second is good, so the reload passes through its box once.
    AnswerFirst("jq_load_data", {ReplyBody(-1, 0)});
    m_vAccount->StartRoutine(m_vAccount->DoAPI_CREATE_CHAR_LOAD_DATA(
        ENGINE_CALLBACK(m_vDone, JQ_TestTagListener, Done, "created")));
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    EXPECT_TRUE(m_vDone->m_vDone.empty());
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return !m_vDone->m_vDone.empty(); }));
    // Just the data and the costumes are loaded again. The costume load has to go out before the
    // creation's delegate notes "created".
    EXPECT_EQ(m_vServer->Calls(), (Calls{"jq_load_data", "jq_load_data", "jq_load_costume"}));
    EXPECT_EQ(m_vAccount->m_vLoaded, Calls{"costume"});
    EXPECT_EQ(m_vDone->m_vDone, Calls{"created"});
    EXPECT_EQ(m_vAccount->a_lGold(), 500);
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

TEST_F(LoadRoadCase, ARoadThatHoldsTheGateHandsItToItsReloads)
{
    m_vAccount->a_lSerialNO(42);
    m_vAccount->StartRoutine(m_vAccount->ReloadInOwnRoad());
    // The guild and costume handlers note their names first, so the wait is for "reloaded" as the
    // last entry. The empty test comes before it because back() needs an element.
    ASSERT_TRUE(RunUntil(
        [&] { return !m_vAccount->m_vLoaded.empty() && m_vAccount->m_vLoaded.back() == "reloaded"; }));
    // Three calls come from the run that starts at the account load, the fourth from the run for
    // the costumes. If these runs waited for the gate which their own road holds, they would never
    // go out.
    EXPECT_EQ(m_vServer->Calls(), (Calls{"jq_load_acc", "jq_load_data", "jq_guild_load", "jq_load_costume"}));
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

TEST_F(LoadRoadCase, ALoginToAnotherAccountForgetsTheResourcesItDoesNotList)
{
    struct Case {
        const char* strSerial;
        long long lBoostAfter;
    };
    // A first login as serial 42 gives the values to compare with: 7 boost points and VIP.
    StartLoad();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    ASSERT_EQ(m_vAccount->a_iBoostGOLDPoint(), 7);
    ASSERT_TRUE(m_vAccount->a_bVIP());
    // The same account keeps what a later table leaves out; another account does not.
    for (const auto& vCase : {Case{"42", 7}, Case{"43", 0}}) {
        SCOPED_TRACE(vCase.strSerial);
        // Drops the note of the login before, so that what the listener holds next comes from this
        // one.
        m_vDone->m_vDone.clear();
        m_vServer->Answer("jq_login", {Tables({{Row({{"Game DB", "7"}, {"Serial No", vCase.strSerial}})}})});
        // The table lists just type 1 with a count of 80, so gold becomes 80 for both serials. The
        // boost points are not listed: they stay 7 for 42 and drop to 0 for 43. Serial 42 has to
        // come first, as 43 clears them.
        m_vServer->Answer("jq_load_data",
                          {Tables({{Row({{"Table Type", "2"}})}, {Row({{"Type", "1"}, {"Count", "80"}})}})});
        StartLoad();
        ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
        EXPECT_EQ(m_vAccount->a_lGold(), 80);
        EXPECT_EQ(m_vAccount->a_iBoostGOLDPoint(), vCase.lBoostAfter);
        EXPECT_FALSE(m_vAccount->a_bVIP()) << "a login without VIP is no VIP";
    }
}

TEST_F(LoadRoadCase, OfflineTheEngineSendsNothingAndTheLoginStillEnds)
{
    JQ_ResMGR::a_inst()->a_bOFFLINE(true);
    StartLoad();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    EXPECT_TRUE(m_vServer->Calls().empty());
    // Offline, the step ends at Count and not at Completed, although the login's delegate is still
    // called.
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Count);
    JQ_ResMGR::a_inst()->a_bOFFLINE(false);
}

TEST_F(LoadRoadCase, ABoxOfTheLoginClosedWithoutAnAnswerEndsTheWholeLogin)
{
    // One box at the very start of the login and two among the later loads, because the whole
    // chain has to stop wherever the box stood.
    for (const char* strCall : {"jq_login", "jq_load_shop", "jq_load_mail"}) {
        SCOPED_TRACE(strCall);
        NewAccount();
        AnswerFirst(strCall, {ReplyBody(-1, 0)});
        StartLoad();
        ASSERT_TRUE(RunAnswering([] { return false; }));
        ASSERT_EQ(m_vServer->Calls().back(), strCall);
        const auto iHeld = m_vServer->Calls().size();
        // Destroying the box leaves it without an answer, neither retry nor ignore. The road must
        // end then, or the gate would stay held.
        engine::Object::Destroy(OpenBoxes()[0]);
        ASSERT_TRUE(RunUntil([&] { return !m_vAccount->a_bAPIProcess(); }));
        Frames(10);
        EXPECT_EQ(m_vServer->Calls().size(), iHeld) << "no later load follows";
        EXPECT_TRUE(m_vDone->m_vDone.empty());
    }
}

TEST_F(LoadRoadCase, ACallGetsItsReplyAfterItsStarterWent)
{
    m_vAccount->a_lSerialNO(42);
    for (const bool bGuarded : {true, false}) {
        SCOPED_TRACE(bGuarded ? "guarded entry" : "direct entry");
        m_vAccount->m_vLoaded.clear();
        // kHold keeps the reply back until Release(), which leaves time to destroy the starter
        // while the call is out.
        AnswerFirst("jq_load_mail", {ScriptedServer::kHold});
        const auto iMark = m_vServer->Calls().size();
        auto vStarter = engine::Object::Create("Starter")->AddComponent<JQ_TestTagListener>();
        // Started on the listener and not on the account, so that the object which runs the
        // routine can go away before the reply.
        vStarter->StartRoutine(bGuarded ? m_vAccount->LoadStepFromAPI(STEP::API_LOAD_MAIL, nullptr, {})
                                        : m_vAccount->LoadFromAPI(STEP::API_LOAD_MAIL, nullptr, {}));
        ASSERT_TRUE(RunUntil([&] { return m_vServer->Calls().size() == iMark + 1; }));
        engine::Object::Destroy(vStarter->GetObject());
        Frames(1);
        m_vServer->Release();
        // The held reply is lost: the call's own retry box offers it again.
        ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
        PressTwo(OpenBoxes()[0], 1);
        ASSERT_TRUE(RunUntil([&] { return !m_vAccount->a_bAPIProcess(); }));
        EXPECT_EQ(CallsSince(iMark), (Calls{"jq_load_mail", "jq_load_mail"}));
        // Two calls were sent, but the mail was taken in once.
        EXPECT_EQ(m_vAccount->m_vLoaded, Calls{"mail"});
        Frames(1);
    }
}

TEST_F(LoadRoadCase, ASaveWhoseReloadBoxGoesUnansweredLeavesTheAccountOutOfStep)
{
    m_vAccount->a_lSerialNO(42);
    for (const char* strCall : {"jq_begin_save", "jq_save_acc", "jq_commit_save"}) {
        m_vServer->Answer(strCall, {ReplyBody(0, 0)});
    }
    // The save calls succeed, so the one failure in this test is the data load that follows them.
    m_vServer->Answer("jq_save_resource",
                      {R"({"result": ")" + B64(0) + R"(", "DATA": [)" + ReplyBody(0, 0) + "]}"});
    AnswerFirst("jq_load_data", {ReplyBody(-1, 0)});
    m_vAccount->StartRoutine(m_vAccount->Save(ENGINE_CALLBACK(m_vDone, JQ_TestTagListener, Done, "saved")));
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    ASSERT_EQ(m_vServer->Calls().back(), "jq_load_data");
    engine::Object::Destroy(OpenBoxes()[0]);
    ASSERT_TRUE(RunUntil([&] { return !m_vDone->m_vDone.empty(); }));
    EXPECT_EQ(m_vDone->m_vDone, Calls{"saved"});
    // The save's delegate still runs, but its reload did not finish. a_bDBSync false records that
    // the account may differ from what the server holds.
    EXPECT_FALSE(m_vAccount->a_bDBSync());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    EXPECT_EQ(m_vServer->Calls().back(), "jq_load_data") << "no costume load after an abandoned reload";
}

} // namespace
