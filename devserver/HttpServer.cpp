/*
 * Runs a small HTTP/1.1 server on the loopback address, and can also spoil its answers on purpose:
 * endless, slow, cut short or withheld. One thread accepts sockets and gives each its own loop and
 * thread, where a coroutine reads a request, calls the handler and sends the answer, repeating
 * while the connection is kept alive. Socket operations report errors as values, and an error
 * returned from a send ends the connection. Listen has to succeed before Start. Stop raises a
 * shared flag, ends the accepting thread first and then closes and joins the connections, since
 * the list of them belongs to that thread while it runs.
 */
#include "devserver/HttpServer.h"

#include <atomic>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <exception>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "devserver/Faults.h"
#include "devserver/Loopback.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace devserver {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// Whole tables travel in one query, so the head may be long.
constexpr std::uint32_t kHeadLimit = std::uint32_t{32} * 1024 * 1024;
// Applies to each request's body; going over it fails the read, which RefusalOf answers with a
// 413.
constexpr std::uint64_t kBodyLimit = std::uint64_t{32} * 1024 * 1024;

// Makes an awaited operation return its error code in a tuple instead of throwing, so every await
// using it has to look at the error itself.
constexpr auto kAwaitResult = asio::as_tuple(asio::use_awaitable);

// A flood stops here even if the client never does.
constexpr std::uint64_t kFloodLimit = std::uint64_t{8} * 1024 * 1024 * 1024;

// The reply, then blanks until the client closes: no length is announced, so the
// client cannot refuse it before it comes.
asio::awaitable<ErrorCode> SendFlood(tcp::socket& socket, const HttpResponse& response)
{
    const std::string head = "HTTP/1.1 " + std::to_string(response.status) +
                             " OK\r\nContent-Type: " + response.contentType +
                             "\r\nConnection: close\r\n\r\n" + response.body;
    if (const auto [error, written] = co_await asio::async_write(socket, asio::buffer(head), kAwaitResult);
        error) {
        co_return error;
    }
    // At 64 KiB a write, the limit of 8 GiB is reached after 131072 writes.
    const std::string blanks(64 * 1024, ' ');
    for (std::uint64_t sent = 0; sent < kFloodLimit; sent += blanks.size()) {
        if (const auto [error, written] =
                co_await asio::async_write(socket, asio::buffer(blanks), kAwaitResult);
            error) {
            co_return error;
        }
    }
    // An error even though every write succeeded: without an announced length only closing the
    // connection ends the body, and Serve closes on an error.
    co_return asio::error::connection_aborted;
}

// The head of the answer at once, then its body one byte at a time with a pause
// before each: a download that never stops growing and never gets anywhere.
asio::awaitable<ErrorCode> SendDrip(tcp::socket& socket, const std::string& text, int milliseconds)
{
    const std::size_t blankLine = text.find("\r\n\r\n");
    // The 4 takes in the blank line itself. With "HTTP/1.1 200 OK\r\n\r\nab" the find gives 15 and
    // the head ends at 19, leaving "ab" to drip. Without a blank line the whole text goes out at
    // once and the loop below has nothing to send.
    const std::size_t headEnd = blankLine == std::string::npos ? text.size() : blankLine + 4;
    if (const auto [error, written] =
            co_await asio::async_write(socket, asio::buffer(text.data(), headEnd), kAwaitResult);
        error) {
        co_return error;
    }
    asio::steady_timer timer(socket.get_executor());
    for (const char byte : std::string_view(text).substr(headEnd)) {
        // The pauses add up: a body of 1000 bytes at 50 milliseconds takes at least 50 seconds.
        timer.expires_after(std::chrono::milliseconds(milliseconds));
        if (const auto [error] = co_await timer.async_wait(kAwaitResult); error) {
            co_return error;
        }
        // The buffer only points at the loop variable, which lives in the coroutine's frame and so
        // outlasts the awaited write.
        if (const auto [error, written] =
                co_await asio::async_write(socket, asio::buffer(&byte, 1), kAwaitResult);
            error) {
            co_return error;
        }
    }
    co_return ErrorCode{};
}

