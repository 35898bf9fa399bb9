/*
 * Packs and unpacks whole buffers with bzip2, collecting the output in a vector through a 64 KiB
 * stack buffer. Compression makes a single stream, running the library over each piece and
 * finishing on the last. Decompression goes on through any number of streams set end to end,
 * restarting the library after each one and holding the total to the limit. The bz_stream is a
 * plain C struct, so each error return after a successful init has to end it first.
 */
#include "engine/io/Compression.h"

#include <bzlib.h>
#include <string>

namespace engine {
namespace {

// bzip2 counts in 32 bits; larger inputs go in pieces of this size.
constexpr std::size_t MaxPiece = std::size_t{1} << 30;

std::string Bzip2ErrorText(int code)
{
    switch (code) {
    case BZ_DATA_ERROR_MAGIC:
        return "bzip2 data has no bzip2 header";
    case BZ_DATA_ERROR:
        return "bzip2 data is damaged";
    case BZ_MEM_ERROR:
        return "out of memory in bzip2";
    default:
        return "bzip2 failed with code " + std::to_string(code);
    }
}

void Append(ByteVector& output, const char* buffer, std::size_t count)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer);
    output.insert(output.end(), bytes, bytes + count);
}

} // namespace

Result<ByteVector> Bzip2Compress(ByteSpan input)
{
    bz_stream stream{};
    if (BZ2_bzCompressInit(&stream, 9, 0, 0) != BZ_OK) {
        return Failure("cannot start the bzip2 compressor");
    }
    ByteVector output;
    char buffer[64 * 1024];
    std::size_t offset = 0;
    while (true) {
        // Empty input gives one piece of 0 bytes that is already the last, so the result is a
        // valid stream with no content.
        const std::size_t piece = std::min(input.size() - offset, MaxPiece);
        stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(input.data() + offset));
        stream.avail_in = static_cast<unsigned int>(piece);
        // An input of 2^30 + 5 bytes takes two rounds: 2^30 bytes with BZ_RUN, then 5 with
        // BZ_FINISH. Once BZ_FINISH has been given, no more input may be added, so it has to wait
        // for the piece that ends the input.
        const bool last = offset + piece == input.size();
        int result = BZ_RUN_OK;
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            result = BZ2_bzCompress(&stream, last ? BZ_FINISH : BZ_RUN);
            if (result < 0) {
                BZ2_bzCompressEnd(&stream);
                return Failure(Bzip2ErrorText(result));
            }
            Append(output, buffer, sizeof buffer - stream.avail_out);
        } while (last ? result != BZ_STREAM_END : stream.avail_in > 0);
        offset += piece;
        if (last) {
            break;
        }
    }
    BZ2_bzCompressEnd(&stream);
    return output;
}

Result<ByteVector> Bzip2Decompress(ByteSpan input, std::size_t limit)
{
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) {
        return Failure("cannot start the bzip2 decompressor");
    }
    ByteVector output;
    char buffer[64 * 1024];
    std::size_t offset = 0;
    bool streamEnded = false;
    // Ends the stream and builds the error in one step; use it only while the stream is
    // initialised.
    auto fail = [&stream](std::string text) {
        BZ2_bzDecompressEnd(&stream);
        return Failure(std::move(text));
    };
    while (true) {
        // Refills only when the library has used the previous piece, as bytes left over from it
        // may be the start of the next stream.
        if (stream.avail_in == 0 && offset < input.size()) {
            const std::size_t piece = std::min(input.size() - offset, MaxPiece);
            stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(input.data() + offset));
            stream.avail_in = static_cast<unsigned int>(piece);
            offset += piece;
        }
        const bool inputLeft = stream.avail_in > 0 || offset < input.size();
        if (streamEnded) {
            if (!inputLeft) {
                break;
            }
            // Another stream follows.
            BZ2_bzDecompressEnd(&stream);
            // Null makes the library use its own allocator again. next_in and avail_in are left
            // alone, because they point at the first byte of the next stream.
            stream.bzalloc = nullptr;
            stream.bzfree = nullptr;
            stream.opaque = nullptr;
            // The old stream has already been ended and the new one did not start, so this returns
            // directly and not through fail.
            if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) {
                return Failure("cannot start the bzip2 decompressor");
            }
            streamEnded = false;
        }
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        const int result = BZ2_bzDecompress(&stream);
        if (result != BZ_OK && result != BZ_STREAM_END) {
            return fail(Bzip2ErrorText(result));
        }
        const std::size_t produced = sizeof buffer - stream.avail_out;
        // output never holds more than limit bytes, so the subtraction cannot wrap. With a limit
        // of 100,000 and 65,536 bytes stored, up to 34,464 more are accepted.
        if (produced > limit - output.size()) {
            return fail("unpacked data passes the limit of " + std::to_string(limit) + " bytes");
        }
        Append(output, buffer, produced);
        // The end of a stream is only noted here; the next round decides whether the input is
        // finished or another stream starts.
        if (result == BZ_STREAM_END) {
            streamEnded = true;
        } else if (stream.avail_in == 0 && offset == input.size() && stream.avail_out > 0) {
            return fail(input.empty() ? "bzip2 data is empty" : "bzip2 data is truncated");
        }
    }
    BZ2_bzDecompressEnd(&stream);
    return output;
}

} // namespace engine
