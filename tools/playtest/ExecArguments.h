#pragma once

#include <string>
#include <vector>

namespace solvane::playtest {

// The argument vector exec takes: pointers into `words`, which must outlive it, and the
// null pointer that ends it. Made before a fork, since the child may only call what is
// safe between fork and exec.
inline std::vector<char*> ExecArguments(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return argv;
}

} // namespace solvane::playtest
