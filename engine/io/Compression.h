#pragma once

#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace engine {

// Every decompressor stops with an error once its output would pass this many bytes,
// so damaged or hostile data cannot take unbounded memory or disk.
inline constexpr std::size_t DefaultUnpackLimit = std::size_t{256} * 1024 * 1024;

// Copy buffer of the gzip streams.
inline constexpr std::size_t GzipBufferSize = 1'024'000;

enum class GzipMode : std::uint8_t { Compress, Decompress };

// gzip (RFC 1952) of a whole buffer.
Result<ByteVector> GzipCompress(ByteSpan input);
// Accepts concatenated members, as the standard tools do. Fails on malformed or
// truncated data, trailing bytes that are not a member, and output past limit.
Result<ByteVector> GzipDecompress(ByteSpan input, std::size_t limit = DefaultUnpackLimit);

// Copies input into output through a gzip compressor or decompressor.
Status GzipStream(std::istream& input, std::ostream& output, GzipMode mode,
                  std::size_t limit = DefaultUnpackLimit);

// Packs or unpacks input into the file target, creating the parent folder. The file
// is replaced whole (written atomically), and a folder at target only once the whole
// output is good; on failure the previous file or folder stays.
Status GzipToFile(ByteSpan input, const std::filesystem::path& target, GzipMode mode,
                  std::size_t limit = DefaultUnpackLimit);
// The same with the content of the file source as input.
Status GzipFileToFile(const std::filesystem::path& source, const std::filesystem::path& target, GzipMode mode,
                      std::size_t limit = DefaultUnpackLimit);

// One bzip2 stream, block size 9.
Result<ByteVector> Bzip2Compress(ByteSpan input);
// Accepts concatenated streams, as the standard tools do. Fails on malformed or
// truncated data, trailing bytes that are not a stream, and output past limit.
Result<ByteVector> Bzip2Decompress(ByteSpan input, std::size_t limit = DefaultUnpackLimit);

} // namespace engine
