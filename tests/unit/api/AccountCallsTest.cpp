/*
 * Runs the account deletion and the account id change against scripted server replies and checks
 * what the player and the account object are left with. Each test queues replies by call name,
 * starts the routine, then runs frames until the routine ends or a message box opens. A box holds
 * its routine until it is answered or destroyed, so the tests press or remove it to go on. The
 * account object keeps the step, the identity and the result flags between calls, so the serial
 * number or old id has to be set before a routine that sends it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountType.h"
#include "tests/unit/api/LoadRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;
using solvane::testing::ReplyBody;
using solvane::testing::Row;
using solvane::testing::Tables;

class AccountCallsTest : public solvane::testing::LoadRoadTest {
protected:
    // Runs the call as the settings screen does and waits until it has ended.
    void Delete()
    {
        // Cleared first, so that a wait that fails leaves it false. The ASSERT below returns from
        // this helper only, and the caller notices the failure through this flag.
        m_bEnded = false;
        auto vRun = m_vAccount->StartRoutine(m_vAccount->DoAPI_DELETE_ACCOUNT());
        // An open box also ends the wait, because a call stuck behind a box would otherwise never
        // be done. m_bEnded tells the two outcomes apart.
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone() || OpenBoxes().size() == 1; }));
        m_bEnded = vRun.IsDone();
    }
    // Both flags are needed: the call must have completed its sync and must not be marked as
    // failed.
    bool Succeeded() const { return m_vAccount->a_bDBSync() && !m_vAccount->a_bAPIResultFail(); }

    bool m_bEnded = false;
};

TEST_F(AccountCallsTest, DeletionOutcomesByResult)
{
    m_vAccount->a_lSerialNO(42);
    struct Case {
        const char* strName;
        std::string strReply;
        bool bSucceeded;
        // The box that stays open when the call has ended, if any.
        const char* strBoxKEY;
    };
    // A reply row without a "Result" column counts as success, just like Result 0. The guild
    // master reply ends the call as failed and leaves a box that nothing waits for.
    const std::vector<Case> vCases = {
        {"no Result", Tables({{Row({})}}), true, nullptr},
        {"Result 0", ReplyBody(0, 0), true, nullptr},
        {"guild master", ReplyBody(0, -1), false, "text_key_cannot_delete_account_guild_master"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vServer->Answer("jq_delete_account", {vCase.strReply});
        // The server keeps its log across the cases, so each case compares only the calls made
        // after this mark.
        const auto iMark = m_vServer->Calls().size();
        Delete();
        ASSERT_TRUE(m_bEnded) << "the call ends by its own reply";
        EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_delete_account"}));
        EXPECT_EQ(Succeeded(), vCase.bSucceeded);
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
        EXPECT_FALSE(m_vAccount->a_bAPIProcess());
        Frames(1);
        if (vCase.strBoxKEY) {
            ASSERT_EQ(OpenBoxes().size(), 1u);
            EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get(vCase.strBoxKEY));
            // The box has to be gone before another case starts, since Delete stops waiting as
            // soon as it counts one open box.
            engine::Object::Destroy(OpenBoxes()[0]);
            Frames(1);
        } else {
            EXPECT_TRUE(OpenBoxes().empty());
        }
    }
    EXPECT_EQ(Target("jq_delete_account"), "/function/jq_delete_account.html?lAccNo=42");
}

TEST_F(AccountCallsTest, AnUnexpectedDeletionResultOffersTheUpdateRetryBox)
{
    m_vAccount->a_lSerialNO(42);
    for (const bool bRetry : {true, false}) {
        SCOPED_TRACE(bRetry ? "retried" : "ignored");
        // The first reply has a Result the call does not expect, and the second is used only when
        // the call is retried.
        m_vServer->Answer("jq_delete_account", {ReplyBody(0, 5), ReplyBody(0, 0)});
        const auto iMark = m_vServer->Calls().size();
        auto vRun = m_vAccount->StartRoutine(m_vAccount->DoAPI_DELETE_ACCOUNT());
        ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
        EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
        // Button 1 retries and button 2 ignores. A retry repeats the whole sequence, so
        // "jq_begin_update" is sent again before the second deletion.
        PressTwo(OpenBoxes()[0], bRetry ? 1 : 2);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(Succeeded(), bRetry);
        EXPECT_EQ(CallsSince(iMark), bRetry ? (Calls{"jq_begin_update", "jq_delete_account",
                                                     "jq_begin_update", "jq_delete_account"})
                                            : (Calls{"jq_begin_update", "jq_delete_account"}));
    }
}

TEST_F(AccountCallsTest, TheIdChangeTakesTheServersIdentityAfterARetry)
{
    m_vAccount->a_eAccountType(JQ_AccountType::device);
    m_vAccount->a_strAccountID("dev-1");
    // The first reply opens the error box. The second carries an id different from the requested
    // one, so the test can tell that the account takes over the server's values and not its own
    // arguments.
    m_vServer->Answer("jq_change_accid",
                      {ReplyBody(0, -2),
                       Tables({{Row({{"Result", "0"}, {"Account Type", "1"}, {"Account ID", "srv#9"}})}})});
    auto vRun = m_vAccount->StartRoutine(m_vAccount->DoAPI_CHANGE_ACCID("uid&1#x", JQ_AccountType::google));
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_ui_login_error"));
    // While the box is open nothing has been committed: the step is still Wait and the old id is
    // in place, which is what lets the retry send it again.
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    EXPECT_EQ(m_vAccount->a_strAccountID(), "dev-1");
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));

    // The new id is escaped: "&" becomes %26 and "#" becomes %23. Sent raw, the first would split
    // the query and the second would cut it off. The account types go out as numbers, device as 0
    // and google as 1.
    const std::string kSent =
        "/function/jq_change_accid.html?strOldID=dev-1&btOldType=0&strNewID=uid%261%23x&btNewType=1";
    EXPECT_EQ(Target("jq_change_accid", 0), kSent);
    EXPECT_EQ(Target("jq_change_accid", 1), kSent) << "the retry sends the same four values";
    EXPECT_EQ(m_vAccount->a_strAccountID(), "srv#9");
    EXPECT_EQ(m_vAccount->a_eAccountType(), JQ_AccountType::google);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
}

TEST_F(AccountCallsTest, AnIdChangeWaitsForARunningRoadAndEndsAsFailedWhenItsBoxGoes)
{
    // A road holds the gate behind its box: the change waits and leaves its step alone.
    m_vAccount->a_lSerialNO(42);
    AnswerFirst("jq_begin_update", {ReplyBody(0, -1)});
    m_vAccount->StartRoutine(m_vAccount->APIUpdate(
        STEP::API_DELETE_ACCOUNT, ENGINE_CALLBACK(m_vDone, JQ_TestTagListener, Done, "update"),
        {std::int64_t{42}}));
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    m_vServer->Answer("jq_change_accid", {ReplyBody(0, -1)});
    auto vRun = m_vAccount->StartRoutine(m_vAccount->DoAPI_CHANGE_ACCID("uid", JQ_AccountType::google));
    // The change gets 20 frames in which it could start, and still no request for it has been
    // sent.
    Frames(20);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    EXPECT_EQ(Target("jq_change_accid"), "");
    PressTwo(OpenBoxes()[0], 1);
    // Counting boxes is not enough here, as the road's own box could still be the one found. A
    // request sent for the id change shows that the gate has opened and that the new box belongs
    // to the change.
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1 && !Target("jq_change_accid").empty(); }));
    EXPECT_EQ(m_vDone->m_vDone, Calls{"update"});

    // Its own box closed without an answer: the change ends as failed.
    Frames(1);
    engine::Object::Destroy(OpenBoxes()[0]);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    // A change that failed leaves the account type as it was, although google was asked for.
    EXPECT_EQ(m_vAccount->a_eAccountType(), JQ_AccountType::device);
}

} // namespace
