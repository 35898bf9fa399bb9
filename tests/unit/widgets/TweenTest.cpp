// Tweens, play-tweens and timers, stepped through the world's frames.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Timer.h"
#include "engine/widgets/Tweens.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

namespace {

// A finish callback that takes itself off the list of the tween that is finishing.
class SelfRemover : public Component {
    ENGINE_CLASS(SelfRemover, Component)
public:
    void Once()
    {
        // Logged on entry, so the shared log shows when this callback ran among its neighbours.
        Recorder::Log().push_back("once");
        auto tween = Tween::Current();
        for (const auto& callback : tween->OnFinishedList()) {
            // Matches by method name, which is enough here because the test adds just one callback
            // named "Once".
            if (callback->Method() == "Once") {
                tween->RemoveOnFinished(callback);
                // The loop ends with the removal, so it does not depend on its iterators surviving
                // a change to the list.
                break;
            }
        }
    }
};

// A finish callback that moves the finished tween's object under another and plays
// the next tween there.
class Handover : public Component {
    ENGINE_CLASS(Handover, Component)
public:
    // Must run before Pass, which uses both references without a check.
    void SetNext(Ref<Object> parent, Ref<Tween> tween)
    {
        m_parent = std::move(parent);
        m_next = std::move(tween);
    }
    void Pass()
    {
        // The move comes before the play, so the next tween starts with its object already under
        // the new parent.
        Tween::Current()->GetObject()->SetParent(m_parent, false);
        m_next->PlayForward();
    }

private:
    Ref<Object> m_parent;
    Ref<Tween> m_next;
};

} // namespace

} // namespace widgets_test

// Callback::Make is given "Once" and "Pass" as strings, so renaming a method means changing its
// description here and those strings too.
ENGINE_DESCRIBE(widgets_test::SelfRemover, METHOD(Once))
ENGINE_DESCRIBE(widgets_test::Handover, METHOD(Pass))

namespace widgets_test {

class TweenTest : public WidgetTest {
protected:
    // The move covers 100 units along x, so x reads as the percentage of the way done. The tween
    // needs no play call: it runs with the next frames unless a test disables it.
    Ref<TweenPosition> MakeMove(const Ref<Object>& object, float duration)
    {
        auto tween = object->AddComponent<TweenPosition>();
        tween->SetFrom({0, 0, 0});
        tween->SetTo({100, 0, 0});
        tween->SetDuration(duration);
        return tween;
    }
};

TEST_F(TweenTest, FinishCallbacksRunInOrderAndMayRemoveThemselves)
{
    auto object = MakeObject("mover");
    auto recorder = object->AddComponent<Recorder>();
    auto remover = object->AddComponent<SelfRemover>();
    auto tween = MakeMove(object, 0.5f);
    tween->AddOnFinished(Callback::Make(recorder, "Mark", {Value("first")}));
    tween->AddOnFinished(Callback::Make(remover, "Once"));
    tween->AddOnFinished(Callback::Make(recorder, "Mark", {Value("last")}));

    // 15 frames of 0.02 s are 0.3 s of a 0.5 s move, so x is near 60 and nothing has finished.
    Frames(15, 0.02f);
    EXPECT_NEAR(object->LocalPosition().x, 60.0f, 0.5f);
    EXPECT_TRUE(Recorder::Log().empty());
    // Now 0.6 s have passed. The value stops exactly at its end, which is why this comparison
    // needs no tolerance.
    Frames(15, 0.02f);
    EXPECT_EQ(object->LocalPosition().x, 100.0f);
    EXPECT_FALSE(tween->IsEnabled());
    // "last" must still run although the callback before it left the list while the list was being
    // worked through.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"first", "once", "last"}));

    // Played back: the removed callback is gone, the others run again.
    Recorder::Log().clear();
    tween->PlayReverse();
    Frames(30, 0.02f);
    EXPECT_EQ(object->LocalPosition().x, 0.0f);
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"first", "last"}));
}

TEST_F(TweenTest, PingPongTurnsAtEachEndAndNeverFinishes)
{
    auto object = MakeObject("pulse");
    auto tween = MakeMove(object, 1.0f);
    tween->SetStyle(TweenStyle::PingPong);
    tween->AddOnFinished(Callback::Make(object->AddComponent<Recorder>(), "Mark", {Value("done")}));
    Frames(75, 0.02f); // 1.5 s: out and halfway back
    // One frame moves x by 2 units, so a tolerance of 2.5 forgives being a frame early or late at
    // the turn.
    EXPECT_NEAR(object->LocalPosition().x, 50.0f, 2.5f);
    EXPECT_EQ(tween->Direction(), PlayDirection::Reverse);
    // 101 frames make 2.02 s, about 2 units into the second way out: still within the tolerance of
    // 0, but already playing forward.
    Frames(26, 0.02f); // just past 2 s: back at the start and out again
    EXPECT_NEAR(object->LocalPosition().x, 0.0f, 2.5f);
    EXPECT_EQ(tween->Direction(), PlayDirection::Forward);
    EXPECT_TRUE(tween->IsEnabled());
    EXPECT_TRUE(Recorder::Log().empty());
}

