#include "engine/io/FileTransfer.h"

#include "engine/io/RequestState.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view FileScheme = "file://";
constexpr std::size_t PieceSize = 256 * 1024;

} // namespace

bool IsFileAddress(std::string_view url)
{
    return url.size() >= FileScheme.size() &&
           ::strncasecmp(url.data(), FileScheme.data(), FileScheme.size()) == 0;
}

FileTransfer::FileTransfer(std::shared_ptr<RequestState> state)
    : m_state(std::move(state)), m_body(m_state->limits)
{
    if (!m_body.Error().empty()) {
        Fail(m_body.Error());
        return;
    }
    // "file:///" followed by an absolute path gives four slashes; the standard three
    // are taken as well. The path is used as written, without percent decoding.
    std::string_view path = std::string_view(m_state->url).substr(FileScheme.size());
    if (path.empty() || path.front() != '/') {
        Fail("not a local file address: " + m_state->url);
        return;
    }
    while (path.size() > 1 && path[1] == '/') {
        path.remove_prefix(1);
    }
    const std::string file(path);
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before the type check
    // below could refuse it.
    m_descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_descriptor < 0) {
        Fail("cannot open " + file + ": " + std::strerror(errno));
        return;
    }
    struct stat info{};
    if (::fstat(m_descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A folder, a pipe or a device would never end or would block the worker.
        Fail("not a regular file: " + file);
        return;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    // Refuses a file that is too large before reading any of it; a maxBytes of 0 skips this check.
    if (m_state->limits.maxBytes > 0 && size > m_state->limits.maxBytes) {
        Fail("the answer passed its limit of " + std::to_string(m_state->limits.maxBytes) + " bytes");
        return;
    }
    const std::lock_guard lock(m_state->mutex);
    m_state->expected = size;
}

FileTransfer::~FileTransfer()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

void FileTransfer::ReadSome()
{
    if (IsFinished()) {
        return;
    }
    if (m_state->IsAborted()) {
        Fail("aborted");
        return;
    }
    m_piece.resize(PieceSize);
    const ssize_t count = ::read(m_descriptor, m_piece.data(), PieceSize);
    if (count < 0) {
        // An interrupted or not yet possible read is no error; the next call tries again. Other
        // errors are put into words before Fail closes the descriptor, which could change errno.
        if (errno != EINTR && errno != EAGAIN) {
            Fail(std::string("cannot read the file: ") + std::strerror(errno));
        }
        return;
    }
    // A read of 0 bytes is the end of the file. A 600 KiB file normally takes three reads with
    // data, the last of 88 KiB, and a fourth that lands here.
    if (count == 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
        // The body is closed before it is handed over, since closing can itself fail and must then
        // be reported as an error.
        if (!m_body.Close()) {
            m_state->Finish({}, m_body.Error(), 0);
            return;
        }
        m_state->Finish(m_body.Take(), "", 0);
        return;
    }
    // A file that grows while it is read is held to the limit too.
    if (!m_body.Append(m_piece.data(), static_cast<std::size_t>(count))) {
        Fail(m_body.Error());
        return;
    }
    const std::lock_guard lock(m_state->mutex);
    m_state->received = m_body.Size();
}

// Resets the descriptor to -1 after closing it, so that the destructor does not close the same
// number twice.
void FileTransfer::Fail(const std::string& error)
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    m_state->Finish({}, error, 0);
}

} // namespace engine
