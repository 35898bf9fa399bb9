/*
 * Packs and unpacks gzip data between buffers, streams and files. GzipCoder wraps one zlib stream:
 * Init must succeed first, then Feed takes the input in pieces, the last one marked, and each
 * filled part of its buffer goes to a sink callback. The public functions differ in where the
 * input comes from and what the sink does: append to a vector, write to a stream or write to an
 * AtomicFile. File targets are replaced only after the coder has accepted the whole input, so
 * errors up to then leave the target as it was.
 */
#include "engine/io/Compression.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <zlib.h>

namespace engine {

namespace {

using ByteSink = std::function<Status(ByteSpan)>;

// zlib counts in 32 bits; larger inputs go in pieces of this size.
constexpr std::size_t MaxPiece = std::size_t{1} << 30;

// Runs zlib over input handed in pieces and passes the output to a sink.
class GzipCoder {
public:
    // The limit counts output bytes and applies to decompression only, which is why GzipCompress
    // can pass 0.
    GzipCoder(GzipMode mode, std::size_t limit) : m_mode(mode), m_limit(limit) {}
    ~GzipCoder()
    {
        // Without a successful Init there is no zlib state to end.
        if (!m_ready) {
            return;
        }
        if (m_mode == GzipMode::Compress) {
            deflateEnd(&m_stream);
        } else {
            inflateEnd(&m_stream);
        }
    }
    // A copy would share zlib's internal state, which both destructors would then free.
    GzipCoder(const GzipCoder&) = delete;
    GzipCoder& operator=(const GzipCoder&) = delete;

    Status Init()
    {
        // 16 added to the window bits selects the gzip wrapper.
        const int result =
            m_mode == GzipMode::Compress
                ? deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY)
                : inflateInit2(&m_stream, 15 + 16);
        if (result != Z_OK) {
            return Failure("cannot start the gzip coder");
        }
        m_ready = true;
        return {};
    }

    // last marks the final piece; after it the stream is finished.
    Status Feed(ByteSpan piece, bool last, const ByteSink& sink)
    {
        // Splits only what exceeds 2^30 bytes, and none of those pieces is marked last. An input
        // of 2^30 + 5 bytes goes in as 2^30 and then 5, and only the 5 carry the caller's flag. An
        // empty piece still reaches FeedSmall, which is how a stream can be finished without more
        // data.
        while (piece.size() > MaxPiece) {
            if (Status fed = FeedSmall(piece.first(MaxPiece), false, sink); !fed) {
                return fed;
            }
            piece = piece.subspan(MaxPiece);
        }
        return FeedSmall(piece, last, sink);
    }

private:
    Status FeedSmall(ByteSpan piece, bool last, const ByteSink& sink)
    {
        // The cast is there because zlib's next_in is not const by default; zlib does not write
        // through it.
        m_stream.next_in = const_cast<Bytef*>(piece.data());
        m_stream.avail_in = static_cast<uInt>(piece.size());
        return m_mode == GzipMode::Compress ? Deflate(last, sink) : Inflate(last, sink);
    }

    // Returns once zlib has taken the whole piece. Output may lag behind, since zlib keeps data
    // back until it has enough to write or is told to finish.
    Status Deflate(bool last, const ByteSink& sink)
    {
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        while (true) {
            m_stream.next_out = m_buffer;
            m_stream.avail_out = sizeof m_buffer;
            const int result = deflate(&m_stream, flush);
            if (result == Z_STREAM_ERROR) {
                return Failure("gzip compression failed");
            }
            if (Status sent = Emit(sink); !sent) {
                return sent;
            }
            // A final piece is done only at Z_STREAM_END. For the others, used-up input is not
            // enough: a full output buffer may mean that more is waiting, so the loop runs until a
            // round leaves room.
            if (result == Z_STREAM_END || (!last && m_stream.avail_in == 0 && m_stream.avail_out > 0)) {
                return {};
            }
        }
    }

