#pragma once

#include <functional>
#include <string>

namespace engine {

// The one road by which the device services answer the game. A service, or a worker
// thread of one, posts its answer here; the world's input phase delivers it on the
// main thread, so answers never arrive in the middle of the caller's own code.
class DeviceQueue {
public:
    // Queues an answer; safe from any thread. `source` names the service in the log
    // line written when the answer fails.
    static void Post(std::string source, std::function<void()> answer);
    // Runs, in the order they came, the answers posted before this call. Main thread
    // only; the input phase calls it every frame.
    static void Deliver();
    // Answers posted and not yet delivered.
    static int Pending();
    // Drops every undelivered answer (a restart of the client).
    static void Clear();
};

} // namespace engine
