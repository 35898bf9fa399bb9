/*
 * Checks the call table, the sequence counter and the ExecAPI request routine against a scripted
 * server. A test scripts answers by call name, starts ExecAPI as a routine on a listener
 * component, then steps frames until JQ_APICtrl::a_eAPI() is back at JQ_API::count, the idle value
 * of the marker that lets one request out at a time. Replies come back through engine callbacks
 * and pile up in the listener, while the server keeps the requests it received, so both ends can
 * be compared. The marker, the serial counter and the time scale are static state, so tests wait
 * for idle, measure from a starting value and put back what they change.
 */
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_APITable.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

// Keeps what each reply brought.
class JQ_TestReplyListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestReplyListener, JQ_SimpleComp)
public:
    // The defaults describe a reply without a tree, so a missing result can be told from a zero
    // one.
    struct Heard {
        bool bTree = false;
        int iResult = -99;
        bool bERROR = false;
        std::string strERROR;
        std::string strTag;
    };

    // Keeps replies in arrival order. The first three arguments come from the request; strTag is
    // bound when the callback is made and tells apart replies that share one listener.
    void OnReply(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR, std::string strTag)
    {
        Heard vHeard;
        vHeard.bTree = static_cast<bool>(vRESULT);
        // Two fallbacks keep the cases apart: -1 means a tree arrived without a "result" entry,
        // -99 means there was no tree at all.
        vHeard.iResult = vRESULT ? JQ_JSONCtrl::GetINT(*vRESULT, "result", -1) : -99;
        vHeard.bERROR = bERROR;
        vHeard.strERROR = std::move(strERROR);
        vHeard.strTag = std::move(strTag);
        m_vHeard.push_back(vHeard);
    }
    // Too few parameters for a reply.
    void OnShort(Shared<engine::Json> vRESULT) { ++m_iShort; }
    void OnThrow(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
    {
        throw std::runtime_error("handler failed");
    }

    // Starts the next call from inside the reply, as the roads do.
    void OnChain(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
    {
        OnReply(vRESULT, bERROR, strERROR, "chain");
        // The nested call runs as its own routine and has to wait, because the marker is still
        // held by the call whose reply is being handled.
        StartRoutine(JQ_APICtrl::ExecAPI(JQ_API::jq_logout,
                                         ENGINE_CALLBACK(SelfAs<JQ_TestReplyListener>(), JQ_TestReplyListener,
                                                         OnReply, nullptr, false, std::string(), "chained"),
                                         {std::int64_t{1}, "dev"}));
        // Read after the nested start, so the value shows that starting another call did not take
        // the marker over.
        m_eAPIInChain = JQ_APICtrl::a_eAPI();
    }

    std::vector<Heard> m_vHeard;
    int m_iShort = 0;
    // Starts at the idle value, so a test can tell whether OnChain ever recorded a running call.
    JQ_API m_eAPIInChain = JQ_API::count;
};

// Stands in for the device's id midway through a test, to show that the header value is not read
// afresh for each request.
class JQ_TestOtherDeviceId : public engine::DeviceId {
public:
    std::string Get() override { return "another-device"; }
};

} // namespace

ENGINE_DESCRIBE(JQ_TestReplyListener, METHOD(OnReply), METHOD(OnShort), METHOD(OnThrow), METHOD(OnChain))

namespace {

using solvane::testing::ReplyBody;
using solvane::testing::ScriptedServer;

class ApiCallerTest : public solvane::testing::ApiTest {
protected:
    // The base fixture has to be set up first; the host and listener are then made anew for each
    // test, so no replies carry over.
    void SetUp() override
    {
        ApiTest::SetUp();
        m_vHost = engine::Object::Create("Host");
        m_vListener = m_vHost->AddComponent<JQ_TestReplyListener>();
    }

    // Binds four arguments to OnReply. The null, false and empty string are placeholders for what
    // the request reports, and only the tag reaches the handler as given here.
    Shared<engine::Callback> Reply(const std::string& strTag = {})
    {
        return ENGINE_CALLBACK(m_vListener, JQ_TestReplyListener, OnReply, nullptr, false, std::string(),
                               strTag);
    }

