// The unit state machine as the game drives it: requests by code, clip ends, the block
// flag, the move state, and the tag queries that the unit's late pass reads.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/animation/UnitGraph.h"

using namespace engine;
using namespace solvane::testing;

namespace {

// At 60 frames a second a one-second clip spans 60 frames. The frame counts in the tests below are
// chosen around that number.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kClipSeconds = 1.0f;

// The game's side of the contract: in its late pass the unit reads the state being
// entered (or the current one) and withdraws its request once that state changed.
class StateWatcher : public Component {
    ENGINE_CLASS(StateWatcher, Component)
public:
    Ref<Animator> animator;
    // Starts at 0, which is also what NextTag gives outside a transition. The first late pass
    // therefore sees Idle as a change and writes -1 once.
    int activeTag = 0;

protected:
    void OnLateFrame() override
    {
        const int next = animator->NextTag();
        const int active = next != 0 ? next : animator->CurrentTag();
        // The request is withdrawn only when the active state changes. A request for the state
        // already active is left set, since nothing new is entered.
        if (active != activeTag) {
            activeTag = active;
            animator->SetInteger(kAnimState, -1);
        }
    }
};

} // namespace

ENGINE_DESCRIBE(StateWatcher)

// The graph built in code, and the one content ships, which every figure builds on.
enum class GraphSource { Code, Content };

// Each test runs once for each graph source, so the graph built in code and the one from content
// are held to the same behaviour.
class StateMachineTest : public WorldTest, public ::testing::WithParamInterface<GraphSource> {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        auto graph = Graph();
        ASSERT_TRUE(graph) << "the package lacks Prefabs/Animation/unit_animator";
        auto figure = Object::Create("figure");
        Object::Create("hips", figure);
        animator = figure->AddComponent<Animator>();
        animator->SetGraph(graph);
        // The clips are made from the names in the graph under test and all last kClipSeconds, so
        // the same frame counts hold for both sources.
        animator->SetClips(UnitClips(*graph, kClipSeconds));
        watcher = figure->AddComponent<StateWatcher>();
        watcher->animator = animator;
        Frames(1);
    }

    static Shared<AnimatorGraph> Graph()
    {
        if (GetParam() == GraphSource::Code) {
            return BuildUnitGraph();
        }
        const auto shared = Resources::LoadTemplate("Prefabs/Animation/unit_animator");
        // A missing template gives null, which the assertion in SetUp turns into a failure with a
        // message.
        return shared ? shared->GetComponent<Animator>()->Graph() : nullptr;
    }

    // The state the late pass sees: the one being entered, else the current one.
    int ActiveTag() const { return animator->NextTag() != 0 ? animator->NextTag() : animator->CurrentTag(); }

    void Request(int code) { animator->SetInteger(kAnimState, code); }

    void RunUntilSettled()
    {
        // The limit of 60 frames stops a transition that never ends from hanging the test. The
        // function returns silently in that case, so callers check the state themselves.
        for (int i = 0; i < 60 && animator->IsInTransition(); ++i) {
            Frames(1, kFrame);
        }
    }

    // Puts the figure in the state of `code`, Move and Dash through the move state.
    void Enter(int code)
    {
        if (ActiveTag() == TagOf(code) && !animator->IsInTransition()) {
            return;
        }
        // Move and Dash have no transition from any state; they are reached from Idle or from each
        // other through the move state. From elsewhere the figure first goes to Idle by request,
        // and the watcher must withdraw that request, or it would pull the figure straight back
        // out of Move.
        if (code == 1 || code == 2) {
            if (ActiveTag() != TagOf(0)) {
                Request(0);
                Frames(1, kFrame);
            }
            animator->SetInteger(kMoveState, code);
            Frames(1, kFrame);
            RunUntilSettled();
            // Reset at once, so that a later return to Idle does not lead into Move or Dash again.
            // No frame runs after this, so the figure is still in the entered state when Enter
            // returns.
            animator->SetInteger(kMoveState, 0);
        } else {
            Request(code);
            Frames(1, kFrame);
        }
        // Checking the current tag with no transition running also shows that a requested state is
        // entered within one frame, without a blend.
        ASSERT_EQ(animator->CurrentTag(), TagOf(code)) << "entering " << code;
        ASSERT_FALSE(animator->IsInTransition());
    }

    Ref<Animator> animator;
    Ref<StateWatcher> watcher;
};

