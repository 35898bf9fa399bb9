#include "engine/io/Request.h"

#include "engine/io/RequestPump.h"
#include "engine/io/RequestState.h"

namespace engine {

Request::Request(std::string url, std::optional<ByteVector> postBody, RequestHeaders headers,
                 RequestLimits limits)
    : m_url(std::move(url)), m_state(std::make_shared<RequestState>())
{
    m_state->limits = std::move(limits);
    m_state->url = m_url;
    m_state->postBody = std::move(postBody);
    m_state->headers = std::move(headers);
    if (m_url.starts_with("http://") || m_url.starts_with("https://")) {
        m_state->awaited = true;
        NetworkActivity::Begin();
    }
    RequestPump::Submit(m_state);
}

Request::~Request()
{
    Abort();
}

bool Request::IsDone() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->done;
}

float Request::Progress() const
{
    const std::lock_guard lock(m_state->mutex);
    if (m_state->done) {
        return 1.0f;
    }
    const auto received = static_cast<double>(m_state->received);
    if (m_state->expected > 0) {
        return static_cast<float>(std::min(1.0, received / static_cast<double>(m_state->expected)));
    }
    // Length unknown (a chunked reply): climb towards 1 without reaching it, so that
    // watchdogs still see the download move.
    constexpr double scale = 256.0 * 1024.0;
    return static_cast<float>(received / (received + scale));
}

std::string Request::Error() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->error;
}

bool Request::PassedLimit() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->passedLimit;
}

const ByteVector& Request::Bytes() const
{
    static const ByteVector none;
    const std::lock_guard lock(m_state->mutex);
    return m_state->done ? m_state->body : none;
}

std::string Request::Text() const
{
    const ByteVector& bytes = Bytes();
    return std::string(bytes.begin(), bytes.end());
}

std::size_t Request::Size() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->received;
}

int Request::StatusCode() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->statusCode;
}

void Request::Abort()
{
    bool wasAwaited = false;
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->done) {
            return;
        }
        m_state->done = true;
        m_state->aborted = true;
        m_state->error = "aborted";
        wasAwaited = std::exchange(m_state->awaited, false);
    }
    if (wasAwaited) {
        NetworkActivity::End();
    }
    RequestPump::Cancel(m_state);
}

} // namespace engine