    // Sends a call from the host and runs frames until the marker is free again.
    engine::RoutineHandle Send(JQ_API eAPI, Shared<engine::Callback> onFinish,
                               std::vector<engine::Value> vPARAMs)
    {
        // The routine belongs to the listener's host object and ends with it. This returns without
        // waiting for the outcome; tests follow it with RunIdle or RunUntil.
        return m_vListener->StartRoutine(JQ_APICtrl::ExecAPI(eAPI, std::move(onFinish), std::move(vPARAMs)));
    }

    // Returns false if the marker is not freed within RunUntil's limit, so callers assert the
    // result before they look at replies.
    bool RunIdle()
    {
        return RunUntil([] { return JQ_APICtrl::a_eAPI() == JQ_API::count; });
    }

    // Needs at least one received request, since back() on an empty list is undefined. The map is
    // returned by value, so it stays valid when later requests arrive.
    std::map<std::string, std::string> LastHeaders() const { return m_vServer->Requests().back().headers; }

    Ref<engine::Object> m_vHost;
    Ref<JQ_TestReplyListener> m_vListener;
};

TEST(ApiTable, EveryCallHasItsWireForm)
{
    EXPECT_EQ(JQ_APITable::Count(), 152);
    std::vector<std::string_view> vSerial;
    // Walks the rows by casting 0 to 151 to the enum, so the enum values have to stay dense and
    // start at zero.
    for (int i = 0; i < JQ_APITable::Count(); ++i) {
        const auto& vRow = JQ_APITable::GetRow(static_cast<JQ_API>(i));
        EXPECT_FALSE(vRow.vPARAMs.empty()) << vRow.strName;
        if (vRow.bCheckSerial) {
            vSerial.push_back(vRow.strName);
        }
    }
    // Compared as an ordered list, so adding, dropping or moving a serial-checked row fails here.
    // These are the calls that can advance the sequence number.
    EXPECT_EQ(vSerial,
              (std::vector<std::string_view>{"jq_login", "jq_save_nick", "jq_shop_purchase", "jq_stage_start",
                                             "jq_stage_result", "jq_pve_stage_start", "jq_pve_stage_result",
                                             "jq_shop_purchase_onestore", "jq_save_stageresource_result",
                                             "jq_delete_account", "jq_save_guild_notice"}));

    struct Case {
        JQ_API eAPI;
        std::string_view strName;
        std::size_t iNames;
        std::string_view strFirst;
        std::string_view strLast;
    };
    // Samples rows of different lengths. Checking the count with the first and last names catches
    // a lost or shifted parameter without repeating the whole table.
    for (const auto& vCase : {
             Case{JQ_API::jq_service_status, "jq_service_status", 1, "iTrialNO", "iTrialNO"},
             Case{JQ_API::jq_item_grow, "jq_item_grow", 18, "TOKEN", "lMatSerialNo10"},
             Case{JQ_API::jq_bot_rivival, "jq_bot_rivival", 4, "TOKEN", "lZiro"},
             Case{JQ_API::jq_save_guild_notice_1, "jq_save_guild_notice_1", 7, "TOKEN", "strBody"},
             Case{JQ_API::jq_check_app_version, "jq_check_app_version", 3, "iTrialNO", "iSubVersion"},
             Case{JQ_API::jq_beforehand_load_firend, "jq_beforehand_load_firend", 3, "TOKEN", "iCharLevel"},
             Case{JQ_API::jq_item_grow_new, "jq_item_grow_new", 9, "TOKEN", "strMatIDs"},
         }) {
        const auto& vRow = JQ_APITable::GetRow(vCase.eAPI);
        EXPECT_EQ(vRow.strName, vCase.strName);
        // Has to stop the test on a mismatch: front() and back() below are undefined on an empty
        // list.
        ASSERT_EQ(vRow.vPARAMs.size(), vCase.iNames) << vCase.strName;
        EXPECT_EQ(vRow.vPARAMs.front(), vCase.strFirst);
        EXPECT_EQ(vRow.vPARAMs.back(), vCase.strLast);
    }
    // The similarly named jq_save_guild_notice is serial-checked and this one is not, so the flag
    // cannot be derived from the name.
    EXPECT_FALSE(JQ_APITable::GetRow(JQ_API::jq_save_guild_notice_1).bCheckSerial);
    // The count value is not a call, yet looking it up has to yield an empty row and not read past
    // the table.
    const auto& vNone = JQ_APITable::GetRow(JQ_API::count);
    EXPECT_TRUE(vNone.strName.empty());
    EXPECT_TRUE(vNone.vPARAMs.empty());
    EXPECT_FALSE(vNone.bCheckSerial);
}

TEST(ApiTable, StepsAreNamedAndCountedAsGiven)
{
    using STEP = JQ_AccountCtrl::STEP;
    EXPECT_EQ(JQ_AccountCtrl::GetStepName(STEP::API_LOGIN), "API_LOGIN");
    EXPECT_EQ(JQ_AccountCtrl::GetStepName(STEP::API_ITEM_GROW), "API_ITEM_GROW");
    EXPECT_EQ(JQ_AccountCtrl::GetStepName(STEP::API_ITEM_GROW_NEW), "API_ITEM_GROW_NEW");
    // Pins the numeric value, so a step inserted or removed earlier in the enum is noticed.
    EXPECT_EQ(static_cast<int>(STEP::API_ITEM_GROW_NEW), 145);
    EXPECT_EQ(JQ_AccountCtrl::GetStepName(STEP::Count), "Count");
    // Numbers that match no step, above or below the range, give an empty name.
    EXPECT_EQ(JQ_AccountCtrl::GetStepName(static_cast<STEP>(150)), "");
    EXPECT_EQ(JQ_AccountCtrl::GetStepName(static_cast<STEP>(-1)), "");
}

TEST(ApiTable, SequenceNumbersNeverReachZero)
{
    EXPECT_EQ(JQ_APICtrl::NextSerial(1), 2);
    // At the largest 32-bit value the counter wraps to 1. Adding one there would overflow a signed
    // integer, and 0 is skipped.
    EXPECT_EQ(JQ_APICtrl::NextSerial(std::numeric_limits<std::int32_t>::max()), 1);
}

TEST_F(ApiCallerTest, RequestsCarryTheTablesNamesInOrderAndValuesAsGiven)
{
    m_vServer->Answer("jq_load_nick", {ReplyBody(0, 0)});
    m_vServer->Answer("jq_save_nick", {ReplyBody(0, 0)});
    m_vServer->Answer("jq_skill_statup", {ReplyBody(0, 0)});

    // The table has one name for this call, so the second value has no name to pair with and is
    // left out of the query.
    Send(JQ_API::jq_load_nick, Reply(), {std::int64_t{5}, "not sent"});
    ASSERT_TRUE(RunIdle());
    // A nickname arrives escaped from its starter and is not escaped a second time.
    Send(JQ_API::jq_save_nick, Reply(), {std::int64_t{9007199254740993}, "A%26B%23C"});
    ASSERT_TRUE(RunIdle());
    // Mixes value types to pin their text forms: "07" keeps its leading zero, -3 its sign, true
    // becomes 1 and 1.5f becomes 1.5.
    Send(JQ_API::jq_skill_statup, Reply(),
         {"07", "dev", std::int64_t{-3}, std::int64_t{4}, 1001, 2, true, 1.5f});
    ASSERT_TRUE(RunIdle());

    const auto vRequests = m_vServer->Requests();
    ASSERT_EQ(vRequests.size(), 3u);
    EXPECT_EQ(vRequests[0].method, "GET");
    EXPECT_EQ(vRequests[0].target, "/function/jq_load_nick.html?lAccNo=5");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through floating point
    // would send a number ending in 992.
    EXPECT_EQ(vRequests[1].target,
              "/function/jq_save_nick.html?lAccNo=9007199254740993&strNickName=A%26B%23C");
    EXPECT_EQ(vRequests[2].target,
              "/function/jq_skill_statup.html?TOKEN=07&strDeviceID=dev&lAccNo=-3&lCharNo=4"
              "&iSkillID=1001&iStatIndex=2&btCostType=1&iCost=1.5");
    ASSERT_EQ(m_vListener->m_vHeard.size(), 3u);
    EXPECT_TRUE(m_vListener->m_vHeard[0].bTree);
    EXPECT_EQ(m_vListener->m_vHeard[0].iResult, 0);
    EXPECT_FALSE(m_vListener->m_vHeard[0].bERROR);
}

TEST_F(ApiCallerTest, HeadersNameTheDeviceOnceAndCountSerialCheckedCalls)
{
    // Answers are used in order, one per request: success, a dropped connection, success. The
    // single logout answer below serves both logouts.
    m_vServer->Answer("jq_login", {ReplyBody(0, 0), ScriptedServer::kDrop, ReplyBody(0, 0)});
    m_vServer->Answer("jq_logout", {ReplyBody(0, 0)});
    // Expected numbers are offsets from this reading, so the test does not depend on where the
    // counter stands when it begins.
    const int iFirst = JQ_APICtrl::a_iSerialAPI();
    const std::string strDevice = engine::DeviceId::Instance().Get();

    struct Step {
        JQ_API eAPI;
        const char* strSave;
        // Offset from iFirst that the request should carry. The first login sends +0 and its
        // success moves the counter to +1; the failed login leaves it there, so the retry sends +1
        // again; the last logout sends +2.
        int iSeq;
        bool bERROR;
    };
    // Login answers, fails in transport, then answers; logout is not serial-checked.
    const std::vector<Step> vSteps = {{JQ_API::jq_login, "1", 0, false},
                                      {JQ_API::jq_logout, "0", 1, false},
                                      {JQ_API::jq_login, "1", 1, true},
                                      {JQ_API::jq_login, "1", 1, false},
                                      {JQ_API::jq_logout, "0", 2, false}};
    for (std::size_t i = 0; i < vSteps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& vStep = vSteps[i];
        Send(vStep.eAPI, Reply(), {"id", 0, "android"});
        ASSERT_TRUE(RunIdle());
        // The server records a request even when it drops the connection, so the failed login's
        // headers can be checked too.
        const auto vHeaders = LastHeaders();
        EXPECT_EQ(vHeaders.at("Device-Id"), strDevice);
        EXPECT_EQ(vHeaders.at("Packet-Save"), vStep.strSave);
        EXPECT_EQ(vHeaders.at("Packet-Seq"), std::to_string(iFirst + vStep.iSeq));
        EXPECT_EQ(m_vListener->m_vHeard.back().bERROR, vStep.bERROR);
        if (i == 0) {
            // The header keeps the first value even if the device's id were to change.
            engine::DeviceId::Install(std::make_unique<JQ_TestOtherDeviceId>());
        }
    }
    // Takes the substitute out again so that it does not stay installed after this test.
    engine::DeviceId::Install(nullptr);
    // Three logins were sent but only two succeeded, and the logouts do not count, which leaves
    // the counter at +2.
    EXPECT_EQ(JQ_APICtrl::a_iSerialAPI(), iFirst + 2);
}

TEST_F(ApiCallerTest, BadRepliesFreeTheMarkerAndTheNextCallGoesOut)
{
    // Each fault is followed by a good reply to the same call.
    struct Case {
        const char* strName;
        std::string strAnswer;
        bool bERROR;
    };
    // bERROR tells about the transfer, not the content: text that is not JSON arrives without an
    // error but yields no tree. The last case sends 5 MiB of spaces to exceed the reply limit.
    for (const auto& vCase : {Case{"not JSON", "<html>busy</html>", false},
                              Case{"dropped", ScriptedServer::kDrop, true}, Case{"server error", "", true},
                              Case{"past the reply limit", std::string(5 * 1024 * 1024, ' '), true}}) {
        SCOPED_TRACE(vCase.strName);
        // Starts each case from an empty list, so the counts of 1 and 2 below hold for every pass.
        m_vListener->m_vHeard.clear();
        m_vServer->Answer("jq_load_nick", {vCase.strAnswer, ReplyBody(0, 0)});
        Send(JQ_API::jq_load_nick, Reply(), {std::int64_t{1}});
        ASSERT_TRUE(RunIdle());
        ASSERT_EQ(m_vListener->m_vHeard.size(), 1u);
        EXPECT_FALSE(m_vListener->m_vHeard[0].bTree) << "an unreadable reply is no tree";
        EXPECT_EQ(m_vListener->m_vHeard[0].bERROR, vCase.bERROR);

        Send(JQ_API::jq_load_nick, Reply(), {std::int64_t{1}});
        ASSERT_TRUE(RunIdle());
        ASSERT_EQ(m_vListener->m_vHeard.size(), 2u);
        EXPECT_TRUE(m_vListener->m_vHeard[1].bTree);
    }
}

TEST_F(ApiCallerTest, AnUnansweredRequestIsAbandonedAfterTwentySecondsOfGameTime)
{
    m_vServer->Answer("jq_load_nick", {ScriptedServer::kHold});
    Send(JQ_API::jq_load_nick, Reply(), {std::int64_t{1}});
    // Waits until the server has the request, so the time counted below belongs to a request in
    // flight and not to one still being sent.
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Requests().size() == 1; }));

    // Paused, the watchdog stands still.
    engine::Time::SetScale(0.0f);
    // Forty one-second frames at scale zero add no game time, though they would be twice the limit
    // if unscaled time counted.
    Frames(40, 1.0f);
    EXPECT_EQ(JQ_APICtrl::a_eAPI(), JQ_API::jq_load_nick);
    engine::Time::SetScale(1.0f);
    // Nineteen game seconds stay just under the limit of twenty, so the request must still be
    // running. The RunIdle further down supplies the rest.
    Frames(19, 1.0f);
    EXPECT_EQ(JQ_APICtrl::a_eAPI(), JQ_API::jq_load_nick);
    EXPECT_TRUE(m_vListener->m_vHeard.empty());

    ASSERT_TRUE(RunIdle());
    ASSERT_EQ(m_vListener->m_vHeard.size(), 1u);
    EXPECT_FALSE(m_vListener->m_vHeard[0].bTree);
    EXPECT_TRUE(m_vListener->m_vHeard[0].bERROR);
    EXPECT_EQ(m_vListener->m_vHeard[0].strERROR, "");
    // Lets go of the answer the server is still holding; the request it was meant for has already
    // been given up.
    m_vServer->Release();
}

