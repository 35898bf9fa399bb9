/*
 * Does calendar and duration arithmetic on 64-bit counts of 100-nanosecond ticks, a date being the
 * ticks since 0001-01-01. Calendar fields are not stored: ToCivil derives them from the ticks on
 * each request, and DaysFromCivil goes the other way. Sums that would overflow stick at a limit
 * instead of wrapping. Conversion to and from local time asks the system for the zone's offset at
 * the moment in question. TryParse reads text through a small cursor and checks the fields with
 * FromParts.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {

namespace {

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
// 1970-01-01 as ticks: 719,162 days of 864,000,000,000 ticks each.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr int DaysPer400Years = 146'097;
constexpr int DaysPer100Years = 36'524;
constexpr int DaysPer4Years = 1'461;
// Row 1 is for leap years. Entry m holds the days before month m + 1, and the thirteenth is the
// length of the year, so a month's length is the difference of two neighbours.
constexpr int DaysBeforeMonth[2][13] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                        {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both terms have the same sign, so the sign of b tells which
        // limit was passed.
        return b > 0 ? Int64Max : Int64Min;
    }
    return sum;
}

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        // Neither factor can be zero after an overflow, so the signs alone decide the limit.
        return (a < 0) != (b < 0) ? Int64Min : Int64Max;
    }
    return product;
}

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit)
{
    // Rounds to the nearest tick, as a fraction such as 0.1 has no exact double.
    return TimeSpan(TruncToLong(std::round(count * static_cast<double>(ticksPerUnit))));
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear; // from 0
};

// Peels off cycles of 400, 100 and 4 years, then single years, and leaves the day of the year. Day
// 738,944 gives 5 cycles of 400 with 8,459 left, none of 100, 5 of 4 with 1,154 left, and 3 years
// with 59 left: year 2000 + 20 + 3 + 1 = 2024, and day 59 is 29 February. The ticks must not be
// negative.
CivilDate ToCivil(std::int64_t ticks)
{
    auto days = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int cycles400 = days / DaysPer400Years;
    days -= cycles400 * DaysPer400Years;
    int cycles100 = days / DaysPer100Years;
    // The fourth century of a cycle is a day longer than the others. Its last day, 146,096,
    // divides to exactly 4 and would otherwise land in the next cycle.
    if (cycles100 == 4) {
        cycles100 = 3; // the last day of a 400-year cycle
    }
    days -= cycles100 * DaysPer100Years;
    // Needs no such correction: at most 36,524 days are left here, which gives 24.
    const int cycles4 = days / DaysPer4Years;
    days -= cycles4 * DaysPer4Years;
    int years = days / 365;
    if (years == 4) {
        years = 3; // the last day of a leap year
    }
    days -= years * 365;

    CivilDate date{};
    date.year = cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1;
    date.dayOfYear = days;
    const auto& before = DaysBeforeMonth[DateTime::IsLeapYear(date.year) ? 1 : 0];
    date.month = 1;
    // The last entry exceeds any day left here, so the scan ends by December.
    while (days >= before[date.month]) {
        ++date.month;
    }
    date.day = days - before[date.month - 1] + 1;
    return date;
}

// The inverse of ToCivil, with 0001-01-01 as day 0: 365 days for each earlier year, the leap days
// among them, then the days within the year. The month indexes the table, so callers must have it
// in 1 to 12.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 +
           DaysBeforeMonth[DateTime::IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
}

// The local zone's offset from universal time, in seconds, at a universal time.
std::int64_t LocalOffsetSeconds(std::int64_t utcTicks)
{
    const auto unixSeconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // The offset includes daylight saving in force at that moment. If the system can't convert the
    // time, local time is taken to equal universal time.
    if (localtime_r(&unixSeconds, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

// A small cursor for TryParse.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_at == m_text.size(); }
    // The zero character at the end matches no digit, blank or separator, so the other methods
    // need no end check of their own.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_at]; }
    bool Take(char c)
    {
        if (Peek() != c) {
            return false;
        }
        ++m_at;
        return true;
    }
    // Between min and max digits; -1 when there are fewer than min.
    int Number(int minDigits, int maxDigits, int* digitCount = nullptr)
    {
        // Stops at maxDigits and leaves the rest: Number(2, 2) on "0530" returns 5 and leaves
        // "30". Digits read before a failure stay consumed, so a caller can't go back and try
        // another form.
        int value = 0;
        int count = 0;
        while (count < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++m_at;
            ++count;
        }
        if (digitCount) {
            *digitCount = count;
        }
        return count < minDigits ? -1 : value;
    }
    void SkipDigits()
    {
        while (Peek() >= '0' && Peek() <= '9') {
            ++m_at;
        }
    }
    void SkipBlanks()
    {
        while (Peek() == ' ' || Peek() == '\t') {
            ++m_at;
        }
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// "Z", "+HH:mm", "+HHmm" or "+HH"; seconds east of universal time.
bool ReadZone(Reader& reader, std::int64_t& offsetSeconds)
{
    if (reader.Take('Z') || reader.Take('z')) {
        offsetSeconds = 0;
        return true;
    }
    // Looked at before Take moves past the sign.
    const bool negative = reader.Peek() == '-';
    if (!reader.Take('+') && !reader.Take('-')) {
        return false;
    }
    const int hours = reader.Number(2, 2);
    // The first test catches the -1 for missing digits; 14 is the largest hour offset in use.
    if (hours < 0 || hours > 14) {
        return false;
    }
    int minutes = 0;
    if (reader.Take(':') || (reader.Peek() >= '0' && reader.Peek() <= '9')) {
        minutes = reader.Number(2, 2);
        if (minutes < 0 || minutes > 59) {
            return false;
        }
    }
    // "+0530" gives 5 * 3600 + 30 * 60 = 19,800, and "-0330" gives -12,600.
    offsetSeconds = (std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60) * (negative ? -1 : 1);
    return true;
}

} // namespace

TimeSpan::TimeSpan(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                   std::int64_t milliseconds)
{
    // The parts need not be in their usual ranges: 90 minutes simply adds an hour and a half. Each
    // product and sum saturates by itself, so a later part of the opposite sign still moves the
    // total back from a limit.
    std::int64_t total = SaturatingMul(days, TicksPerDay);
    total = SaturatingAdd(total, SaturatingMul(hours, TicksPerHour));
    total = SaturatingAdd(total, SaturatingMul(minutes, TicksPerMinute));
    total = SaturatingAdd(total, SaturatingMul(seconds, TicksPerSecond));
    m_ticks = SaturatingAdd(total, SaturatingMul(milliseconds, TicksPerMillisecond));
}

TimeSpan TimeSpan::FromDays(double days)
{
    return FromUnits(days, TicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return FromUnits(milliseconds, TicksPerMillisecond);
}

int TimeSpan::Days() const
{
    return static_cast<int>(m_ticks / TicksPerDay);
}

int TimeSpan::Hours() const
{
    // Division and remainder both cut towards zero, so the parts of a negative span are negative
    // too: minus 90 minutes has Hours -1 and Minutes -30.
    return static_cast<int>(m_ticks / TicksPerHour % 24);
}

int TimeSpan::Minutes() const
{
    return static_cast<int>(m_ticks / TicksPerMinute % 60);
}

int TimeSpan::Seconds() const
{
    return static_cast<int>(m_ticks / TicksPerSecond % 60);
}

int TimeSpan::Milliseconds() const
{
    return static_cast<int>(m_ticks / TicksPerMillisecond % 1000);
}

double TimeSpan::TotalDays() const
{
    return static_cast<double>(m_ticks) / TicksPerDay;
}

double TimeSpan::TotalHours() const
{
    // Keeps the fraction that Hours drops, and is not limited to a day: minus 90 minutes gives
    // -1.5.
    return static_cast<double>(m_ticks) / TicksPerHour;
}

double TimeSpan::TotalMinutes() const
{
    return static_cast<double>(m_ticks) / TicksPerMinute;
}

double TimeSpan::TotalSeconds() const
{
    return static_cast<double>(m_ticks) / TicksPerSecond;
}

double TimeSpan::TotalMilliseconds() const
{
    return static_cast<double>(m_ticks) / TicksPerMillisecond;
}

TimeSpan TimeSpan::operator-() const
{
    // The smallest value has no positive counterpart in 64 bits, so it becomes the largest.
    return TimeSpan(m_ticks == Int64Min ? Int64Max : -m_ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b)
{
    return TimeSpan(SaturatingAdd(a.m_ticks, b.m_ticks));
}

TimeSpan operator-(TimeSpan a, TimeSpan b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.m_ticks, b.m_ticks, &difference)) {
        // A difference overflows only when the signs differ, so a positive b means the result fell
        // below the minimum.
        return b.m_ticks > 0 ? TimeSpan::MinValue() : TimeSpan::MaxValue();
    }
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const
{
    std::string text = m_ticks < 0 ? "-" : "";
    // The sign is already written, so the days go in without theirs. Days and fraction appear only
    // when they are not zero.
    if (Days() != 0) {
        text += ToText(std::abs(static_cast<std::int64_t>(Days())));
        text += '.';
    }
    text += FormatTimeSpan(*this, "hh\\:mm\\:ss");
    if (m_ticks % TicksPerSecond != 0) {
        text += FormatTimeSpan(*this, "\\.fffffff");
    }
    return text;
}

std::string TimeSpan::ToString(std::string_view format) const
{
    return FormatTimeSpan(*this, format);
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    // Out-of-range counts are pulled to the nearest end, which keeps the ticks within what ToCivil
    // and AddTicks rely on.
    return DateTime(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks));
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond)
{
    // The month is tested before DaysInMonth uses it. Hour 24 and second 60 are refused, not
    // carried over.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                               hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                               second * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks);
}

DateTime DateTime::UtcNow()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto hundreds =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            sinceEpoch);
    // The system clock counts from 1970, so the epoch is added to get ticks from year 1.
    return FromTicks(SaturatingAdd(UnixEpochTicks, hundreds.count()));
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    // Saturates first and is then clamped by FromTicks, so even extreme inputs give a valid date.
    return FromTicks(
        SaturatingAdd(UnixEpochTicks, SaturatingMul(milliseconds, TimeSpan::TicksPerMillisecond)));
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    // The division cuts towards zero, so half a millisecond before 1970 gives 0, not -1.
    return (m_ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::ToLocalTime() const
{
    // Shifts whatever it is given; calling it on a time that is already local shifts it again.
    return AddTicks(LocalOffsetSeconds(m_ticks) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const
{
    // The offset at the local time read as universal is right except near a change
    // of offset; a second look at the universal time settles that.
    const DateTime guess = AddTicks(-LocalOffsetSeconds(m_ticks) * TimeSpan::TicksPerSecond);
    // Starts again from the local ticks, not from the guess, or the offset would be taken off
    // twice.
    return AddTicks(-LocalOffsetSeconds(guess.m_ticks) * TimeSpan::TicksPerSecond);
}

int DateTime::Year() const
{
    return ToCivil(m_ticks).year;
}

int DateTime::Month() const
{
    return ToCivil(m_ticks).month;
}

int DateTime::Day() const
{
    return ToCivil(m_ticks).day;
}

int DateTime::DayOfYear() const
{
    return ToCivil(m_ticks).dayOfYear + 1;
}

int DateTime::Hour() const
{
    return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24);
}

int DateTime::Minute() const
{
    return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60);
}

int DateTime::Second() const
{
    return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60);
}

int DateTime::Millisecond() const
{
    return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000);
}

// Day 0 gives 1 for Monday, so the enumeration has to run from Sunday as 0 to Saturday as 6.
DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const
{
    return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay);
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(m_ticks % TimeSpan::TicksPerDay);
}

bool DateTime::IsLeapYear(int year)
{
    // 2000 is a leap year, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month)
{
    // Zero days for a month that doesn't exist, and the table is not read out of bounds.
    if (month < 1 || month > 12) {
        return 0;
    }
    const auto& before = DaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return before[month] - before[month - 1];
}

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    // Compares against the room left instead of adding first, as the sum itself could overflow.
    // With m_ticks between 0 and MaxTicks, neither MaxTicks - m_ticks nor -m_ticks can.
    if (ticks > MaxTicks - m_ticks) {
        return MaxValue();
    }
    if (ticks < -m_ticks) {
        return MinValue();
    }
    return DateTime(m_ticks + ticks);
}

DateTime DateTime::AddMonths(std::int64_t months) const
{
    const CivilDate date = ToCivil(m_ticks);
    constexpr std::int64_t lastMonth = 9999 * 12 - 1;
    // Months are counted as year * 12 + month - 1, which makes January of year 1 month 12.
    // 2023-01-31 plus one month is 24,277: year 2023, remainder 1, so February.
    const std::int64_t month =
        SaturatingAdd(static_cast<std::int64_t>(date.year) * 12 + date.month - 1, months);
    if (month < 12) {
        return MinValue();
    }
    if (month > lastMonth) {
        return MaxValue();
    }
    const int year = static_cast<int>(month / 12);
    const int monthOfYear = static_cast<int>(month % 12) + 1;
    // A day the new month lacks becomes its last day, here 28 February. Going back a month then
    // gives 28 January, not the 31st.
    const int day = std::min(date.day, DaysInMonth(year, monthOfYear));
    return DateTime(DaysFromCivil(year, monthOfYear, day) * TimeSpan::TicksPerDay +
                    m_ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(std::int64_t years) const
{
    // Inherits the day rule: 29 February plus one year is 28 February.
    return AddMonths(SaturatingMul(years, 12));
}

std::string DateTime::ToString() const
{
    return FormatDateTime(*this, m_ticks % TimeSpan::TicksPerSecond == 0 ? "yyyy-MM-dd HH:mm:ss"
                                                                         : "yyyy-MM-dd HH:mm:ss.FFFFFFF");
}

std::string DateTime::ToString(std::string_view format) const
{
    return FormatDateTime(*this, format);
}

// Accepts a four-digit year first, then month and day with "-" or "/", optionally a time after "T"
// or blanks, and a zone after the time. A missing field comes back from Number as -1 and is
// refused by FromParts, so most are not tested one by one. Text left over at the end makes the
// whole parse fail.
std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    Reader reader(text);
    const int year = reader.Number(4, 4);
    const char separator = reader.Peek();
    if (year < 0 || (separator != '-' && separator != '/')) {
        return std::nullopt;
    }
    reader.Take(separator);
    const int month = reader.Number(1, 2);
    // Both separators must be the same, so "2024-05/06" is refused.
    if (!reader.Take(separator)) {
        return std::nullopt;
    }
    const int day = reader.Number(1, 2);
    auto date = FromParts(year, month, day);
    // A date alone is midnight, with no shift of zone.
    if (!date || reader.AtEnd()) {
        return date;
    }

    if (!reader.Take('T')) {
        if (reader.Peek() != ' ' && reader.Peek() != '\t') {
            return std::nullopt;
        }
        reader.SkipBlanks();
    }
    const int hour = reader.Number(1, 2);
    if (!reader.Take(':')) {
        return std::nullopt;
    }
    const int minute = reader.Number(2, 2);
    int second = 0;
    std::int64_t fraction = 0;
    if (reader.Take(':')) {
        second = reader.Number(2, 2);
        if (reader.Take('.') || reader.Take(',')) {
            int digits = 0;
            fraction = reader.Number(1, 7, &digits);
            if (fraction < 0) {
                return std::nullopt;
            }
            // Scales the digits to ticks: ".5" reads as 5 with one digit and becomes 5,000,000,
            // half a second.
            for (; digits < 7; ++digits) {
                fraction *= 10;
            }
            reader.SkipDigits(); // finer than a tick
        }
    }
    auto time = FromParts(year, month, day, hour, minute, second);
    if (!time) {
        return std::nullopt;
    }
    DateTime result = time->AddTicks(fraction);

    reader.SkipBlanks();
    // Without a zone the time is returned as written.
    if (reader.AtEnd()) {
        return result;
    }
    std::int64_t offsetSeconds = 0;
    if (!ReadZone(reader, offsetSeconds) || !reader.AtEnd()) {
        return std::nullopt;
    }
    // With a zone, the offset is taken off to reach universal time and the result is turned into
    // local time: 12:00+02:00 is 10:00 universal, then whatever the local clock showed at that
    // moment.
    return result.AddTicks(-offsetSeconds * TimeSpan::TicksPerSecond).ToLocalTime();
}

} // namespace engine
