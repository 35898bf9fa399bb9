#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

namespace devserver {

// One downloadable content file: its path under the package (also its remote and
// local path), the content version that brought its current bytes, and those bytes
// gzipped as the client unpacks them.
struct PatchFile {
    std::string path;
    int version = 0;
    std::uint64_t hash = 0;
    engine::ByteVector gzipped;
};

// The content files of the package with their versions. The versions live in the
// state folder: a file whose bytes changed since the last start gets the next
// version, so a repacked package reaches a data folder that has the older one.
class PatchSet {
public:
    // Reads the bundle map, the bundles under Assets/ and the charts under Charts/.
    engine::Status Build(const std::filesystem::path& package, const std::filesystem::path& manifest);

    // The highest version of any file; 0 for an empty package.
    int Version() const { return m_version; }
    // The files whose version is above the client's, in path order.
    std::vector<const PatchFile*> Newer(int clientVersion) const;
    const PatchFile* Find(const std::string& path) const;

private:
    int m_version = 0;
    std::map<std::string, PatchFile> m_files;
};

} // namespace devserver
