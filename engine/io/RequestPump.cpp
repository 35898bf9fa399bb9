#include "engine/io/RequestPump.h"

#include "engine/io/FileTransfer.h"
#include "engine/io/RequestBody.h"
#include "engine/io/RequestState.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <curl/curl.h>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
namespace {

// The reason phrase for a status line that carried none (HTTP/2 and later).
std::string StatusText(long code, const std::string& reason)
{
    std::string text = std::to_string(code);
    if (!reason.empty()) {
        return text + " " + reason;
    }
    switch (code) {
    case 400:
        return text + " Bad Request";
    case 401:
        return text + " Unauthorized";
    case 403:
        return text + " Forbidden";
    case 404:
        return text + " Not Found";
    case 500:
        return text + " Internal Server Error";
    case 502:
        return text + " Bad Gateway";
    case 503:
        return text + " Service Unavailable";
    default:
        return "HTTP error " + text;
    }
}

// One http or https transfer on the worker thread.
class HttpTransfer {
public:
    explicit HttpTransfer(std::shared_ptr<RequestState> state)
        : m_state(std::move(state)), m_body(m_state->limits)
    {
        if (!m_body.Error().empty()) {
            m_state->Finish({}, m_body.Error(), 0);
            return;
        }
        for (const auto& [name, value] : m_state->headers) {
            // A line break would let a value smuggle in headers of its own.
            if (name.empty() || name.find_first_of("\r\n:") != std::string::npos ||
                value.find_first_of("\r\n") != std::string::npos) {
                m_state->Finish({}, "bad request header \"" + name + "\"", 0);
                return;
            }
            // "Name;" is how curl sends a header with an empty value.
            std::string line = name;
            line += value.empty() ? ";" : ": ";
            line += value;
            m_headerList = curl_slist_append(m_headerList, line.c_str());
        }
        m_easy = curl_easy_init();
        if (m_easy == nullptr) {
            m_state->Finish({}, "cannot start the request", 0);
            return;
        }
        curl_easy_setopt(m_easy, CURLOPT_URL, m_state->url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorText);
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headerList);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
        curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
        curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);
        const RequestLimits& limits = m_state->limits;
        if (limits.maxBytes > 0) {
            // Refuses an announced length over the limit before any byte comes.
            curl_easy_setopt(m_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        }
        if (limits.totalSeconds > 0) {
            curl_easy_setopt(m_easy, CURLOPT_TIMEOUT, limits.totalSeconds);
        }
        if (limits.lowSpeedBytes > 0 && limits.lowSpeedSeconds > 0) {
            curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
            curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
        }
        if (const auto& postBody = m_state->postBody; postBody) {
            const ByteVector& body = *postBody;
            curl_easy_setopt(m_easy, CURLOPT_POST, 1L);
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, body.data());
        }
    }

    ~HttpTransfer()
    {
        if (m_easy != nullptr) {
            curl_easy_cleanup(m_easy);
        }
        curl_slist_free_all(m_headerList);
    }
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Easy() const { return m_easy; }
    const std::shared_ptr<RequestState>& State() const { return m_state; }

    void Complete(CURLcode result)
    {
        long code = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &code);
        std::string error;
        if (!m_body.Close()) {
            // The body's own reason (its limit, a full disk) says more than curl's
            // "failed writing received data".
            error = m_body.Error();
        } else if (result != CURLE_OK) {
            error = m_errorText[0] != '\0' ? m_errorText : curl_easy_strerror(result);
        } else if (code >= 400) {
            error = StatusText(code, m_reason);
        }
        if (m_body.PassedLimit() || result == CURLE_FILESIZE_EXCEEDED) {
            // An announced length past the limit is refused before a byte arrives.
            const std::lock_guard lock(m_state->mutex);
            m_state->passedLimit = true;
        }
        m_state->Finish(m_body.Take(), std::move(error), static_cast<int>(code));
    }

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* self = static_cast<HttpTransfer*>(user);
        const std::size_t length = size * count;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
        if (self->m_state->IsAborted() || !self->m_body.Append(bytes, length)) {
            // Curl ends the transfer as a failed write.
            return 0;
        }
        const std::lock_guard lock(self->m_state->mutex);
        self->m_state->received = self->m_body.Size();
        return length;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* self = static_cast<HttpTransfer*>(user);
        const std::string_view line(data, size * count);
        // Each status line (after a redirect, say) starts the headers anew.
        if (line.starts_with("HTTP/")) {
            self->m_reason.clear();
            const std::size_t codeStart = line.find(' ');
            const std::size_t reasonStart =
                codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
            if (reasonStart != std::string_view::npos) {
                std::string_view reason = line.substr(reasonStart + 1);
                while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) {
                    reason.remove_suffix(1);
                }
                self->m_reason = reason;
            }
        }
        return size * count;
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* self = static_cast<HttpTransfer*>(user);
        const std::lock_guard lock(self->m_state->mutex);
        self->m_state->expected = downloadTotal > 0 ? static_cast<std::size_t>(downloadTotal) : 0;
        return self->m_state->aborted ? 1 : 0;
    }

    std::shared_ptr<RequestState> m_state;
    RequestBody m_body;
    CURL* m_easy = nullptr;
    curl_slist* m_headerList = nullptr;
    std::string m_reason;
    char m_errorText[CURL_ERROR_SIZE] = {};
};

