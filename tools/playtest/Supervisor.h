#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace solvane::playtest {

// What one launch of the journey's process is started with.
struct Launch {
    std::string journey;
    std::string shots;
    std::filesystem::path dataFolder;
    // The step the launch plays first.
    std::size_t from = 0;
};

// The file in which a client about to be killed leaves word where to go on.
std::filesystem::path HandOnFile(const std::filesystem::path& dataFolder);

// Runs the journey's launches as child processes, the program again with `--launched`:
// a launch's own restart replaces it in place, and a launch killed with SIGKILL by its
// `kill` line is followed by a fresh one from the step its word names, once what it
// left running (its stand-in server) has gone. Gives the exit status of the last one;
// any other death fails.
int Supervise(Launch launch);

} // namespace solvane::playtest