    // Keeps its place in m_memberEnded between calls, so a member may end in one piece and the
    // next begin in a later one.
    Status Inflate(bool last, const ByteSink& sink)
    {
        while (true) {
            if (m_memberEnded) {
                // Input that stops exactly after a member is a proper end, whether or not this
                // piece is the last.
                if (m_stream.avail_in == 0) {
                    return {};
                }
                // Another member follows.
                inflateReset(&m_stream);
                m_memberEnded = false;
            }
            m_stream.next_out = m_buffer;
            m_stream.avail_out = sizeof m_buffer;
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            // Z_BUF_ERROR is left out of this list on purpose: it only says that no progress was
            // possible, and the check for used-up input below decides whether that means waiting
            // or truncation.
            if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_MEM_ERROR ||
                result == Z_STREAM_ERROR) {
                const std::string detail = m_stream.msg != nullptr ? m_stream.msg : "bad data";
                return Failure("gzip data is damaged: " + detail);
            }
            // Sent before the end of the member is looked at, because the call that reports
            // Z_STREAM_END can also deliver its last bytes.
            if (Status sent = Emit(sink); !sent) {
                return sent;
            }
            if (result == Z_STREAM_END) {
                m_memberEnded = true;
                continue;
            }
            // With the output buffer full, zlib may still hold bytes although the input is used
            // up, so another round is needed. Empty input also ends here and counts as truncated,
            // because no member has ended.
            if (m_stream.avail_in == 0 && m_stream.avail_out > 0) {
                // zlib has used all input and waits for more.
                if (last) {
                    return Failure("gzip data is truncated");
                }
                return {};
            }
        }
    }

    Status Emit(const ByteSink& sink)
    {
        const std::size_t produced = sizeof m_buffer - m_stream.avail_out;
        if (produced == 0) {
            return {};
        }
        // m_total never passes m_limit when decompressing, so the subtraction cannot wrap, while
        // adding produced to m_total could for a huge limit. With a limit of 100,000, a first full
        // buffer of 65,536 bytes passes and leaves 34,464; a second full one fails before the sink
        // sees it.
        if (m_mode == GzipMode::Decompress && produced > m_limit - m_total) {
            return Failure("unpacked data passes the limit of " + std::to_string(m_limit) + " bytes");
        }
        m_total += produced;
        return sink(ByteSpan(m_buffer, produced));
    }

    GzipMode m_mode;
    std::size_t m_limit;
    std::size_t m_total = 0;
    z_stream m_stream{};
    // Set only when zlib's init succeeded; tells the destructor that there is state to end.
    bool m_ready = false;
    // True between the end of one member and the first byte of the next.
    bool m_memberEnded = false;
    Bytef m_buffer[64 * 1024];
};

Result<ByteVector> GzipBuffer(ByteSpan input, GzipMode mode, std::size_t limit)
{
    GzipCoder coder(mode, limit);
    if (Status started = coder.Init(); !started) {
        return Failure(started.Error());
    }
    ByteVector output;
    const ByteSink append = [&output](ByteSpan piece) {
        output.insert(output.end(), piece.begin(), piece.end());
        return Status();
    };
    // The whole buffer is one final piece, so output that stops early is reported as an error and
    // the partly filled vector is dropped.
    if (Status fed = coder.Feed(input, true, append); !fed) {
        return Failure(fed.Error());
    }
    return output;
}

// Reads input through the copy buffer and hands each piece to the coder.
Status PumpStream(std::istream& input, GzipCoder& coder, const ByteSink& sink)
{
    std::vector<char> buffer(GzipBufferSize);
    while (true) {
        input.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::size_t count = static_cast<std::size_t>(input.gcount());
        if (input.bad()) {
            return Failure("cannot read the gzip input");
        }
        // A read that fills the buffer exactly does not see the end of the input. A source of
        // 1,024,000 bytes gives one full piece that is not last, then a read of 0 bytes, and that
        // empty piece finishes the coder.
        const bool last = count == 0 || input.eof();
        const ByteSpan piece(reinterpret_cast<const std::uint8_t*>(buffer.data()), count);
        if (Status fed = coder.Feed(piece, last, sink); !fed) {
            return fed;
        }
        if (last) {
            return {};
        }
    }
}

