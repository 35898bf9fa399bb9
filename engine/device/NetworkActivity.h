#pragma once

namespace engine {

// How many answers from the network the client is waiting for: requests in flight
// and socket replies due. The playtest tool runs in real time while any is due, so
// time-outs keep their real length. Thread-safe.
class NetworkActivity {
public:
    // Marks one wait for as long as it lives.
    class Scope {
    public:
        Scope() { Begin(); }
        ~Scope() { End(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static void Begin();
    static void End();
    static int InFlight();
};

} // namespace engine
