#include "devserver/HttpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace devserver {
namespace {

// Whole tables travel in one query, so the head may be long.
constexpr std::size_t kHeadLimit = std::size_t{32} * 1024 * 1024;
constexpr std::size_t kBodyLimit = std::size_t{32} * 1024 * 1024;
constexpr int kPollMilliseconds = 50;

const char* ReasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 413:
        return "Content Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

engine::Status BindLoopback(int& descriptor, int& port, int wanted)
{
    descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return engine::Failure(std::string("socket: ") + std::strerror(errno));
    }
    const int yes = 1;
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(wanted));
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(descriptor, 64) != 0) {
        const std::string error = std::strerror(errno);
        ::close(descriptor);
        descriptor = -1;
        return engine::Failure("port " + std::to_string(wanted) + ": " + error);
    }
    socklen_t size = sizeof address;
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return {};
}

bool SendAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::string HeadValue(const std::map<std::string, std::string>& headers, const std::string& name)
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

// Parses the head (request line and headers) into request; false for a malformed head.
bool ParseHead(std::string_view head, HttpRequest& request, std::string& version)
{
    auto lines = engine::Split(head, "\r\n");
    const auto words = engine::Split(lines.front(), ' ');
    if (words.size() != 3 || words[1].empty() || words[1][0] != '/') {
        return false;
    }
    request.method = words[0];
    version = words[2];
    const auto question = words[1].find('?');
    const std::string rawPath = words[1].substr(0, question);
    request.path = engine::UrlDecode(rawPath).value_or(rawPath);
    if (question != std::string::npos) {
        request.query = ParseQuery(words[1].substr(question + 1));
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto colon = lines[i].find(':');
        if (colon == std::string::npos) {
            return false;
        }
        const std::string name = engine::ToLowerAscii(engine::Trim(lines[i].substr(0, colon)));
        request.headers[name] = std::string(engine::Trim(lines[i].substr(colon + 1)));
    }
    return true;
}

std::string Serialize(const HttpResponse& response, bool keepAlive)
{
    std::string text =
        "HTTP/1.1 " + std::to_string(response.status) + " " + ReasonOf(response.status) + "\r\n";
    text += "Content-Type: " + response.contentType + "\r\n";
    text += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    text += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    text += response.body;
    return text;
}

} // namespace

const std::string* HttpRequest::Param(const std::string& name) const
{
    for (const auto& [key, value] : query) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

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

HttpServer::HttpServer(Handler handler) : m_handler(std::move(handler)) {}

HttpServer::~HttpServer()
{
    Stop();
}

engine::Status HttpServer::Listen(int port)
{
    return BindLoopback(m_listener, m_port, port);
}

void HttpServer::Start()
{
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

void HttpServer::Stop()
{
    m_stopping = true;
    if (m_acceptor.joinable()) {
        m_acceptor.join();
    }
    std::vector<std::unique_ptr<Connection>> connections;
    {
        const std::lock_guard lock(m_mutex);
        connections.swap(m_connections);
    }
    for (auto& connection : connections) {
        ::shutdown(connection->descriptor, SHUT_RDWR);
    }
    for (auto& connection : connections) {
        connection->thread.join();
        ::close(connection->descriptor);
    }
    if (m_listener >= 0) {
        ::close(m_listener);
        m_listener = -1;
    }
}

void HttpServer::AcceptLoop()
{
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) {
            ReapFinished();
            continue;
        }
        const int descriptor = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0) {
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->descriptor = descriptor;
        Connection& served = *connection;
        const std::lock_guard lock(m_mutex);
        served.thread = std::thread([this, &served] { Serve(served); });
        m_connections.push_back(std::move(connection));
    }
}

void HttpServer::ReapFinished()
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_connections, [](std::unique_ptr<Connection>& connection) {
        if (!connection->done) {
            return false;
        }
        connection->thread.join();
        ::close(connection->descriptor);
        return true;
    });
}

void HttpServer::Serve(Connection& connection)
{
    const int descriptor = connection.descriptor;
    std::string data;
    char buffer[64 * 1024];
    bool open = true;
    while (open && !m_stopping) {
        std::size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (data.size() > kHeadLimit) {
                SendAll(descriptor, Serialize({413, "text/plain", "request head too long", false}, false));
                connection.done = true;
                return;
            }
            const ssize_t count = ::recv(descriptor, buffer, sizeof buffer, 0);
            if (count <= 0) {
                connection.done = true;
                return;
            }
            data.append(buffer, static_cast<std::size_t>(count));
        }
        HttpRequest request;
        std::string version;
        if (!ParseHead(std::string_view(data).substr(0, headEnd), request, version)) {
            SendAll(descriptor, Serialize({400, "text/plain", "malformed request", false}, false));
            break;
        }
        data.erase(0, headEnd + 4);
        if (!HeadValue(request.headers, "transfer-encoding").empty()) {
            SendAll(descriptor, Serialize({400, "text/plain", "only Content-Length bodies", false}, false));
            break;
        }
        std::size_t length = 0;
        if (const auto text = HeadValue(request.headers, "content-length"); !text.empty()) {
            char* end = nullptr;
            length = std::strtoull(text.c_str(), &end, 10);
            if (*end != '\0' || length > kBodyLimit) {
                SendAll(descriptor, Serialize({413, "text/plain", "bad body length", false}, false));
                break;
            }
        }
        while (data.size() < length) {
            const ssize_t count = ::recv(descriptor, buffer, sizeof buffer, 0);
            if (count <= 0) {
                connection.done = true;
                return;
            }
            data.append(buffer, static_cast<std::size_t>(count));
        }
        request.body = data.substr(0, length);
        data.erase(0, length);

        const auto connectionHeader = engine::ToLowerAscii(HeadValue(request.headers, "connection"));
        const bool keepAlive =
            version == "HTTP/1.1" ? connectionHeader != "close" : connectionHeader == "keep-alive";
        HttpResponse response;
        try {
            response = m_handler(request);
        } catch (const std::exception& error) {
            engine::Log::Error("devserver",
                               std::string("handler failed on ") + request.path + ": " + error.what());
            response = {500, "text/plain", "server error", false};
        }
        if (response.drop) {
            break;
        }
        open = SendAll(descriptor, Serialize(response, keepAlive)) && keepAlive;
    }
    ::shutdown(descriptor, SHUT_RDWR);
    connection.done = true;
}

PlainListener::~PlainListener()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

engine::Status PlainListener::Listen(int port)
{
    return BindLoopback(m_descriptor, m_port, port);
}

} // namespace devserver