TEST_P(StateMachineTest, StartsInIdleWithTheDefaultParameters)
{
    EXPECT_EQ(animator->CurrentTag(), TagOf(0));
    EXPECT_EQ(animator->NextTag(), 0);
    EXPECT_EQ(animator->GetInteger(kAnimState), -1);
    EXPECT_EQ(animator->GetInteger(kMoveState), 0);
    EXPECT_FALSE(animator->GetBool(kBlock));
}

TEST_P(StateMachineTest, EveryRequestedStateIsEnteredFromEveryOtherAndTheRequestIsWithdrawn)
{
    std::vector<int> sources = RequestedCodes();
    sources.insert(sources.end(), {1, 2});
    for (const int target : RequestedCodes()) {
        for (const int source : sources) {
            if (source == target) {
                continue;
            }
            Enter(source);
            // A failed ASSERT inside Enter returns from Enter only, so the loop has to stop
            // itself.
            if (HasFatalFailure()) {
                return;
            }
            // After Enter(1) or Enter(2) the move state is already 0, so the way back to Idle is
            // open in the same frame. The request has to win over it.
            Request(target);
            Frames(1, kFrame);
            EXPECT_EQ(ActiveTag(), TagOf(target)) << source << " -> " << target;
            EXPECT_EQ(animator->GetInteger(kAnimState), -1) << "the late pass withdraws " << target;
        }
    }
}

TEST_P(StateMachineTest, ARequestForTheCurrentStateDoesNotEnterItAgain)
{
    watcher->SetEnabled(false); // the request stays set
    for (const int code : RequestedCodes()) {
        Enter(code);
        const float before = animator->NormalizedTime();
        Frames(5, kFrame);
        EXPECT_EQ(animator->CurrentTag(), TagOf(code));
        EXPECT_FALSE(animator->IsInTransition()) << code;
        // The time is compared as well as the tag, because a state that re-entered itself would
        // keep its tag but fall back to the start.
        EXPECT_GT(animator->NormalizedTime(), before) << code << " started again";
        Request(0);
        Frames(1, kFrame);
    }
}

TEST_P(StateMachineTest, StatesEndAtTheirClipsEndInIdle)
{
    for (const int code : CodesEndingInIdle()) {
        Enter(code);
        // 50 frames are about 0.83 s, short of the clip's end; 12 more make 62 frames, about 1.03
        // s, just past it. ActiveTag is used since some of these states blend into Idle and are
        // still the current state at that moment.
        Frames(50, kFrame);
        EXPECT_EQ(ActiveTag(), TagOf(code)) << "still playing";
        Frames(12, kFrame);
        EXPECT_EQ(ActiveTag(), TagOf(0)) << code << " ends in Idle";
        RunUntilSettled();
    }
}

TEST_P(StateMachineTest, SkillStatesLeaveAtOnceAtTheirEnd)
{
    for (const int code : {200, 210, 220}) {
        Enter(code);
        Frames(61, kFrame);
        EXPECT_EQ(animator->CurrentTag(), TagOf(0)) << code;
        // These states go to Idle without a blend, so one frame past the clip's second no
        // transition may be left.
        EXPECT_FALSE(animator->IsInTransition()) << code;
    }
}

