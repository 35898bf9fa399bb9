// The cutscene sequencer: real time, actor tracks, calls by name, and its finished
// callbacks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Cutscene.h"
#include "engine/animation/CutsceneTrack.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// One log for all listeners, so the order between objects can be checked. It outlives a test,
// which is why SetUp clears it.
std::vector<std::string> g_calls;

class CutsceneListener : public Component {
    ENGINE_CLASS(CutsceneListener, Component)
public:
    Ref<Cutscene> cutscene;

    void OnFinished()
    {
        g_calls.push_back("finished");
        EXPECT_FALSE(cutscene->IsPlaying()) << "the play has ended when the callbacks run";
    }
    // The object's name goes in front because one call can reach listeners on several objects.
    void Cue(std::string text) { g_calls.push_back(GetObject()->Name() + ":" + text); }
    // Lets a test stop the play from inside one of its own calls.
    void StopIt() { cutscene->Stop(); }
};

// Builds cutscene data the way the template reader fills it: through the described
// fields, which the component keeps to itself.
template <class T> T& FieldOf(Component& component, const char* name)
{
    // The result is used at once, so the name must be a described field, and T must be that
    // field's exact type, as the cast checks nothing. The reference points into the component and
    // lasts no longer than it.
    const auto* field = component.GetClass().FindField(name);
    return *static_cast<T*>(field->address(&component));
}

// The target stays unset, which sends the call to the cutscene's object and its parents.
CutsceneCall Call(float time, std::string method, std::string text = "")
{
    CutsceneCall call;
    call.time = time;
    call.method = std::move(method);
    call.stringArg = std::move(text);
    return call;
}

} // namespace

// Only methods listed here can be found by name, as the cutscene's calls need.
ENGINE_DESCRIBE(CutsceneListener, METHOD(OnFinished), METHOD(Cue), METHOD(StopIt))

class CutsceneTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        g_calls.clear();
        controller = Object::Create("controller");
        listener = controller->AddComponent<CutsceneListener>();
        auto root = Object::Create("cutscene", controller);
        // The offset tells the cutscene's space from the world's: a key of 0 puts the hero at x =
        // 100.
        root->SetLocalPosition({100.0f, 0.0f, 0.0f});
        cutscene = root->AddComponent<Cutscene>();
        listener->cutscene = cutscene;
        cutscene->AddFinishedCallback(ENGINE_CALLBACK(listener, CutsceneListener, OnFinished));

        // The hero stands outside the cutscene's tree and is tied to the track only by its name.
        hero = Object::Create("hero");
        track = Object::Create("hero track", root)->AddComponent<CutsceneTrack>();
        FieldOf<std::string>(*track.Lock(), "m_actorName") = "hero";
        // From 0 to 4 over 2 s at an even 2 units a second; this track also sets the length of the
        // play.
        FieldOf<CurveXYZ>(*track.Lock(), "m_position").x =
            Curve({{0.0f, 0.0f, 2.0f, 2.0f}, {2.0f, 4.0f, 2.0f, 2.0f}});
    }

    std::vector<CutsceneCall>& Calls()
    {
        return FieldOf<std::vector<CutsceneCall>>(*cutscene.Lock(), "m_calls");
    }

    Ref<Object> controller;
    Ref<CutsceneListener> listener;
    Ref<Cutscene> cutscene;
    Ref<Object> hero;
    Ref<CutsceneTrack> track;
};

// Thirty frames are 0.5 s, so the track is at 1 and the hero at 101. Ninety frames are 1.5 s,
// still short of the end. After 121 frames, about 2.02 s, the play has finished and the hero is
// held at 104.
TEST_F(CutsceneTest, PlaysOnRealTimeWhileTheTimeScaleIsZero)
{
    Time::SetScale(0.0f);
    cutscene->Play();
    EXPECT_EQ(track->Actor(), hero) << "bound by name";
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(cutscene->Time(), 0.5f, 1e-4f);
    EXPECT_NEAR(hero->Position().x, 101.0f, 1e-3f) << "keys are in the cutscene's space";
    Frames(60, 1.0f / 60.0f);
    EXPECT_TRUE(g_calls.empty());
    Frames(31, 1.0f / 60.0f);
    EXPECT_FALSE(cutscene->IsPlaying());
    EXPECT_FLOAT_EQ(hero->Position().x, 104.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"finished"}));
    Frames(10);
    EXPECT_EQ(g_calls.size(), 1u) << "finished once";
}

TEST_F(CutsceneTest, StopRaisesFinishedBeforeItReturns)
{
    cutscene->Play();
    Frames(3);
    cutscene->Stop();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"finished"}));
    cutscene->Stop();
    // 200 frames are over 3 s, longer than the whole cutscene, so a play that was still running
    // would have finished.
    Frames(200);
    EXPECT_EQ(g_calls.size(), 1u) << "a stopped cutscene does not finish again";
}

TEST_F(CutsceneTest, CallsFireInOrderOnTheCutsceneAndItsParents)
{
    // A second listener on the cutscene's own object, so both it and the controller take the
    // calls. Only the controller's was added as a finished callback, hence the single "finished".
    cutscene->GetObject()->AddComponent<CutsceneListener>()->cutscene = cutscene;
    Calls() = {Call(0.5f, "Cue", "late"), Call(0.0f, "Cue", "start"), Call(0.2f, "Cue", "early")};
    cutscene->Play();
    // The calls were given out of order; 0.3 s passes those at 0 and 0.2. The next frame runs far
    // beyond the end, yet still sends the one at 0.5 before finishing.
    Frames(1, 0.3f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"cutscene:start", "controller:start", "cutscene:early",
                                                 "controller:early"}));
    Frames(1, 5.0f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"cutscene:start", "controller:start", "cutscene:early",
                                        "controller:early", "cutscene:late", "controller:late", "finished"}));
}

TEST_F(CutsceneTest, ACallMayStopThePlayAndARestartDoesNotFinish)
{
    auto stop = Call(1.0f, "StopIt");
    // With a target the call goes to that object alone.
    stop.target = controller;
    Calls() = {Call(0.5f, "Cue", "cue"), stop, Call(1.5f, "Cue", "never")};
    cutscene->Play();
    Frames(1, 0.6f);
    cutscene->Play(); // from the start again, without finishing
    EXPECT_EQ(g_calls, (std::vector<std::string>{"controller:cue"}));
    // The second play passes the cue at 0.5 again and is stopped at 1.0 within the same frame, so
    // the call at 1.5 is not sent although the frame spans 3 s.
    Frames(1, 3.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"controller:cue", "controller:cue", "finished"}));
    EXPECT_FALSE(cutscene->IsPlaying());
}
