#include "engine/io/Files.h"

#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// Reads the descriptor to its end, refusing more than limit bytes; closes it.
Result<ByteVector> ReadToEnd(int descriptor, const std::filesystem::path& path, std::uint64_t limit)
{
    ByteVector content;
    std::uint8_t buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            const std::string message = "cannot read " + path.string() + ": " + std::strerror(errno);
            ::close(descriptor);
            return Failure(message);
        }
        if (count == 0) {
            break;
        }
        if (static_cast<std::uint64_t>(count) > limit - content.size()) {
            ::close(descriptor);
            return Failure(path.string() + " holds more than " + std::to_string(limit) + " bytes");
        }
        content.insert(content.end(), buffer, buffer + count);
    }
    ::close(descriptor);
    return content;
}

} // namespace

Result<ByteVector> ReadFile(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return Failure("cannot open " + path.string() + ": " + std::strerror(errno));
    }
    return ReadToEnd(descriptor, path, std::numeric_limits<std::uint64_t>::max());
}

Result<ByteVector> ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes)
{
    // Non-blocking, so that opening a pipe with no writer returns at once; a regular
    // file reads the same either way.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return Failure("cannot open " + path.string() + ": " + std::strerror(errno));
    }
    struct stat status{};
    if (::fstat(descriptor, &status) != 0) {
        const std::string message = "cannot inspect " + path.string() + ": " + std::strerror(errno);
        ::close(descriptor);
        return Failure(message);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Failure(path.string() + " is not a regular file");
    }
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        ::close(descriptor);
        return Failure(path.string() + " holds more than " + std::to_string(maxBytes) + " bytes");
    }
    // The bound holds while reading too, as the file may grow after the check.
    return ReadToEnd(descriptor, path, maxBytes);
}

Status WriteFileAtomic(const std::filesystem::path& path, ByteSpan bytes)
{
    AtomicFile file;
    if (Status opened = file.Open(path); !opened) {
        return opened;
    }
    if (Status written = file.Write(bytes); !written) {
        return written;
    }
    return file.Commit();
}

Status WriteFileAtomic(const std::filesystem::path& path, std::string_view text)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return WriteFileAtomic(path, ByteSpan(data, text.size()));
}

Result<std::filesystem::path> JoinInside(const std::filesystem::path& folder, std::string_view outsideName)
{
    const std::string quoted = "\"" + std::string(outsideName) + "\"";
    if (outsideName.find('\0') != std::string_view::npos) {
        return Failure("name holds a NUL byte");
    }
    if (outsideName.empty()) {
        return Failure("empty name");
    }
    std::string name(outsideName);
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    if (name.front() == '/') {
        return Failure("absolute name " + quoted);
    }
    std::filesystem::path joined = folder;
    bool namesSomething = false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        const std::string_view element(name.data() + start, end - start);
        if (element.empty()) {
            return Failure("empty element in " + quoted);
        }
        if (element == "..") {
            return Failure("name leaves its folder: " + quoted);
        }
        if (element != ".") {
            joined /= element;
            namesSomething = true;
        }
        start = end + 1;
    }
    if (!namesSomething) {
        return Failure("name " + quoted + " names the folder itself");
    }
    return joined;
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool DirectoryExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

Status RemoveAll(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) {
        return Failure("cannot remove " + path.string() + ": " + error.message());
    }
    return {};
}

Status CreateDirectories(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        return Failure("cannot create folder " + path.string() + ": " + error.message());
    }
    return {};
}

} // namespace engine
