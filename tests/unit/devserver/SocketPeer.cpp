/*
 * Builds, scrambles and exchanges the frames of the server's socket protocol on the test side. A
 * plain frame from Frame goes through Send, which scrambles a copy and writes it; Receive collects
 * bytes in m_pending until a whole frame is there, cuts it off and unscrambles it. Keys are picked
 * by a counter per direction, so each counter must step once for every frame or everything after
 * it fails its check. UseTestKeysDeployment hands the server the same keys and has to run before
 * the server starts.
 */
#include "SocketPeer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"

// The same values stand as hex text in DeploymentWithTestKeys. Change both together, or the server
// and the peer use different keys.
const TestKeys& SocketTestKeys()
{
    static const TestKeys keys = {
        {0x0102030405060708, 0x1112131415161718, 0x2122232425262728, 0x3132333435363738, 0x4142434445464748,
         0x5152535455565758, 0x6162636465666768, 0x7172737475767778},
        {0xa0, 0xa1, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xab, 0xac, 0xad, 0xae, 0xaf}};
    return keys;
}

// Sets just the two key entries and leaves the other settings as parsed.
std::string DeploymentWithTestKeys(const std::string& installed)
{
    auto tree = engine::Json::Parse(installed).tree;
    auto blocks = engine::Json::Array();
    for (const char* word :
         {"0102030405060708", "1112131415161718", "2122232425262728", "3132333435363738", "4142434445464748",
          "5152535455565758", "6162636465666768", "7172737475767778"}) {
        blocks.Add(word);
    }
    tree.Set("blockKeys", std::move(blocks));
    tree.Set("tailKeys", "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
    return tree.ToText(true);
}

// The variable is set last, so a failed read or write leaves the environment as it was.
bool UseTestKeysDeployment(const std::filesystem::path& installed, const std::filesystem::path& deployment)
{
    auto text = engine::ReadFile(installed);
    if (!text.Ok()) {
        return false;
    }
    const std::string withKeys =
        DeploymentWithTestKeys(std::string(text.Value().begin(), text.Value().end()));
    if (!engine::WriteFileAtomic(deployment, std::string_view(withKeys)).Ok()) {
        return false;
    }
    ::setenv("SOLVANE_DEPLOYMENT", deployment.c_str(), 1);
    return true;
}

namespace {

// The caller makes sure that 8 bytes follow at. The cast comes before the shift because a byte
// would be promoted to int, which is too narrow for shifts up to 56.
std::uint64_t Word(const Bytes& frame, std::size_t at)
{
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        word |= static_cast<std::uint64_t>(frame[at + i]) << (8 * i);
    }
    return word;
}

void PutWord(Bytes& frame, std::size_t at, std::uint64_t word)
{
    for (std::size_t i = 0; i < 8; ++i) {
        frame[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

} // namespace

// Works in place from offset 2, leaving the length readable so that the receiver can cut frames.
// Whole 8-byte words use the block key, the last 0 to 7 bytes the tail key: a 21-byte frame has
// words at 2 and 10 and a tail of 3 bytes at 18. The check field must be zero on entry, since it
// is part of the sum.
void TestScramble(std::uint32_t counter, Bytes& frame)
{
    // The two tables wrap separately: counter 9 takes block key 1 and tail key 9.
    const std::uint64_t key = SocketTestKeys().block[counter % 8];
    const std::uint8_t tailKey = SocketTestKeys().tail[counter % 16];
    std::uint64_t check = 0;
    std::size_t at = 2;
    for (; at + 8 <= frame.size(); at += 8) {
        // The check value is the XOR of the plain words, so it has to be taken before the word is
        // overwritten.
        check ^= Word(frame, at);
        PutWord(frame, at, Word(frame, at) ^ key);
    }
    for (std::size_t j = 0; at + j < frame.size(); ++j) {
        check ^= static_cast<std::uint64_t>(frame[at + j]) << (8 * j);
        frame[at + j] ^= tailKey;
    }
    // Comes last because the loop has scrambled this field too; the check value itself travels
    // unscrambled.
    PutWord(frame, 2, check);
}

bool TestUnscramble(std::uint32_t counter, Bytes& frame)
{
    const std::uint64_t key = SocketTestKeys().block[counter % 8];
    const std::uint8_t tailKey = SocketTestKeys().tail[counter % 16];
    // Has to be read before the next line overwrites the field.
    const std::uint64_t received = Word(frame, 2);
    // With the key in the check field, the loop's XOR turns it into zero, the value it had when
    // the sender summed. It also leaves the frame equal to what Frame builds, so tests can compare
    // whole frames.
    PutWord(frame, 2, key);
    std::uint64_t check = 0;
    std::size_t at = 2;
    for (; at + 8 <= frame.size(); at += 8) {
        PutWord(frame, at, Word(frame, at) ^ key);
        // The reverse order of TestScramble: here the word is plain only after the XOR.
        check ^= Word(frame, at);
    }
    for (std::size_t j = 0; at + j < frame.size(); ++j) {
        frame[at + j] ^= tailKey;
        check ^= static_cast<std::uint64_t>(frame[at + j]) << (8 * j);
    }
    return check == received;
}

Bytes Le16(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

Bytes Le32(std::uint32_t value)
{
    Bytes bytes;
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return bytes;
}

Bytes Le64(std::uint64_t value)
{
    Bytes bytes;
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return bytes;
}

// The count has 2 bytes, so the text may be at most 65535 bytes long.
Bytes Str(const std::string& text)
{
    Bytes bytes = Le16(static_cast<std::uint16_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// The length counts the whole frame with its 16-byte header: a rest of 11 bytes gives 27. The
// check value lies at 2 to 9, the sub id at 10, the pre-data count at 12 and the id at 14.
Bytes Frame(std::int16_t id, const Bytes& rest, std::int16_t subId, std::uint8_t preDataCount)
{
    return Join({Le16(static_cast<std::uint16_t>(16 + rest.size())),
                 Bytes(8, 0),
                 Le16(static_cast<std::uint16_t>(subId)),
                 {preDataCount, 0},
                 Le16(static_cast<std::uint16_t>(id)),
                 rest});
}

// Frames too short for a header give -1, which includes the one-byte mark of Drain.
std::int16_t IdOf(const Bytes& frame)
{
    return frame.size() < 16 ? -1 : static_cast<std::int16_t>(frame[14] | frame[15] << 8);
}

Bytes BodyOf(const Bytes& frame)
{
    return frame.size() < 16 ? Bytes() : Bytes(frame.begin() + 16, frame.end());
}

// The body is 39 bytes plus the name, so 42 for "Ann". The casts keep the bits of negative
// numbers.
Bytes LoginRequest(std::int32_t type, std::int64_t user, const std::string& name, std::int32_t group,
                   std::int32_t map, std::int32_t version)
{
    return Join({Le32(static_cast<std::uint32_t>(type)),
                 Le64(static_cast<std::uint64_t>(user)),
                 Str(name),
                 Le32(static_cast<std::uint32_t>(group)),
                 Le32(static_cast<std::uint32_t>(map)),
                 {0},
                 Le32(0),
                 Le32(static_cast<std::uint32_t>(version)),
                 Le64(0)});
}

// A failed connect leaves m_socket at -1: Connected is then false, sends do nothing and Receive
// gives none at once.
SocketPeer::SocketPeer(int port)
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
        return;
    }
    // Sends small frames right away instead of letting the system hold them back to merge them.
    const int on = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

SocketPeer::~SocketPeer()
{
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

void SocketPeer::Send(const Bytes& plain)
{
    Bytes frame = plain;
    // Only this steps the send counter. Frames written through SendRaw do not, so a test that
    // mixes both has to mind the count.
    TestScramble(m_sent++, frame);
    SendRaw(frame);
}

// MSG_NOSIGNAL keeps a connection closed by the server from ending the test process with SIGPIPE.
void SocketPeer::SendRaw(const Bytes& bytes)
{
    if (m_socket >= 0) {
        ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}

// Waits for one chunk and appends it, which may be part of a frame or several. False means a
// time-out, an error or a close, so callers can stop looping.
bool SocketPeer::Fill(int milliseconds)
{
    if (m_socket < 0) {
        return false;
    }
    pollfd waiting{m_socket, POLLIN, 0};
    if (::poll(&waiting, 1, milliseconds) <= 0) {
        return false;
    }
    std::uint8_t buffer[4096];
    const ssize_t count = ::recv(m_socket, buffer, sizeof buffer, 0);
    if (count <= 0) {
        return false;
    }
    m_pending.insert(m_pending.end(), buffer, buffer + count);
    return true;
}

std::optional<Bytes> SocketPeer::Receive(int milliseconds)
{
    // One deadline for the whole frame: bytes trickling in do not extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The size test comes first, so the two length bytes are read only once they are there.
    while (m_pending.size() < 2 ||
           m_pending.size() < static_cast<std::size_t>(m_pending[0] | m_pending[1] << 8)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !Fill(static_cast<int>(left.count()))) {
            return std::nullopt;
        }
    }
    const std::size_t length = m_pending[0] | m_pending[1] << 8;
    // Shorter than a header. The bytes stay in m_pending, so later calls give none as well.
    if (length < 16) {
        return std::nullopt;
    }
    Bytes frame(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(length));
    // Bytes behind this frame stay for the next call.
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(length));
    // The counter also steps for a frame that fails its check, keeping pace with the sender.
    if (!TestUnscramble(m_received++, frame)) {
        return std::nullopt;
    }
    return frame;
}

// Frames with other ids on the way are dropped, so wait for ids in the order they come. The time
// applies to each frame, not to the whole search.
std::optional<Bytes> SocketPeer::ReceiveId(std::int16_t id, int milliseconds)
{
    while (auto frame = Receive(milliseconds)) {
        if (IdOf(*frame) == id) {
            return frame;
        }
    }
    return std::nullopt;
}

// Takes bytes still scrambled and does not step the receive counter. Gives fewer than count when
// the time runs out or the connection closes.
Bytes SocketPeer::ReceiveRaw(std::size_t count, int milliseconds)
{
    while (m_pending.size() < count && Fill(milliseconds)) {
    }
    const std::size_t taken = std::min(count, m_pending.size());
    Bytes bytes(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(taken));
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(taken));
    return bytes;
}

// Data that arrives meanwhile is read and thrown away, since the close shows only behind it. A
// reset counts as a close too.
bool SocketPeer::ClosedByServer(int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{m_socket, POLLIN, 0};
        // Short waits of 50 ms let the loop look at the deadline again.
        if (::poll(&waiting, 1, 50) > 0) {
            std::uint8_t buffer[4096];
            if (::recv(m_socket, buffer, sizeof buffer, 0) <= 0) {
                return true;
            }
        }
    }
    return false;
}

std::vector<Bytes> SocketPeer::Drain()
{
    // Id 6 is the probe and 7 its answer, which is left out of the result.
    Send(Frame(6, {}));
    std::vector<Bytes> before;
    while (auto frame = Receive()) {
        if (IdOf(*frame) == 7) {
            return before;
        }
        before.push_back(*frame);
    }
    // No answer to the probe: mark it, so a test sees the difference.
    before.push_back(Bytes{0xff});
    return before;
}
