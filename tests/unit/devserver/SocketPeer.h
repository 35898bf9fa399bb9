#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The scrambling tables of the socket tests' deployment, chosen so that every
// counter picks visibly different keys.
struct TestKeys {
    std::array<std::uint64_t, 8> block;
    std::array<std::uint8_t, 16> tail;
};
const TestKeys& SocketTestKeys();
// The deployment settings text that holds them, given the file the build installs.
std::string DeploymentWithTestKeys(const std::string& installed);
// Writes that text, made from the installed file, to deployment and points
// SOLVANE_DEPLOYMENT at it (the fixture unsets it); false when either file fails.
bool UseTestKeysDeployment(const std::filesystem::path& installed, const std::filesystem::path& deployment);

// The tests' own scrambling, written from the frame's rules and pinned by
// hand-written bytes, to talk to the server as an independent peer.
void TestScramble(std::uint32_t counter, Bytes& frame);
bool TestUnscramble(std::uint32_t counter, Bytes& frame);

// Little-endian pieces of a hand-written body.
Bytes Le16(std::uint16_t value);
Bytes Le32(std::uint32_t value);
Bytes Le64(std::uint64_t value);
// A string: 2-byte count, then its bytes.
Bytes Str(const std::string& text);
Bytes Join(std::initializer_list<Bytes> parts);
// A whole plain frame: header (length, zero check value, sub id, pre-data count,
// reserved 0, id), then rest (pre-data and body).
Bytes Frame(std::int16_t id, const Bytes& rest, std::int16_t subId = 0, std::uint8_t preDataCount = 0);
std::int16_t IdOf(const Bytes& frame);
// The bytes of a frame behind its 16-byte header.
Bytes BodyOf(const Bytes& frame);

// A blocking loopback connection to the stand-in's socket port that scrambles what
// it sends and unscrambles what it receives, each direction counting from 0.
class SocketPeer {
public:
    explicit SocketPeer(int port);
    ~SocketPeer();
    SocketPeer(const SocketPeer&) = delete;
    SocketPeer& operator=(const SocketPeer&) = delete;

    bool Connected() const { return m_socket >= 0; }
    // Scrambles a copy of a plain frame under the next counter and writes it.
    void Send(const Bytes& plain);
    // Writes bytes as they are.
    void SendRaw(const Bytes& bytes);
    // The next frame, unscrambled; none on a time-out, a close or a failed check.
    std::optional<Bytes> Receive(int milliseconds = 5000);
    // Receives until a frame with this id comes; none when it does not.
    std::optional<Bytes> ReceiveId(std::int16_t id, int milliseconds = 5000);
    // The next raw bytes as they arrive, up to count.
    Bytes ReceiveRaw(std::size_t count, int milliseconds = 5000);
    // True when the server closes the connection within the time.
    bool ClosedByServer(int milliseconds = 5000);
    // Sends a probe and gives the frames that came before its answer: what the
    // server had sent so far (frames are sent in order).
    std::vector<Bytes> Drain();

private:
    bool Fill(int milliseconds);

    int m_socket = -1;
    Bytes m_pending;
    std::uint32_t m_sent = 0;
    std::uint32_t m_received = 0;
};

// The plain body of a login request (version 551 unless told).
Bytes LoginRequest(std::int32_t type, std::int64_t user, const std::string& name, std::int32_t group,
                   std::int32_t map, std::int32_t version = 551);