// Copies nothing, so the result is valid only as long as the text it was made from.
std::string_view View(boost::beast::string_view text)
{
    return {text.data(), text.size()};
}

// What a failed read earns before the connection closes; nothing when the peer
// went away or the socket was closed under us.
std::optional<HttpResponse> RefusalOf(const ErrorCode& error)
{
    if (error == http::error::header_limit) {
        return HttpResponse{413, "text/plain", "request head too long", false};
    }
    if (error == http::error::body_limit || error == http::error::bad_content_length) {
        return HttpResponse{413, "text/plain", "bad body length", false};
    }
    // Parser errors have a category of their own, which tells a malformed request from a socket
    // failure. Two parser codes still mean that the peer left: end_of_stream between requests and
    // partial_message in the middle of one.
    const bool fromParser = error.category() == http::make_error_code(http::error::end_of_stream).category();
    if (!fromParser || error == http::error::end_of_stream || error == http::error::partial_message) {
        return std::nullopt;
    }
    return HttpResponse{400, "text/plain", "malformed request", false};
}

// Fills request from a parsed message; false when the target is not a path.
bool ToRequest(const http::request<http::string_body>& message, HttpRequest& request)
{
    const std::string_view target = View(message.target());
    if (target.empty() || target.front() != '/') {
        return false;
    }
    request.method = std::string(View(message.method_string()));
    const auto question = target.find('?');
    // Path and query are parted before decoding, so an encoded question mark stays in the path.
    // For "/a%20b?x=1" the mark is at 6 and the raw path is "/a%20b"; without a mark the whole
    // target is the path. A path that does not decode keeps its raw text.
    const std::string rawPath(target.substr(0, question));
    request.path = engine::UrlDecode(rawPath).value_or(rawPath);
    if (question != std::string_view::npos) {
        request.query = ParseQuery(std::string(target.substr(question + 1)));
    }
    for (const auto& field : message) {
        // A header sent twice, in whatever case, keeps its last value.
        request.headers[engine::ToLowerAscii(View(field.name_string()))] = std::string(View(field.value()));
    }
    request.body = message.body();
    return true;
}

// Runs on the connection's thread. A std::exception from the handler becomes a 500 here, so it
// costs one answer and the connection can go on.
HttpResponse Answer(const HttpServer::Handler& handler, const HttpRequest& request)
{
    try {
        return handler(request);
    } catch (const std::exception& error) {
        engine::Log::Error("devserver",
                           std::string("handler failed on ") + request.path + ": " + error.what());
        return {500, "text/plain", "server error", false};
    }
}

// At most one of the faults applies, tried in the order flood, drip, cut. The returned error tells
// Serve whether the connection can still be used; drop never gets here, as Serve handles it.
asio::awaitable<ErrorCode> Send(tcp::socket& socket, const HttpResponse& response, bool keepAlive)
{
    http::response<http::string_body> message(static_cast<http::status>(response.status), 11);
    message.set(http::field::content_type, response.contentType);
    message.set(http::field::connection, keepAlive ? "keep-alive" : "close");
    // Counts the full body, also for an answer that is cut below, so a client can tell that bytes
    // are missing.
    message.content_length(response.body.size());
    message.body() = response.body;
    if (response.flood) {
        co_return co_await SendFlood(socket, response);
    }
    if (response.dripMilliseconds > 0) {
        std::ostringstream whole;
        whole << message;
        co_return co_await SendDrip(socket, whole.str(), response.dripMilliseconds);
    }
    if (response.cutSeed) {
        std::ostringstream whole;
        whole << message;
        const std::string text = whole.str();
        const auto [error, written] = co_await asio::async_write(
            socket, asio::buffer(text.data(), CutPoint(text.size(), *response.cutSeed)), kAwaitResult);
        // The rest never comes: the caller closes the connection.
        co_return error ? error : asio::error::connection_aborted;
    }
    const auto [error, written] = co_await http::async_write(socket, message, kAwaitResult);
    co_return error;
}

} // namespace

