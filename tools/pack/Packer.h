#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/pack/ContentSet.h"

namespace solvane::pack {

struct PackOptions {
    // The content folder (content/ of the repository).
    std::filesystem::path content;
    // The package folder to write (build/<preset>/package); replaced whole.
    std::filesystem::path output;
    // deployment.json, for the data-file salt.
    std::filesystem::path deployment;
};

// Reads, checks and packs the content. Nothing is written when there is a fault;
// otherwise the package folder is replaced by the new one. The faults, in file order.
std::vector<ContentFault> Pack(const PackOptions& options);

// A path pattern of bundles.yaml: "*" stands for any text within one element of a
// path, "**" for any text across elements, "?" for one character.
bool GlobMatch(std::string_view pattern, std::string_view path);

} // namespace solvane::pack
