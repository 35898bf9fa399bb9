// Triggers count their traps to their targets and stay complete; the trigger
// controller starts each action once while it keeps it, times and loops actions,
// survives resets that remove the running action, and in a networked stage waits for
// the game room to relay starts and removals.

#include "game/net/packets/CC_ACTION.h"
#include "game/net/packets/CC_ENTER.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/stage/JQ_TriggerBase.h"
#include "game/units/JQ_UnitBase.h"
#include "tests/unit/stage/StageScriptFixture.h"

// The script fixture's classes, described once for the whole test program.
ENGINE_DESCRIBE(JQ_StageScriptScreen)
ENGINE_DESCRIBE(JQ_StageScriptProbe)

using solvane::testing::StageScriptTest;
using TT = JQ_TriggerType;
using AT = JQ_ActionType;

namespace {

// A row with a dummy action, so that it may count.
Shared<JQ_TriggerBase> LiveTrigger(const Shared<JQ_TriggerData>& vData, const Shared<JQ_ActionData>& vAction)
{
    // The action list is set by hand because these tests do not call Arrange, and a trigger whose
    // row has no actions counts nothing.
    vData->a_vActions({vAction});
    return JQ_TriggerBase::CreateTrigger(vData);
}

} // namespace

TEST_F(StageScriptTest, TriggerCountsEachTrapToItsTargetAndStaysComplete)
{
    auto vTrigger = LiveTrigger(AddTrigger(1, TT::die, JQ_TrapType::unit, {{100, 2}, {200, 1}}),
                                AddAction(1, AT::step, 1));
    ASSERT_TRUE(vTrigger);
    const std::vector<std::pair<int, bool>> vEvents = {{100, false}, {300, false}, {100, false},
                                                       {200, true},  {100, true},  {200, true}};
    // Trap 100 needs two events and trap 200 one. The first 100 gives {1, 0}, 300 is no trap of
    // the row, the second 100 gives {2, 0}, and 200 completes it with {2, 1}. From then on Invoke
    // answers true and the counts stay put.
    for (const auto& [iTrap, bComplete] : vEvents) {
        EXPECT_EQ(vTrigger->Invoke(nullptr, nullptr, iTrap), bComplete) << "trap " << iTrap;
    }
    EXPECT_EQ(vTrigger->a_vCounts(), (std::vector<int>{2, 1})) << "counts stop at their targets";

    // A target of 0 is met from the start.
    auto vZero =
        LiveTrigger(AddTrigger(2, TT::die, JQ_TrapType::unit, {{7, 0}, {8, 0}}), AddAction(2, AT::step, 2));
    // Both targets are 0, so the trigger is complete before anything is counted, but it still
    // takes an event to get that answer.
    EXPECT_TRUE(vZero->Invoke(nullptr, nullptr, 8));
}

TEST_F(StageScriptTest, TriggerWithoutActionsOrOfAnUnknownKindCountsNothing)
{
    auto vBare = JQ_TriggerBase::CreateTrigger(AddTrigger(1, TT::die, JQ_TrapType::unit, {{5, 1}}));
    ASSERT_TRUE(vBare);
    // Trap 5 has a target of 1, so this one event would complete the trigger if its row had an
    // action.
    EXPECT_FALSE(vBare->Invoke(nullptr, nullptr, 5));
    EXPECT_EQ(vBare->a_vCounts(), (std::vector<int>{0}));

    EXPECT_FALSE(
        JQ_TriggerBase::CreateTrigger(AddTrigger(2, static_cast<TT>(40), JQ_TrapType::none, {{0, 1}})));
    EXPECT_FALSE(JQ_TriggerBase::CreateTrigger(nullptr));
    // The factory answers for the class asked for only.
    auto vHP = AddTrigger(3, TT::hp, JQ_TrapType::unit, {{5, 1}}, {1, 1, 10});
    EXPECT_TRUE(JQ_TriggerBase::CreateTrigger<JQ_TriggerHP>(vHP));
    EXPECT_FALSE(JQ_TriggerBase::CreateTrigger<JQ_TriggerDie>(vHP));
}

