/*
 * Pins down the calendar and clock arithmetic of DateTime and TimeSpan, which both count ticks of
 * 100 nanoseconds. Arithmetic that leaves the range stops at its end instead of wrapping, while
 * calendar parts or text that name no real moment come back as an empty optional. Text is checked
 * in both directions: default output has to parse back to the same tick, and looser input forms
 * have to meet at one expected value. The clock test reads the machine's time and zone, so it
 * compares within tolerances.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace engine;

TEST(DateTime, RangeEndsAndTheirDifference)
{
    // Both ends are valid moments, so their distance is one tick short of 3652059 whole days. That
    // is why Days() gives 3652058 and the tick count equals MaxTicks itself.
    const DateTime min = DateTime::MinValue();
    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.ToString(), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(min.ToString(), "0001-01-01 00:00:00");
    const TimeSpan whole = max - min;
    EXPECT_EQ(whole.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(whole.Days(), 3652058);
    EXPECT_EQ((min - max).Ticks(), -DateTime::MaxTicks);
    EXPECT_GT(whole.TotalSeconds(), 3.15e11);

    // Sums past an end stay at that end. Callers can add an unlimited span such as
    // TimeSpan::MaxValue() without checking for overflow first.
    EXPECT_EQ(max + TimeSpan::FromDays(1), max);
    EXPECT_EQ(min - TimeSpan::FromSeconds(1), min);
    EXPECT_EQ(max.Add(TimeSpan::MaxValue()), max);
    EXPECT_EQ(min.Add(TimeSpan::MinValue()), min);
    EXPECT_EQ(max.AddYears(1), max);
    EXPECT_EQ(min.AddMonths(-1), min);
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // A signed 64-bit range reaches one further below zero than above it, so negating its lowest
    // value has no exact result. The span clamps to MaxValue instead.
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    // Doubles are clamped before they become ticks, because converting an out-of-range double to
    // an integer is undefined in C++. NaN has no nearest end and becomes zero.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
}

TEST(DateTime, CalendarParts)
{
    // FromParts returns an optional, so the dereference relies on these parts being valid.
    // February 29 is day 31 + 29 = 60 of the year.
    const DateTime at = *DateTime::FromParts(2024, 2, 29, 23, 59, 58, 999);
    EXPECT_EQ(at.Year(), 2024);
    EXPECT_EQ(at.Month(), 2);
    EXPECT_EQ(at.Day(), 29);
    EXPECT_EQ(at.Hour(), 23);
    EXPECT_EQ(at.Minute(), 59);
    EXPECT_EQ(at.Second(), 58);
    EXPECT_EQ(at.Millisecond(), 999);
    EXPECT_EQ(at.DayOfYear(), 60);
    EXPECT_EQ(at.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime::FromParts(2023, 1, 1)->DayOfWeek(), DayOfWeek::Sunday);
    // Day one of year 1 is a Monday with the value 1, which fixes the numbering that casts to int
    // rely on.
    EXPECT_EQ(static_cast<int>(DateTime::MinValue().DayOfWeek()), 1);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue().DayOfYear(), 365);
    EXPECT_EQ(DateTime::FromParts(2000, 12, 31)->DayOfYear(), 366);

    // Two seconds after 23:59:58.999 carries through minute, hour, day and month at once. The
    // milliseconds survive, and the text shows three fraction digits rather than seven.
    EXPECT_EQ(at.AddSeconds(2).ToString(), "2024-03-01 00:00:00.999");
    // Month and year steps keep the day where it exists and otherwise fall back to the last day of
    // the target month: January 31 gives February 29, and February 29 a year later gives the 28th.
    EXPECT_EQ(DateTime::FromParts(2024, 1, 31)->AddMonths(1), *DateTime::FromParts(2024, 2, 29));
    EXPECT_EQ(at.AddYears(1).Day(), 28);
    EXPECT_EQ(at.Date(), *DateTime::FromParts(2024, 2, 29));

    // A century year is a leap year when 400 divides it, so 1900 has no February 29 and 2000 has
    // one.
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29).has_value());
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24).has_value());

    EXPECT_EQ(DateTime::FromUnixMilliseconds(0), *DateTime::FromParts(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123).ToString(), "2023-11-14 22:13:20.123");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'700'000'000'123).ToUnixMilliseconds(), 1'700'000'000'123);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN), DateTime::MinValue());
}

TEST(DateTime, SpanComponents)
{
    // 90061.25 is 86400 + 3600 + 60 + 1.25, so the day, hour, minute and second parts each come
    // out as 1.
    const TimeSpan span = TimeSpan::FromSeconds(90061.25);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    EXPECT_EQ(span.Milliseconds(), 250);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 1501.0208333333333);
    EXPECT_EQ(span.ToString(), "1.01:01:01.2500000");
    // The sign applies to each component separately, while the text carries a single leading
    // minus.
    const TimeSpan back = -TimeSpan(0, 0, 0, 86399);
    EXPECT_EQ(back.Hours(), -23);
    EXPECT_EQ(back.Seconds(), -59);
    EXPECT_EQ(back.ToString(), "-23:59:59");
    EXPECT_EQ(TimeSpan(0, 0, 0, 3600 * 25).Hours(), 1);
}

TEST(DateTime, DefaultTextParsesBackExactly)
{
    // The last two samples have fractions of one tick and of .123 seconds, so both the longest and
    // a shortened fraction are read back.
    const DateTime samples[] = {
        DateTime::MinValue(),
        DateTime::MaxValue(),
        *DateTime::FromParts(2024, 7, 1, 9, 8, 7),
        DateTime::FromTicks(638'000'000'000'000'001),
        DateTime::FromTicks(638'000'000'001'230'000),
    };
    for (const DateTime& sample : samples) {
        const std::string text = sample.ToString();
        ASSERT_EQ(DateTime::TryParse(text), sample) << text;
    }
}

TEST(DateTime, ParsesServerForms)
{
    // Text without a zone is taken as it stands. Text with one is converted to local time:
    // 09:08:09 at +02:00 and 02:38:09 at -04:30 are both 07:08:09 UTC. Fraction digits beyond the
    // seventh are cut, so .123456789 becomes 1234567 ticks.
    const DateTime expected = *DateTime::FromParts(2024, 5, 6, 7, 8, 9);
    struct Case {
        const char* text;
        DateTime value;
    };
    const Case cases[] = {
        {"2024-05-06 07:08:09", expected},
        {" 2024-05-06T07:08:09 ", expected},
        {"2024/05/06 07:08:09", expected},
        {"2024/5/6 7:08:09", expected},
        {"2024-05-06 07:08:09.5", expected.AddMilliseconds(500)},
        {"2024-05-06T07:08:09.123", expected.AddMilliseconds(123)},
        {"2024-05-06T07:08:09.123456789", expected.AddTicks(1'234'567)},
        {"2024-05-06 07:08", expected.AddSeconds(-9)},
        {"2024-05-06", *DateTime::FromParts(2024, 5, 6)},
        {"2024-05-06T07:08:09Z", expected.ToLocalTime()},
        {"2024-05-06T09:08:09+02:00", expected.ToLocalTime()},
        {"2024-05-06T02:38:09-0430", expected.ToLocalTime()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::TryParse(c.text), c.value) << c.text;
    }
    // The whole text has to fit a form: a leftover "x", a sign without an offset, mixed separators
    // or an hour without minutes refuses it.
    for (const char* bad : {"", "2024", "2024-05", "2024-13-01", "2024-02-30", "2024-05-06 25:00:00",
                            "2024-05-06 07", "2024-05-06T07:08:09+", "2024-05/06", "20240506",
                            "2024-05-06 07:08:09 x", "tomorrow", "2024-05-06 07:60"}) {
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
    }
}

TEST(DateTime, ClocksAgree)
{
    // The two clocks are read one after the other, so the comparison allows five seconds between
    // them. The 14 hours are the largest UTC offset in civil use.
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_GT(utc.Year(), 2020);
    EXPECT_LT(std::abs((local.ToUniversalTime() - utc).TotalSeconds()), 5.0);
    EXPECT_LE(std::abs((local - utc).TotalHours()), 14.0);
}
