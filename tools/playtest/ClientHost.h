#pragma once

#include "engine/core/Result.h"

namespace solvane::playtest {

// The client as a library: the same start as the game's own program, without the
// real-time loop, which the journey's clock replaces.
class ClientHost {
public:
    // The game's own start, and addresses the game opens go to the log.
    static engine::Status Start();
    // One frame of `seconds`: the window's events, then the world's step.
    static void Frame(float seconds);
    // The application's quit: quit hooks, the world, the window.
    static void Stop();
};

} // namespace solvane::playtest