// Owns the worker thread and the curl multi handle. Commands reach the worker
// through two lists under a lock; everything else belongs to the worker thread.
class Worker {
public:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        if (m_multi == nullptr) {
            // Without a multi handle every request fails at once, as after Shutdown.
            m_stopping = true;
            return;
        }
        m_thread = std::thread([this] { Run(); });
    }

    void Submit(std::shared_ptr<RequestState> state)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_stopping) {
                m_submitted.push_back(std::move(state));
                curl_multi_wakeup(m_multi);
                return;
            }
        }
        state->Finish({}, "requests are shut down", 0);
    }

    void Cancel(const std::shared_ptr<RequestState>& state)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_stopping) {
            m_cancelled.push_back(state);
            curl_multi_wakeup(m_multi);
        }
    }

    void Stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping) {
                return;
            }
            m_stopping = true;
            curl_multi_wakeup(m_multi);
        }
        m_thread.join();
        const std::lock_guard lock(m_mutex);
        for (const auto& state : m_submitted) {
            state->Finish({}, "requests are shut down", 0);
        }
        m_submitted.clear();
        m_cancelled.clear();
        curl_multi_cleanup(m_multi);
        m_multi = nullptr;
        curl_global_cleanup();
    }

private:
    void Run()
    {
        while (TakeCommands()) {
            int running = 0;
            curl_multi_perform(m_multi, &running);
            CollectFinished();
            for (auto& file : m_files) {
                file->ReadSome();
            }
            std::erase_if(m_files, [](const auto& file) { return file->IsFinished(); });
            // Local files are read a piece per turn, so the worker must not sleep while
            // one is open; otherwise it waits for the sockets or a wake-up.
            curl_multi_poll(m_multi, nullptr, 0, m_files.empty() ? 1000 : 0, nullptr);
        }
        for (auto& transfer : m_transfers) {
            curl_multi_remove_handle(m_multi, transfer->Easy());
            transfer->State()->Finish({}, "requests are shut down", 0);
        }
        m_transfers.clear();
        for (auto& file : m_files) {
            file->State()->Finish({}, "requests are shut down", 0);
        }
        m_files.clear();
    }

    // Starts new requests and drops cancelled ones; false once the worker must stop.
    bool TakeCommands()
    {
        std::vector<std::shared_ptr<RequestState>> submitted;
        std::vector<std::shared_ptr<RequestState>> cancelled;
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping) {
                return false;
            }
            submitted.swap(m_submitted);
            cancelled.swap(m_cancelled);
        }
        for (auto& state : submitted) {
            Start(std::move(state));
        }
        for (const auto& state : cancelled) {
            Drop(state);
        }
        return true;
    }

    void Start(std::shared_ptr<RequestState> state)
    {
        if (state->IsAborted()) {
            return;
        }
        if (IsFileAddress(state->url)) {
            auto file = std::make_unique<FileTransfer>(std::move(state));
            if (!file->IsFinished()) {
                m_files.push_back(std::move(file));
            }
            return;
        }
        auto transfer = std::make_unique<HttpTransfer>(std::move(state));
        if (transfer->Easy() == nullptr) {
            return;
        }
        curl_multi_add_handle(m_multi, transfer->Easy());
        m_transfers.push_back(std::move(transfer));
    }

    void Drop(const std::shared_ptr<RequestState>& state)
    {
        std::erase_if(m_files, [&](const auto& file) { return file->State() == state; });
        std::erase_if(m_transfers, [&](const auto& transfer) {
            if (transfer->State() != state) {
                return false;
            }
            curl_multi_remove_handle(m_multi, transfer->Easy());
            return true;
        });
    }

    void CollectFinished()
    {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            auto found = std::find_if(m_transfers.begin(), m_transfers.end(),
                                      [easy](const auto& transfer) { return transfer->Easy() == easy; });
            if (found == m_transfers.end()) {
                continue;
            }
            curl_multi_remove_handle(m_multi, easy);
            (*found)->Complete(result);
            m_transfers.erase(found);
        }
    }

    std::mutex m_mutex;
    bool m_stopping = false;
    std::vector<std::shared_ptr<RequestState>> m_submitted;
    std::vector<std::shared_ptr<RequestState>> m_cancelled;
    CURLM* m_multi = nullptr;
    std::thread m_thread;

    std::vector<std::unique_ptr<HttpTransfer>> m_transfers;
    std::vector<std::unique_ptr<FileTransfer>> m_files;
};

// Never deleted: a Request may be destroyed after the worker has stopped (by a
// static destructor) and must still find it. Stopped and joined at exit.
std::atomic<Worker*> worker = nullptr;
std::once_flag workerStarted;

Worker& TheWorker()
{
    std::call_once(workerStarted, [] {
        worker = new Worker();
        std::atexit([] { worker.load()->Stop(); });
    });
    return *worker.load();
}

} // namespace

void RequestPump::Submit(std::shared_ptr<RequestState> state)
{
    TheWorker().Submit(std::move(state));
}

void RequestPump::Cancel(const std::shared_ptr<RequestState>& state)
{
    TheWorker().Cancel(state);
}

void RequestPump::Shutdown()
{
    if (Worker* started = worker.load()) {
        started->Stop();
    }
}

} // namespace engine