TEST_F(TweenTest, TweensOfInactiveObjectsNeitherRunNorFinishAndActivationStartsThem)
{
    auto object = MakeObject("hidden");
    auto tween = MakeMove(object, 0.2f);
    tween->SetDelay(0.1f);
    tween->AddOnFinished(Callback::Make(object->AddComponent<Recorder>(), "Mark", {Value("done")}));
    object->SetActive(false);
    // 0.6 s would be twice the delay and duration together, so a tween that ran while inactive
    // would show up here.
    Frames(30, 0.02f);
    EXPECT_EQ(object->LocalPosition().x, 0.0f);
    EXPECT_TRUE(Recorder::Log().empty());

    object->SetActive(true);
    // Five frames last 0.1 s, just the length of the delay. The delay counts from activation, not
    // from the time spent inactive.
    Frames(5, 0.02f); // still in its delay
    EXPECT_EQ(object->LocalPosition().x, 0.0f);
    Frames(20, 0.02f);
    EXPECT_EQ(object->LocalPosition().x, 100.0f);
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"done"}));

    // Counts the one tween on the object under the root; the root and the camera carry none.
    EXPECT_EQ(Tween::OnOrBelow(Root()).size(), 1u);
}

TEST_F(TweenTest, PlayTweenFinishesOncePerPlayEvenWhenNothingMoves)
{
    auto panel = MakeObject("panel");
    auto fade = panel->AddComponent<Sprite>();
    auto alpha = panel->AddComponent<TweenAlpha>();
    alpha->SetFrom(0.0f);
    alpha->SetTo(1.0f);
    alpha->SetDuration(0.2f);
    alpha->SetGroup(1);
    // Both tweens start disabled, so a change can come only from the player.
    alpha->SetEnabled(false);
    auto other = MakeMove(MakeObject("other group", panel), 0.2f);
    other->SetGroup(2);
    other->SetEnabled(false);

    auto playerObject = MakeObject("player");
    auto recorder = playerObject->AddComponent<Recorder>();
    auto player = playerObject->AddComponent<PlayTween>();
    player->SetTarget(panel);
    player->SetGroup(1);
    player->AddOnFinished(Callback::Make(recorder, "Mark", {Value("finished")}));

    player->Play(true);
    // 0.4 s is twice the fade's duration, which leaves room for a second, unwanted finish to reach
    // the log.
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    EXPECT_FALSE(other->IsEnabled()) << "another group is not played";
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"finished"}));

    // Already at its end: the tween has nothing to move, the play still finishes, once.
    player->Play(true);
    Frames(20, 0.02f);
    EXPECT_EQ(Recorder::Log().size(), 2u);

    // No tween of the group at all.
    player->SetGroup(7);
    // With no tween to wait for, the play finishes inside this call: the count is 3 before a frame
    // has run, and the frames after it must not add another.
    player->Play(true);
    EXPECT_EQ(Recorder::Log().size(), 3u);
    Frames(5, 0.02f);
    EXPECT_EQ(Recorder::Log().size(), 3u);
}

TEST_F(TweenTest, TimerStartedLaterRunsAfterItsPeriodAndRestarts)
{
    auto object = MakeObject("timer");
    auto timer = object->AddComponent<Timer>();
    timer->SetEnabled(false);
    timer->SetPeriod(0.5f);
    timer->AppendOnElapsed(Callback::Make(object->AddComponent<Recorder>(), "Mark", {Value("tick")}));
    // 0.8 s is longer than the period, but a disabled timer does not count it.
    Frames(40, 0.02f);
    EXPECT_TRUE(Recorder::Log().empty());

    timer->SetEnabled(true);
    // 0.2 s of the 0.5 s period are used up, leaving 0.3. The earlier 0.8 s took nothing off.
    Frames(10, 0.02f);
    EXPECT_NEAR(timer->Remaining(), 0.3f, 0.01f);
    // 26 frames in total are 0.52 s, one frame past the period. The timer ticks once and switches
    // itself off.
    Frames(16, 0.02f);
    EXPECT_EQ(Recorder::Log().size(), 1u);
    EXPECT_FALSE(timer->IsEnabled());
    // Restart alone is enough to run the timer again; the test does not enable it a second time.
    timer->Restart();
    Frames(26, 0.02f);
    EXPECT_EQ(Recorder::Log().size(), 2u);
}

} // namespace widgets_test