// Shared by the acceptor's thread, the connection threads and the caller of Stop. In both structs
// the context is declared before the socket or acceptor built on it, so that it is destroyed after
// them.
struct HttpServerState {
    // One accepted socket with its own loop and thread, so a slow handler holds up
    // only its own connection, and Stop can close the socket on the loop that uses it.
    struct Connection {
        asio::io_context context{1};
        tcp::socket socket{context};
        std::thread thread;
        // Set by the connection's own thread as its last act and read by the acceptor's thread,
        // hence atomic.
        std::atomic<bool> done = false;
    };

    explicit HttpServerState(HttpServer::Handler served) : handler(std::move(served)) {}

    // Called from every connection's thread, so calls can overlap.
    HttpServer::Handler handler;
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    std::thread acceptorThread;
    std::atomic<bool> stopping = false;
    // Touched only on the acceptor's thread, or once that thread has ended.
    std::vector<std::unique_ptr<Connection>> connections;
};

namespace {

// Answers requests on one connection until it closes, fails or the server stops.
asio::awaitable<void> Serve(HttpServerState& state, tcp::socket& socket)
{
    // Outlives the single request: a read may take in bytes of the next one, which have to be
    // there for the next round.
    boost::beast::flat_buffer buffer;
    while (!state.stopping) {
        // A parser handles one message only, so each request gets a new one.
        http::request_parser<http::string_body> parser;
        parser.header_limit(kHeadLimit);
        parser.body_limit(kBodyLimit);
        // The head is read on its own so that a transfer encoding can be refused before any of the
        // body is read; the later read goes on with the same parser.
        auto [error, headSize] = co_await http::async_read_header(socket, buffer, parser, kAwaitResult);
        if (!error && parser.get().count(http::field::transfer_encoding) != 0) {
            co_await Send(socket, {400, "text/plain", "only Content-Length bodies", false}, false);
            break;
        }
        if (!error) {
            error = std::get<0>(co_await http::async_read(socket, buffer, parser, kAwaitResult));
        }
        if (error) {
            if (const auto refusal = RefusalOf(error)) {
                co_await Send(socket, *refusal, false);
            }
            break;
        }
        HttpRequest request;
        if (!ToRequest(parser.get(), request)) {
            co_await Send(socket, {400, "text/plain", "malformed request", false}, false);
            break;
        }
        const bool keepAlive = parser.get().keep_alive();
        const HttpResponse response = Answer(state.handler, request);
        if (response.drop) {
            break;
        }
        if (const auto failed = co_await Send(socket, response, keepAlive); failed || !keepAlive) {
            break;
        }
    }
    ErrorCode ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

// The body of a connection's thread. Spawning only queues the coroutine; run() carries it out and
// returns once no work is left, which is when Serve has ended.
void RunConnection(HttpServerState& state, HttpServerState::Connection& connection)
{
    asio::co_spawn(connection.context, Serve(state, connection.socket), [](std::exception_ptr failure) {
        try {
            if (failure) {
                std::rethrow_exception(failure);
            }
        } catch (const std::exception& error) {
            engine::Log::Error("devserver", std::string("connection failed: ") + error.what());
        }
    });
    connection.context.run();
    connection.done = true;
}

// Joins before erasing, because destroying a std::thread that is still joinable ends the program.
// The join is brief, as done is set at the thread's very end. It runs only when an accept
// completes, so finished connections stay listed until then.
void ReapFinished(HttpServerState& state)
{
    std::erase_if(state.connections, [](const std::unique_ptr<HttpServerState::Connection>& connection) {
        if (!connection->done) {
            return false;
        }
        connection->thread.join();
        return true;
    });
}

void AcceptNext(HttpServerState& state)
{
    auto connection = std::make_unique<HttpServerState::Connection>();
    // Taken before the call, whose other argument moves the pointer away; the socket itself stays
    // where it is on the heap.
    tcp::socket& peer = connection->socket;
    state.acceptor.async_accept(
        peer, [&state, connection = std::move(connection)](const ErrorCode& error) mutable {
            // Returning without another accept leaves the loop out of work, so the acceptor's
            // thread ends and Stop can join it.
            if (state.stopping || error == asio::error::operation_aborted) {
                return;
            }
            ReapFinished(state);
            if (!error) {
                HttpServerState::Connection& served = *connection;
                served.thread = std::thread([&state, &served] { RunConnection(state, served); });
                state.connections.push_back(std::move(connection));
            }
            AcceptNext(state);
        });
}

} // namespace

// Each step runs only if the one before succeeded, and a failure closes the acceptor again.
// Address reuse has to be set before the bind to have an effect on it.
engine::Status BindLoopback(tcp::acceptor& acceptor, int& port, int wanted)
{
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(wanted));
    ErrorCode error;
    acceptor.open(endpoint.protocol(), error);
    if (!error) {
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    }
    if (!error) {
        acceptor.bind(endpoint, error);
    }
    if (!error) {
        acceptor.listen(64, error);
    }
    if (error) {
        ErrorCode ignored;
        acceptor.close(ignored);
        return engine::Failure("port " + std::to_string(wanted) + ": " + error.message());
    }
    // Asked of the socket rather than copied from wanted, because for 0 the system picks the port.
    port = acceptor.local_endpoint(error).port();
    return {};
}

