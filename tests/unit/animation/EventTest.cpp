// Clip events: sent by name to every component of the animated object, with their
// argument, once each and in order, and never from a state that has been left.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/NameHash.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Shared by the takers of all objects, so that it shows the order in which events arrive. SetUp
// empties it for the next test.
std::vector<std::string> g_log;

// One method for each kind of argument an event can carry; the parameter's type decides which of
// the event's argument fields is passed.
class EventTaker : public Component {
    ENGINE_CLASS(EventTaker, Component)
public:
    void Note(std::string text) { g_log.push_back("taker:" + text); }
    void Count(int value) { g_log.push_back("count:" + std::to_string(value)); }
    void Flag(bool value) { g_log.push_back(value ? "flag:on" : "flag:off"); }
    // std::to_string writes six decimals, so 2.5 is logged as "scale:2.500000".
    void Scale(float value) { g_log.push_back("scale:" + std::to_string(value)); }
    void Take(Ref<Object> value) { g_log.push_back("take:" + (value ? value->Name() : std::string("none"))); }
    // Events drop return values, which callbacks refuse.
    int Answer()
    {
        g_log.push_back("answer");
        return 42;
    }
};

// Has a method of the same name as EventTaker, to show that an event does not stop at the first
// component that takes it.
class OtherTaker : public Component {
    ENGINE_CLASS(OtherTaker, Component)
public:
    void Note(std::string text) { g_log.push_back("other:" + text); }
};

// Fills the text argument only; tests set the other argument fields themselves.
ClipEvent Event(float time, std::string method, std::string text = "")
{
    ClipEvent event;
    event.time = time;
    event.method = std::move(method);
    event.stringArg = std::move(text);
    return event;
}

} // namespace

// Events find their methods by name through these lists, so a new method must be added here as
// well.
ENGINE_DESCRIBE(EventTaker, METHOD(Note), METHOD(Count), METHOD(Flag), METHOD(Scale), METHOD(Take),
                METHOD(Answer))
ENGINE_DESCRIBE(OtherTaker, METHOD(Note))

class EventTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        g_log.clear();
        figure = Object::Create("figure");
        figure->AddComponent<EventTaker>();
    }

    // A graph of two states, A playing clip "a" and B playing clip "b"; A goes to B
    // when "go" is set, over `duration`.
    void Play(std::vector<Shared<AnimationClip>> clips, float duration = 0.0f)
    {
        // Adds an Animator to the current figure, so a second call within one test needs a new
        // figure first. Tests that pass clip "a" alone do not set "go" and stay in state A.
        auto graph = Shared<AnimatorGraph>::Make("events");
        graph->AddParameter("go", "bool");
        graph->AddState({.name = "A", .clips = {"a"}});
        graph->AddState({.name = "B", .clips = {"b"}});
        graph->AddTransition("A", AnimatorTransition::To("B").Over(duration).When("go", "==", 1));
        animator = figure->AddComponent<Animator>();
        animator->SetGraph(graph);
        animator->SetClips(std::move(clips));
    }

    // Empties the log, so the next check sees only what was sent since.
    std::vector<std::string> TakeLog() { return std::exchange(g_log, {}); }

    Ref<Object> figure;
    Ref<Animator> animator;
};

// One frame of 0.5 s passes all six events. Those of equal time, at 0.2 and at 0.3, go out in the
// order they were added, and "Note" reaches the components in the order they were put on the
// figure.
TEST_F(EventTest, EventsReachEveryComponentWithTheirArgument)
{
    auto clip = Shared<AnimationClip>::Make("a", 1.0f, false);
    clip->AddEvent(Event(0.1f, "Note", "hello"));
    auto count = Event(0.2f, "Count");
    count.intArg = 7;
    clip->AddEvent(count);
    auto flag = Event(0.2f, "Flag");
    flag.boolArg = true;
    clip->AddEvent(flag);
    auto scale = Event(0.3f, "Scale");
    scale.floatArg = 2.5f;
    clip->AddEvent(scale);
    auto take = Event(0.3f, "Take");
    take.objectArg = Object::Create("payload");
    clip->AddEvent(take);
    clip->AddEvent(Event(0.4f, "Answer"));
    figure->AddComponent<OtherTaker>();
    Play({clip});

    Frames(1, 0.5f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"taker:hello", "other:hello", "count:7", "flag:on",
                                                   "scale:2.500000", "take:payload", "answer"}));
}