TEST_F(ApiCallerTest, AHeldRequestEndsAfterTwentySecondsOfRealTimeEvenWhilePaused)
{
    m_vServer->Answer("jq_load_nick", {ScriptedServer::kHold});
    Send(JQ_API::jq_load_nick, Reply(), {std::int64_t{1}});
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Requests().size() == 1; }));
    // With game time stopped the watchdog cannot fire, so whatever ends the request has to run on
    // real time.
    engine::Time::SetScale(0.0f);
    const auto vStart = std::chrono::steady_clock::now();
    // The 30-second cap keeps the test from hanging if the request never ends. The short sleep
    // avoids spinning while real time passes.
    while (m_vListener->m_vHeard.empty() &&
           std::chrono::steady_clock::now() - vStart < std::chrono::seconds(30)) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto fSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - vStart).count();
    // Restored before the assertion below, which would otherwise leave the function with time
    // still stopped.
    engine::Time::SetScale(1.0f);
    ASSERT_EQ(m_vListener->m_vHeard.size(), 1u);
    EXPECT_TRUE(m_vListener->m_vHeard[0].bERROR);
    // A wide band around twenty seconds, because the clock starts only after the request reached
    // the server and is polled between sleeps.
    EXPECT_GT(fSeconds, 15.0);
    EXPECT_LT(fSeconds, 25.0);
    m_vServer->Release();
}

