#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

namespace devserver {

// One request as the handlers see it: the query split into decoded pairs, header
// names in lower case.
struct HttpRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
    std::map<std::string, std::string> headers;
    std::string body;

    // The first value under name, or nothing.
    const std::string* Param(const std::string& name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    // Close the connection without an answer, as a server that went away would.
    bool drop = false;
};

// A plain HTTP/1.1 server on 127.0.0.1: a thread per connection, keep-alive,
// bodies by Content-Length only.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens; port 0 takes a free one.
    engine::Status Listen(int port);
    int Port() const { return m_port; }
    void Start();
    // Closes the listener and every open connection, and waits for their threads.
    void Stop();

private:
    struct Connection {
        int descriptor = -1;
        std::thread thread;
        std::atomic<bool> done = false;
    };

    void AcceptLoop();
    void Serve(Connection& connection);
    void ReapFinished();

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

// A TCP port that is bound and listened on, and nothing more yet.
class PlainListener {
public:
    PlainListener() = default;
    ~PlainListener();
    PlainListener(const PlainListener&) = delete;
    PlainListener& operator=(const PlainListener&) = delete;

    engine::Status Listen(int port);
    int Port() const { return m_port; }

private:
    int m_descriptor = -1;
    int m_port = 0;
};

// Splits "a=1&b=x%20y" into decoded pairs; a pair that does not decode keeps its raw text.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& query);

} // namespace devserver
