#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// What the test server received.
struct ReceivedRequest {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

class LoopbackServer;

// One accepted connection, handed to the handler.
class Connection {
public:
    Connection(int descriptor, LoopbackServer& server) : m_descriptor(descriptor), m_server(server) {}
    // False once the client has gone.
    bool Send(std::string_view bytes);
    // Blocks until the test calls Release or the server stops; false when stopping.
    bool WaitForRelease();

private:
    int m_descriptor;
    LoopbackServer& m_server;
};

// A tiny HTTP/1.1 server on 127.0.0.1 for the request tests: every connection runs
// the handler on a thread of its own and is then closed.
class LoopbackServer {
public:
    using Handler = std::function<void(const ReceivedRequest&, Connection&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view target) const;
    // Lets handlers waiting in WaitForRelease go on.
    void Release();

private:
    friend class Connection;
    void Accept();
    void Serve(int descriptor);

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_released;
    int m_releases = 0;
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;
};

// A complete reply with a Content-Length.
std::string Reply(int status, std::string_view reason, std::string_view body);
