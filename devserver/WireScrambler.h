#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Result.h"

namespace engine {
class Json;
}

namespace devserver::wire {

// The two key tables a deployment shares with its clients.
struct ScrambleKeys {
    std::array<std::uint64_t, 8> block{};
    std::array<std::uint8_t, 16> tail{};
};

// Reads "blockKeys" (eight hexadecimal 64-bit words) and "tailKeys" (16 bytes as
// hexadecimal digits) from the deployment settings.
engine::Result<ScrambleKeys> ReadScrambleKeys(const engine::Json& settings);

// Scrambles a plain frame in place under the frame counter of its direction: every
// whole 8-byte block from offset 2 is XORed with one block key, the bytes after the
// last block with one tail key, and the check value (the XOR of the plain blocks and
// tail) replaces the first block. The length stays in the clear. The check-value
// field must be zero.
void Scramble(const ScrambleKeys& keys, std::uint32_t counter, std::span<std::uint8_t> frame);

// Undoes Scramble; false when the check value does not match. The check-value field
// is zero afterwards.
bool Unscramble(const ScrambleKeys& keys, std::uint32_t counter, std::span<std::uint8_t> frame);

} // namespace devserver::wire
