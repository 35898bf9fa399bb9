// The arena champion calls over the scripted loopback server.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Components.h"
#include "game/hub/JQ_SquareUI.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Tags = std::vector<std::string>;
using solvane::testing::B64;
using solvane::testing::ReplyBody;

// Character 99 and database 3 are the values the tests then pass to the details call.
const std::string kHeader = R"({"result": ")" + B64(0) + R"(", "table0": [{"Char No": ")" + B64(99) +
                            R"(", "GameDB": ")" + B64(3) + R"(", "Rank Second": ")" + B64(600) + R"("}]})";
// A successful reply with nothing in it: both tables are there but empty.
const std::string kNoRows = R"({"result": ")" + B64(0) + R"(", "table0": [], "table1": []})";
// The outer result decodes to 0, but "#" is outside the Base64 alphabet, so the failure comes only
// when the row is read.
const std::string kNotBase64 = R"({"result": ")" + B64(0) + R"(", "table0": [{"Char No": "##"}]})";

class ArenaCallsTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        // Routines run on this listener instead of the account, and its m_vDone shows which
        // callbacks ran and in what order.
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestTagListener>();
    }

    Shared<Callback> Tag(const std::string& strTag)
    {
        return ENGINE_CALLBACK(m_vListener, JQ_TestTagListener, Done, strTag);
    }
    // Returns when the routine ends or when a box opens, whichever is first. A test that expects
    // no box must therefore check IsDone on the handle.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vListener, std::move(vRoutine)); }
    // Every request so far, whatever its call. This declaration hides the base fixture's
    // Targets(strCall) inside this class.
    std::vector<std::string> Targets() const
    {
        std::vector<std::string> vTargets;
        for (const auto& vRequest : m_vServer->Requests()) {
            vTargets.push_back(vRequest.target);
        }
        return vTargets;
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestTagListener> m_vListener;
};

TEST_F(ArenaCallsTest, BothChampionCallsSendTheirValuesAndThenRunTheirCallback)
{
    // On the hub as elsewhere a reply that finds no statue is dropped, and the call succeeds.
    struct Case {
        const char* strName;
        bool bHub;
        std::string strInfo;
    };
    const std::vector<Case> vCases = {
        {"elsewhere", false, kNoRows},
        {"on the hub, details without gear", true, kNoRows},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vDone.clear();
        // The hub object is added for the second case only, after the first has run without one.
        if (vCase.bHub) {
            engine::Object::Create("Hub")->AddComponent<JQ_SquareUI>();
        }
        m_vServer->Answer("jq_load_arena_champion", {kHeader});
        m_vServer->Answer("jq_load_arena_champion_info", {vCase.strInfo});
        // IsDone also proves that no box stopped the call, since Run would have returned early
        // with the routine unfinished.
        ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_ARENA_CHAMPION(Tag("header"))).IsDone());
        ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_ARENA_CHAMPION_INFO("3", 99, Tag("info"))).IsDone());
        EXPECT_EQ(m_vListener->m_vDone, (Tags{"header", "info"}));
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
        EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
        EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    }
    // The hub screen sends its own loads on entry; only the champion calls count here.
    std::vector<std::string> vTargets;
    for (const auto& strTarget : Targets()) {
        if (strTarget.find("arena_champion") != std::string::npos) {
            vTargets.push_back(strTarget);
        }
    }
    // Two cases with two calls each. The log runs across both cases, and the first two entries
    // come from the case without a hub.
    ASSERT_EQ(vTargets.size(), 4u);
    EXPECT_EQ(vTargets[0], "/function/jq_load_arena_champion.html?TOKEN=");
    // The details call sends the "3" it was given as its TOKEN, while the header call's TOKEN is
    // empty in this fixture.
    EXPECT_EQ(vTargets[1], "/function/jq_load_arena_champion_info.html?TOKEN=3&lCharNo=99");
}

TEST_F(ArenaCallsTest, AFailedChampionReplyOffersRetryOrQuitAndRetrySendsItAgain)
{
    struct Case {
        const char* strName;
        bool bInfo;
        std::string strBad;
    };
    const std::vector<Case> vCases = {
        {"header, transport", false, ReplyBody(1, 0)},
        {"header, not Base64", false, kNotBase64},
        {"details, transport", true, ReplyBody(1, 0)},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vDone.clear();
        const std::string strCall = vCase.bInfo ? "jq_load_arena_champion_info" : "jq_load_arena_champion";
        // The bad reply is served once and the good one from then on, so the retry succeeds.
        m_vServer->Answer(strCall, {vCase.strBad, vCase.bInfo ? kNoRows : kHeader});
        // The log is not cleared between cases, so sends are counted from this mark: the failed
        // one and its retry make 2.
        const auto iMark = Targets().size();
        auto vRun = Run(vCase.bInfo ? m_vAccount->DoAPI_LOAD_ARENA_CHAMPION_INFO("3", 99, Tag("done"))
                                    : m_vAccount->DoAPI_LOAD_ARENA_CHAMPION(Tag("done")));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(OpenBoxes()[0]->Find("Message")->GetComponent<engine::Label>()->Text(),
                  "text_key_error_connect");
        // The call is still running underneath the box and goes on only after a button is pressed.
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
        PressTwo(OpenBoxes()[0], 1);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        // One tag, although two requests were sent: the failed reply did not run the callback.
        EXPECT_EQ(m_vListener->m_vDone, Tags{"done"});
        EXPECT_EQ(Targets().size() - iMark, 2u);
    }
}

TEST_F(ArenaCallsTest, AChampionBoxClosedWithoutAnAnswerEndsTheCallFailed)
{
    m_vServer->Answer("jq_load_arena_champion", {ReplyBody(1, 0)});
    auto vRun = Run(m_vAccount->DoAPI_LOAD_ARENA_CHAMPION(Tag("done")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // Destroys the box object directly. No button's click list runs, so ResetDestroyFlag is never
    // called and the call has neither a retry nor a quit to act on.
    engine::Object::Destroy(OpenBoxes()[0]);
    // The routine has to notice by itself that its box is gone; if it kept waiting for a button,
    // this wait would time out.
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(m_vListener->m_vDone.empty());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

} // namespace
