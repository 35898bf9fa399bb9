#pragma once

#include <memory>

namespace engine {

struct RequestState;

// The worker thread shared by every Request. It starts with the first request and
// is stopped and joined at process exit, or earlier through Shutdown.
class RequestPump {
public:
    // Hands a new request to the worker.
    static void Submit(std::shared_ptr<RequestState> state);
    // Tells the worker to drop an aborted request.
    static void Cancel(const std::shared_ptr<RequestState>& state);
    // Aborts what still runs and joins the worker. Requests made afterwards fail at
    // once. Called at exit on its own.
    static void Shutdown();
};

} // namespace engine
