/*
 * Drives one update call against a scripted server, from its begin-update through the call itself
 * to the completion callback, and checks how it ends when a step fails, the account is out of
 * step, the inventory is full or the game is offline. A starter component waits on the account's
 * APIUpdate and then turns the account's flags into an outcome, while a listener records which
 * callbacks ran. The gate, the step and the failed flag sit on the account and are shared by its
 * roads, so a test waits for an outcome or an idle account before it starts the next case.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/Reachability.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/skills/JQ_SkillUI.h"
#include "game/stage/JQ_GameMGR.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// A character whose inventory the test fills or empties.
class JQ_TestCharacter : public JQ_CharacterDB {
public:
    bool IsFullInventory() override { return m_bFull; }
    bool m_bFull = false;
};

// An account whose dispatch sends one call, the item lock, for any step, as the
// dispatch table has it: the handler runs both checks and moves to Next. Its slots
// hold test characters.
class JQ_TestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_TestAccount, JQ_AccountCtrl)
public:
    using JQ_AccountCtrl::GetCharacterDB;
    // Valid slots all give the same character, so m_bFull counts whichever slot is selected. The
    // using line above keeps the base class's overloads of this name visible, which the override
    // would otherwise hide.
    Shared<JQ_CharacterDB> GetCharacterDB(std::uint8_t btSlotIndex) override
    {
        return IsValidSLOT(btSlotIndex) ? m_vCharacter : nullptr;
    }

    // Loops on the account's shared step. A call that passes goes from eSTEP to Next in the
    // handler, then to Completed here, and the following turn returns. onFinish is not run in this
    // method.
    engine::Routine UpdateToAPI(STEP eSTEP, Shared<Callback> onFinish, ValueList vPARAMs) override
    {
        a_eSTEP(eSTEP);
        while (true) {
            switch (a_eSTEP()) {
            case STEP::Completed:
            // Wait has to leave the loop: no branch for it suspends, so looping on it would never
            // give the frame back.
            case STEP::Wait:
                co_return;
            case STEP::Next:
                // The starter reads this flag afterwards, so it is cleared only once the handler
                // has accepted the reply.
                a_bAPIResultFail(false);
                a_eSTEP(STEP::Completed);
                break;
            default:
                // vPARAMs is passed without a move because the loop can come round to this branch
                // again and would then need the values.
                co_await JQ_APICtrl::ExecAPI(
                    JQ_API::jq_item_lock,
                    ENGINE_CALLBACK(SelfAs<JQ_TestAccount>(), JQ_TestAccount, OnAPI_ITEM_LOCK), vPARAMs);
                break;
            }
        }
    }

    void OnAPI_ITEM_LOCK(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
    {
        // The second check runs only when the first has passed. If either fails, the method
        // returns before the count and before Next, so the loop above cannot reach Completed by
        // this way.
        if (!OnAPI_UPATE_WWWRESULT_CHECK(vRESULT, bERROR, strERROR) ||
            !OnAPI_UPATE_RESULT_CHECK(vRESULT, bERROR, strERROR)) {
            return;
        }
        ++m_iApplied;
        a_eSTEP(STEP::Next);
    }

    // Counts the report instead of sending it. The co_return is what makes the body a coroutine;
    // without it there would be no routine to hand back to the caller.
    engine::Routine DoAPI_MISSIONS_UPDATE(Shared<Callback> vDelegate) override
    {
        ++m_iMissionUpdates;
        co_return;
    }

    int m_iApplied = 0;
    int m_iMissionUpdates = 0;
    Shared<JQ_TestCharacter> m_vCharacter = Shared<JQ_TestCharacter>::Make();
};

// Starts a call as a screen's starter does and keeps the outcome it reads afterwards.
class JQ_TestStarter : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestStarter, JQ_SimpleComp)
public:
    // The outcome is written only after APIUpdate has ended, so a road held at a box leaves it at
    // -1. This is how the tests tell a held road from a finished one.
    engine::Routine Start(Ref<JQ_TestAccount> vAccount, Shared<Callback> onFinish, STEP eSTEP)
    {
        // Waited for directly from the starter's own routine.
        co_await vAccount->APIUpdate(eSTEP, std::move(onFinish),
                                     {"07", "dev", std::int64_t{11}, std::int64_t{55}});
        // Success needs both flags: an account out of step gives 0 even when its call was sent and
        // answered well.
        m_iOutcome = vAccount->a_bDBSync() && !vAccount->a_bAPIResultFail() ? 1 : 0;
    }
    // -1 while the call has not ended, 0 when it failed or was refused, 1 when it succeeded.
    int m_iOutcome = -1;
};

// A skill screen that answers one completion.
class JQ_TestSkillScreen : public JQ_SkillUI {
    ENGINE_CLASS(JQ_TestSkillScreen, JQ_SkillUI)
public:
    void OnAPI_SKILL_EQUIP_COMPLETE() { ++m_iEquipped; }
    int m_iEquipped = 0;
};

// A mission manager that counts how often its missions were advanced.
class JQ_TestProgressMGR : public JQ_MissionMGR {
    ENGINE_CLASS(JQ_TestProgressMGR, JQ_MissionMGR)
public:
    void ProgressMission() override { ++m_iProgressCount; }
    int m_iProgressCount = 0;
};

// Keeps the tags of the callbacks that ran, in order, so a test can see which call completed and
// how often.
class JQ_TestDone : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestDone, JQ_SimpleComp)
public:
    void Done(std::string strTag) { m_vDone.push_back(std::move(strTag)); }
    std::vector<std::string> m_vDone;
};

} // namespace

// The METHOD entries name methods that no code here calls directly: two are bound through
// ENGINE_CALLBACK, and the skill screen's is reached through OnAPIUpdateComplete.
ENGINE_DESCRIBE(JQ_TestAccount, METHOD(OnAPI_ITEM_LOCK))
ENGINE_DESCRIBE(JQ_TestStarter)
ENGINE_DESCRIBE(JQ_TestSkillScreen, METHOD(OnAPI_SKILL_EQUIP_COMPLETE))
ENGINE_DESCRIBE(JQ_TestProgressMGR)
ENGINE_DESCRIBE(JQ_TestDone, METHOD(Done))

namespace {

using solvane::testing::B64;
using solvane::testing::ReplyBody;
using solvane::testing::ScriptedServer;

// Begins with a comma because it is a fragment that ReplyBody joins to a reply already holding
// other fields.
const std::string kVersions =
    R"(, "table1": [{"File Version": ")" + B64(77) + R"(", "API Version": ")" + B64(88) + R"("}])";

// Gives each test a fresh account and listener, with both calls answered well, so a test scripts
// only the replies it wants to differ.
class UpdateRoadTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_TestAccount>();
        m_vDone = engine::Object::Create("Listener")->AddComponent<JQ_TestDone>();
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0, kVersions)});
        // One listed reply also serves later calls: the first test sends three item locks on this
        // single answer.
        m_vServer->Answer("jq_item_lock", {ReplyBody(0, 0)});
    }

    // A starter on the current screen (or on vHost), which may go before the road ends.
    Ref<JQ_TestStarter> Start(const std::string& strTag, Ref<engine::Object> vHost = nullptr,
                              STEP eSTEP = STEP::API_ITEM_LOCK)
    {
        auto vStarter = (vHost ? vHost : m_vScreen->GetObject())->AddComponent<JQ_TestStarter>();
        vStarter->StartRoutine(
            vStarter->Start(m_vAccount, ENGINE_CALLBACK(m_vDone, JQ_TestDone, Done, strTag), eSTEP));
        return vStarter;
    }

    // A box left over from an earlier case would satisfy this at once, which is why the failure
    // cases check that none is open before they go on.
    bool RunUntilBox()
    {
        return RunUntil([&] { return OpenBoxes().size() == 1; });
    }
    // Idle takes two things: the account's gate is free, and JQ_APICtrl notes no call under way,
    // which count stands for. Useful where the starter may be gone and cannot report an outcome.
    bool RunUntilIdle()
    {
        return RunUntil(
            [&] { return !m_vAccount->a_bAPIProcess() && JQ_APICtrl::a_eAPI() == JQ_API::count; });
    }
    bool InputOn() const { return m_vScreen->a_vUICamera()->IsEnabled(); }

    Ref<JQ_TestAccount> m_vAccount;
    Ref<JQ_TestDone> m_vDone;
};

TEST_F(UpdateRoadTest, TheCallFollowsItsBeginUpdateAndRunsTheCallback)
{
    // Any begin-update result but -1 and -2 lets the call go.
    for (const int iResult : {0, -3, 4}) {
        SCOPED_TRACE(iResult);
        m_vDone->m_vDone.clear();
        // A new script for each round, so the result under test is the one the next begin-update
        // receives.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, iResult, kVersions)});
        const auto iBefore = m_vServer->Calls().size();
        auto vStarter = Start("done");
        ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
        EXPECT_EQ(vStarter->m_iOutcome, 1);
        EXPECT_EQ(m_vDone->m_vDone, std::vector<std::string>{"done"});
        const auto vCalls = m_vServer->Calls();
        // Two requests a round: with iBefore at 2 in the second round, the begin-update is entry 2
        // and the item lock entry 3.
        ASSERT_EQ(vCalls.size(), iBefore + 2);
        EXPECT_EQ(vCalls[iBefore], "jq_begin_update");
        EXPECT_EQ(vCalls[iBefore + 1], "jq_item_lock");
        EXPECT_FALSE(m_vAccount->a_bAPIProcess());
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    }
    // The versions come from table1 of the begin-update reply, decoded from Base64.
    EXPECT_EQ(m_vAccount->a_lVerFILE(), 77);
    EXPECT_EQ(m_vAccount->a_lVerAPI(), 88);
    EXPECT_EQ(m_vAccount->m_iApplied, 3);
    const auto vRequests = m_vServer->Requests();
    EXPECT_NE(vRequests[0].target.find("&btUpdateType=0"), std::string::npos) << vRequests[0].target;
    // The starter's four values fill the query in order: "07" is TOKEN, "dev" strDeviceID, 11
    // lAccNo and 55 lSerialNo.
    EXPECT_EQ(vRequests[1].target,
              "/function/jq_item_lock.html?TOKEN=07&strDeviceID=dev&lAccNo=11&lSerialNo=55");
    // One more frame lets the popups closed at the end of the road leave the tree before they are
    // looked for.
    Frames(1);
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_TRUE(m_vScreen->a_vPopupUIs()->Children().empty()) << "the wait popup is closed";
}

TEST_F(UpdateRoadTest, AFailedStepHoldsTheRoadUntilRetryOrIgnore)
{
    // Each string is only the first reply to its call; a good one follows it, so a case fails once
    // and its retry can pass.
    struct Case {
        const char* strName;
        std::string strBeginUpdate;
        std::string strCall;
    };
    // When the begin-update is refused, the item lock is not sent before the box, so its first
    // reply is still unused at the retry and must be good. When the call is refused, the
    // begin-update has passed once and the retry takes the second reply of both. Either way the
    // retry sends two requests.
    const std::vector<Case> vCases = {
        {"begin-update with only a result", R"({"result": ")" + B64(0) + R"("})", ReplyBody(0, 0)},
        {"begin-update refused", ReplyBody(0, -1), ReplyBody(0, 0)},
        {"begin-update not JSON", "oops", ReplyBody(0, 0)},
        {"begin-update result not Base64", R"({"result": "0!", "table0": [{"Result": ")" + B64(0) + R"("}]})",
         ReplyBody(0, 0)},
        {"begin-update dropped", ScriptedServer::kDrop, ReplyBody(0, 0)},
        {"call refused", ReplyBody(0, 0), ReplyBody(0, 5)},
        {"call failed", ReplyBody(0, 0), ReplyBody(-1, 0)},
        {"call without table0", ReplyBody(0, 0), R"({"result": ")" + B64(0) + R"("})"},
        {"call result not Base64", ReplyBody(0, 0),
         R"({"result": ")" + B64(0) + R"(", "table0": [{"Result": "@"}]})"},
        {"versions not Base64", ReplyBody(0, 0, R"(, "table1": [{"File Version": "@"}])"), ReplyBody(0, 0)},
    };
    for (const bool bRetry : {true, false}) {
        for (const auto& vCase : vCases) {
            SCOPED_TRACE(std::string(vCase.strName) + (bRetry ? ", retried" : ", ignored"));
            m_vDone->m_vDone.clear();
            m_vServer->Answer("jq_begin_update", {vCase.strBeginUpdate, ReplyBody(0, 0)});
            m_vServer->Answer("jq_item_lock", {vCase.strCall, ReplyBody(0, 0)});
            // The account lives through all twenty rounds, so its count is compared with the value
            // before the case.
            const auto iApplied = m_vAccount->m_iApplied;
            // Input is switched off first, so finding it on at the box shows that the failing road
            // turned it back on.
            m_vScreen->OnDisableUICamera();
            auto vStarter = Start("done");
            ASSERT_TRUE(RunUntilBox());
            EXPECT_TRUE(InputOn()) << "input is on before the box";
            EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
            // Twenty frames without a press show that the road does not go on by itself.
            Frames(20);
            EXPECT_EQ(vStarter->m_iOutcome, -1) << "the road is held";

            const auto iCalls = m_vServer->Calls().size();
            // Button 1 retries and button 2 ignores.
            PressTwo(OpenBoxes()[0], bRetry ? 1 : 2);
            ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
            if (bRetry) {
                EXPECT_EQ(vStarter->m_iOutcome, 1);
                EXPECT_EQ(m_vDone->m_vDone.size(), 1u);
                const auto vCalls = m_vServer->Calls();
                ASSERT_EQ(vCalls.size(), iCalls + 2);
                EXPECT_EQ(vCalls[iCalls], "jq_begin_update") << "a retry starts again from the begin-update";
                EXPECT_EQ(m_vAccount->m_iApplied, iApplied + 1);
            } else {
                EXPECT_EQ(vStarter->m_iOutcome, 0);
                EXPECT_TRUE(m_vDone->m_vDone.empty());
                // Ignoring ends the road without sending anything more.
                EXPECT_EQ(m_vServer->Calls().size(), iCalls);
                EXPECT_TRUE(m_vAccount->a_bDBSync()) << "ignoring keeps the account in step";
            }
            // The next case needs a free gate, or its call would wait behind this one.
            ASSERT_TRUE(RunUntilIdle());
            Frames(1);
            EXPECT_TRUE(OpenBoxes().empty());
        }
    }
    // After all that, a plain call goes through.
    auto vStarter = Start("last");
    ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(vStarter->m_iOutcome, 1);
}

TEST_F(UpdateRoadTest, ABoxClosedAnotherWayEndsItsRoadAsFailed)
{
    for (const bool bSceneChange : {true, false}) {
        SCOPED_TRACE(bSceneChange ? "scene change" : "box destroyed");
        m_vDone->m_vDone.clear();
        // The refusal opens the box. In the last round the good reply is left over for the "after"
        // call below.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, -1), ReplyBody(0, 0)});
        Start("done");
        ASSERT_TRUE(RunUntilBox());
        if (bSceneChange) {
            // The starter goes with its screen; the road stays on the account.
            engine::Object::Destroy(m_vScreen->GetObject());
        } else {
            engine::Object::Destroy(OpenBoxes()[0]);
        }
        // Waits on the account and not on an outcome, since in the scene change the starter is
        // destroyed before it could write one.
        ASSERT_TRUE(RunUntilIdle());
        // The step reads Completed although the road failed, so the failed flag is what tells the
        // two endings apart.
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
        EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
        EXPECT_TRUE(m_vDone->m_vDone.empty());
        if (bSceneChange) {
            // The second round puts its starter on m_vScreen, so the destroyed screen must be
            // replaced first.
            SpawnScreen();
        }
    }
    auto vStarter = Start("after");
    ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(vStarter->m_iOutcome, 1);
    EXPECT_EQ(m_vDone->m_vDone, std::vector<std::string>{"after"});
}

TEST_F(UpdateRoadTest, AWaitingCallLeavesTheHeldRoadsOutcomeAlone)
{
    // The first road takes the refusal. The good reply is for the second, which sends only after
    // the first has given up the gate.
    m_vServer->Answer("jq_begin_update", {ReplyBody(0, -1), ReplyBody(0, 0)});
    auto vFirst = Start("first");
    ASSERT_TRUE(RunUntilBox());
    // Kept now, because the second road will have taken over the account by the time the late
    // press is tried.
    const int iFirstRoad = m_vAccount->a_iRoadID();
    auto vSecond = Start("second");
    // Gives the second call time to reach the gate and wait there.
    Frames(10);
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail()) << "the waiting call did not clear the held road's flag";
    EXPECT_FALSE(m_vAccount->IsSyncAPI()) << "a road runs";
    EXPECT_EQ(vSecond->m_iOutcome, -1);

    PressTwo(OpenBoxes()[0], 2);
    // The failed flag is shared, so the first starter has to read it before the second road clears
    // it. Outcomes of 0 and then 1 show that this order holds.
    ASSERT_TRUE(RunUntil([&] { return vFirst->m_iOutcome != -1 && vSecond->m_iOutcome != -1; }));
    EXPECT_EQ(vFirst->m_iOutcome, 0);
    EXPECT_EQ(vSecond->m_iOutcome, 1);
    EXPECT_EQ(m_vDone->m_vDone, std::vector<std::string>{"second"});

    // A button of the first road's box, pressed late, moves nothing.
    m_vAccount->ResetRoadSTEP(iFirstRoad, STEP::API_BEGIN_UPDATE);
    // The id belongs to a road that has ended, so neither call may move the step: a begin-update
    // step set here would show up in the check below.
    m_vAccount->ResetRoadStepSkip(iFirstRoad);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

TEST_F(UpdateRoadTest, OutOfStepAccountsAskToReloadWhenOnline)
{
    struct Case {
        engine::NetworkReach eReach;
        bool bSent;
    };
    // The reach is only what the engine reports, and the scripted server answers in both cases.
    // With None the call is therefore sent and adds two requests; with LocalNetwork the prompt
    // comes first and adds none.
    for (const auto& vCase :
         {Case{engine::NetworkReach::LocalNetwork, false}, Case{engine::NetworkReach::None, true}}) {
        SCOPED_TRACE(static_cast<int>(vCase.eReach));
        engine::Reachability::Install(std::make_unique<engine::DesktopReachability>(vCase.eReach));
        // Set again for each case, so that neither depends on what the one before left behind.
        m_vAccount->a_bDBSync(false);
        m_vScreen->OnDisableUICamera();
        const auto iCalls = m_vServer->Calls().size();
        auto vStarter = Start("done");
        ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
        EXPECT_EQ(vStarter->m_iOutcome, 0) << "out of step, the call never counts as a success";
        EXPECT_EQ(m_vServer->Calls().size(), iCalls + (vCase.bSent ? 2 : 0));
        EXPECT_EQ(OpenBoxes().size(), vCase.bSent ? 0u : 1u);
        // The callback stays out even when both requests were sent and answered, because the
        // account is still out of step.
        EXPECT_TRUE(m_vDone->m_vDone.empty());
        if (!vCase.bSent) {
            EXPECT_TRUE(InputOn());
            // Cancel asks the screen to undo.
            PressTwo(OpenBoxes()[0], 2);
            Frames(1);
            EXPECT_TRUE(OpenBoxes().empty());
        }
    }
}

TEST_F(UpdateRoadTest, AFullInventoryRefusesAllButTheExemptCalls)
{
    m_vAccount->m_vCharacter->m_bFull = true;
    // A slot must be selected, as without one the inventory does not count as full and no call
    // would be refused.
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
    struct Case {
        STEP eSTEP;
        bool bSent;
    };
    // The test account sends the item lock whatever the step, so a case that goes through adds the
    // same two requests. Only the step given to APIUpdate decides between refusal and sending.
    for (const auto& vCase :
         {Case{STEP::API_ITEM_LOCK, false}, Case{STEP::API_STAGE_RESULT, false},
          Case{STEP::API_CREATE_CHAR, false}, Case{STEP::API_ITEM_SELL, true},
          Case{STEP::API_SHOP_PURCHASE_PLATFORM, true}, Case{STEP::API_ITEM_GROW_NEW, true}}) {
        SCOPED_TRACE(std::string(JQ_AccountCtrl::GetStepName(vCase.eSTEP)));
        m_vDone->m_vDone.clear();
        // Raised before each case, so that finding it down after a refusal proves the prompt
        // cleared it.
        JQ_GameMGR::a_bConsecutivelyFlag(true);
        m_vScreen->OnDisableUICamera();
        const auto iCalls = m_vServer->Calls().size();
        auto vStarter = Start("done", nullptr, vCase.eSTEP);
        ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
        EXPECT_EQ(vStarter->m_iOutcome, vCase.bSent ? 1 : 0);
        EXPECT_EQ(m_vServer->Calls().size(), iCalls + (vCase.bSent ? 2 : 0));
        EXPECT_EQ(m_vDone->m_vDone.size(), vCase.bSent ? 1u : 0u);
        if (!vCase.bSent) {
            EXPECT_TRUE(InputOn());
            EXPECT_FALSE(JQ_GameMGR::a_bConsecutivelyFlag()) << "the prompt stops repeated play";
            ASSERT_EQ(OpenBoxes().size(), 1u);
            // Closes the prompt, so that the next refused case counts only its own box.
            PressTwo(OpenBoxes()[0], 2);
            Frames(1);
            EXPECT_TRUE(OpenBoxes().empty());
        }
    }
    // No selected slot: nothing counts as full.
    m_vAccount->m_vCharacter->m_bFull = true;
    // ResetSlotIndex was not called on this new account, unlike m_vAccount with its slot 0. Its
    // character is full, yet the answer must be false.
    auto vOther = engine::Object::Create("Other")->AddComponent<JQ_TestAccount>();
    vOther->m_vCharacter->m_bFull = true;
    EXPECT_FALSE(vOther->IsFullInventory(STEP::API_ITEM_LOCK));
}

TEST_F(UpdateRoadTest, TakeOverFreesTheGateAndEndsTheRoadWhenThePlayerLeaves)
{
    // Result -2 also opens a box but, unlike -1, gives up the gate while the road is still held.
    m_vServer->Answer("jq_begin_update", {ReplyBody(0, -2)});
    // The three stage flags are raised here so that the checks after the box prove they were
    // dropped.
    m_vAccount->a_bAPI_STAGE_RESULT(true);
    m_vAccount->a_bAPI_PVE_STAGE_RESULT(true);
    m_vAccount->a_bAPI_STAGE_RESULT_MISSION(true);
    m_vScreen->OnDisableUICamera();
    // The starter sits on an object of its own, so it outlives the screen destroyed below and can
    // still report its outcome.
    auto vHeld = Start("done", engine::Object::Create("Keeper"));
    ASSERT_TRUE(RunUntilBox());
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess()) << "the login may take the gate";
    EXPECT_FALSE(m_vAccount->a_bAPI_STAGE_RESULT());
    EXPECT_FALSE(m_vAccount->a_bAPI_PVE_STAGE_RESULT());
    EXPECT_FALSE(m_vAccount->a_bAPI_STAGE_RESULT_MISSION());

    // Another road moves the shared step; the held road neither sends nor finishes.
    const auto iCalls = m_vServer->Calls().size();
    // Next and then Completed would carry an ordinary road to its end. The held road must follow
    // neither, or it would send its call or run its callback.
    m_vAccount->a_eSTEP(STEP::Next);
    Frames(10);
    m_vAccount->a_eSTEP(STEP::Completed);
    Frames(10);
    EXPECT_EQ(m_vServer->Calls().size(), iCalls);
    EXPECT_TRUE(m_vDone->m_vDone.empty());
    EXPECT_EQ(m_vAccount->m_iApplied, 0);
    EXPECT_EQ(vHeld->m_iOutcome, -1);

    // Leaving for the login ends it as failed, without its callback.
    engine::Object::Destroy(m_vScreen->GetObject());
    // The old screen has to be gone before a new one is spawned in its place.
    Frames(1);
    SpawnScreen();
    ASSERT_TRUE(RunUntil([&] { return vHeld->m_iOutcome != -1; }));
    EXPECT_EQ(vHeld->m_iOutcome, 0);
    EXPECT_TRUE(m_vDone->m_vDone.empty());
    auto vStarter = m_vScreen->GetObject()->AddComponent<JQ_TestStarter>();
    // Replaces the -2 script, which would otherwise answer this begin-update as well and hold the
    // new road too.
    m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    vStarter->StartRoutine(vStarter->Start(m_vAccount, ENGINE_CALLBACK(m_vDone, JQ_TestDone, Done, "next"),
                                           STEP::API_ITEM_LOCK));
    ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(vStarter->m_iOutcome, 1);
    EXPECT_EQ(m_vDone->m_vDone, std::vector<std::string>{"next"});
    // The single applied call is the "next" one; the held road added none.
    EXPECT_EQ(m_vAccount->m_iApplied, 1);
}

TEST_F(UpdateRoadTest, CompletionTellsTheScreenOfItsKind)
{
    // The screen's own mission manager makes way for one that counts.
    if (auto vOld = JQ_MissionMGR::a_inst()) {
        engine::Object::Destroy(vOld->GetObject());
        // The destroyed manager needs a frame to go before the counting one can become the
        // instance, as the assert below requires.
        Frames(1);
    }
    auto vMissions = engine::Object::Create("Missions")->AddComponent<JQ_TestProgressMGR>();
    ASSERT_EQ(JQ_MissionMGR::a_inst(), vMissions.As<JQ_MissionMGR>());
    auto vSkillScreen = engine::Object::Create("SkillScreen")->AddComponent<JQ_TestSkillScreen>();
    // OnAPIUpdateComplete addresses the current screen, so the new skill screen must hold that
    // place before any completion is sent.
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == vSkillScreen);
    m_vAccount->OnAPIUpdateComplete(STEP::API_SKILL_EQUIP, nullptr);
    m_vAccount->OnAPIUpdateComplete(STEP::API_ITEM_SELL, nullptr);
    // A screen that cannot answer yet is skipped.
    m_vAccount->OnAPIUpdateComplete(STEP::API_SKILL_LEARN, nullptr);
    // Three completions were sent, but only the equip one has a matching method on this screen, so
    // the count is 1.
    EXPECT_EQ(vSkillScreen->m_iEquipped, 1);
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 0);

    // Checked before the purchase, so that the count of 1 below can come only from it.
    EXPECT_EQ(vMissions->m_iProgressCount, 0);

    // A purchase advances the missions and reports them, whatever the screen.
    m_vAccount->OnAPIUpdateComplete(STEP::API_SHOP_PURCHASE, nullptr);
    EXPECT_EQ(vMissions->m_iProgressCount, 1);
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 1);
}

TEST_F(UpdateRoadTest, OfflineTheRoadSendsNothingAndStillCompletes)
{
    // Set before the start, so that even the begin-update is left out.
    JQ_ResMGR::a_inst()->a_bOFFLINE(true);
    auto vStarter = Start("offline");
    ASSERT_TRUE(RunUntil([&] { return vStarter->m_iOutcome != -1; }));
    // Nothing failed and the account is in step, so a road that sent nothing still counts as a
    // success.
    EXPECT_EQ(vStarter->m_iOutcome, 1);
    EXPECT_EQ(m_vDone->m_vDone, std::vector<std::string>{"offline"});
    EXPECT_TRUE(m_vServer->Calls().empty());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

} // namespace
