#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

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

    // A stable hash of a text (FNV-1a), for seeds that repeat from run to run.
    static std::uint64_t HashOf(const std::string& text);
    // Writes a device id made from `seed` into a fresh data folder, so that every run
    // of a journey plays the same device.
    static void SeedDeviceId(const std::filesystem::path& folder, const std::string& seed);
};

} // namespace solvane::playtest
