#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::string SystemError(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Syncs a folder so that a rename inside it survives a power cut.
Status SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return Failure(SystemError("cannot open folder", folder));
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!synced) {
        return Failure(SystemError("cannot sync folder", folder));
    }
    return {};
}

} // namespace

AtomicFile::~AtomicFile()
{
    Discard();
}

Status AtomicFile::Open(const std::filesystem::path& target)
{
    Discard();
    if (target.filename().empty()) {
        return Failure("not a file path: " + target.string());
    }
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Failure("cannot create folder " + folder.string() + ": " + error.message());
    }
    // open() rather than mkstemp, so the file gets the usual mode under the umask.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        const std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                 std::to_string(random()) + ".tmp";
        m_temporary = folder / name;
        m_descriptor = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_descriptor < 0) {
        const std::string message = SystemError("cannot create a temporary file for", target);
        m_temporary.clear();
        return Failure(message);
    }
    m_target = target;
    return {};
}

Status AtomicFile::Write(ByteSpan bytes)
{
    if (m_descriptor < 0) {
        return Failure("write to a file that is not open");
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(m_descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Failure(SystemError("cannot write", m_target));
        }
        written += static_cast<std::size_t>(count);
    }
    return {};
}

Status AtomicFile::Commit()
{
    if (m_descriptor < 0) {
        return Failure("commit of a file that is not open");
    }
    if (::fsync(m_descriptor) != 0) {
        const std::string message = SystemError("cannot sync", m_target);
        Discard();
        return Failure(message);
    }
    ::close(m_descriptor);
    m_descriptor = -1;
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const std::string message = SystemError("cannot replace", m_target);
        Discard();
        return Failure(message);
    }
    m_temporary.clear();
    std::filesystem::path folder = m_target.parent_path();
    return SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

void AtomicFile::Discard()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

} // namespace engine
