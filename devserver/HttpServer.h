#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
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
    // Set: the connection closes part way through the answer, at a point this seed picks.
    std::optional<int> cutSeed;
    // The body goes on with blanks, without a length, until the client gives up (or
    // after kFloodLimit bytes): a reply that never ends.
    bool flood = false;
    // Above 0: the answer goes out one byte every so many milliseconds.
    int dripMilliseconds = 0;
};

// The sockets and threads behind HttpServer, kept out of this header.
struct HttpServerState;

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
    std::unique_ptr<HttpServerState> m_state;
    int m_port = 0;
};

// Splits "a=1&b=x%20y" into decoded pairs; a pair that does not decode keeps its raw text.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& query);

} // namespace devserver