TEST_F(ApiCallerTest, OneRequestAtATimeEachWithItsOwnCallback)
{
    m_vServer->Answer("jq_load_nick", {ScriptedServer::kHold});
    m_vServer->Answer("jq_logout", {ReplyBody(0, 0)});
    m_vServer->Answer("jq_load_acc", {ReplyBody(0, 0)});
    Send(JQ_API::jq_load_nick, Reply("first"), {std::int64_t{1}});
    Send(JQ_API::jq_logout, Reply("second"), {std::int64_t{1}, "dev"});
    // A waiter whose host goes must leave the running request's marker alone.
    auto vOtherHost = engine::Object::Create("OtherHost")->AddComponent<JQ_TestReplyListener>();
    // The routine lives on the other host, but its callback points at the surviving listener, so a
    // wrongly sent request would still be heard as "gone".
    vOtherHost->StartRoutine(
        JQ_APICtrl::ExecAPI(JQ_API::jq_load_acc, Reply("gone"), {"07", "dev", std::int64_t{1}}));
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Requests().size() == 1; }));
    Frames(10);
    EXPECT_EQ(m_vServer->Calls(), std::vector<std::string>{"jq_load_nick"})
        << "the second waits for the marker";
    // Destroying the host ends its waiting routine. Cleaning up after a waiter must not free a
    // marker it never held, or the second call would go out beside the first.
    engine::Object::Destroy(vOtherHost->GetObject());
    Frames(10);
    EXPECT_EQ(JQ_APICtrl::a_eAPI(), JQ_API::jq_load_nick);
    EXPECT_EQ(m_vServer->Calls(), std::vector<std::string>{"jq_load_nick"});

    m_vServer->Release();
    ASSERT_TRUE(RunUntil([&] { return m_vListener->m_vHeard.size() == 2; }));
    // The abandoned jq_load_acc is absent, and the logout went out only after the first request
    // had ended.
    EXPECT_EQ(m_vServer->Calls(), (std::vector<std::string>{"jq_load_nick", "jq_logout"}));
    EXPECT_EQ(m_vListener->m_vHeard[0].strTag, "first");
    // The held request ends as a failure once released, and that failure still hands the marker on
    // to the next call.
    EXPECT_TRUE(m_vListener->m_vHeard[0].bERROR);
    EXPECT_EQ(m_vListener->m_vHeard[1].strTag, "second");
    EXPECT_FALSE(m_vListener->m_vHeard[1].bERROR);
}