TEST_P(StateMachineTest, PowerHitIsHeldWhileBlocked)
{
    for (const int code : {305, 306}) {
        animator->SetBool(kBlock, true);
        Enter(code);
        // 180 frames are three times the clip's length. Reaching the end is not enough to leave:
        // the exit also needs the block flag to be false, and it is taken on the first frame after
        // the flag is cleared.
        Frames(180, kFrame);
        EXPECT_EQ(ActiveTag(), TagOf(code)) << "held at its end while blocked";
        animator->SetBool(kBlock, false);
        Frames(1, kFrame);
        EXPECT_EQ(ActiveTag(), TagOf(0));
        RunUntilSettled();
    }
}

TEST_P(StateMachineTest, DyingAndFallingEndDeadWhichStays)
{
    for (const int code : {400, 405}) {
        Enter(code);
        Frames(61, kFrame);
        EXPECT_EQ(animator->CurrentTag(), TagOf(410)) << code;
        Frames(600, kFrame);
        EXPECT_EQ(animator->CurrentTag(), TagOf(410)) << "dead stays";
        EXPECT_FALSE(animator->IsInTransition());
        // Dead has no exit of its own, so only a request leads out of it. This puts the figure
        // back in Idle for the next code.
        Request(0);
        Frames(1, kFrame);
    }
}

TEST_P(StateMachineTest, MoveAndDashFollowTheMoveStateAsItIsAtEvaluation)
{
    animator->SetInteger(kMoveState, 1);
    animator->SetInteger(kMoveState, 0); // flipped back within the frame: never seen
    Frames(1, kFrame);
    EXPECT_EQ(ActiveTag(), TagOf(0));

    // Each pair is a move state and the code expected for it. Starting from Idle, the steps take
    // all six directed changes among Idle, Move and Dash: 0-1, 1-2, 2-1, 1-0, 0-2 and 2-0.
    const std::pair<int, int> steps[] = {{1, 1}, {2, 2}, {1, 1}, {0, 0}, {2, 2}, {0, 0}};
    for (const auto& [moveState, code] : steps) {
        animator->SetInteger(kMoveState, moveState);
        Frames(1, kFrame);
        EXPECT_EQ(ActiveTag(), TagOf(code)) << "move state " << moveState;
        RunUntilSettled();
        EXPECT_EQ(animator->CurrentTag(), TagOf(code));
    }
}

TEST_P(StateMachineTest, TagsInAndOutOfATransition)
{
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->NextTag(), 0) << "no destination outside a transition";

    animator->SetInteger(kMoveState, 1);
    Frames(1, kFrame);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentTag(), TagOf(0)) << "the state being left";
    EXPECT_EQ(animator->NextTag(), TagOf(1)) << "the state being entered";

    // The frame above started the 0.1 s blend, and six frames of 1/60 s complete it.
    Frames(6, kFrame);
    EXPECT_FALSE(animator->IsInTransition()) << "0.1 s have passed";
    EXPECT_EQ(animator->CurrentTag(), TagOf(1));
    EXPECT_EQ(animator->NextTag(), 0);
}

TEST_P(StateMachineTest, SwitchingOffAndOnStartsAgainFromIdle)
{
    // Starting from Dead makes the restart visible, since Dead would not return to Idle by itself.
    Enter(410);
    animator->SetInteger(kMoveState, 2);
    animator->GetObject()->SetActive(false);
    animator->GetObject()->SetActive(true);
    // Both the parameter and the state are back at their defaults before any frame has run, so
    // switching the object off and on resets them directly.
    EXPECT_EQ(animator->GetInteger(kMoveState), 0);
    EXPECT_EQ(animator->CurrentTag(), TagOf(0));
    animator->SetEnabled(false);
    Frames(1, kFrame);
    EXPECT_EQ(ActiveTag(), TagOf(0)) << "a disabled animator does not run";
    animator->SetEnabled(true);
    Request(300);
    Frames(1, kFrame);
    EXPECT_EQ(animator->CurrentTag(), TagOf(300));
}

INSTANTIATE_TEST_SUITE_P(Graphs, StateMachineTest, ::testing::Values(GraphSource::Code, GraphSource::Content),
                         [](const auto& info) {
                             return info.param == GraphSource::Code ? "Code" : "Content";
                         });
