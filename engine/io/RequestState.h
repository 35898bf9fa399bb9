#pragma once

#include "engine/device/NetworkActivity.h"
#include "engine/io/ByteVector.h"
#include "engine/io/Request.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// What a Request shares with the worker. The first four fields are fixed before
// the worker sees the state; the rest is guarded by mutex. Once done is set nothing
// changes again, so body can be read without the lock after done was seen.
struct RequestState {
    std::string url;
    std::optional<ByteVector> postBody;
    RequestHeaders headers;
    RequestLimits limits;

    mutable std::mutex mutex;
    bool done = false;
    bool aborted = false;
    std::string error;
    // The failure was the body passing the byte limit.
    bool passedLimit = false;
    int statusCode = 0;
    std::size_t received = 0;
    // 0 while the length is unknown.
    std::size_t expected = 0;
    ByteVector body;
    // A remote request counts as an answer the client waits for until it ends.
    bool awaited = false;

    // Ends the request unless it has ended already (by an abort, say).
    void Finish(ByteVector content, std::string failure, int status)
    {
        bool wasAwaited = false;
        {
            const std::lock_guard lock(mutex);
            if (done) {
                return;
            }
            done = true;
            body = std::move(content);
            // A body that went to a file keeps the count the worker saw.
            if (limits.bodyFile.empty()) {
                received = body.size();
            }
            error = std::move(failure);
            statusCode = status;
            wasAwaited = std::exchange(awaited, false);
        }
        if (wasAwaited) {
            NetworkActivity::End();
        }
    }

    bool IsAborted() const
    {
        const std::lock_guard lock(mutex);
        return aborted;
    }
};

} // namespace engine
