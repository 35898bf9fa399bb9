#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Held by a service whose answers touch the service itself: such answers are
// dropped once the service is gone (replaced or reset before they came due).
class AnswerOwner {
public:
    AnswerOwner() = default;
    AnswerOwner(const AnswerOwner&) = delete;
    AnswerOwner& operator=(const AnswerOwner&) = delete;
    std::weak_ptr<const void> Token() const { return m_token; }

private:
    std::shared_ptr<const int> m_token = std::make_shared<const int>(0);
};

// The one road by which the device services answer the game. A service, or a worker
// thread of one, posts its answer here; the world's input phase delivers it on the
// main thread, so answers never arrive in the middle of the caller's own code.
class DeviceQueue {
public:
    // Queues an answer; safe from any thread. `source` names the service in the log
    // line written when the answer fails.
    static void Post(std::string source, std::function<void()> answer);
    // The same, dropped at delivery when `owner` is gone.
    static void Post(std::string source, const AnswerOwner& owner, std::function<void()> answer);
    // Runs, in the order they came, the answers posted before this call. Main thread
    // only; the input phase calls it every frame.
    static void Deliver();
    // Answers posted and not yet delivered.
    static int Pending();
    // Drops every undelivered answer (a restart of the client).
    static void Clear();
};

} // namespace engine
