/*
 * Scrambles and unscrambles wire frames in place, with keys read from the deployment settings.
 * ReadScrambleKeys checks both key texts and fills the tables; Scramble and Unscramble then pick
 * one entry of each table by the frame counter, so both ends must pass the same counter for a
 * frame. Both walk the whole words first and then the tail bytes, gathering the check value from
 * the plain data.
 */
#include "devserver/WireScrambler.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace devserver::wire {
namespace {

constexpr std::size_t kBlock = 8;
constexpr std::size_t kFirstBlock = 2;

// A text of exactly 2 × size hexadecimal digits, most significant first.
std::optional<std::uint64_t> ParseWord(std::string_view text)
{
    // Exactly 16 digits of 4 bits fill the 64-bit word, so the shifts below push no digit out.
    if (text.size() != 2 * kBlock) {
        return std::nullopt;
    }
    std::uint64_t word = 0;
    for (const char c : text) {
        const int digit = engine::HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        word = word << 4 | static_cast<std::uint64_t>(digit);
    }
    return word;
}

std::uint64_t LoadWord(std::span<const std::uint8_t> frame, std::size_t at)
{
    std::uint64_t word = 0;
    // Blocks start at offset 2, so the word may be unaligned; memcpy allows that and keeps the
    // host's byte order.
    std::memcpy(&word, frame.data() + at, sizeof word);
    return word;
}

void StoreWord(std::span<std::uint8_t> frame, std::size_t at, std::uint64_t word)
{
    std::memcpy(frame.data() + at, &word, sizeof word);
}

// Where the whole blocks end and the tail begins.
std::size_t TailStart(std::size_t length)
{
    // A frame of 21 bytes gives 2 + 19 / 8 * 8 = 18, leaving bytes 18 to 20 as the tail.
    return kFirstBlock + (length - kFirstBlock) / kBlock * kBlock;
}

} // namespace

engine::Result<ScrambleKeys> ReadScrambleKeys(const engine::Json& settings)
{
    const auto& blocks = settings["blockKeys"];
    if (!blocks.IsArray() || blocks.Count() != 8) {
        return engine::Failure("\"blockKeys\" must list 8 texts of 16 hexadecimal digits");
    }
    ScrambleKeys keys;
    for (std::size_t index = 0; index < keys.block.size(); ++index) {
        const auto word = ParseWord(blocks[index].Text());
        if (!word) {
            return engine::Failure("\"blockKeys\" item " + std::to_string(index) +
                                   " is not 16 hexadecimal digits");
        }
        keys.block[index] = *word;
    }
    const std::string tail = settings["tailKeys"].Text();
    if (tail.size() != 2 * keys.tail.size()) {
        return engine::Failure("\"tailKeys\" must be 16 bytes written as hexadecimal digits");
    }
    for (std::size_t index = 0; index < keys.tail.size(); ++index) {
        const int high = engine::HexDigitValue(tail[2 * index]);
        const int low = engine::HexDigitValue(tail[2 * index + 1]);
        if (high < 0 || low < 0) {
            return engine::Failure("\"tailKeys\" must be 16 bytes written as hexadecimal digits");
        }
        keys.tail[index] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return keys;
}

void Scramble(const ScrambleKeys& keys, std::uint32_t counter, std::span<std::uint8_t> frame)
{
    // Counter 26 picks block key 2 and tail key 10; the pair repeats after 16 frames.
    const std::uint64_t key = keys.block[counter % keys.block.size()];
    const std::uint8_t tailKey = keys.tail[counter % keys.tail.size()];
    const std::size_t tail = TailStart(frame.size());
    std::uint64_t check = 0;
    for (std::size_t at = kFirstBlock; at < tail; at += kBlock) {
        const std::uint64_t plain = LoadWord(frame, at);
        check ^= plain;
        StoreWord(frame, at, plain ^ key);
    }
    for (std::size_t at = tail; at < frame.size(); ++at) {
        // The tail has at most 7 bytes, so the shift never exceeds 48.
        check ^= static_cast<std::uint64_t>(frame[at]) << (8 * (at - tail));
        frame[at] ^= tailKey;
    }
    // Must follow the loops: the first one has stored the scrambled zero block here, and the check
    // value replaces it.
    StoreWord(frame, kFirstBlock, check);
}

bool Unscramble(const ScrambleKeys& keys, std::uint32_t counter, std::span<std::uint8_t> frame)
{
    const std::uint64_t key = keys.block[counter % keys.block.size()];
    const std::uint8_t tailKey = keys.tail[counter % keys.tail.size()];
    const std::size_t tail = TailStart(frame.size());
    // Saved before the field is overwritten. With the key in its place, the loop decodes the field
    // to zero, which adds nothing to the check.
    const std::uint64_t received = LoadWord(frame, kFirstBlock);
    // The first block was zero when its sender scrambled it.
    StoreWord(frame, kFirstBlock, key);
    std::uint64_t check = 0;
    for (std::size_t at = kFirstBlock; at < tail; at += kBlock) {
        const std::uint64_t plain = LoadWord(frame, at) ^ key;
        StoreWord(frame, at, plain);
        check ^= plain;
    }
    for (std::size_t at = tail; at < frame.size(); ++at) {
        // Decoded before it enters the check, the reverse of the order in Scramble.
        frame[at] ^= tailKey;
        check ^= static_cast<std::uint64_t>(frame[at]) << (8 * (at - tail));
    }
    return check == received;
}

} // namespace devserver::wire