// The pointer leads into query and holds only while that is unchanged. For "a=1&a=2" the name "a"
// gives "1".
const std::string* HttpRequest::Param(const std::string& name) const
{
    for (const auto& [key, value] : query) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// Splits first and decodes after, so an encoded "&" or "=" stays inside its key or value. Only the
// first "=" parts a pair: "a=b=c" gives "a" and "b=c", and "c" alone gives "c" with an empty
// value.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (query.empty()) {
        return pairs;
    }
    for (const auto& part : engine::Split(query, '&')) {
        const auto equals = part.find('=');
        const std::string key = part.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : part.substr(equals + 1);
        pairs.emplace_back(engine::UrlDecode(key).value_or(key), engine::UrlDecode(value).value_or(value));
    }
    return pairs;
}

HttpServer::HttpServer(Handler handler) : m_state(std::make_unique<HttpServerState>(std::move(handler))) {}

HttpServer::~HttpServer()
{
    Stop();
}

engine::Status HttpServer::Listen(int port)
{
    return BindLoopback(m_state->acceptor, m_port, port);
}

void HttpServer::Start()
{
    // Queued before the thread starts, since run() returns at once on a loop without work.
    AcceptNext(*m_state);
    m_state->acceptorThread = std::thread([state = m_state.get()] { state->context.run(); });
}

// Can be called again, or without Start: there is then no thread to join and no connection left to
// close. It waits for handlers that are still running.
void HttpServer::Stop()
{
    HttpServerState& state = *m_state;
    state.stopping = true;
    if (state.acceptorThread.joinable()) {
        asio::post(state.context, [&state] {
            ErrorCode ignored;
            state.acceptor.close(ignored);
        });
        state.acceptorThread.join();
    }
    // Its loop may have ended before the close above ran.
    ErrorCode closing;
    state.acceptor.close(closing);
    for (auto& connection : state.connections) {
        // Closing makes the pending read or write fail, which brings Serve to its end. If the loop
        // has already finished, the posted work never runs and the join below returns at once.
        asio::post(connection->context, [&socket = connection->socket] {
            ErrorCode ignored;
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            socket.close(ignored);
        });
    }
    // A second pass, so that every connection is told to close before the first wait.
    for (auto& connection : state.connections) {
        connection->thread.join();
    }
    state.connections.clear();
}

} // namespace devserver
