#pragma once

#include "engine/core/Operation.h"
#include "engine/io/ByteVector.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct RequestState;

// Header lines in the order they are sent.
using RequestHeaders = std::vector<std::pair<std::string, std::string>>;

// What one request may cost. A request that passes a limit fails as a broken
// connection does, so a lying or broken server cannot grow the client without end
// nor keep it waiting on a trickle.
struct RequestLimits {
    // Body bytes past which the request fails; 0 for no limit.
    std::size_t maxBytes = 64 * 1024 * 1024;
    // Seconds the whole transfer may take; 0 for no limit.
    long totalSeconds = 0;
    // A transfer slower than lowSpeedBytes a second for lowSpeedSeconds fails; 0 for
    // no floor.
    long lowSpeedBytes = 1024;
    long lowSpeedSeconds = 10;
    // When given, the body is written to this file (created or truncated) instead of
    // memory, and Bytes stays empty.
    std::filesystem::path bodyFile;
};

// One download, polled once a frame. Serves http://, https:// (certificates
// verified) and local files as "file:///" followed by an absolute path. Starts on
// construction; all transfers run on one worker thread (RequestPump), so nothing
// here blocks. Accessors may be called from any thread.
class Request : public Operation {
public:
    // A POST of postBody when it is given, else a GET; headers are sent as given.
    explicit Request(std::string url, std::optional<ByteVector> postBody = std::nullopt,
                     RequestHeaders headers = {}, RequestLimits limits = {});
    // Aborts the transfer when it still runs.
    ~Request() override;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    bool IsDone() const override;
    // 0 to 1, growing as bytes arrive (from the announced length when there is one);
    // 1 once done.
    float Progress() const override;

    // Empty while running and after success. Otherwise why it failed: the transport's
    // text, "404 Not Found" for an HTTP status of 400 and above (the body is still
    // readable), a passed limit, a body file that cannot be written (its system
    // error included), or "aborted".
    std::string Error() const;
    // The request failed because its answer passed the byte limit.
    bool PassedLimit() const;
    // The response body; empty until done, and when it went to a body file.
    const ByteVector& Bytes() const;
    std::string Text() const;
    // Bytes received so far.
    std::size_t Size() const;
    // The HTTP status; 0 before a response and for local files.
    int StatusCode() const;
    const std::string& Url() const { return m_url; }

    // Stops the transfer. Safe at any moment and from any thread; afterwards IsDone
    // is true and Error says the request was aborted. Does nothing once done.
    void Abort();

private:
    std::string m_url;
    std::shared_ptr<RequestState> m_state;
};

} // namespace engine