// Renames the folder at target aside for the file that replaces it; false when it
// cannot move.
Status MoveFolderAside(const std::filesystem::path& target, const std::filesystem::path& aside)
{
    // What an earlier run that was stopped here left was being replaced anyway.
    if (Status cleared = RemoveAll(aside); !cleared) {
        return cleared;
    }
    // The error_code overload reports failure by value instead of throwing, which keeps this in
    // the Status style.
    std::error_code error;
    std::filesystem::rename(target, aside, error);
    if (error) {
        return Failure(target.string() + ": cannot move the folder aside: " + error.message());
    }
    return {};
}

// The output goes to an atomic file, so that a failure leaves the previous file. A
// folder in the way is moved aside only once the whole output is in, and comes back
// when the file cannot take its place.
template <class Produce> Status GzipIntoFile(const std::filesystem::path& target, Produce produce)
{
    AtomicFile file;
    if (Status opened = file.Open(target); !opened) {
        return opened;
    }
    const ByteSink write = [&file](ByteSpan piece) { return file.Write(piece); };
    // On failure the function returns without Commit, and the destructor of file removes the
    // temporary file.
    if (Status produced = produce(write); !produced) {
        return Failure(target.string() + ": " + produced.Error());
    }
    // Checked this late so that a folder at target stays in place while the output is still being
    // produced. A file cannot be renamed over a folder, hence the detour below.
    if (!DirectoryExists(target)) {
        return file.Commit();
    }
    auto aside = target;
    aside += ".replaced";
    if (Status moved = MoveFolderAside(target, aside); !moved) {
        return moved;
    }
    if (Status committed = file.Commit(); !committed) {
        // Puts the folder back. The result of this rename is ignored, and the caller gets the
        // error of the commit, which is the cause.
        std::error_code error;
        std::filesystem::rename(aside, target, error);
        return committed;
    }
    (void)RemoveAll(aside);
    return {};
}

} // namespace

Result<ByteVector> GzipCompress(ByteSpan input)
{
    return GzipBuffer(input, GzipMode::Compress, 0);
}

Result<ByteVector> GzipDecompress(ByteSpan input, std::size_t limit)
{
    return GzipBuffer(input, GzipMode::Decompress, limit);
}

Status GzipStream(std::istream& input, std::ostream& output, GzipMode mode, std::size_t limit)
{
    GzipCoder coder(mode, limit);
    if (Status started = coder.Init(); !started) {
        return started;
    }
    // Pieces reach the output as they are made, so after an error it may already hold part of the
    // result, unlike the file targets.
    const ByteSink write = [&output](ByteSpan piece) {
        output.write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
        return output ? Status() : Status(Failure("cannot write the gzip output"));
    };
    if (Status pumped = PumpStream(input, coder, write); !pumped) {
        return pumped;
    }
    // Buffered bytes may fail only when they are flushed, so the stream is tested once more
    // afterwards.
    output.flush();
    return output ? Status() : Status(Failure("cannot write the gzip output"));
}

Status GzipToFile(ByteSpan input, const std::filesystem::path& target, GzipMode mode, std::size_t limit)
{
    return GzipIntoFile(target, [&](const ByteSink& write) {
        GzipCoder coder(mode, limit);
        if (Status started = coder.Init(); !started) {
            return started;
        }
        return coder.Feed(input, true, write);
    });
}

Status GzipFileToFile(const std::filesystem::path& source, const std::filesystem::path& target, GzipMode mode,
                      std::size_t limit)
{
    std::ifstream input(source, std::ios::binary);
    // Opening a folder for reading can succeed on POSIX systems and fail only at the first read,
    // so folders are refused here.
    if (!input || DirectoryExists(source)) {
        return Failure("cannot open " + source.string());
    }
    // The source is open before the target's temporary file is created, so a missing source leaves
    // nothing behind. It is also read to its end before the target is replaced.
    Status status = GzipIntoFile(target, [&](const ByteSink& write) {
        GzipCoder coder(mode, limit);
        if (Status started = coder.Init(); !started) {
            return started;
        }
        return PumpStream(input, coder, write);
    });
    if (!status) {
        return Failure(source.string() + ": " + status.Error());
    }
    return status;
}

} // namespace engine