// TearDown fails a test for any logged error, so passing also shows that a missing taker is not
// logged as one.
TEST_F(EventTest, EventsWithoutTakerWarnOnly)
{
    auto clip = Shared<AnimationClip>::Make("a", 1.0f, false);
    clip->AddEvent(Event(0.1f, "Nobody"));
    Play({clip});
    Frames(3, 0.1f);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(EventTest, ALongFramePassesEachEventOnceInOrder)
{
    auto clip = Shared<AnimationClip>::Make("a", 1.0f, false);
    for (const char* name : {"3", "1", "2"}) {
        // The events are added at 0.6, 0.2 and 0.4 s. The first frame of 0.5 s passes 0.2 and 0.4,
        // and the second passes 0.6.
        clip->AddEvent(Event(0.2f * static_cast<float>(std::stoi(name)), "Note", name));
    }
    Play({clip});
    Frames(1, 0.5f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"taker:1", "taker:2"}));
    Frames(1, 0.5f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"taker:3"}));
    Frames(10, 0.5f);
    EXPECT_TRUE(TakeLog().empty()) << "a clip that does not loop passes its events once";
}

TEST_F(EventTest, ALoopingClipPassesItsEventsOnEveryRound)
{
    figure->AddComponent<OtherTaker>()->SetEnabled(false);
    auto clip = Shared<AnimationClip>::Make("a", 0.5f, true);
    clip->AddEvent(Event(0.3f, "Note", "b"));
    clip->AddEvent(Event(0.0f, "Note", "start"));
    clip->AddEvent(Event(0.1f, "Note", "a"));
    Play({clip});
    // 1.2 s covers two full rounds of 0.5 s and 0.2 s of a third. That last part passes "start"
    // and "a" at 0.1, but not "b" at 0.3.
    Frames(1, 1.2f);
    // A disabled component still takes calls; only its frame hooks stop.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"taker:start", "other:start", "taker:a", "other:a",
                                                   "taker:b", "other:b", "taker:start", "other:start",
                                                   "taker:a", "other:a", "taker:b", "other:b", "taker:start",
                                                   "other:start", "taker:a", "other:a"}));
}

// The clip is made with a length of 0 and gets its round from its last event, at 0.5 s. In 1.2 s
// the events fall at 0.25, 0.5, 0.75 and 1.0; the next would be at 1.25.
TEST_F(EventTest, AnEventAtTheEndOfALoopingClipFiresOnEveryRound)
{
    auto clip = Shared<AnimationClip>::Make("a", 0.0f, true);
    clip->AddEvent(Event(0.25f, "Note", "mid"));
    clip->AddEvent(Event(0.5f, "Note", "end"));
    Play({clip});
    Frames(12, 0.1f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"taker:mid", "taker:end", "taker:mid", "taker:end"}));
}

TEST_F(EventTest, EventsOfAStateBeingLeftStopOnceTheNextIsCurrent)
{
    // Runs once with an immediate change and once with a blend of 0.22 s, which decides whether
    // "a2" is still sent.
    for (const float duration : {0.0f, 0.22f}) {
        auto a = Shared<AnimationClip>::Make("a", 1.0f, false);
        a->AddEvent(Event(0.1f, "Note", "a1"));
        a->AddEvent(Event(0.27f, "Note", "a2"));
        a->AddEvent(Event(0.44f, "Note", "a3"));
        auto b = Shared<AnimationClip>::Make("b", 1.0f, false);
        b->AddEvent(Event(0.12f, "Note", "b1"));
        Play({a, b}, duration);
        // Brings "a" to 0.15 s: past "a1" at 0.1, but before "a2" at 0.27. The change to B starts
        // with the next frame.
        Frames(3, 0.05f);
        animator->SetBool(NameHash("go"), true);
        Frames(40, 0.05f);
        if (duration == 0.0f) {
            // A is left at once, so neither "a2" nor "a3" is sent.
            EXPECT_EQ(TakeLog(), (std::vector<std::string>{"taker:a1", "taker:b1"}));
        } else {
            // The transition ran from 0.2 s to 0.42 s of "a", and "b" played meanwhile.
            EXPECT_EQ(TakeLog(), (std::vector<std::string>{"taker:a1", "taker:a2", "taker:b1"}));
        }
        // The next round needs a figure without the old Animator, which would otherwise go on
        // playing beside the new one.
        Object::Destroy(figure);
        figure = Object::Create("figure");
        figure->AddComponent<EventTaker>();
    }
}
