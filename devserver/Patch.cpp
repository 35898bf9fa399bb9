/*
 * Turns the package's content into a set of gzipped files held in memory, each with a version that
 * tells a client whether it needs the file. Build compares each file's hash with the one in the
 * manifest of the last build, gives changed and new files the next version, and writes the
 * manifest anew. Newer and Find then answer from that set, so Build has to come first.
 */
#include "devserver/Patch.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

// FNV-1a in 64 bits: xor first, then multiply, wrapping on overflow. The results are kept in the
// manifest, so a change here would make every file count as changed.
std::uint64_t HashOf(engine::ByteSpan bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (auto byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    return hash;
}

// Package paths of the content the client takes from its data folder.
std::vector<std::string> ContentPaths(const std::filesystem::path& package)
{
    std::vector<std::string> paths;
    if (engine::FileExists(package / "AssetBundleConfig.vorp")) {
        paths.push_back("AssetBundleConfig.vorp");
    }
    for (const char* folder : {"Assets", "Charts"}) {
        std::error_code error;
        // A folder that is missing sets the error code instead of throwing, and the loop ends
        // before its first step.
        for (std::filesystem::recursive_directory_iterator it(package / folder, error), end;
             !error && it != end; it.increment(error)) {
            if (it->is_regular_file()) {
                // Forward slashes on every platform keep these paths equal to the manifest's keys.
                paths.push_back(std::filesystem::relative(it->path(), package).generic_string());
            }
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

engine::Status PatchSet::Build(const std::filesystem::path& package, const std::filesystem::path& manifest)
{
    engine::Json known;
    if (engine::FileExists(manifest)) {
        auto bytes = engine::ReadFile(manifest);
        if (!bytes) {
            return engine::Failure(bytes.Error());
        }
        const auto& content = bytes.Value();
        auto parsed = engine::Json::Parse(
            std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
        if (!parsed.Ok()) {
            return engine::Failure(manifest.string() + ": " + parsed.error);
        }
        known = std::move(parsed.tree);
    }
    // Without a manifest the previous version is 0, so the first build gives every file version 1.
    const int previous = engine::TryParseInt(known["version"].Text()).value_or(0);
    const int next = previous + 1;
    m_files.clear();
    m_version = 0;
    for (const auto& path : ContentPaths(package)) {
        auto bytes = engine::ReadFile(package / path);
        if (!bytes) {
            return engine::Failure(bytes.Error());
        }
        auto gzipped = engine::GzipCompress(bytes.Value());
        if (!gzipped) {
            return engine::Failure(path + ": " + gzipped.Error());
        }
        PatchFile file;
        file.path = path;
        // The hash is taken from the plain bytes, so a different gzip result alone does not raise
        // a version.
        file.hash = HashOf(bytes.Value());
        const auto& entry = known["files"][path];
        const bool same = entry["hash"].Text() == engine::ToText(file.hash);
        // With 3 as the previous version, an unchanged file from version 2 stays at 2 and a
        // changed one gets 4. All changes of one build share that number.
        file.version = same ? engine::TryParseInt(entry["version"].Text()).value_or(next) : next;
        file.gzipped = std::move(gzipped.Value());
        m_version = std::max(m_version, file.version);
        m_files.emplace(path, std::move(file));
    }

    auto files = engine::Json::Object();
    for (const auto& [path, file] : m_files) {
        auto entry = engine::Json::Object();
        entry.Set("hash", engine::ToText(file.hash));
        entry.Set("version", engine::ToText(file.version));
        files.Set(path, std::move(entry));
    }
    auto root = engine::Json::Object();
    // The saved number never falls, even when the newest file has left the package. If 5 is saved
    // and the highest left is 3, it stays 5 and the next change gets 6; a 4 would be passed over
    // for clients already at 5.
    root.Set("version", engine::ToText(std::max(previous, m_version)));
    root.Set("files", std::move(files));
    return engine::WriteFileAtomic(manifest, root.ToText(true));
}

// The pointers lead into the set itself and hold only until the next Build clears it.
std::vector<const PatchFile*> PatchSet::Newer(int clientVersion) const
{
    std::vector<const PatchFile*> newer;
    for (const auto& [path, file] : m_files) {
        if (file.version > clientVersion) {
            newer.push_back(&file);
        }
    }
    return newer;
}

const PatchFile* PatchSet::Find(const std::string& path) const
{
    // The path has to match exactly, in the form with forward slashes; an unknown one gives null.
    const auto found = m_files.find(path);
    return found == m_files.end() ? nullptr : &found->second;
}

} // namespace devserver
