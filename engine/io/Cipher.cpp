/*
 * Encrypts and decrypts byte buffers with AES through OpenSSL's EVP calls, and derives keys from
 * pass phrases with PBKDF2. Both AES directions share RunAes, which checks sizes first, then feeds
 * the input in pieces and lets the final call add or check the padding. The cached derivation
 * searches a process-wide list under a mutex, derives on a miss with the mutex released, and locks
 * again to store the result. Errors come back as Failure values.
 */
#include "engine/io/Cipher.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// EVP counts in int; larger inputs go in pieces of this size.
constexpr std::size_t MaxPiece = std::size_t{1} << 30;

// Lets the unique_ptr free the context on every return path of RunAes, the failing ones included.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

enum class Direction : std::uint8_t { Encrypt, Decrypt };

Result<ByteVector> RunAes(ByteSpan input, ByteSpan key, ByteSpan iv, Direction direction)
{
    // OpenSSL gets bare pointers for the key and the IV and reads 32 and 16 bytes through them, so
    // a shorter span would be read past its end.
    if (key.size() != AesKeySize) {
        return Failure("AES key must hold 32 bytes, not " + std::to_string(key.size()));
    }
    if (iv.size() != AesBlockSize) {
        return Failure("AES IV must hold 16 bytes, not " + std::to_string(iv.size()));
    }
    const bool encrypt = direction == Direction::Encrypt;
    // Only decryption needs whole blocks. Empty plain text is valid and encrypts to one block of
    // padding, so cipher text has at least 16 bytes.
    if (!encrypt && (input.empty() || input.size() % AesBlockSize != 0)) {
        return Failure("cipher text of " + std::to_string(input.size()) +
                       " bytes is not a whole number of 16-byte blocks");
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        return Failure("cannot start AES");
    }
    // One spare block covers the padding, which adds 1 to 16 bytes: 20 bytes of plain text become
    // 32, and 32 become 48. Decryption ends up shorter than its input; the resize below cuts the
    // buffer to what was written.
    ByteVector output(input.size() + AesBlockSize);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < input.size(); offset += MaxPiece) {
        const std::size_t piece = std::min(input.size() - offset, MaxPiece);
        int count = 0;
        if (EVP_CipherUpdate(context.get(), output.data() + written, &count, input.data() + offset,
                             static_cast<int>(piece)) != 1) {
            return Failure("AES failed");
        }
        written += static_cast<std::size_t>(count);
    }
    int count = 0;
    // Encryption writes the padded last block here. Decryption holds its last block back until
    // this call, which checks and strips the padding, so the output is not complete before it
    // succeeds.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &count) != 1) {
        return Failure(encrypt ? "AES failed" : "bad padding: wrong key or damaged data");
    }
    written += static_cast<std::size_t>(count);
    output.resize(written);
    return output;
}

// One remembered derivation. The first four fields identify it; lastUse is the clock value of its
// latest hit or insertion. The cache fills this aggregate by position, so the field order matters.
struct CachedKey {
    std::string passPhrase;
    ByteVector salt;
    int iterations = 0;
    std::size_t length = 0;
    ByteVector key;
    std::uint64_t lastUse = 0;
};

constexpr std::size_t KeyCacheSize = 64;

// Guards both the list and the clock below; hold it for any access to either.
std::mutex keyCacheMutex;
std::vector<CachedKey> keyCache;
std::uint64_t keyCacheClock = 0;

} // namespace

Result<ByteVector> AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv)
{
    return RunAes(plain, key, iv, Direction::Encrypt);
}

Result<ByteVector> AesDecrypt(ByteSpan cipher, ByteSpan key, ByteSpan iv)
{
    return RunAes(cipher, key, iv, Direction::Decrypt);
}

Result<ByteVector> Pbkdf2Sha1(std::string_view passPhrase, ByteSpan salt, int iterations, std::size_t length)
{
    if (iterations < 1) {
        return Failure("PBKDF2 needs at least one iteration");
    }
    if (length == 0 || length > 1024 * 1024) {
        return Failure("PBKDF2 output of " + std::to_string(length) + " bytes is out of range");
    }
    // The lengths are cast to int for OpenSSL, and a larger size would turn negative.
    if (passPhrase.size() > INT_MAX || salt.size() > INT_MAX) {
        return Failure("PBKDF2 input is too long");
    }
    ByteVector key(length);
    if (PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          key.data()) != 1) {
        return Failure("PBKDF2 failed");
    }
    return key;
}

Result<ByteVector> Pbkdf2Sha1Cached(std::string_view passPhrase, ByteSpan salt, int iterations,
                                    std::size_t length)
{
    auto matches = [&](const CachedKey& entry) {
        return entry.passPhrase == passPhrase && entry.iterations == iterations && entry.length == length &&
               std::equal(entry.salt.begin(), entry.salt.end(), salt.begin(), salt.end());
    };
    {
        const std::lock_guard lock(keyCacheMutex);
        for (CachedKey& entry : keyCache) {
            if (matches(entry)) {
                entry.lastUse = ++keyCacheClock;
                // The key is copied into the result while the lock is still held, so a later
                // eviction cannot touch what the caller got.
                return entry.key;
            }
        }
    }
    // Derived outside the lock so that other threads' hits do not wait for it.
    Result<ByteVector> derived = Pbkdf2Sha1(passPhrase, salt, iterations, length);
    // A failed derivation is returned without being stored, so the next call tries again.
    if (!derived) {
        return derived;
    }
    const std::lock_guard lock(keyCacheMutex);
    // Another thread may have stored the same key while this one was deriving; the second look
    // keeps the list free of duplicates.
    if (std::none_of(keyCache.begin(), keyCache.end(), matches)) {
        if (keyCache.size() >= KeyCacheSize) {
            // The list is full at 64 entries, so the one with the smallest lastUse makes room for
            // the new one.
            auto oldest =
                std::min_element(keyCache.begin(), keyCache.end(),
                                 [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
            keyCache.erase(oldest);
        }
        keyCache.push_back(CachedKey{std::string(passPhrase), ByteVector(salt.begin(), salt.end()),
                                     iterations, length, derived.Value(), ++keyCacheClock});
    }
    return derived;
}

} // namespace engine
