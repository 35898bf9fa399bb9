// Lifetimes of objects, components, callbacks and routines, run under sanitizers.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Log shared by the Recorder hooks and methods. Tests compare it whole, so an extra, missing or
// misplaced hook fails them. Entries start with the object's name wherever several objects could
// be confused.
std::vector<std::string> g_events;

// Logs its lifecycle hooks and offers methods that callbacks can bind to by name, so that one log
// shows hooks and callbacks interleaved in the order they really ran.
class Recorder : public Component {
    ENGINE_CLASS(Recorder, Component)
public:
    void Note(std::string text) { g_events.push_back(GetObject()->Name() + ":" + text); }
    void DestroyMine() { Object::Destroy(GetObject()); }
    void Add(int amount, std::string label)
    {
        total += amount;
        g_events.push_back(label);
    }

    // A method that takes its own class: described while the class itself is.
    void Pair(Ref<Recorder> other) { partner = other; }

    void Point(int amount, Ref<Object> where)
    {
        total += amount;
        target = where;
    }

    int total = 0;
    Ref<Recorder> partner;
    Ref<Object> target;
    // Run from OnDestroy, which lets a test check that callbacks still work while their owner is
    // being torn down.
    std::vector<Shared<Callback>> onDone;

protected:
    void OnCreate() override { g_events.push_back(GetObject()->Name() + ":create"); }
    void OnEnable() override { g_events.push_back(GetObject()->Name() + ":enable"); }
    void OnDisable() override { g_events.push_back(GetObject()->Name() + ":disable"); }
    void OnStart() override { g_events.push_back(GetObject()->Name() + ":start"); }
    // The destroy entry is logged before the callbacks run, so anything they log comes after it.
    void OnDestroy() override
    {
        g_events.push_back(GetObject()->Name() + ":destroy");
        Callback::InvokeAll(onDone);
    }
};

// Does nothing per frame: turns itself off when made, as the game's simple bases do.
class Quiet : public Component {
    ENGINE_CLASS(Quiet, Component)
public:
    int frames = 0;

protected:
    void OnCreate() override { SetEnabled(false); }
    void OnFrame() override { ++frames; }
};

// Routines for the scheduling tests. Their counters are shared pointers copied into the coroutine,
// so a test can still read them after the component and its routines are gone.
class Waiter : public Component {
    ENGINE_CLASS(Waiter, Component)
public:
    // The count rises only after each wait, so it stays at 0 until the first frame and then equals
    // the number of times the routine was resumed.
    Routine WaitFrames(int count, std::shared_ptr<int> progress)
    {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame();
            ++*progress;
        }
    }

    Routine Guarded(std::shared_ptr<int> released)
    {
        // A local of the coroutine, so its destructor runs both when the routine finishes and when
        // it is torn down while suspended. The counter therefore shows that the stack was unwound.
        struct Guard {
            std::shared_ptr<int> released;
            ~Guard() { ++*released; }
        } guard{released};
        co_await WaitSeconds{100.0f};
    }

    // Needs `m_self` to hold this routine's handle before the first resume. The initial wait makes
    // that possible: StartRoutine returns at that point, and the caller can store the handle
    // before the next frame.
    Routine StopSelf(std::shared_ptr<int> progress)
    {
        co_await NextFrame();
        ++*progress;
        StopRoutine(m_self);
        co_await NextFrame();
        ++*progress;
    }

    Routine DestroyOwnObject(std::shared_ptr<int> progress)
    {
        co_await NextFrame();
        Object::Destroy(GetObject());
        // Still reached, because destruction is completed at the end of the frame. The second
        // increment, after another wait, must never happen.
        ++*progress;
        co_await NextFrame();
        ++*progress;
    }

    Routine Await(RoutineHandle other, std::shared_ptr<int> progress)
    {
        co_await other;
        ++*progress;
    }

    Routine AwaitChild(std::shared_ptr<int> progress)
    {
        // Awaits the inner routine directly, without a handle from StartRoutine, and adds 10 only
        // once both of its frames have passed.
        co_await WaitFrames(2, progress);
        *progress += 10;
    }

    // Starts a routine of its own from inside the routine pass.
    Routine StartsAnother(std::shared_ptr<int> progress)
    {
        co_await NextFrame();
        // Started but not awaited, so the 10 is added at once while the new routine is still at
        // its first wait.
        StartRoutine(WaitFrames(1, progress));
        *progress += 10;
    }

    Routine Fail()
    {
        co_await NextFrame();
        Ref<Object> empty;
        // Use of an empty reference raises the error that this routine is meant to end with.
        empty->Name();
    }

    // Set by the test from StartRoutine's result and read by StopSelf.
    RoutineHandle m_self;
};

} // namespace