TEST_F(ApiCallerTest, AWaitingRequestSendsTheHeadersOfItsTurn)
{
    m_vServer->Answer("jq_login", {ReplyBody(0, 0)});
    m_vServer->Answer("jq_logout", {ReplyBody(0, 0)});
    const int iFirst = JQ_APICtrl::a_iSerialAPI();

    // Started in the same frame: the logout waits for the login, then carries the
    // number the login's success moved on to.
    Send(JQ_API::jq_login, Reply("login"), {"id", 0, "android"});
    Send(JQ_API::jq_logout, Reply("logout"), {std::int64_t{1}, "dev"});
    ASSERT_TRUE(RunUntil([&] { return m_vListener->m_vHeard.size() == 2; }));
    // A reply is delivered while the marker is still taken, so hearing both replies does not yet
    // mean the caller is idle.
    ASSERT_TRUE(RunIdle());
    const auto vRequests = m_vServer->Requests();
    ASSERT_EQ(vRequests.size(), 2u);
    EXPECT_EQ(vRequests[0].headers.at("Packet-Seq"), std::to_string(iFirst));
    EXPECT_EQ(vRequests[0].headers.at("Packet-Save"), "1");
    EXPECT_EQ(vRequests[1].target, "/function/jq_logout.html?lAccNo=1&strDeviceID=dev");
    EXPECT_EQ(vRequests[1].headers.at("Packet-Seq"), std::to_string(iFirst + 1));
    EXPECT_EQ(vRequests[1].headers.at("Packet-Save"), "0");

    // A call started inside a reply finds the marker still taken and goes out after.
    Send(JQ_API::jq_login, ENGINE_CALLBACK(m_vListener, JQ_TestReplyListener, OnChain), {"id", 0, "android"});
    // Two replies from above, one recorded by OnChain itself and one from the logout it started
    // make four.
    ASSERT_TRUE(RunUntil([&] { return m_vListener->m_vHeard.size() == 4; }));
    ASSERT_TRUE(RunIdle());
    EXPECT_EQ(m_vListener->m_eAPIInChain, JQ_API::jq_login);
    EXPECT_EQ(m_vListener->m_vHeard[3].strTag, "chained");
    EXPECT_FALSE(m_vListener->m_vHeard[3].bERROR);
    // The second login carried +1 and its success moved the counter to +2 before the chained
    // logout built its headers.
    EXPECT_EQ(m_vServer->Requests().back().headers.at("Packet-Seq"), std::to_string(iFirst + 2));
}

