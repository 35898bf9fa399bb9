/*
 * Covers the text helpers: Base64, URL and form encoding, UTF-8 output, UTF-16 length, ASCII case,
 * hex digits, trimming, splitting, joining and file names. The tests are independent and compare
 * against literal results, with decoders returning an empty optional for malformed input.
 */
#include "engine/core/Text.h"

#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace engine;

TEST(Text, Base64RoundTripsAndKnownForms)
{
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // One, two and three input bytes give two, one and no padding signs.
    const Case cases[] = {{"", ""},       {"f", "Zg=="},          {"fo", "Zm8="},      {"foo", "Zm9v"},
                          {"12", "MTI="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(c.plain)), c.encoded);
        EXPECT_EQ(Base64DecodeText(c.encoded), c.plain);
    }
    // Covers all byte values, including zero, which the C strings above cannot carry.
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    // Line breaks and blanks in the encoded text are skipped.
    EXPECT_EQ(Base64DecodeText("Zm9v\nYmFy "), "foobar");
}

TEST(Text, Base64RejectsInvalidInput)
{
    // Padding must be complete, at the end and no longer than needed, and the URL variant of the
    // alphabet is refused.
    for (const char* bad :
         {"Zg", "Zg=", "Z===", "====", "Zm9", "Zm9v!", "Zg==Zg==", "Zm=v", "Zm9v=", "-_8=", "Zm9v\xC3\xA9"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

TEST(Text, UrlAndFormEncoding)
{
    EXPECT_EQ(UrlEncode("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
    // Decoding reads a plus as a blank, though encoding writes %20. Lower-case hex digits are
    // accepted.
    EXPECT_EQ(UrlDecode("a%20b+c%2f"), "a b c/");
    EXPECT_FALSE(UrlDecode("%4").has_value());
    EXPECT_FALSE(UrlDecode("%zz").has_value());
    EXPECT_EQ(FormEncode({{"v1", "x y"}, {"name", "a&b"}, {"e", ""}}), "v1=x%20y&name=a%26b&e=");
}

TEST(Text, AppendUtf8TakesOneToFourBytesAtEachBoundary)
{
    // The rows sit on both sides of each change in length: 0x7F takes one byte and 0x80 two, 0x7FF
    // two and 0x800 three, 0xFFFF three and 0x10000 four.
    const std::pair<char32_t, std::string> cases[] = {
        {U'A', "A"},
        {0x7F, "\x7f"},
        {0x80, "\xc2\x80"},
        {0x7FF, "\xdf\xbf"},
        {0x800, "\xe0\xa0\x80"},
        {0xAC00, "\xea\xb0\x80"},
        {0xFFFF, "\xef\xbf\xbf"},
        {0x10000, "\xf0\x90\x80\x80"},
        {0x10FFFF, "\xf4\x8f\xbf\xbf"},
    };
    for (const auto& [code, bytes] : cases) {
        // Starts with text in place to show that the bytes are appended rather than assigned.
        std::string out = "x";
        AppendUtf8(out, code);
        EXPECT_EQ(out, "x" + bytes) << static_cast<std::uint32_t>(code);
    }
}

TEST(Text, Utf16LengthCaseTrimSplit)
{
    EXPECT_EQ(Utf16Length("abc"), 3u);
    EXPECT_EQ(Utf16Length("\xea\xb0\x80\xeb\x82\x98"), 2u); // two Hangul syllables
    EXPECT_EQ(Utf16Length("\xf0\x9f\x98\x80"), 2u);         // beyond U+FFFF
    // Each byte that cannot be decoded counts as one unit, hence 2 here and 3 for the surrogate
    // below.
    EXPECT_EQ(Utf16Length("\xff\xc3"), 2u);                 // not UTF-8
    EXPECT_EQ(Utf16Length("\xed\xa0\x80"), 3u);             // an encoded surrogate

    // The two bytes of the accented letter must pass through unchanged.
    EXPECT_EQ(ToLowerAscii("Hello WORLD \xc3\x89"), "hello world \xc3\x89");
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('a'), 10);
    EXPECT_EQ(HexDigitValue('F'), 15);
    // The neighbours of each digit range are not digits.
    for (const char c : std::string_view("/:`g@G")) {
        EXPECT_EQ(HexDigitValue(c), -1) << c;
    }
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("a"), "a");
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // Splitting empty text gives one empty piece, not an empty list.
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Join({"a", "b", "c"}, ", "), "a, b, c");
}

TEST(Text, FileNamePart)
{
    EXPECT_EQ(FileNamePart("/home/p/.local/share/Config.vorp"), "Config.vorp");
    EXPECT_EQ(FileNamePart("C:\\data\\Data.vorp"), "Data.vorp");
    // The query and the fragment are cut off along with the folders.
    EXPECT_EQ(FileNamePart("https://cdn.example/charts/jq_class_chart.vorp?v=3#x"), "jq_class_chart.vorp");
    EXPECT_EQ(FileNamePart("file:////tmp/package/AssetBundleConfig.vorp"), "AssetBundleConfig.vorp");
    EXPECT_EQ(FileNamePart("plain"), "plain");
    EXPECT_EQ(FileNamePart("dir/"), "");
}
