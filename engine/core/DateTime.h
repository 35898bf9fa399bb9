#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in 100 ns ticks. Arithmetic saturates at the smallest and
// largest span instead of overflowing.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    // Days, hours, minutes, seconds and milliseconds added up, saturating.
    TimeSpan(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
             std::int64_t milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // From a count of units, rounded to the nearest tick; saturates, NaN gives zero.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    // Components: whole days, then hours 0 to 23, minutes and seconds 0 to 59 and
    // milliseconds 0 to 999 of what is left; all negative for a negative span.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    TimeSpan operator-() const;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // "[-][d.]hh:mm:ss[.fffffff]": days only when not 0, the fraction only when not 0.
    std::string ToString() const;
    // A custom span format ("hh\\:mm\\:ss", "mm\\:ss", "%d"...), see Format.h.
    std::string ToString(std::string_view format) const;

private:
    std::int64_t m_ticks = 0;
};

enum class DayOfWeek : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day without a zone, in 100 ns ticks since
// 0001-01-01 00:00:00 (proleptic Gregorian calendar). It stays between MinValue and
// MaxValue: adding or subtracting saturates there, and the difference of any two
// values, MinValue and MaxValue included, is exact.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside the range are clamped into it.
    static DateTime FromTicks(std::int64_t ticks);
    // Nothing when a part is out of its range (month 1 to 12, day within the month,
    // hour 0 to 23, minute and second 0 to 59, millisecond 0 to 999).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    // The local clock, and the clock in universal time.
    static DateTime Now();
    static DateTime UtcNow();
    // Milliseconds since 1970-01-01 00:00:00, taken as a date-time in the same zone
    // as the count (normally universal time); clamped into the range.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixMilliseconds() const;
    // Shifts a universal time to the local zone and back.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    constexpr std::int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    // Midnight at the start of this date.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double milliseconds) const
    {
        return Add(TimeSpan::FromMilliseconds(milliseconds));
    }
    // Whole months and years; the day is cut to the end of a shorter month.
    DateTime AddMonths(std::int64_t months) const;
    DateTime AddYears(std::int64_t years) const;

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

    // The default text form, "yyyy-MM-dd HH:mm:ss", followed by "." and the tick
    // fraction without trailing zeros when the time has one (up to 7 digits). It is
    // the same everywhere and TryParse reads it back to the same tick.
    std::string ToString() const;
    // A custom date-time format ("HH:mm", "yyyy-MM-dd", "mm:ss"...), see Format.h.
    std::string ToString(std::string_view format) const;

    // Reads the default text form and the general forms servers send, with blanks
    // around them allowed:
    //   "yyyy-MM-dd", "yyyy/MM/dd" (date only: midnight),
    //   either of those, then " " or "T", then "HH:mm[:ss[.f...]]" (fraction digits
    //   beyond the seventh are dropped), optionally followed by "Z" or an offset "+HH:mm", "-HH:mm", "+HHmm".
    // A time with a zone is turned into local time. Nothing for any other text or a
    // date outside the calendar.
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    constexpr explicit DateTime(std::int64_t ticks) : m_ticks(ticks) {}

    std::int64_t m_ticks = 0;
};

} // namespace engine
