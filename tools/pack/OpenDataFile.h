#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace solvane::pack {

// The tree of a data file as JSON text, values as stored (chart cells and bundle map
// names stay Base64). The pass phrase is the file's own name; the salt comes from
// the deployment settings at `deployment` (read by engine::Settings). Fails with the
// reason when the settings, the file or its contents do not read.
engine::Result<std::string> OpenDataFile(const std::filesystem::path& file,
                                         const std::filesystem::path& deployment);

} // namespace solvane::pack
