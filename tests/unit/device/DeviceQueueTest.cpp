// The answer queue: answers come in the frame, on the main thread, in order.

#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/DeviceQueue.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/NamedAnswer.h"
#include "engine/device/Reachability.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/device/AnswerRecorder.h"

using namespace engine;

namespace {

class DeviceQueueTest : public solvane::testing::WorldTest {};

TEST_F(DeviceQueueTest, AnswersWaitForTheNextFrameAndKeepTheirOrder)
{
    std::vector<int> order;
    // The lambdas hold references to order, so the frames that deliver them must run before this
    // test returns.
    DeviceQueue::Post("test", [&] {
        order.push_back(1);
        // Posted while answers are delivered: due in the frame after.
        DeviceQueue::Post("test", [&] { order.push_back(3); });
    });
    // Posted after the first answer but before any frame, so it runs in the same frame as that one
    // and ahead of the nested answer: 1, 2, then 3.
    DeviceQueue::Post("test", [&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DeviceQueueTest, AnswerFromAWorkerThreadRunsOnTheMainThread)
{
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { DeviceQueue::Post("test", [&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure that the answer is in the queue before the frame runs, and that
    // ranOn is written while no other thread is using it.
    worker.join();
    Frames(1);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(DeviceQueueTest, AnswerOfAServiceThatIsGoneIsDropped)
{
    bool ran = false;
    {
        // The answer is tied to this object's lifetime. It ends with the block, before the frame
        // that would have delivered the answer.
        AnswerOwner owner;
        DeviceQueue::Post("test", owner, [&] { ran = true; });
    }
    Frames(1);
    EXPECT_FALSE(ran);
}

TEST_F(DeviceQueueTest, AFailingAnswerIsLoggedAndTheNextOneStillRuns)
{
    bool second = false;
    DeviceQueue::Post("test", [] { throw std::runtime_error("broken"); });
    DeviceQueue::Post("test", [&] { second = true; });
    Frames(1);
    EXPECT_TRUE(second);
    // Takes the logged errors out for checking. There must be exactly one, carrying the text of
    // the exception.
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

TEST_F(DeviceQueueTest, NamedAnswerReachesOnlyComponentsWithAFittingMethod)
{
    auto object = Object::Create("listener");
    auto recorder = object->AddComponent<DeviceAnswerRecorder>();
    // The result tells whether a fitting method was found. An unknown name and a null object both
    // give false and leave the recorder untouched.
    EXPECT_TRUE(SendNamedAnswer("test", object, "onSigninSuccess", {Value("abc")}));
    EXPECT_FALSE(SendNamedAnswer("test", object, "NoSuchMethod"));
    EXPECT_FALSE(SendNamedAnswer("test", nullptr, "GuestLogin"));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"onSigninSuccess:abc"}));
}

TEST_F(DeviceQueueTest, ResetPutsTheDesktopFormsBackAndDropsAnswers)
{
    // None differs from the LocalNetwork of the desktop form, so the last check can see that the
    // reset replaced it.
    Reachability::Install(std::make_unique<DesktopReachability>(NetworkReach::None));
    EXPECT_EQ(Reachability::Instance().Current(), NetworkReach::None);
    bool ran = false;
    DeviceQueue::Post("test", [&] { ran = true; });
    // The answer posted above has no owner, so only the reset itself can keep it from running in
    // the next frame.
    ResetDeviceServices();
    Frames(1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Reachability::Instance().Current(), NetworkReach::LocalNetwork);
}

} // namespace