TEST_F(StageScriptTest, HPTriggerCountsOnlyOnAUnitWithinItsBound)
{
    auto vUnit = engine::Object::Create("Unit")->AddComponent<JQ_UnitBase>();
    struct Case {
        std::vector<int> vParams;
        int iHP;
        bool bCounts;
    };
    // HP values (p0 1): at most (p1 1) or at least (p1 0) p2. Without a maximum HP the
    // percentage (p0 0) reads 0. Unknown selectors leave only the base rule; a wrong
    // parameter count never counts.
    const std::vector<Case> vCases = {
        {{1, 1, 30}, 30, true},  {{1, 1, 30}, 31, false},    {{1, 0, 30}, 31, true},
        {{1, 0, 30}, 29, false}, {{0, 1, 30}, 500, true},    {{0, 0, 30}, 500, false},
        {{2, 1, 30}, 99, true},  {{1, 1, 30, 0}, 10, false}, {{1, 1}, 10, false},
    };
    int iID = 1;
    for (const auto& vCase : vCases) {
        auto vTrigger = LiveTrigger(AddTrigger(iID, TT::hp, JQ_TrapType::unit, {{9, 1}}, vCase.vParams),
                                    AddAction(iID, AT::step, iID));
        ++iID;
        // The trigger reads the HP from the unit at the moment of the event, so it is set first.
        // With a target of 1, the result of Invoke tells whether this event counted. For {1, 1,
        // 30}, 30 HP counts and 31 does not. For {0, 1, 30}, 500 HP reads as 0 percent, which is
        // within 30.
        vUnit->a_iHP(vCase.iHP);
        EXPECT_EQ(vTrigger->Invoke(nullptr, vUnit, 9), vCase.bCounts)
            << "params " << vCase.vParams.size() << " p0 " << vCase.vParams[0] << " HP " << vCase.iHP;
    }
    auto vOnScene = LiveTrigger(AddTrigger(99, TT::hp, JQ_TrapType::unit, {{9, 1}}, {1, 1, 30}),
                                AddAction(99, AT::step, 99));
    EXPECT_FALSE(vOnScene->Invoke(nullptr, m_vScreen, 9)) << "the scene is no unit";
}

