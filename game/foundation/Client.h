#pragma once

#include "engine/core/Result.h"

namespace solvane {

// The client as a library: what the game's program and the journey player both run.
// The program adds the real-time loop; the journey player its own clock.
class Client {
public:
    // Settings, the data folder and its log, the window, input, the world, and the
    // first scene: "ui_scene_start", or the one SOLVANE_FIRST_SCENE names. The error
    // is one line saying what is wrong.
    static engine::Status Start();
    // One frame of `seconds`: the window's events, then the world's step (which draws).
    static void Frame(float seconds);
    // The application's quit: quit hooks, the world, the window.
    static void Stop();
};

} // namespace solvane
