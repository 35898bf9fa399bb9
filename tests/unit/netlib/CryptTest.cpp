// Scrambling byte for byte, the check value, and the tables from the settings.

#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/net/lib/CPacket.h"
#include "game/net/lib/Crypt.h"
#include "tests/unit/netlib/NetTestSupport.h"

using namespace W6NetLib;
using namespace nettest;

namespace {

CPacket HeaderOnly()
{
    return CPacket(static_cast<short>(4104));
}

// The length is set after the body is written, so a two-byte body gives a frame of 18 bytes.
CPacket WithBody(const Bytes& body)
{
    CPacket packet(static_cast<short>(4104));
    packet.WriteBytes(body.data(), static_cast<int>(body.size()));
    packet.SetSize();
    return packet;
}

} // namespace

TEST(Crypt, AHeaderOnlyFrameSendsItsTailAsTheCheckValue)
{
    // Encrypt and Decrypt are static and get no keys as arguments, so the shared tables have to be
    // loaded first.
    UseTestKeys();
    struct Case {
        std::uint32_t nCounter;
        const char* wire;
    };
    // Counters 3 and 11 share block key 3 but not the tail key (0x83, 0x8B).
    const Case cases[] = {
        {3, "10 00  00 00 00 00 08 10 00 00  83 83 83 83 8B 93"},
        {11, "10 00  00 00 00 00 08 10 00 00  8B 8B 8B 8B 83 9B"},
    };
    for (const auto& test : cases) {
        auto packet = HeaderOnly();
        Crypt::Encrypt(test.nCounter, packet);
        EXPECT_EQ(Frame(packet), Hex(test.wire)) << test.nCounter;
        EXPECT_TRUE(Crypt::Decrypt(test.nCounter, packet));
        // Decrypt works in place and also sets the check value back to zero, as in a fresh header.
        EXPECT_EQ(Frame(packet), Frame(HeaderOnly()));
    }
}

TEST(Crypt, AnEighteenByteFrameHasTwoBlocksAndNoTail)
{
    UseTestKeys();
    auto packet = WithBody(Hex("AA BB"));
    Crypt::Encrypt(11, packet);
    // Block key 3 is 0x3132333435363738; the check value is the plain second block.
    EXPECT_EQ(Frame(packet), Hex("12 00  00 00 00 00 08 10 AA BB  38 37 36 35 3C 23 98 8A"));
}

TEST(Crypt, DecryptRestoresTheFrameAndAnyFlippedBitFailsIt)
{
    UseTestKeys();
    std::mt19937 random(7);
    // A body of 21 bytes makes a frame of 37. Behind the length that leaves four blocks of eight
    // and a tail of three, so both paths run.
    Bytes body(21);
    for (auto& byte : body) {
        byte = static_cast<std::uint8_t>(random());
    }
    const auto plain = WithBody(body);
    auto scrambled = plain;
    Crypt::Encrypt(5, scrambled);
    // The length stays readable, because a receiver needs it to find the end of the frame before
    // it can decrypt.
    EXPECT_EQ(Frame(scrambled)[0], Frame(plain)[0]);
    EXPECT_EQ(Frame(scrambled)[1], Frame(plain)[1]);

    auto restored = scrambled;
    ASSERT_TRUE(Crypt::Decrypt(5, restored));
    EXPECT_EQ(Frame(restored), Frame(plain));
    auto otherCounter = scrambled;
    // Sender and receiver must be at the same counter, since a frame made with 5 is refused with
    // 6.
    EXPECT_FALSE(Crypt::Decrypt(6, otherCounter));

    const int nLength = plain.GetSize();
    // Starts behind the length and tries bytes 2 to 36, which makes 35 * 8 = 280 damaged copies.
    for (int at = 2; at < nLength; ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            auto damaged = scrambled;
            damaged.GetBuffer()[at] ^= static_cast<std::uint8_t>(1 << bit);
            EXPECT_FALSE(Crypt::Decrypt(5, damaged)) << "byte " << at << " bit " << bit;
        }
    }
}

TEST(Crypt, TheTablesComeFromTheSettings)
{
    const auto good = engine::Json::Parse(R"({"blockKeys": ["0102030405060708", "1112131415161718",
        "2122232425262728", "3132333435363738", "4142434445464748", "5152535455565758", "6162636465666768",
        "7172737475767778"], "tailKeys": "808182838485868788898A8B8C8D8E8F"})");
    ASSERT_TRUE(good.Ok());
    ASSERT_TRUE(Crypt::LoadKeys(good.tree).Ok());
    EXPECT_TRUE(Crypt::HasKeys());
    auto packet = WithBody(Hex("AA BB"));
    Crypt::Encrypt(11, packet);
    // The same bytes as in the eighteen-byte test: counter 11 picks entry 11 % 8 = 3 of the block
    // keys, whose hex text is read as one number with the highest byte first.
    EXPECT_EQ(Frame(packet), Hex("12 00  00 00 00 00 08 10 AA BB  38 37 36 35 3C 23 98 8A"));

    // In turn: no block keys, block keys too short, tail keys too short, and a block key with
    // letters that are not hex digits.
    const char* bad[] = {
        R"({"tailKeys": "808182838485868788898A8B8C8D8E8F"})",
        R"({"blockKeys": ["01", "11", "21", "31", "41", "51", "61", "71"],
            "tailKeys": "808182838485868788898A8B8C8D8E8F"})",
        R"({"blockKeys": ["0102030405060708", "1112131415161718", "2122232425262728", "3132333435363738",
            "4142434445464748", "5152535455565758", "6162636465666768", "7172737475767778"],
            "tailKeys": "8081"})",
        R"({"blockKeys": ["zz02030405060708", "1112131415161718", "2122232425262728", "3132333435363738",
            "4142434445464748", "5152535455565758", "6162636465666768", "7172737475767778"],
            "tailKeys": "808182838485868788898A8B8C8D8E8F"})",
    };
    for (const char* text : bad) {
        const auto parsed = engine::Json::Parse(text);
        // The text is valid JSON, so the refusal comes from LoadKeys and not from the parser.
        ASSERT_TRUE(parsed.Ok());
        EXPECT_FALSE(Crypt::LoadKeys(parsed.tree).Ok()) << text;
    }
}