// The names in METHOD are those that Callback::Make looks up. `partner` is not described as a
// field, unlike `total`, `target` and `onDone`.
ENGINE_DESCRIBE(Recorder, FIELD(total), FIELD(target), FIELD(onDone), METHOD(Note), METHOD(DestroyMine),
                METHOD(Add), METHOD(Point), METHOD(Pair))
ENGINE_DESCRIBE(Quiet)
ENGINE_DESCRIBE(Waiter)

class LifetimeTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        g_events.clear();
    }
};

TEST_F(LifetimeTest, HooksRunInOrderAndHandlesEmptyAfterTheFrame)
{
    auto object = Object::Create("a");
    auto recorder = object->AddComponent<Recorder>();
    // Create and enable run inside AddComponent, while start waits for the first frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:create", "a:enable"}));
    Frames(1);
    Object::Destroy(object);
    EXPECT_TRUE(recorder) << "a destroyed object lives until the end of its frame";
    EXPECT_FALSE(World::FindFirst<Recorder>()) << "but searches no longer see it";
    Frames(1);
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(object);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:disable", "a:destroy"}));
}

TEST_F(LifetimeTest, InactiveObjectsAreCreatedAtFirstActivation)
{
    auto parent = Object::Create("p");
    parent->SetActive(false);
    // The child is active itself, but an inactive parent makes it inactive in the scene, so its
    // hooks wait.
    auto child = Object::Create("c", parent);
    auto recorder = child->AddComponent<Recorder>();
    recorder->total = 5;
    EXPECT_TRUE(g_events.empty()) << "methods run on an object whose creation hook has not run";
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:create", "c:enable"}));
    // Switching off and on again repeats only disable and enable; create runs once in a
    // component's life.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c:create", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(LifetimeTest, DisabledComponentTakesCallsButNoFrames)
{
    // Quiet turns itself off in its create hook, so the frames that follow leave its counter at 0
    // until the test enables it.
    auto quiet = Object::Create("q")->AddComponent<Quiet>();
    Frames(3);
    EXPECT_FALSE(quiet->IsEnabled());
    EXPECT_EQ(quiet->frames, 0);
    quiet->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(quiet->frames, 2);
}

TEST_F(LifetimeTest, CallbackDestroyingItsOwnObjectLetsLaterCallbacksRun)
{
    auto recorder = Object::Create("a")->AddComponent<Recorder>();
    // The first callback destroys the object that the third one targets, and the null entry
    // between them must be skipped. The target stays alive until its frame ends, so "a:after" is
    // logged before the disable and destroy hooks.
    std::vector<Shared<Callback>> callbacks{
        Callback::Make(recorder, "DestroyMine"),
        nullptr,
        Callback::Make(recorder, "Note", {Value("after")}),
    };
    Callback::InvokeAll(callbacks);
    Frames(1);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a:create", "a:enable", "a:after", "a:disable", "a:destroy"}))
        << "an object destroyed before its first frame gets no start hook";
    Callback::InvokeAll(callbacks); // targets gone: skipped quietly
}

TEST_F(LifetimeTest, CallbackSlotsConvertOrSkipTheCall)
{
    auto recorder = Object::Create("a")->AddComponent<Recorder>();
    // Only the first of Add's two parameters gets a value. The empty second slot is no mismatch:
    // it converts to the parameter's default, an empty string.
    auto callback = Callback::Make(recorder, "Add", {Value(3)});
    ASSERT_TRUE(callback);
    EXPECT_EQ(callback->SlotCount(), 2) << "one slot per parameter, the second left empty";
    callback->Invoke();
    EXPECT_EQ(recorder->total, 3);
    EXPECT_EQ(g_events.back(), "") << "an empty text slot arrives as an empty text";

    callback->SetSlot(0, Value("three"));
    callback->Invoke();
    EXPECT_EQ(recorder->total, 3);
    EXPECT_EQ(TakeErrors().size(), 1u) << "a mismatch logs and skips";

    // Without a target no callback is made at all, whereas an unknown method name still yields an
    // object that can be invoked and logs one error.
    EXPECT_FALSE(Callback::Make(Ref<Component>(), "Add"));
    Callback::Make(recorder, "Missing")->Invoke();
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LifetimeTest, DestructionHookRunsCallbacksDuringSceneTeardown)
{
    auto listener = Object::Create("listener");
    Object::KeepAcrossScenes(listener);
    auto kept = listener->AddComponent<Recorder>();
    auto doomed = Object::Create("doomed")->AddComponent<Recorder>();
    // The callback belongs to the object about to die but targets the one that survives, so the 7
    // can arrive only if destroy hooks still run callbacks during the scene change.
    doomed->onDone.push_back(Callback::Make(kept, "Add", {Value(7), Value("told")}));
    World::ReplaceScene(std::make_shared<Scene>("next"));
    // No frame is run first: replacing the scene destroys its objects before the call returns.
    EXPECT_FALSE(doomed);
    EXPECT_EQ(kept->total, 7);
    EXPECT_EQ(World::CurrentScene().Name(), "next");
    EXPECT_TRUE(World::FindFirst<Recorder>()) << "kept objects survive";
}

TEST_F(LifetimeTest, CopiedTemplateCallbacksPointIntoTheCopy)
{
    auto root = Object::CreateTemplate("popup");
    auto button = root->CreateTemplateChild("button");
    auto rootRecorder = root->AddComponent<Recorder>();
    auto buttonRecorder = button->AddComponent<Recorder>();
    // Both this field and the callback below refer to objects inside the template. Copying has to
    // redirect three references: the field, the callback's target and the object held in slot 1.
    buttonRecorder->target = root->Self();
    buttonRecorder->onDone.push_back(Callback::Make(rootRecorder, "Point", {Value(1), Value(root->Self())}));
    EXPECT_TRUE(g_events.empty()) << "templates run no hooks";

    auto copy = Object::Instantiate(root->Self());
    auto copiedButton = copy->Find("button")->GetComponent<Recorder>();
    ASSERT_TRUE(copiedButton);
    EXPECT_TRUE(copiedButton->target == copy);
    ASSERT_EQ(copiedButton->onDone.size(), 1u);
    EXPECT_TRUE(copiedButton->onDone[0]->Target() == copy->GetComponent<Recorder>());
    EXPECT_TRUE(copiedButton->onDone[0]->Slot(1).AsObject() == copy);
    EXPECT_TRUE(buttonRecorder->onDone[0]->Target() == rootRecorder) << "the template keeps its own";
    // Only the copy logs anything, the parent's hooks before the child's, and Point is never run.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"popup:create", "popup:enable", "button:create", "button:enable"}));
}

TEST_F(LifetimeTest, RoutineRunsToFirstWaitAndAdvancesOncePerFrame)
{
    auto waiter = Object::Create("w")->AddComponent<Waiter>();
    auto progress = std::make_shared<int>(0);
    // The routine runs inside StartRoutine up to its first wait, which comes before any increment,
    // so the count is still 0 afterwards.
    auto handle = waiter->StartRoutine(waiter->WaitFrames(3, progress));
    EXPECT_EQ(*progress, 0);
    Frames(2);
    EXPECT_EQ(*progress, 2);
    EXPECT_FALSE(handle.IsDone());
    // The third resume makes the last increment and leaves the loop in the same frame, so the
    // handle is done without a fourth. The extra frame below checks that a finished routine is not
    // resumed again.
    Frames(1);
    EXPECT_TRUE(handle.IsDone());
    Frames(1);
    EXPECT_EQ(*progress, 3);
}

TEST_F(LifetimeTest, RoutineUnwindsWhenItsOwnerDiesOrDeactivates)
{
    auto object = Object::Create("w");
    auto waiter = object->AddComponent<Waiter>();
    auto released = std::make_shared<int>(0);
    auto first = waiter->StartRoutine(waiter->Guarded(released));
    // Takes effect at once, with no frame in between. The wait was for 100 seconds, so only a
    // teardown can have released the guard.
    object->SetActive(false);
    EXPECT_EQ(*released, 1) << "deactivation unwinds the routine's stack";
    EXPECT_TRUE(first.IsDone());

    object->SetActive(true);
    // Reactivation does not bring the first routine back, so a new one is started to test
    // destruction.
    auto second = waiter->StartRoutine(waiter->Guarded(released));
    Object::Destroy(object);
    // Read before the frame runs: destroying the object unwinds its suspended routine immediately,
    // though the object itself lasts until the frame ends.
    EXPECT_EQ(*released, 2);
    Frames(1);
    EXPECT_TRUE(second.IsDone());
}

TEST_F(LifetimeTest, RoutineThatStopsItselfOrDestroysItsObject)
{
    auto waiter = Object::Create("w")->AddComponent<Waiter>();
    auto progress = std::make_shared<int>(0);
    // The handle is stored before any frame runs, as StopSelf needs it when it resumes.
    waiter->m_self = waiter->StartRoutine(waiter->StopSelf(progress));
    Frames(3);
    EXPECT_EQ(*progress, 1);
    EXPECT_TRUE(waiter->m_self.IsDone());

    auto other = Object::Create("d")->AddComponent<Waiter>();
    auto steps = std::make_shared<int>(0);
    auto handle = other->StartRoutine(other->DestroyOwnObject(steps));
    Frames(3);
    EXPECT_EQ(*steps, 1) << "the routine ends with its object at the end of that frame";
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(other);
}

TEST_F(LifetimeTest, RoutineStartedDuringThePassWaitsForTheNextOne)
{
    auto waiter = Object::Create("w")->AddComponent<Waiter>();
    auto progress = std::make_shared<int>(0);
    waiter->StartRoutine(waiter->StartsAnother(progress));
    Frames(1);
    // Had the new routine been resumed in the pass that started it, this would already be 11. Its
    // single increment comes one frame later.
    EXPECT_EQ(*progress, 10);
    Frames(1);
    EXPECT_EQ(*progress, 11);
}

TEST_F(LifetimeTest, DestroyAfterRealSecondsIgnoresTheTimeScale)
{
    auto object = Object::Create("late");
    Time::SetScale(0.0f);
    Object::Destroy(object, 1.0f);
    // With the scale at 0, game time stands still, so only real time can end the delay. The
    // default frame steps leave 59 frames short of one second and take 61 past it, which avoids
    // depending on the exact frame where rounding lands.
    Frames(59);
    EXPECT_TRUE(object);
    Frames(2);
    EXPECT_FALSE(object);
    // The scale is global state, so it is put back to 1 here.
    Time::SetScale(1.0f);
}

TEST_F(LifetimeTest, WaitersResumeWhenTheAwaitedRoutineEndsOrIsKilled)
{
    auto host = Object::Create("host");
    auto waiter = host->AddComponent<Waiter>();
    auto progress = std::make_shared<int>(0);
    auto child = waiter->StartRoutine(waiter->AwaitChild(progress));
    Frames(2);
    // The inner routine counts 1 and then 2, and the outer one adds its 10 in the same second
    // frame: 2 + 10 = 12. A waiter resumed a frame late would leave 2 here.
    EXPECT_EQ(*progress, 12) << "an awaited routine resumes its waiter in the frame it ends";
    EXPECT_TRUE(child.IsDone());

    auto sleeperObject = Object::Create("sleeper");
    auto sleeper = sleeperObject->AddComponent<Waiter>();
    auto released = std::make_shared<int>(0);
    auto sleeping = sleeper->StartRoutine(sleeper->Guarded(released));
    auto woken = std::make_shared<int>(0);
    auto awaiting = waiter->StartRoutine(waiter->Await(sleeping, woken));
    // Ends the awaited routine long before its 100 seconds are up. The waiter lives on another
    // object and must wake rather than hang forever.
    Object::Destroy(sleeperObject);
    Frames(1);
    EXPECT_EQ(*woken, 1);
    EXPECT_TRUE(awaiting.IsDone());

    auto immediate = std::make_shared<int>(0);
    waiter->StartRoutine(waiter->Await(RoutineHandle(), immediate));
    // Checked without running a frame, so the wait must have been passed inside StartRoutine
    // itself.
    EXPECT_EQ(*immediate, 1) << "an empty handle does not wait";
}

TEST_F(LifetimeTest, ErrorEndsOnlyThatRoutineAndWakesItsWaiters)
{
    auto waiter = Object::Create("w")->AddComponent<Waiter>();
    auto failing = waiter->StartRoutine(waiter->Fail());
    auto woken = std::make_shared<int>(0);
    // Begins waiting before the failure happens in the next frame. The waiter resumes normally in
    // that same frame, and the failure shows up only as one logged error.
    waiter->StartRoutine(waiter->Await(failing, woken));
    Frames(1);
    EXPECT_TRUE(failing.IsDone());
    EXPECT_EQ(*woken, 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LifetimeTest, ScaledSecondsStopWhileTimeIsPaused)
{
    auto waiter = Object::Create("w")->AddComponent<Waiter>();
    auto released = std::make_shared<int>(0);
    Time::SetScale(0.0f);
    auto handle = waiter->StartRoutine(waiter->Guarded(released));
    // 200 steps of one second are twice the routine's wait, yet none of it counts while the scale
    // is 0.
    Frames(200, 1.0f);
    EXPECT_FALSE(handle.IsDone());
    Time::SetScale(1.0f);
    // One step more than the 100 needed, so rounding cannot leave the wait just short. The guard
    // is then released by a normal finish, not by a teardown.
    Frames(101, 1.0f);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(*released, 1);
    Time::SetScale(1.0f);
}

TEST_F(LifetimeTest, MethodTakingItsOwnClassBinds)
{
    auto first = Object::Create("a")->AddComponent<Recorder>();
    auto second = Object::Create("b")->AddComponent<Recorder>();
    // The slot holds a reference to the same class that declares the method, and it must arrive as
    // a typed Recorder reference.
    Callback::Make(first, "Pair", {Value(second)})->Invoke();
    EXPECT_TRUE(first->partner == second);
}

TEST_F(LifetimeTest, DestroyingOneComponentLeavesItsObject)
{
    auto object = Object::Create("a");
    auto recorder = object->AddComponent<Recorder>();
    auto quiet = object->AddComponent<Quiet>();
    // Removes the component alone. As with whole objects, searches stop finding it at once, while
    // existing handles stay valid until the frame ends.
    Component::Destroy(recorder);
    EXPECT_FALSE(object->GetComponent<Recorder>()) << "searches no longer see it";
    EXPECT_TRUE(recorder);
    Frames(1);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(quiet);
    EXPECT_EQ(object->ComponentsOwned().size(), 1u);
    // There is no start entry, because the component was destroyed before its first frame. Quiet
    // logs nothing, so these entries are all the Recorder's.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:create", "a:enable", "a:disable", "a:destroy"}));
}