TEST_F(ApiCallerTest, TheMarkerIsFreedHoweverTheRequestEnds)
{
    m_vServer->Answer("jq_load_nick", {ReplyBody(0, 0)});
    // Sends an ordinary call and requires exactly one more recorded reply, which proves that the
    // marker is free and replies still get through.
    auto fNextCallWorks = [&] {
        const auto iHeard = m_vListener->m_vHeard.size();
        Send(JQ_API::jq_load_nick, Reply(), {std::int64_t{1}});
        return RunIdle() && m_vListener->m_vHeard.size() == iHeard + 1;
    };

    // A handler that throws, one with too few parameters, one that does not exist.
    Send(JQ_API::jq_load_nick, ENGINE_CALLBACK(m_vListener, JQ_TestReplyListener, OnThrow),
         {std::int64_t{1}});
    ASSERT_TRUE(RunIdle());
    Send(JQ_API::jq_load_nick, ENGINE_CALLBACK(m_vListener, JQ_TestReplyListener, OnShort),
         {std::int64_t{1}});
    ASSERT_TRUE(RunIdle());
    Send(JQ_API::jq_load_nick, engine::Callback::Make(m_vListener, "OnNothing"), {std::int64_t{1}});
    ASSERT_TRUE(RunIdle());
    // Also empties the collected errors, so the later count of one covers only the call with too
    // few values.
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_TRUE(fNextCallWorks());

    // Too few values: nothing is sent and the handler hears a failure.
    const auto iSent = m_vServer->Requests().size();
    // The table names two parameters for this call, lAccNo and strDeviceID, and only one value is
    // given.
    Send(JQ_API::jq_logout, Reply("short"), {std::int64_t{1}});
    ASSERT_TRUE(RunIdle());
    EXPECT_EQ(m_vServer->Requests().size(), iSent);
    ASSERT_FALSE(m_vListener->m_vHeard.empty());
    EXPECT_EQ(m_vListener->m_vHeard.back().strTag, "short");
    EXPECT_TRUE(m_vListener->m_vHeard.back().bERROR);
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The host goes while the request is in flight.
    m_vServer->Answer("jq_load_nick", {ScriptedServer::kHold, ReplyBody(0, 0)});
    auto vOtherHost = engine::Object::Create("OtherHost")->AddComponent<JQ_TestReplyListener>();
    // Runs on the other host but reports to the surviving listener, so silence shows that the
    // routine ended, not that the callback lost its target.
    vOtherHost->StartRoutine(JQ_APICtrl::ExecAPI(JQ_API::jq_load_nick, Reply("gone"), {std::int64_t{1}}));
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Requests().size() == iSent + 1; }));
    engine::Object::Destroy(vOtherHost->GetObject());
    // Has to succeed before Release: the marker must come free because the host went, not because
    // the server finally answered.
    ASSERT_TRUE(RunIdle());
    m_vServer->Release();
    EXPECT_TRUE(fNextCallWorks());
    for (const auto& vHeard : m_vListener->m_vHeard) {
        EXPECT_NE(vHeard.strTag, "gone");
    }
}

TEST_F(ApiCallerTest, TheReplyWaitsForAScreen)
{
    m_vServer->Answer("jq_load_nick", {ReplyBody(0, 0)});
    // Only the reply depends on a screen. The request below still goes out without one, and its
    // answer is kept until a screen exists.
    engine::Object::Destroy(m_vScreen->GetObject());
    Frames(1);
    Send(JQ_API::jq_load_nick, Reply(), {std::int64_t{1}});
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Requests().size() == 1; }));
    // Gives the answer ample frames to arrive, so the empty list means the reply is being held
    // back and not merely late.
    Frames(30);
    EXPECT_TRUE(m_vListener->m_vHeard.empty());
    EXPECT_EQ(JQ_APICtrl::a_eAPI(), JQ_API::jq_load_nick) << "the marker stays taken meanwhile";

    SpawnScreen();
    ASSERT_TRUE(RunIdle());
    // The reply held back is delivered once the new screen exists, and exactly once.
    EXPECT_EQ(m_vListener->m_vHeard.size(), 1u);
}

} // namespace
