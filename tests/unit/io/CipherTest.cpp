/*
 * Checks AES and PBKDF2 against fixed answers, then against arguments that have to be refused. The
 * AES tests share one key and IV through a fixture, and the small helpers turn hex, text and
 * number runs into byte vectors. Known answers pin the exact bytes, while a round trip covers data
 * too long to list. The cached key derivation is compared with the uncached one from several
 * threads at once, then with variations of its own arguments.
 */
#include "engine/io/Cipher.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

ByteVector FromHex(std::string_view hex)
{
    ByteVector bytes;
    // Comparing i + 1 keeps substr on whole pairs: an empty string gives no bytes, and an odd last
    // digit is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

ByteVector FromText(std::string_view text)
{
    return ByteVector(text.begin(), text.end());
}

ByteVector Sequence(int first, int count)
{
    ByteVector bytes;
    for (int i = 0; i < count; ++i) {
        // The cast keeps the low eight bits. The highest run used here, 0xf0 plus 15, ends exactly
        // at 0xff and does not wrap.
        bytes.push_back(static_cast<std::uint8_t>(first + i));
    }
    return bytes;
}

// Key 00..1f and IV f0..ff; expected cipher texts computed with the openssl tool.
class Aes : public testing::Test {
protected:
    const ByteVector key = Sequence(0x00, 32);
    const ByteVector iv = Sequence(0xf0, 16);
};

TEST_F(Aes, KnownAnswers)
{
    // The first text has 17 bytes, so padding fills it up to 32. The empty text still gives one
    // whole block, all of it padding.
    const std::pair<std::string, std::string> cases[] = {
        {"Solvane data file", "82e07bba14ccd688bd3d6d466c49c658fa4ffade17cbd2d1ba01b67ad7326488"},
        {"", "edaf9e57d045ac857f023f9dc238b14e"},
    };
    for (const auto& [plain, cipher] : cases) {
        Result<ByteVector> encrypted = AesEncrypt(FromText(plain), key, iv);
        ASSERT_TRUE(encrypted.Ok()) << encrypted.Error();
        EXPECT_EQ(encrypted.Value(), FromHex(cipher)) << plain;

        // Decrypts the listed cipher text, not the result above, so each direction is checked on
        // its own.
        Result<ByteVector> decrypted = AesDecrypt(FromHex(cipher), key, iv);
        ASSERT_TRUE(decrypted.Ok()) << decrypted.Error();
        EXPECT_EQ(decrypted.Value(), FromText(plain));
    }
}

TEST_F(Aes, RoundTripOfLongData)
{
    ByteVector plain(100000);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<std::uint8_t>(i * 7);
    }
    Result<ByteVector> encrypted = AesEncrypt(plain, key, iv);
    ASSERT_TRUE(encrypted.Ok());
    // 100000 is a multiple of 16, so the remainder is 0 and a full block of padding is added:
    // 100016 bytes.
    EXPECT_EQ(encrypted.Value().size(), 100000u + 16 - 100000 % 16);
    EXPECT_EQ(AesDecrypt(encrypted.Value(), key, iv).Value(), plain);
}

TEST_F(Aes, BadPaddingFails)
{
    // Single blocks whose plain text ends in 00, in 11 (more than a block), and in
    // 03 02 (a pad length the bytes before it do not repeat).
    const char* cases[] = {
        "363762ad7c5b16c07821c29bd1e7d793",
        "5337f01f20b1c3a877c82ac77e40496f",
        "86ed0afde7094654e8df3511b861fe3b",
    };
    for (const char* cipher : cases) {
        Result<ByteVector> decrypted = AesDecrypt(FromHex(cipher), key, iv);
        ASSERT_FALSE(decrypted.Ok()) << cipher;
        // Each input is exactly one block, so its length is acceptable and the refusal has to come
        // from the padding check.
        EXPECT_NE(decrypted.Error().find("padding"), std::string::npos) << decrypted.Error();
    }
}

