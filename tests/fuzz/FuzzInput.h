// What the file and reply targets share: the input as text or as a JSON tree, and a
// scratch data folder of the process for the readers that take their bytes from files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"

namespace fuzz {

inline std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The input read as a reply or file body is: JSON text; none when it does not parse.
inline std::optional<engine::Json> AsTree(std::span<const std::uint8_t> bytes)
{
    auto parsed = engine::Json::Parse(AsText(bytes));
    if (!parsed.Ok()) {
        return std::nullopt;
    }
    return std::move(parsed.tree);
}

// An empty data folder of this process ("SOLVANE_HOME"), emptied again at every call
// and removed when the process ends.
inline const std::filesystem::path& FreshDataFolder()
{
    struct Scratch {
        std::filesystem::path folder;
        ~Scratch() { (void)engine::RemoveAll(folder); }
    };
    static const Scratch scratch{[] {
        auto folder = std::filesystem::temp_directory_path() / ("solvane-fuzz-" + std::to_string(::getpid()));
        ::setenv("SOLVANE_HOME", folder.c_str(), 1);
        return folder;
    }()};
    (void)engine::RemoveAll(scratch.folder);
    (void)engine::CreateDirectories(scratch.folder);
    return scratch.folder;
}

inline void PutFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    (void)engine::WriteFileAtomic(path, engine::ByteSpan(bytes));
}

} // namespace fuzz
