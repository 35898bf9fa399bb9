#include "engine/io/RequestBody.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

RequestBody::RequestBody(const RequestLimits& limits)
    : m_limit(limits.maxBytes), m_file(limits.bodyFile.string())
{
    if (m_file.empty()) {
        return;
    }
    m_descriptor = ::open(m_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_descriptor < 0) {
        m_error = "cannot write the download to " + m_file + ": " + std::strerror(errno);
    }
}

RequestBody::~RequestBody()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

bool RequestBody::Append(const std::uint8_t* data, std::size_t length)
{
    if (!m_error.empty()) {
        return false;
    }
    if (m_limit > 0 && length > m_limit - m_size) {
        m_error = "the answer passed its limit of " + std::to_string(m_limit) + " bytes";
        m_passedLimit = true;
        return false;
    }
    m_size += length;
    if (m_file.empty()) {
        m_memory.insert(m_memory.end(), data, data + length);
        return true;
    }
    std::size_t written = 0;
    while (written < length) {
        const ssize_t count = ::write(m_descriptor, data + written, length - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            m_error = "cannot write the download to " + m_file + ": " + std::strerror(errno);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

bool RequestBody::Close()
{
    if (m_descriptor < 0) {
        return m_error.empty();
    }
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0 && m_error.empty()) {
        m_error = "cannot write the download to " + m_file + ": " + std::strerror(errno);
    }
    return m_error.empty();
}

} // namespace engine
