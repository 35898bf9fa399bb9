/*
 * Replaces a file as a whole, so that a reader finds either the old content or the complete new
 * one. The order of calls is Open, any number of Writes, then Commit, which renames a temporary
 * file over the target. An open descriptor marks a write in progress, and a non-empty m_temporary
 * names a file that still has to be removed. Discard clears both and ends every write that was not
 * committed.
 */
#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno, so the message has to be built before clean-up calls such as those in Discard can
// change it.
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

// The temporary name of a write to target by process id: ".<name>.<id>.<random>.tmp".
std::string TemporaryPrefix(const std::filesystem::path& target)
{
    return "." + target.filename().string() + ".";
}

// A process killed mid-write leaves its temporary file behind; each later kill would
// add another copy of the file beside it. Those of processes that no longer run are
// removed, and a write still going on in another process is left alone.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::filesystem::path& target)
{
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    // If the folder cannot be opened, the error code takes the failure and the loop has no
    // entries; cleaning up does not stop the write.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) {
            continue;
        }
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        // The prefix also fits other targets: for "save.dat", the file ".save.dat.bak.77.5.tmp"
        // belongs to "save.dat.bak". No number can be read at "bak", so it is skipped.
        if (pid <= 0 || end == nullptr || *end != '.') {
            continue;
        }
        // Signal 0 sends nothing and just tests whether the process exists. Any error but ESRCH,
        // such as a lack of permission, means it may be running, and its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

} // namespace

AtomicFile::~AtomicFile()
{
    Discard();
}

Status AtomicFile::Open(const std::filesystem::path& target)
{
    Discard();
    // A path such as "saves/" names a folder and has no file name.
    if (target.filename().empty()) {
        return Failure("not a file path: " + target.string());
    }
    // The temporary file goes into the target's own folder because a rename cannot cross file
    // systems.
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Failure("cannot create folder " + folder.string() + ": " + error.message());
    }
    RemoveStaleTemporaries(folder, target);
    // open() rather than mkstemp, so the file gets the usual mode under the umask.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        const std::string name =
            TemporaryPrefix(target) + std::to_string(::getpid()) + "." + std::to_string(random()) + ".tmp";
        m_temporary = folder / name;
        m_descriptor = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses a name that is already taken, and another random number is tried. Any
        // other error would come back each time, so it ends the loop.
        if (m_descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_descriptor < 0) {
        const std::string message = SystemError("cannot create a temporary file for", target);
        // This object created no file, so Discard must not find a name to remove.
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
        // The system may take fewer bytes than offered: if 4 of 10 are written, the next turn
        // offers the remaining 6.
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
    // The data must be on disk before the rename; otherwise a power cut could leave the target's
    // name on an incomplete file.
    if (::fsync(m_descriptor) != 0) {
        const std::string message = SystemError("cannot sync", m_target);
        Discard();
        return Failure(message);
    }
    ::close(m_descriptor);
    // Marked as closed before the rename, so that Discard after a failure removes the file without
    // closing the descriptor twice.
    m_descriptor = -1;
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const std::string message = SystemError("cannot replace", m_target);
        Discard();
        return Failure(message);
    }
    // The temporary name is gone now, and the destructor has nothing left to remove.
    m_temporary.clear();
    std::filesystem::path folder = m_target.parent_path();
    // An error from here on does not bring the old file back: the target is already replaced, but
    // the rename is not confirmed to be on disk.
    return SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

// Can be called at any time and more than once; after a successful Commit it does nothing.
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
