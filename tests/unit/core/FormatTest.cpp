/*
 * Checks how patterns with numbered placeholders turn into text, from number, date and span
 * formats to the choice of Korean particles. A pattern that cannot be followed still yields text:
 * the faulty piece stays as written, the rest is filled in and a warning goes to the log. The
 * fault test observes those warnings through a listener that is registered for the lifetime of a
 * local object. The other tests run tables of pattern and expected text through the formatter.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts the warnings written while it lives.
class WarningCounter {
public:
    // The listener captures this, so it writes to the object at the address where it was
    // constructed.
    WarningCounter()
        : m_id(Log::AddListener([this](LogLevel level, std::string_view, std::string_view) {
              m_count += level == LogLevel::Warning ? 1 : 0;
          }))
    {
    }
    // Unregistering here keeps the log from calling into an object that no longer exists.
    ~WarningCounter() { Log::RemoveListener(m_id); }
    int Count() const { return m_count; }

private:
    // Declared before m_id so that the count is already zero when the listener is registered;
    // members are initialised in declaration order.
    int m_count = 0;
    int m_id;
};

} // namespace

TEST(Format, NumberFormats)
{
    struct Case {
        const char* pattern;
        FormatArg arg;
        const char* text;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Rounding follows the decimal
    // digits rather than the stored binary value, so 2.675 gives 2.68 although the double lies
    // slightly below it. A result that rounds to zero loses its minus sign. A trailing comma
    // divides by a thousand, and a percent sign inside the braces multiplies by a hundred, while
    // one outside is plain text. Strings ignore the number format.
    const Case cases[] = {
        {"{0}", 42, "42"},
        {"{0}", 2.5f, "2.5"},
        {"{0}", 0.1f * 3, "0.3"},
        {"{0}", 1.0 / 3, "0.333333333333333"},
        {"{0}", std::int64_t{-9000000000}, "-9000000000"},
        {"{0}", std::uint8_t{7}, "7"},
        {"{0}", true, "true"},
        {"{0:D2}", 7, "07"},
        {"{0:D2}", 123, "123"},
        {"{0:D3}", -5, "-005"},
        {"{0:D}", 12, "12"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 5.5, "06"},
        {"{0:00}:{1:00}", 0, "00:00"},
        {"{0:#}", 0, ""},
        {"{0:#}", 0.4f, ""},
        {"{0:#}%", 49.5f, "50%"},
        {"{0:#}", 2.5, "3"},
        {"{0:#}", -2.5, "-3"},
        {"{0:0}", -0.3, "0"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", 12, "12"},
        {"{0:#,##0}", -1234, "-1,234"},
        {"{0:#,#}", 0, ""},
        {"{0:#,#}", 1000, "1,000"},
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N2}", 1234.5f, "1,234.50"},
        {"{0:N}", 0, "0.00"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:F0}", 9.5f, "10"},
        {"{0:F3}", 7, "7.000"},
        {"{0:0.##}", 3.14159, "3.14"},
        {"{0:0.##}", 3.1, "3.1"},
        {"{0:0.00}", 3, "3.00"},
        {"{0:#.#}", 0.05, ".1"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:#,##0,}", 1234567, "1,235"},
        {"{0:X}", 255, "FF"},
        {"{0:X2}", 10, "0A"},
        {"{0:x4}", 0xBEEF, "beef"},
        {"{0:X6}", 0xFF8000, "FF8000"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", std::uint8_t{200}, "C8"},
        {"{0:G3}", 3.14159, "3.14"},
        {"{0:'#'0}", 5, "#5"},
        {"{0:D2}", std::string("abc"), "abc"},
        {"{0:#,##0}", std::string("1,234"), "1,234"},
    };
    for (const auto& c : cases) {
        // The second argument serves the pattern that also uses {1}; for the others it shows that
        // a surplus argument is accepted.
        EXPECT_EQ(Format(c.pattern, std::vector<FormatArg>{c.arg, FormatArg(0)}), c.text) << c.pattern;
    }
}

TEST(Format, PlaceholdersAlignmentAndBraces)
{
    EXPECT_EQ(Format("{1} of {0}", 3, "two"), "two of 3");
    EXPECT_EQ(Format("{0}{0}", "ab"), "abab");
    // A positive width pads on the left and a negative one on the right. Padding comes after
    // formatting, so 7 first becomes "07" and then fills four places.
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    EXPECT_EQ(Format("[{0,4:D2}]", 7), "[  07]");
    // Width counts characters, not bytes: this single character takes three bytes in UTF-8 and
    // still receives two blanks.
    EXPECT_EQ(Format("[{0,3}]", "\xea\xb0\x80"), "[  \xea\xb0\x80]");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format("{0:HH:mm}", *DateTime::FromParts(2024, 3, 9, 7, 5)), "07:05");
}

TEST(Format, FaultsLogAndKeepTheRestOfTheText)
{
    struct Case {
        const char* pattern;
        const char* text;
    };
    // An index without an argument, a name, a negative index and an unclosed brace stay in the
    // text as written. A lone brace does not stop a later placeholder from being filled. The last
    // row is the valid one, for comparison.
    const Case cases[] = {
        {"a {1} b", "a {1} b"}, {"a {x} b", "a {x} b"},
        {"open {0", "open {0"}, {"lone } brace {0}", "lone } brace 5"},
        {"{ {0}", "{ 5"},       {"{-1}", "{-1}"},
        {"{0:D2}", "05"},
    };
    for (const auto& c : cases) {
        // A new counter in each round starts from zero, so warnings from earlier patterns don't
        // add up.
        WarningCounter warnings;
        EXPECT_EQ(Format(c.pattern, 5), c.text) << c.pattern;
        EXPECT_EQ(warnings.Count(), std::string_view(c.text) == "05" ? 0 : 1) << c.pattern;
    }
    WarningCounter warnings;
    // D is for whole numbers. A fractional value falls back to its plain text and logs one
    // warning.
    EXPECT_EQ(Format("{0:D2}", 2.5f), "2.5");
    EXPECT_EQ(warnings.Count(), 1);
}

TEST(Format, DateTimeAndSpanFormats)
{
    const DateTime at = *DateTime::FromParts(2024, 2, 29, 13, 4, 5, 67);
    struct Case {
        const char* format;
        const char* text;
    };
    // Lower-case f keeps trailing zeros and upper-case F drops them, so 67 ms under FFFF reads
    // .067. Quotes and a backslash make the letters after them literal.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-02-29 13:04:05"},
        {"HH:mm", "13:04"},
        {"mm:ss", "04:05"},
        {"dd", "29"},
        {"d/M/yy", "29/2/24"},
        {"hh:mm tt", "01:04 PM"},
        {"h t", "1 P"},
        {"ss.fff", "05.067"},
        {"ss.FFFF", "05.067"},
        {"ddd, MMM d", "Thu, Feb 29"},
        {"dddd MMMM", "Thursday February"},
        {"'Day' d \\d", "Day 29 d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDateTime(at, c.format), c.text) << c.format;
    }
    // With no fraction left to show, FFF also removes the dot before it.
    EXPECT_EQ(FormatDateTime(*DateTime::FromParts(2024, 1, 1), "HH:mm:ss.FFF"), "00:00:00");

    // A span's hours leave out its whole days, so 26 hours show as 02 unless d is in the format.
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(FormatTimeSpan(span, "hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(FormatTimeSpan(span, "d\\.hh\\:mm"), "1.02:03");
    EXPECT_EQ(FormatTimeSpan(span, "mm':'ss'.'ff"), "03:04.50");
    // Custom span formats write no sign. The percent sign lets a single letter stand as a custom
    // format.
    EXPECT_EQ(FormatTimeSpan(-span, "%h"), "2");
    // The lowest span has no positive counterpart in 64 bits, yet its days have to print as a
    // plain magnitude.
    EXPECT_EQ(FormatTimeSpan(TimeSpan::MinValue(), "dddddddd"), "10675199");
}

TEST(Format, KoreanParticlesFollowTheWordBeforeThem)
{
    struct Case {
        const char* pattern;
        const char* word;
        const char* expected;
    };
    // The pair may be written in either order; the last sound of the inserted word decides which
    // form remains, not the position in the pattern.
    const Case cases[] = {
        // A final consonant takes the first form, a vowel the second.
        {"{0}을(를) 얻었습니다.", "불씨 세트", "불씨 세트를 얻었습니다."},
        {"{0}을(를) 얻었습니다.", "검", "검을 얻었습니다."},
        {"{0}를(을) 얻었습니다.", "검", "검을 얻었습니다."},
        {"{0}이(가) 열렸습니다", "상자", "상자가 열렸습니다"},
        {"{0}이(가) 열렸습니다", "문", "문이 열렸습니다"},
        {"{0}은(는) 준비 중", "전사", "전사는 준비 중"},
        {"{0}와(과) 함께", "동료", "동료와 함께"},
        {"{0}와(과) 함께", "길드원", "길드원과 함께"},
        // A final ㄹ takes "로", like a vowel, and only there.
        {"{0}(으)로 이동", "마을", "마을로 이동"},
        {"{0}으로(로) 이동", "탑", "탑으로 이동"},
        {"{0}을(를)", "마을", "마을을"},
        // Digits end as they are read: 3 (삼), 2 (이), 1 (일).
        {"{0}을(를)", "3", "3을"},
        {"{0}을(를)", "x2", "x2를"},
        {"{0}(으)로", "1", "1로"},
        // Colour markup between the word and the particle is looked through.
        {"{0}을(를) 뽑았습니다", "[FF8800]전설 검[-]", "[FF8800]전설 검[-]을 뽑았습니다"},
        {"{0}을(를) 뽑았습니다", "[FF8800]나무 방패[-]", "[FF8800]나무 방패[-]를 뽑았습니다"},
        // A word whose reading is unknown keeps both forms, as does a pair after a blank.
        {"{0}을(를)", "Arden", "Arden을(를)"},
        {"{0} 을(를)", "검", "검 을(를)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.pattern, c.word), c.expected) << c.pattern << " / " << c.word;
    }
    // Brackets after a word that hold no particle are ordinary text and stay.
    EXPECT_EQ(Format("{0}(+{1})", "검", 3), "검(+3)");
}
