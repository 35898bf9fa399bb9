#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Result.h"

namespace engine {
class Json;
}

namespace W6NetLib {

class CPacket;

// Scrambles every frame in place under a per-frame counter: each full 8-byte block
// from offset 2 is XORed with a block key, the last partial block with a tail key,
// and the check value (the XOR of the plain blocks) takes the place of the first
// block. The 2-byte length stays in the clear. Client and server share the tables.
class Crypt {
public:
    static constexpr int nCheckSize = 8;

    // Sets the tables, at start-up before any connection; later connections use the
    // tables set last.
    static void SetKeys(const std::array<std::int64_t, 8>& nKey, const std::array<std::uint8_t, 16>& bKey);
    // The tables from the deployment settings: "blockKeys", 8 texts of 16 hex digits
    // (one 64-bit word each, most significant digit first), and "tailKeys", one text
    // of 32 hex digits (16 bytes in order).
    static engine::Status LoadKeys(const engine::Json& settings);
    static bool HasKeys();

    // The frame's check-value field must hold zeros (every packet being built does).
    static void Encrypt(std::uint32_t nNumber, CPacket& packet);
    // True when the recomputed check value equals the received one; afterwards bytes
    // 2 to 9 are zero and the rest is plain.
    static bool Decrypt(std::uint32_t nNumber, CPacket& packet);
};

} // namespace W6NetLib
