#pragma once

#include <filesystem>

namespace engine {

// The client's persistent data folder: SOLVANE_HOME when set, else "solvane" under
// the XDG data folder. Created on first use.
std::filesystem::path DataFolder();

} // namespace engine
