#pragma once

#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesBlockSize = 16;

// AES-256-CBC with PKCS7 padding. key holds 32 bytes and iv 16.
Result<ByteVector> AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv);
// Fails on a wrong key or IV size, a length that is not a positive multiple of the
// block, and bad padding (which is also what a wrong key most often gives).
Result<ByteVector> AesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv);

// PBKDF2 with HMAC-SHA1 over the UTF-8 bytes of passPhrase; length bytes out.
Result<ByteVector> Pbkdf2Sha1(std::string_view passPhrase, ByteSpan salt, int iterations, std::size_t length);

// The same, remembered for the process: every save of a data file derives its key
// again, and a thousand rounds per save add up. Thread-safe; keeps a few dozen keys.
Result<ByteVector> Pbkdf2Sha1Cached(std::string_view passPhrase, ByteSpan salt, int iterations,
                                    std::size_t length);

} // namespace engine