namespace widgets_test {

TEST_F(TweenTest, TimeScaleSlowsOnlyTweensThatHeedItInFramesAndFixedSteps)
{
    struct Case {
        bool fixed;
        bool ignoreScale;
        // After one real second of a two-second move at half speed, give or take a
        // fixed step.
        float expected;
    };
    // One second of a two-second move is 50 units. At half scale only 0.5 s count for a tween that
    // heeds the scale, which gives 25.
    const Case cases[] = {
        {false, true, 50.0f}, {false, false, 25.0f}, {true, true, 50.0f}, {true, false, 25.0f}};
    // The scale is shared by the whole process, so it is put back after the loop. The checks
    // inside are EXPECT, which lets a failing case still reach that line.
    Time::SetScale(0.5f);
    for (const auto& c : cases) {
        auto tween = MakeMove(MakeObject("mover"), 2.0f);
        tween->SetUseFixedUpdate(c.fixed);
        tween->SetIgnoreTimeScale(c.ignoreScale);
        Frames(50, 0.02f);
        EXPECT_NEAR(tween->GetObject()->LocalPosition().x, c.expected, 2.5f)
            << "fixed " << c.fixed << ", ignoring the scale " << c.ignoreScale;
        // Each case removes its object, so a half-finished move does not run on through the next
        // case.
        Object::Destroy(tween->GetObject());
    }
    Time::SetScale(1.0f);
}

TEST_F(TweenTest, ResetToBeginningAppliesAtOnceAndEnablingPlaysFromThere)
{
    auto object = MakeObject("mover");
    auto tween = MakeMove(object, 0.2f);
    Frames(20, 0.02f);
    // An ASSERT, since the rest of the test means nothing unless the tween has finished first.
    ASSERT_EQ(object->LocalPosition().x, 100.0f);

    // The start value is checked before another frame runs: the reset itself must write the
    // position.
    tween->ResetToBeginning();
    EXPECT_EQ(object->LocalPosition().x, 0.0f);
    Frames(5, 0.02f);
    EXPECT_EQ(object->LocalPosition().x, 0.0f) << "a finished tween stays off until enabled";
    tween->SetEnabled(true);
    // 0.1 s of a 0.2 s move, hence 50.
    Frames(5, 0.02f);
    EXPECT_NEAR(object->LocalPosition().x, 50.0f, 0.5f);

    // The order matters: the direction set here decides which end the reset goes to.
    tween->PlayReverse();
    tween->ResetToBeginning();
    EXPECT_EQ(object->LocalPosition().x, 100.0f) << "a reversed play begins at the end";
}

TEST_F(TweenTest, TwoPlayersOfOneTweenFinishOnceEach)
{
    auto panel = MakeObject("panel");
    auto tween = MakeMove(panel, 0.2f);
    tween->SetEnabled(false);
    auto recorder = MakeObject("log")->AddComponent<Recorder>();
    std::vector<Ref<PlayTween>> players;
    for (const char* name : {"a", "b"}) {
        auto player = MakeObject(name)->AddComponent<PlayTween>();
        player->SetTarget(panel);
        player->AddOnFinished(Callback::Make(recorder, "Mark", {Value(name)}));
        players.push_back(player);
    }
    // Both plays start before any frame, so the second one meets a tween that is already playing.
    for (const auto& player : players) {
        player->Play(true);
    }
    Frames(30, 0.02f);
    auto log = Recorder::Log();
    // Which player finishes first is left open, so a copy of the log is sorted before comparing.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TweenTest, FinishCallbackMayReparentAndStartTheNextTween)
{
    auto first = MakeObject("first");
    auto shelf = MakeObject("shelf", nullptr, {0, 200, 0});
    auto out = MakeMove(first, 0.2f);
    auto back = MakeMove(first, 0.2f);
    back->SetFrom({100, 0, 0});
    back->SetTo({0, 0, 0});
    // Both tweens drive the same object's position, so the way back stays off until the callback
    // plays it.
    back->SetEnabled(false);
    auto handover = first->AddComponent<Handover>();
    handover->SetNext(shelf, back);
    out->AddOnFinished(Callback::Make(handover, "Pass"));

    // The way out ends after about 0.2 s of these 0.3 s. The way back then has about 0.1 s behind
    // it and is still running.
    Frames(15, 0.02f);
    EXPECT_EQ(first->Parent(), shelf);
    EXPECT_FALSE(out->IsEnabled());
    EXPECT_TRUE(back->IsEnabled());
    Frames(15, 0.02f);
    EXPECT_FALSE(back->IsEnabled());
    EXPECT_EQ(first->LocalPosition(), glm::vec3(0, 0, 0));
    // The height comes from the new parent: the shelf's 200 plus a local 0.
    EXPECT_EQ(first->Position().y, 200.0f);
}

} // namespace widgets_test
