/*
 * One thread accepts connections and starts another for each, which reads a single request, runs
 * the handler and closes the descriptor. Handlers can pause in WaitForRelease until the test calls
 * Release; the count of releases is shared under m_mutex. The destructor stops the accepting
 * thread first, then joins the connection threads, so a handler has to return for it to finish.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Reads a request: the head up to the blank line, then Content-Length bytes of body.
bool ReadRequest(int descriptor, ReceivedRequest& request)
{
    std::string data;
    char buffer[16 * 1024];
    std::size_t headEnd = std::string::npos;
    // The head may arrive in pieces split anywhere, even inside the blank line, so the search runs
    // over everything received so far.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t count = ::recv(descriptor, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return false;
        }
        data.append(buffer, static_cast<std::size_t>(count));
    }
    const std::string head = data.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = requestLine.substr(0, firstSpace);
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // lineEnd stands on the line break before the next header, and the + 2 steps over it. "Accept:
    // text" is stored as "Accept" with "text". A head with no headers skips the loop, a line
    // without a colon is ignored, and a repeated name keeps its last value.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line =
            head.substr(lineEnd + 2, next == std::string::npos ? next : next - lineEnd - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers[line.substr(0, colon)] = value;
        }
        lineEnd = next;
    }
    // The last read may have gone past the blank line, so those bytes already belong to the body.
    // With a Content-Length of 10 and 4 bytes here, the loop below waits for 6 more; without the
    // header it does not run.
    request.body = data.substr(headEnd + 4);
    const auto length = request.headers.find("Content-Length");
    const std::size_t expected = length == request.headers.end() ? 0 : std::stoul(length->second);
    while (request.body.size() < expected) {
        const ssize_t count = ::recv(descriptor, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return false;
        }
        request.body.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace

bool Connection::Send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may take fewer bytes than offered, so the loop goes on with the remainder.
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the test process.
        const ssize_t count = ::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool Connection::WaitForRelease()
{
    std::unique_lock lock(m_server.m_mutex);
    // Releases are counted, so one given before the handler gets here is not lost, and each lets
    // one wait through. A release still pending when the server stops is used up first and returns
    // true.
    m_server.m_released.wait(lock, [this] { return m_server.m_releases > 0 || m_server.m_stopping; });
    if (m_server.m_releases > 0) {
        --m_server.m_releases;
        return true;
    }
    return false;
}

LoopbackServer::LoopbackServer(Handler handler) : m_handler(std::move(handler))
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back for Url.
    address.sin_port = 0;
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listener, 16);
    socklen_t size = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    // Started last, because Accept uses the listener at once.
    m_acceptor = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer()
{
    {
        // Taking the lock keeps the flag from changing between a waiter's check and its sleep,
        // which would make it miss the wake-up below.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    // Accept appends to m_connections, so it has to end before the list is walked.
    m_acceptor.join();
    for (auto& connection : m_connections) {
        connection.join();
    }
    ::close(m_listener);
}

std::string LoopbackServer::Url(std::string_view target) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(target);
}

void LoopbackServer::Release()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_releases;
    }
    // Wakes all the waiters; the first to get the lock takes the release and the others go back to
    // waiting.
    m_released.notify_all();
}

void LoopbackServer::Accept()
{
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        // The 20 ms limit brings the loop back to check m_stopping; a plain accept would block
        // there until another client came.
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int descriptor = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor >= 0) {
            m_connections.emplace_back([this, descriptor] { Serve(descriptor); });
        }
    }
}

void LoopbackServer::Serve(int descriptor)
{
    ReceivedRequest request;
    // If the client leaves before its request is complete, the handler is not run and no reply is
    // sent.
    if (ReadRequest(descriptor, request)) {
        // Connection borrows the descriptor, which is closed once the handler returns, so a
        // handler must not keep the connection.
        Connection connection(descriptor, *this);
        m_handler(request, connection);
    }
    ::close(descriptor);
}

std::string Reply(int status, std::string_view reason, std::string_view body)
{
    // The length counts bytes of the body: a body of "hi" gives Content-Length: 2. Connection:
    // close tells the client not to reuse the connection, as Serve handles one request on each.
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           std::string(body);
}