TEST_F(StageScriptTest, PeerCountsReplaceLocalOnesAsFarAsBothReach)
{
    auto vTrigger = LiveTrigger(AddTrigger(1, TT::die, JQ_TrapType::unit, {{1, 5}, {2, 5}, {3, 5}}),
                                AddAction(1, AT::step, 1));
    vTrigger->Invoke(nullptr, nullptr, 1);
    vTrigger->Invoke(nullptr, nullptr, 1);
    auto vFewer = Shared<CC_TRIGGER>::Make();
    vFewer->m_vCounts = {0, 4};
    // Two local events have made the counts {2, 0, 0}. The message holds two values, so the first
    // drops from 2 to 0, the second becomes 4 and the third keeps its 0.
    vTrigger->OnCC_TRIGGER(vFewer);
    EXPECT_EQ(vTrigger->a_vCounts(), (std::vector<int>{0, 4, 0})) << "lower counts are taken as they are";
    auto vMore = Shared<CC_TRIGGER>::Make();
    vMore->m_vCounts = {1, 2, 3, 4, 5};
    // Five values meet three slots; the last two are dropped and the list keeps its length.
    vTrigger->OnCC_TRIGGER(vMore);
    EXPECT_EQ(vTrigger->a_vCounts(), (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(vTrigger->ToCC_TRIGGER(false)->m_vCounts, (std::vector<int>{1, 2, 3}));
    // A deletion message carries only its flag, without the counts the trigger still holds.
    auto vDeleted = vTrigger->ToCC_TRIGGER(true);
    EXPECT_TRUE(vDeleted->m_bDeleted);
    EXPECT_TRUE(vDeleted->m_vCounts.empty());
}

TEST_F(StageScriptTest, CompletedTriggerStartsItsActionsOnceUntilAResetRemovesThem)
{
    // The trap entry {0, 2} means that two events of kind none are needed. Fire passes no trap id,
    // which matches the 0.
    AddTrigger(1, TT::none, JQ_TrapType::none, {{0, 2}});
    AddAction(10, AT::step, 1);
    AddAction(11, AT::timer, 1);
    Arrange();
    Fire(TT::none);
    EXPECT_TRUE(m_vScreen->m_vDone.empty()) << "one of two events";
    Fire(TT::none);
    EXPECT_EQ(m_vScreen->m_vDone, (std::vector<int>{10, 11})) << "both, in sheet order";
    Fire(TT::none);
    Frames(3);
    EXPECT_EQ(m_vScreen->m_vDone.size(), 2U) << "kept actions do not start again";
    EXPECT_TRUE(Running(10));

    SceneCtrl()->ResetAction(10);
    EXPECT_FALSE(Running(10)) << "offline a reset removes the entry at once";
    Fire(TT::none);
    // The trigger still holds its full count, so one event is enough to start 10 again. Action 11
    // was not reset, is still kept, and so does not start a second time.
    EXPECT_EQ(m_vScreen->m_vDone, (std::vector<int>{10, 11, 10})) << "the trigger is still complete";
    // Both tables have to be emptied for a fresh start. With only the actions cleared, the trigger
    // would still be complete and the next event would start them at once. Now two events are
    // needed, and the second brings the total from 3 to 5.
    SceneCtrl()->ClearTrigger();
    SceneCtrl()->ClearAction();
    Fire(TT::none);
    EXPECT_EQ(m_vScreen->m_vDone.size(), 3U) << "a cleared trigger counts from zero again";
    Fire(TT::none);
    EXPECT_EQ(m_vScreen->m_vDone.size(), 5U);
}

TEST_F(StageScriptTest, AutoResetActionIsRemovedOnceItsDelayHasRun)
{
    AddTrigger(1, TT::none, JQ_TrapType::none, {{0, 1}});
    AddAction(10, AT::step, 1, {}, {{"btAutoReset", "1"}, {"fResetDelay", "5"}});
    Arrange();
    Fire(TT::none);
    EXPECT_EQ(TimesDone(10), 1);
    // 20 frames of 0.1 s are 2 s of the 5 s delay, so the action is still kept and the event
    // starts nothing. The 40 frames further down bring the total to 6 s.
    Frames(20, 0.1f);
    Fire(TT::none);
    EXPECT_EQ(TimesDone(10), 1) << "2 s in";
    EXPECT_TRUE(Running(10));
    Frames(40, 0.1f);
    EXPECT_FALSE(Running(10)) << "6 s in";
    Fire(TT::none);
    EXPECT_EQ(TimesDone(10), 2);
}

TEST_F(StageScriptTest, LoopingTimerFiresItsChainEveryLoopWhileTheClockRuns)
{
    // The timer loops every 2 s; each time it is done, its action trigger starts 20.
    AddTrigger(1, TT::none, JQ_TrapType::none, {{0, 1}});
    AddAction(10, AT::timer, 1, {}, {{"btAutoLoop", "1"}, {"fLoopDelay", "2"}});
    AddTrigger(2, TT::action, JQ_TrapType::act, {{10, 1}});
    // The reset delay of 0.5 s has to be shorter than the 2 s loop. If action 20 were still kept
    // when the timer came round again, it would not start and its count would fall behind.
    AddAction(20, AT::step, 2, {}, {{"btAutoReset", "1"}, {"fResetDelay", "0.5"}});
    Arrange();
    Fire(TT::none);
    // The chain has already run inside Fire, without a frame passing in between.
    EXPECT_EQ(TimesDone(20), 1);
    Frames(45, 0.1f);
    EXPECT_EQ(TimesDone(10), 3) << "at 0, 2 and 4 s";
    EXPECT_EQ(TimesDone(20), 3);

    JQ_TimeMGR::a_inst()->Pause();
    // The clock stands at 4.5 s and the next loop is due at 6 s. These 4 s would bring it about if
    // the pause did not hold. The 25 frames after Continue reach 7 s, which leaves room for the
    // loop at 6 s but not for the one at 8 s.
    Frames(40, 0.1f);
    EXPECT_EQ(TimesDone(10), 3) << "a stopped clock holds the loop";
    JQ_TimeMGR::a_inst()->Continue();
    Frames(25, 0.1f);
    EXPECT_EQ(TimesDone(10), 4);
}

TEST_F(StageScriptTest, ResetThatRemovesTheRunningActionLetsItsChainGoOn)
{
    // Action 10 resets itself; its action trigger then starts 20.
    AddTrigger(1, TT::none, JQ_TrapType::none, {{0, 1}});
    // The first parameter, 1, selects the actions and the values after it name them. Action 10
    // thus removes its own entry while it is being carried out.
    AddAction(10, AT::reset, 1, {1, 10});
    AddTrigger(2, TT::action, JQ_TrapType::act, {{10, 1}});
    AddAction(20, AT::step, 2);
    Arrange();
    Fire(TT::none);
    // Action 20 still starts although the entry of 10 is already gone, so the controller must not
    // depend on the table entry once an action has run.
    EXPECT_EQ(m_vScreen->m_vDone, (std::vector<int>{10, 20}));
    EXPECT_FALSE(Running(10));
    EXPECT_TRUE(Running(20));
    Fire(TT::none);
    // Action 10 runs a third entry into the list, but 20 does not follow: it was never reset and
    // is still kept.
    EXPECT_EQ(m_vScreen->m_vDone, (std::vector<int>{10, 20, 10})) << "removed, so it may start again";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(StageScriptTest, ChainThatClearsEveryActionDuringTheFrameWalk)
{
    // A loop whose every round clears all actions, itself included, from within the
    // controller's frame walk; an action after it in the table is removed unvisited.
    AddTrigger(1, TT::none, JQ_TrapType::none, {{0, 1}});
    AddAction(10, AT::timer, 1, {}, {{"btAutoLoop", "1"}, {"fLoopDelay", "1"}});
    // With a reset delay of 9 s this action cannot run out within the test, so only the clearing
    // can remove it.
    AddAction(11, AT::step, 1, {}, {{"btAutoReset", "1"}, {"fResetDelay", "9"}});
    // Trap 10 needs two rounds: the first comes with Fire and the second after the 1 s loop, from
    // within the frame walk.
    AddTrigger(2, TT::action, JQ_TrapType::act, {{10, 2}});
    // A reset with 1 and no ids after it clears every action, including the looping timer and the
    // reset action itself.
    AddAction(20, AT::reset, 2, {1});
    Arrange();
    Fire(TT::none);
    EXPECT_TRUE(Running(10) && Running(11));
    Frames(12, 0.1f);
    EXPECT_EQ(TimesDone(20), 1) << "the second round completes the chain";
    EXPECT_TRUE(SceneCtrl()->a_dicACTION().empty());
    Frames(5, 0.1f);
    EXPECT_EQ(TimesDone(10), 2);
}

TEST_F(StageScriptTest, LocalRowsAreCountedAndCarriedOutByTheObjectOfTheEvent)
{
    auto vProbe = engine::Object::Create("Probe")->AddComponent<JQ_StageScriptProbe>();
    auto vData = AddTrigger(1, TT::collision, JQ_TrapType::unit, {{3, 1}}, {}, true);
    AddAction(10, AT::step, 1, {}, {{"btIsLocalAction", "1"}});
    AddAction(11, AT::step, 1);
    Arrange();
    // This form addresses one trigger row, with the object of the event as host. Trap 3 has a
    // target of 1, so the one event completes it. The probe carries out action 10, which is marked
    // local, and the play scene carries out 11.
    m_vGameMGR->DoTRIGGER(vData, vProbe, 3);
    ASSERT_TRUE(vProbe->a_vTriggerCtrl());
    EXPECT_TRUE(vProbe->a_vTriggerCtrl()->a_dicACTION().contains(11)) << "kept by the counting object";
    EXPECT_EQ(vProbe->m_vDone, (std::vector<int>{10}));
    EXPECT_EQ(m_vScreen->m_vDone, (std::vector<int>{11}));
    // The play scene counted nothing, so it never got a trigger controller, although it carried
    // out action 11.
    EXPECT_FALSE(SceneCtrl());
}

TEST_F(StageScriptTest, NetworkedStartsAndRemovalsWaitForTheGameRoom)
{
    // The flag is set before the first event, so that nothing is started the offline way.
    m_vScreen->m_bNet = true;
    AddTrigger(1, TT::none, JQ_TrapType::none, {{0, 2}});
    AddAction(10, AT::step, 1);
    AddTrigger(2, TT::none, JQ_TrapType::none, {{0, 1}});
    AddAction(11, AT::exit, 2);
    Arrange();
    Fire(TT::none);
    ASSERT_TRUE(SceneCtrl());
    EXPECT_EQ(SceneCtrl()->a_eHostTYPE(), JQ_NetOBJType::MainUI);
    // The first event completed trigger 2 and ran the exit; the second completes trigger 1. Action
    // 10 gets its table entry but stays paused, and so is missing from the done list until the
    // room relays its start.
    Fire(TT::none);
    EXPECT_EQ(m_vScreen->m_vDone, (std::vector<int>{11})) << "only the exit runs at once";
    auto vAction = SceneCtrl()->a_dicACTION().at(10);
    EXPECT_TRUE(vAction->a_bPause());

    auto vStart = Shared<CC_ACTION>::Make();
    vStart->m_iSEED = 42;
    // The relayed start carries the action out, takes over the room's seed and lifts the pause,
    // all on the entry that was already waiting.
    SceneCtrl()->OnCC_ACTION(vStart, m_vScreen, 10, true);
    EXPECT_EQ(m_vScreen->m_vDone, (std::vector<int>{11, 10}));
    EXPECT_EQ(vAction->a_iSEED(), 42);
    EXPECT_FALSE(vAction->a_bPause());

    // In a networked stage a reset does not touch the table itself. The trigger goes on taking
    // counts from the room, here from 2 back to 1, and leaves only when a message with m_bDeleted
    // arrives.
    SceneCtrl()->ResetTrigger(1);
    ASSERT_TRUE(SceneCtrl()->a_dicTRIGGER().contains(1)) << "until the deletion comes back";
    auto vCounts = Shared<CC_TRIGGER>::Make();
    vCounts->m_vCounts = {1};
    SceneCtrl()->OnCC_TRIGGER(vCounts, 1);
    EXPECT_EQ(SceneCtrl()->GetTRIGGER(1)->a_vCounts(), (std::vector<int>{1}));
    auto vDeleted = Shared<CC_TRIGGER>::Make();
    vDeleted->m_bDeleted = true;
    SceneCtrl()->OnCC_TRIGGER(vDeleted, 1);
    EXPECT_FALSE(SceneCtrl()->a_dicTRIGGER().contains(1));

    // ClearALL does not wait for the room, unlike the single resets.
    SceneCtrl()->ClearALL();
    EXPECT_TRUE(SceneCtrl()->a_dicACTION().empty()) << "ClearALL empties the tables in every case";
}

TEST_F(StageScriptTest, EntrySnapshotCarriesLiveTriggersAndRunningActions)
{
    auto vUnit = engine::Object::Create("Char")->AddComponent<JQ_UnitBase>();
    // The snapshot entries carry the id of the unit they belong to, so the unit gets one that can
    // be recognised.
    vUnit->a_lUnitID(555);
    auto vData1 = AddTrigger(1, TT::collision, JQ_TrapType::unit, {{3, 2}}, {}, true);
    auto vData2 = AddTrigger(2, TT::collision, JQ_TrapType::unit, {{3, 1}}, {}, true);
    AddAction(10, AT::step, 2, {}, {{"btIsLocalAction", "1"}});
    AddAction(11, AT::step, 1);
    Arrange();
    // Trigger 1 needs two events and gets one, so it stays at {1} and action 11 does not start.
    // Trigger 2 is completed by its single event and starts 10. That is why the snapshot holds two
    // triggers but only one action.
    m_vGameMGR->DoTRIGGER(vData1, vUnit, 3);
    m_vGameMGR->DoTRIGGER(vData2, vUnit, 3);
    auto vEnter = vUnit->a_vTriggerCtrl()->ToCC_ENTER(vUnit);
    ASSERT_TRUE(vEnter);
    ASSERT_EQ(vEnter->m_vTRIGGERs.size(), 2U);
    ASSERT_EQ(vEnter->m_vACTIONs.size(), 1U);
    EXPECT_EQ(vEnter->m_vTRIGGERs[0]->m_iTriggerID, 1);
    EXPECT_EQ(vEnter->m_vTRIGGERs[0]->m_vTrigger->m_vCounts, (std::vector<int>{1}));
    EXPECT_EQ(vEnter->m_vTRIGGERs[1]->m_lUnitID, 555);
    EXPECT_EQ(vEnter->m_vACTIONs[0]->m_iActionID, 10);
    EXPECT_EQ(vEnter->m_vACTIONs[0]->m_lUnitID, 555);
    // Without a unit to name in the entries there is no snapshot at all.
    EXPECT_FALSE(vUnit->a_vTriggerCtrl()->ToCC_ENTER(nullptr));
}

TEST_F(StageScriptTest, RowsOfUnknownKindsOrLinksToNothingAreSkipped)
{
    AddTrigger(1, TT::none, JQ_TrapType::none, {{0, 1}});
    // Shares trigger 1 with the valid action 11, which shows that an unknown kind does not keep
    // the rest of the list from starting.
    AddAction(10, static_cast<AT>(30), 1);
    AddAction(11, AT::step, 1);
    AddTrigger(2, static_cast<TT>(40), JQ_TrapType::none, {{0, 1}});
    AddAction(20, AT::step, 2);
    // Action 11 does run, so the trap id would match; the unknown trap type alone keeps action 30
    // from starting.
    AddTrigger(3, TT::action, static_cast<JQ_TrapType>(9), {{11, 1}});
    AddAction(30, AT::step, 3);
    // Names trigger 99, which has no row, so nothing ever starts it.
    AddAction(40, AT::step, 99);
    // Waits for action 77, which no row defines, so action 50 never gets its turn.
    AddTrigger(5, TT::action, JQ_TrapType::act, {{77, 1}});
    AddAction(50, AT::step, 5);
    Arrange();
    Fire(TT::none);
    EXPECT_EQ(m_vScreen->m_vDone, (std::vector<int>{11}));
    EXPECT_FALSE(Running(10)) << "an action of no known kind keeps no slot";
    // Such rows are passed over silently, without an error in the log.
    EXPECT_TRUE(TakeErrors().empty());
}