TEST_F(Aes, BadLengthsAndKeysFail)
{
    // This is the cipher text of the empty string from the known answers. It decrypts under the
    // fixture's key and IV, so each decryption below fails because of what was changed.
    const ByteVector good = FromHex("edaf9e57d045ac857f023f9dc238b14e");
    EXPECT_FALSE(AesDecrypt({}, key, iv).Ok());
    EXPECT_FALSE(AesDecrypt(ByteSpan(good).first(15), key, iv).Ok());
    // 34 hex digits make 17 bytes, one more than a block.
    EXPECT_FALSE(AesDecrypt(FromHex(std::string(34, 'a')), key, iv).Ok());
    // A 16-byte key is a valid AES size in general, but these functions have to refuse it.
    EXPECT_FALSE(AesDecrypt(good, Sequence(0, 16), iv).Ok());
    EXPECT_FALSE(AesEncrypt(good, key, Sequence(0, 8)).Ok());
}

TEST(Pbkdf2, Rfc6070Vectors)
{
    struct Case {
        std::string passPhrase;
        std::string salt;
        int iterations;
        std::size_t length;
        std::string expected;
    };
    // SHA-1 yields 20 bytes per block, so the 25-byte case needs a second block, cut to 5 bytes.
    // The last case passes explicit lengths because a plain literal would end at its zero byte: 4
    // + 1 + 4 is 9.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        Result<ByteVector> key = Pbkdf2Sha1(c.passPhrase, FromText(c.salt), c.iterations, c.length);
        ASSERT_TRUE(key.Ok()) << key.Error();
        EXPECT_EQ(key.Value(), FromHex(c.expected)) << c.passPhrase << " " << c.iterations;
    }
    EXPECT_FALSE(Pbkdf2Sha1("p", FromText("s"), 0, 20).Ok());
    EXPECT_FALSE(Pbkdf2Sha1("p", FromText("s"), 1, 0).Ok());
}

TEST(Pbkdf2, CacheGivesTheSameKeysFromManyThreads)
{
    const ByteVector salt = FromText("fifteen bytes!!");
    const std::string names[] = {"Config.vorp", "Data.vorp", "Receipt.vorp"};
    // More names than the cache keeps, so entries are also dropped meanwhile.
    std::vector<std::thread> threads;
    // One counter per thread: no two threads write the same element, so no lock is needed.
    std::vector<int> mismatches(8, 0);
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it; the rest is captured by
        // reference and has to outlive the threads.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 40; ++round) {
                // Even rounds cycle through all three shared names. Odd rounds mix in others, some
                // of which coincide: thread 1 in round 3 and thread 3 in round 1 both ask for
                // chart3.
                const std::string name =
                    round % 2 == 0 ? names[round % 3] : "chart" + std::to_string(round * t);
                const ByteVector cached = Pbkdf2Sha1Cached(name, salt, 1000, 48).Value();
                if (cached != Pbkdf2Sha1(name, salt, 1000, 48).Value()) {
                    ++mismatches[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    // Joining comes first, since the threads write to mismatches until they end.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
    // Keys differ by every part of the cache key.
    const ByteVector base = Pbkdf2Sha1Cached("Config.vorp", salt, 1000, 48).Value();
    EXPECT_NE(base, Pbkdf2Sha1Cached("Config.vorp", salt, 999, 48).Value());
    EXPECT_NE(base, Pbkdf2Sha1Cached("Config.vorp", FromText("another salt..."), 1000, 48).Value());
    // A shorter PBKDF2 key is a prefix of the longer one, so only the size can differ here. A
    // cache that ignored the length would return 48 bytes and fail.
    EXPECT_EQ(Pbkdf2Sha1Cached("Config.vorp", salt, 1000, 32).Value(),
              ByteVector(base.begin(), base.begin() + 32));
}

} // namespace
} // namespace engine
