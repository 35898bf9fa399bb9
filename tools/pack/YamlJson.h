#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Json.h"
#include "engine/core/Result.h"

namespace solvane::pack {

// A YAML document as a JSON tree as the game will read it from its packed form
// (leaves are text; null is an empty text), with the line of every node so that
// faults found in the tree can point into the file.
struct YamlDocument {
    std::string file;
    // Held by pointer: the line table keys on the addresses of its nodes.
    std::unique_ptr<engine::Json> tree;
    std::unordered_map<const engine::Json*, int> lines;

    // The line of a node of this tree; 0 when it is not one (a missing member).
    int LineOf(const engine::Json* node) const;
};

// Parses YAML text. Errors read "file:line: message". Repeated keys, keys that are
// not plain texts, nesting deeper than the JSON tree allows and documents that expand
// (through aliases) past a bound are refused.
engine::Result<YamlDocument> ParseYaml(std::string_view text, std::string file);

} // namespace solvane::pack
