#pragma once

#include "engine/io/ByteVector.h"
#include "engine/io/Request.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Where the bytes of one response go on the worker thread: memory, or the body file
// the limits name, never past the byte limit.
class RequestBody {
public:
    // Opens the body file when there is one; a file that cannot be made sets Error.
    explicit RequestBody(const RequestLimits& limits);
    ~RequestBody();
    RequestBody(const RequestBody&) = delete;
    RequestBody& operator=(const RequestBody&) = delete;

    // False, with Error set, once the bytes pass the limit or the file refuses them;
    // nothing more is taken after that.
    bool Append(const std::uint8_t* data, std::size_t length);
    // Closes the body file; false, with Error set, when its last bytes did not land.
    bool Close();
    // Why the body failed; empty while it is good.
    const std::string& Error() const { return m_error; }
    // The bytes passed the limit (as opposed to a file that refused them).
    bool PassedLimit() const { return m_passedLimit; }
    std::size_t Size() const { return m_size; }
    // The bytes kept in memory (none when they went to a file).
    ByteVector Take() { return std::move(m_memory); }

private:
    std::size_t m_limit = 0;
    std::string m_file;
    int m_descriptor = -1;
    std::size_t m_size = 0;
    ByteVector m_memory;
    std::string m_error;
    bool m_passedLimit = false;
};

} // namespace engine
