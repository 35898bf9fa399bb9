#pragma once

#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

// The whole content of a file.
Result<ByteVector> ReadFile(const std::filesystem::path& path);

// The whole content of a regular file of at most maxBytes. Whatever else stands at the
// path (a pipe, a device, a socket, a folder, a larger file) is refused without being
// read, so a file of the data folder swapped for one of them can neither stall the
// reader nor exhaust its memory. A link is followed to what it names.
Result<ByteVector> ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes);

// The one way to write a file: a temporary file in the same folder is written,
// synced and renamed over the target, then the folder is synced, so a reader sees
// the old content or the new one, never a part. Missing parent folders are created.
Status WriteFileAtomic(const std::filesystem::path& path, ByteSpan bytes);
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// Joins a relative name that came from outside (a patch list, a server reply, an
// address) to folder. Refuses names that are empty, absolute, contain NUL or a ".."
// element, or hold empty elements ("a//b", a trailing "/"); a backslash counts as a
// separator. "." elements are dropped. The result lies inside folder.
Result<std::filesystem::path> JoinInside(const std::filesystem::path& folder, std::string_view outsideName);

bool FileExists(const std::filesystem::path& path);
bool DirectoryExists(const std::filesystem::path& path);
// Removes a file or a folder with its content; a missing path is fine.
Status RemoveAll(const std::filesystem::path& path);
// Creates the folder and its missing parents; an existing folder is fine.
Status CreateDirectories(const std::filesystem::path& path);

} // namespace engine
