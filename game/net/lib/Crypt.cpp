/*
 * Scrambles frames by XOR and verifies them with an XOR check value. SetKeys, called directly or
 * through LoadKeys, publishes a key table; Encrypt and Decrypt fetch it once per call, so one
 * frame never mixes two tables. The caller's counter picks the keys, so both ends must pass the
 * same number for the same frame. Encrypt folds the plain bytes into the check value while
 * scrambling; Decrypt undoes the XOR, folds again and compares.
 */
#include "game/net/lib/Crypt.h"

#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "game/net/lib/CPacket.h"

namespace W6NetLib {
namespace {

struct Keys {
    std::array<std::int64_t, 8> nKey{};
    std::array<std::uint8_t, 16> bKey{};
};

// Connections read the tables on their own threads while a start-up (or a test) may
// still be setting them: every set publishes a new table, and none is ever freed.
std::atomic<const Keys*>& Current()
{
    static const Keys none;
    // Starts at a static table, so Tables has something to dereference before SetKeys runs.
    static std::atomic<const Keys*> current = &none;
    return current;
}

std::atomic<bool> g_bKeysSet = false;

const Keys& Tables()
{
    return *Current().load(std::memory_order_acquire);
}

// Bytes from hexadecimal text, in order; false on anything else or another length.
bool ParseHex(std::string_view text, std::uint8_t* out, std::size_t size)
{
    if (text.size() != size * 2) {
        return false;
    }
    for (std::size_t i = 0; i < size; ++i) {
        const int high = engine::HexDigitValue(text[2 * i]);
        const int low = engine::HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        // "3F" gives 3 * 16 + 15 = 63. A bad digit further on leaves earlier bytes written, so out
        // counts only on true.
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

std::uint64_t LoadWord(const std::uint8_t* at)
{
    std::uint64_t word = 0;
    // Copied because blocks start at offset 2, where a direct 64-bit read could be misaligned.
    std::memcpy(&word, at, sizeof word);
    return word;
}

void StoreWord(std::uint8_t* at, std::uint64_t word)
{
    std::memcpy(at, &word, sizeof word);
}

} // namespace

void Crypt::SetKeys(const std::array<std::int64_t, 8>& nKey, const std::array<std::uint8_t, 16>& bKey)
{
    static std::mutex lock;
    // A deque's push_back keeps references to existing elements valid, so readers can go on using
    // an older table.
    static std::deque<Keys> published;
    std::lock_guard guard(lock);
    published.push_back(Keys{nKey, bKey});
    // Pairs with the acquire load in Tables: whoever sees the pointer also sees the filled table.
    Current().store(&published.back(), std::memory_order_release);
    g_bKeysSet = true;
}

engine::Status Crypt::LoadKeys(const engine::Json& settings)
{
    const auto& blocks = settings["blockKeys"];
    if (!blocks.IsArray() || blocks.Count() != 8) {
        return engine::Failure("\"blockKeys\" must be 8 texts of 16 hexadecimal digits");
    }
    std::array<std::int64_t, 8> nKey{};
    for (std::size_t i = 0; i < nKey.size(); ++i) {
        std::uint8_t bytes[8] = {};
        const auto& text = blocks[i];
        if (!text.IsText() || !ParseHex(text.Text(), bytes, sizeof bytes)) {
            return engine::Failure("\"blockKeys\" must be 8 texts of 16 hexadecimal digits");
        }
        std::uint64_t word = 0;
        for (const auto byte : bytes) {
            // A text ending in "0102" after zeros gives 1 * 256 + 2 = 258, whatever the machine's
            // byte order.
            word = (word << 8) | byte;
        }
        nKey[i] = static_cast<std::int64_t>(word);
    }
    std::array<std::uint8_t, 16> bKey{};
    const auto& tail = settings["tailKeys"];
    if (!tail.IsText() || !ParseHex(tail.Text(), bKey.data(), bKey.size())) {
        return engine::Failure("\"tailKeys\" must be one text of 32 hexadecimal digits");
    }
    // Reached only when both settings parsed, so a failure leaves the current table in use.
    SetKeys(nKey, bKey);
    return {};
}

bool Crypt::HasKeys()
{
    return g_bKeysSet.load();
}

void Crypt::Encrypt(std::uint32_t nNumber, CPacket& packet)
{
    const auto& keys = Tables();
    // Number 29 takes block key 29 % 8 = 5 and tail key 29 % 16 = 13.
    const std::uint64_t K = static_cast<std::uint64_t>(keys.nKey[nNumber % 8]);
    const std::uint8_t B = keys.bKey[nNumber % 16];
    std::uint8_t* buf = packet.GetBuffer();
    const int L = std::min<int>(packet.GetSize(), packet.GetBufferSize());

    std::uint64_t V = 0;
    int at = 2;
    // With L = 21, full blocks start at 2 and 10, and bytes 18 to 20 are left for the tail loop.
    for (; at + nCheckSize <= L; at += nCheckSize) {
        const std::uint64_t P = LoadWord(buf + at);
        V ^= P;
        StoreWord(buf + at, P ^ K);
    }
    // The partial last block: its plain bytes go into the low bytes of the check value.
    std::uint8_t T[nCheckSize];
    StoreWord(T, V);
    for (int j = 0; at + j < L; ++j) {
        T[j] ^= buf[at + j];
        buf[at + j] ^= B;
    }
    V = LoadWord(T);
    if (L >= 2 + nCheckSize) {
        StoreWord(buf + 2, V);
    }
}

bool Crypt::Decrypt(std::uint32_t nNumber, CPacket& packet)
{
    const auto& keys = Tables();
    const std::uint64_t K = static_cast<std::uint64_t>(keys.nKey[nNumber % 8]);
    const std::uint8_t B = keys.bKey[nNumber % 16];
    std::uint8_t* buf = packet.GetBuffer();
    const int L = std::min<int>(packet.GetSize(), packet.GetBufferSize());
    if (L < 2 + nCheckSize) {
        return false;
    }

    // Saved before the slot is overwritten with K, which the loop turns back into zero, so it adds
    // nothing to V.
    const std::uint64_t W = LoadWord(buf + 2);
    // The first block was zero when the sender scrambled it.
    StoreWord(buf + 2, K);
    std::uint64_t V = 0;
    int at = 2;
    for (; at + nCheckSize <= L; at += nCheckSize) {
        const std::uint64_t P = LoadWord(buf + at) ^ K;
        StoreWord(buf + at, P);
        V ^= P;
    }
    std::uint8_t T[nCheckSize];
    StoreWord(T, V);
    for (int j = 0; at + j < L; ++j) {
        // Unscrambled before folding, the reverse of Encrypt, because the check value covers plain
        // bytes.
        buf[at + j] ^= B;
        T[j] ^= buf[at + j];
    }
    return LoadWord(T) == W;
}

} // namespace W6NetLib
