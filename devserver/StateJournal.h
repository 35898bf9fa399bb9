#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace devserver {

// Writes what one call changed in the state folder as one step. A single file is
// replaced atomically; several go first, whole, into one journal file (temporary file,
// sync, rename), then each file is replaced and the journal removed. A journal found
// at start is a step a kill cut short: Recover writes it out again, so the files hold
// all of a call's changes or none of them.
class StateJournal {
public:
    // A file name in the folder and its new content.
    using File = std::pair<std::string, std::string>;

    explicit StateJournal(std::filesystem::path folder = {});

    engine::Status Write(const std::vector<File>& files) const;
    // Finishes the step a journal left behind; nothing to do without one.
    engine::Status Recover() const;

    static constexpr const char* kFileName = "journal.json";

private:
    engine::Status Replace(const std::vector<File>& files) const;

    std::filesystem::path m_folder;
};

} // namespace devserver
