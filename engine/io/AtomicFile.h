#pragma once

#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

#include <filesystem>

namespace engine {

// A file written in pieces that appears whole or not at all: the pieces go to a
// temporary file beside the target, and Commit renames it over the target. Without
// a Commit (an error, an early return) the temporary file is removed.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the missing parent folders and the temporary file.
    Status Open(const std::filesystem::path& target);
    Status Write(ByteSpan bytes);
    // Syncs the data, renames it over the target and syncs the folder.
    Status Commit();
    // Drops what was written; the target is left as it was.
    void Discard();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
};

} // namespace engine
