#include "engine/device/DeviceQueue.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Answer {
    std::string source;
    std::function<void()> run;
};

struct QueueState {
    std::mutex mutex;
    std::deque<Answer> answers;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

// Answers arrive at the start of a frame, as the platform's own messages would.
[[maybe_unused]] const int s_hook = World::AddPhaseHook(FramePhase::Input, [] { DeviceQueue::Deliver(); });

} // namespace

void DeviceQueue::Post(std::string source, std::function<void()> answer)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.answers.push_back(Answer{std::move(source), std::move(answer)});
}

void DeviceQueue::Post(std::string source, const AnswerOwner& owner, std::function<void()> answer)
{
    Post(std::move(source), [token = owner.Token(), answer = std::move(answer)] {
        if (!token.expired()) {
            answer();
        }
    });
}

void DeviceQueue::Deliver()
{
    auto& state = State();
    {
        // Most frames bring no answer; an empty queue costs no list.
        std::lock_guard lock(state.mutex);
        if (state.answers.empty()) {
            return;
        }
    }
    std::deque<Answer> due;
    {
        std::lock_guard lock(state.mutex);
        due.swap(state.answers);
    }
    // What an answer posts waits for the next frame, like any other answer.
    for (auto& answer : due) {
        RunGuarded(answer.source, "answer", answer.run);
    }
}

int DeviceQueue::Pending()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return static_cast<int>(state.answers.size());
}

void DeviceQueue::Clear()
{
    std::deque<Answer> dropped;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        dropped.swap(state.answers);
    }
}

} // namespace engine
