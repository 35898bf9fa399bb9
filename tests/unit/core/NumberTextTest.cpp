/*
 * Checks number formatting, parsing, rounding, saturating and wrapping arithmetic, and
 * bounds-checked list access against fixed expected values. The tests share no state; some run a
 * table of inputs through one function and print the input that fails. The parsers return an
 * optional, so comparing a result with a plain number also checks that parsing succeeded, while
 * bad input must leave the optional empty.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(NumberText, GeneralFormOfFloatAndDouble)
{
    struct Case {
        double value;
        bool single;
        const char* text;
    };
    // A float shows at most seven significant digits and a double fifteen, so 1/3 differs between
    // the two. 16777216 has eight digits and becomes 1.677722E+07 as a float, while 1234567 still
    // fits and stays plain. Among small values 0.0001 stays plain and 1.5e-5 takes an exponent.
    const Case cases[] = {
        {0.0, true, "0"},
        {-0.0, true, "-0"},
        {33.0, false, "33"},
        {12.5, false, "12.5"},
        {0.1, true, "0.1"},
        {1.0 / 3, true, "0.3333333"},
        {1.0 / 3, false, "0.333333333333333"},
        {16777216.0, true, "1.677722E+07"},
        {1234567.0, true, "1234567"},
        {1e20, true, "1E+20"},
        {1.5e-5, true, "1.5E-05"},
        {0.0001, true, "0.0001"},
        {-2.5e100, false, "-2.5E+100"},
        {123456789012345.0, false, "123456789012345"},
        {1234567890123456.0, false, "1.23456789012346E+15"},
        {std::numeric_limits<double>::quiet_NaN(), false, "NaN"},
        {-std::numeric_limits<double>::infinity(), true, "-Infinity"},
    };
    for (const auto& c : cases) {
        // The cast selects the float overload; without it every row would be formatted as a
        // double.
        const std::string text = c.single ? ToText(static_cast<float>(c.value)) : ToText(c.value);
        EXPECT_EQ(text, c.text) << c.value;
    }
    // The nearest float is about 15.00000095, which rounds to 15.00000 at seven digits and then
    // loses its trailing zeros.
    EXPECT_EQ(ToText(15.000001f), "15");
    EXPECT_EQ(ToText(-7), "-7");
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // A byte must print as a number, not as the character with that code.
    EXPECT_EQ(ToText(std::uint8_t{200}), "200");
}

TEST(NumberText, ParsesIntegersWithBlanksAndSignOnly)
{
    EXPECT_EQ(TryParseInt(" 7"), 7);
    EXPECT_EQ(TryParseInt("\t-12 \n"), -12);
    EXPECT_EQ(TryParseInt("+3"), 3);
    EXPECT_EQ(TryParseInt("2147483647"), 2147483647);
    EXPECT_EQ(TryParseInt("-2147483648"), std::numeric_limits<int>::min());
    // 2147483648 is one past the largest int. Blanks are allowed around the number but not between
    // the sign and the digits.
    for (const char* bad : {"", " ", "2147483648", "1.0", "1,000", "1e3", "+-1", "- 1", "12a", "0x10", "+"}) {
        EXPECT_FALSE(TryParseInt(bad).has_value()) << bad;
    }
    EXPECT_EQ(TryParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(TryParseLong("9223372036854775808").has_value());
    EXPECT_EQ(TryParseByte("255"), 255);
    EXPECT_FALSE(TryParseByte("300").has_value());
    EXPECT_FALSE(TryParseByte("-1").has_value());
}

TEST(NumberText, ParsesDecimalsWithGroupsAndExponent)
{
    struct Case {
        const char* text;
        double value;
    };
    // Commas are skipped without checking group sizes, so "-1,2,3" reads as -123. An exponent too
    // small for a double gives 0, whereas 1e400 below is refused.
    const Case cases[] = {
        {"33", 33},         {" 12.5 ", 12.5}, {"-0.25", -0.25}, {"+1e3", 1000},  {"1,234.5", 1234.5},
        {"1,000,000", 1e6}, {".5", 0.5},      {"5.", 5},        {"2E-2", 0.02},  {"1e-400", 0},
        {"-1,2,3", -123},   {"0.1", 0.1},     {"007", 7},       {"1.5e+2", 150},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryParseDouble(c.text), c.value) << c.text;
    }
    for (const char* bad :
         {"", ".", ",5", "1e", "1e+", "NaN", "Infinity", "1.2.3", "1e400", "12 3", "--1", "1,5.5.5"}) {
        EXPECT_FALSE(TryParseDouble(bad).has_value()) << bad;
    }
    // The float limits apply after parsing: 1e39 exceeds the largest float, about 3.4e38, and
    // 1e-50 drops to zero.
    EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
    EXPECT_FALSE(TryParseFloat("1e39").has_value());
    EXPECT_EQ(TryParseFloat("1e-50"), 0.0f);
}

TEST(NumberText, RoundsHalfToEven)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    // 0.125 and 0.375 are exact in binary, so at two digits they are true ties: 12.5 goes to 12
    // and 37.5 to 38.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(RoundHalfEven(1.006, 2), 1.01);
    EXPECT_EQ(RoundHalfEven(30.5f), 30.0f);
    EXPECT_EQ(RoundHalfEven(1e300, 2), 1e300);
}

TEST(NumberText, SnappedCeilAndTruncIgnoreSinglePrecisionNoise)
{
    // A stored potion percentage goes to a slider and back: P / 100 * 2, then
    // ceiling(slider * 100 * 0.5). Whole percentages must come back unchanged.
    for (int stored = 0; stored <= 50; ++stored) {
        // For 15 the float steps give about 15.00000095, which a plain ceiling would turn into 16.
        const float slider = static_cast<float>(stored) / 100.0f * 2.0f;
        EXPECT_EQ(SnappedCeil(slider * 100.0f * 0.5f), stored) << stored;
    }
    // A volume goes to a slider as v / 100 and back by truncating slider * 100.
    for (int volume = 0; volume <= 100; ++volume) {
        const float slider = static_cast<float>(volume) / 100.0f;
        EXPECT_EQ(SnappedTrunc(slider * 100.0f), volume) << volume;
    }
    // Real fractions still round: only noise close to a whole number is snapped away.
    EXPECT_EQ(SnappedCeil(15.2f), 16);
    EXPECT_EQ(SnappedCeil(-0.5f), 0);
    EXPECT_EQ(SnappedTrunc(52.9f), 52);
    EXPECT_EQ(SnappedCeil(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(NumberText, TruncationSaturatesAndWrapsAreDefined)
{
    EXPECT_EQ(TruncToInt(-2.9), -2);
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    EXPECT_EQ(TruncToInt(1e10), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncToInt(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncToLong(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TruncToLong(-9.3e18), std::numeric_limits<std::int64_t>::min());

    EXPECT_EQ(WrapAdd(std::numeric_limits<std::int32_t>::max(), 1), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(WrapSub(std::numeric_limits<std::int32_t>::min(), 1), std::numeric_limits<std::int32_t>::max());
    // The product is 2^32, whose low 32 bits are zero. In the next line -3 * 2^30 plus 2^32 is
    // 2^30.
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapMul(-3, 1 << 30), 1 << 30);
    // +2^31 does not fit in 32 bits, so negating the minimum wraps back to itself.
    EXPECT_EQ(WrapNeg(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
}

TEST(NumberText, CheckedIndex)
{
    std::vector<int> list = {4, 5};
    EXPECT_TRUE(IsIndex(1, list.size()));
    // A negative index must not pass by turning into a huge unsigned number.
    EXPECT_FALSE(IsIndex(-1, list.size()));
    EXPECT_FALSE(IsIndex(std::uint8_t{2}, list.size()));
    // ASSERT ends the test here on null, before the next line dereferences the pointer.
    ASSERT_NE(ItemAt(list, 1), nullptr);
    EXPECT_EQ(*ItemAt(list, 1), 5);
    EXPECT_EQ(ItemAt(list, 255), nullptr);
    EXPECT_EQ(ItemAt(list, std::numeric_limits<std::int64_t>::min()), nullptr);
}
