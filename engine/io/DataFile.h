#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

namespace engine {

class Json;

// The data-file form of every local file, chart file and the bundle map: the tree's
// packed bytes, one bzip2 stream, Base64 text taken as ASCII bytes, AES-256-CBC with
// PKCS7 padding. Key and IV are bytes 0-31 and 32-47 of PBKDF2-HMAC-SHA1 over the pass
// phrase (the file's own name) with a fixed salt and 1000 rounds. The file holds the
// ciphertext only, so a copy under another name does not open.
inline constexpr int DataFileIterations = 1000;

Result<ByteVector> EncodeDataFile(const Json& tree, std::string_view passPhrase, ByteSpan salt);
// Writes the file whole (atomically).
Status SaveDataFile(const std::filesystem::path& path, std::string_view passPhrase, ByteSpan salt,
                    const Json& tree);
// Fails on a wrong pass phrase, damaged bytes or a tree that does not read; never
// gives a part of a tree.
Result<Json> LoadDataFile(ByteSpan bytes, std::string_view passPhrase, ByteSpan salt);

} // namespace engine
