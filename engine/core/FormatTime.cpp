// Custom date-time and time-span formats.
#include "engine/core/Format.h"

#include "engine/core/NumberText.h"

#include <array>
#include <cstdlib>

namespace engine {

namespace {

constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
// In the order of the DayOfWeek enum, whose value is used as the index, so Sunday has to stay
// first.
constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

// Needs `at` inside the format. The character there matches itself, so the result is at least 1
// and the callers' loops always move forward.
std::size_t RunLength(std::string_view format, std::size_t at)
{
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) {
        ++end;
    }
    return end - at;
}

// The width is a minimum: longer values are never cut, so 123 with width 2 stays "123".
void AppendPadded(std::string& text, std::uint64_t value, std::size_t width)
{
    const std::string digits = ToText(value);
    if (digits.size() < width) {
        text.append(width - digits.size(), '0');
    }
    text += digits;
}

// The first `count` digits of a seven-digit tick fraction; trimmed of trailing zeros
// for 'F', when a point right before an emptied fraction goes as well.
void AppendFraction(std::string& text, std::int64_t ticksOfSecond, std::size_t count, bool trim)
{
    // A tick fraction has seven digits. Without the cap, the resize below would append null
    // characters for a longer run.
    count = count > 7 ? 7 : count;
    std::string digits;
    // Leading zeros must be there before cutting: 500 ticks are "0000500", so three digits give
    // "000". Digits are cut, not rounded, so 0.9999999 s with "f" gives "9".
    AppendPadded(digits, static_cast<std::uint64_t>(ticksOfSecond), 7);
    digits.resize(count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        // "ss.FFF" on a whole second gives "05" rather than "05.".
        if (digits.empty() && !text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    text += digits;
}

// Copies a quoted literal or an escaped character; returns false for other characters.
bool AppendLiteral(std::string& text, std::string_view format, std::size_t& at)
{
    const char c = format[at];
    if (c == '\\') {
        if (at + 1 < format.size()) {
            text += format[at + 1];
        }
        // A backslash at the very end puts `at` one past the size, as an unclosed quote does
        // below. The callers test with `<`, so their loops still end.
        at += 2;
        return true;
    }
    if (c == '\'' || c == '"') {
        std::size_t end = format.find(c, at + 1);
        end = end == std::string_view::npos ? format.size() : end;
        text += format.substr(at + 1, end - at - 1);
        at = end + 1;
        return true;
    }
    return false;
}

} // namespace

std::string FormatDateTime(DateTime value, std::string_view format)
{
    if (format.empty()) {
        return value.ToString();
    }
    std::string text;
    std::size_t at = 0;
    while (at < format.size()) {
        if (AppendLiteral(text, format, at)) {
            continue;
        }
        const char c = format[at];
        const std::size_t count = RunLength(format, at);
        // Time fields print at most two padded digits, yet the whole run is consumed: "HHH" gives
        // the same as "HH".
        const std::size_t pad = count >= 2 ? 2 : 1;
        switch (c) {
        case 'y':
            if (count <= 2) {
                // 2005 gives "05" for "yy" and "5" for "y". Longer runs print the full year padded
                // to the run, so year 33 with "yyyy" is "0033".
                AppendPadded(text, static_cast<std::uint64_t>(value.Year() % 100), count);
            } else {
                AppendPadded(text, static_cast<std::uint64_t>(value.Year()), count);
            }
            break;
        case 'M':
            if (count <= 2) {
                AppendPadded(text, static_cast<std::uint64_t>(value.Month()), count);
            } else {
                const std::string_view name = MonthNames[static_cast<std::size_t>(value.Month() - 1)];
                text += count == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'd':
            if (count <= 2) {
                AppendPadded(text, static_cast<std::uint64_t>(value.Day()), count);
            } else {
                const std::string_view name = DayNames[static_cast<std::size_t>(value.DayOfWeek())];
                text += count == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'H':
            AppendPadded(text, static_cast<std::uint64_t>(value.Hour()), pad);
            break;
        case 'h':
            // Both midnight and noon show as 12, and 13 shows as 1.
            AppendPadded(text, static_cast<std::uint64_t>(value.Hour() % 12 == 0 ? 12 : value.Hour() % 12),
                         pad);
            break;
        case 'm':
            AppendPadded(text, static_cast<std::uint64_t>(value.Minute()), pad);
            break;
        case 's':
            AppendPadded(text, static_cast<std::uint64_t>(value.Second()), pad);
            break;
        case 'f':
        case 'F':
            // Ticks of a DateTime are never negative, so the remainder is 0 to 9,999,999, as the
            // unsigned cast in AppendFraction needs.
            AppendFraction(text, value.Ticks() % TimeSpan::TicksPerSecond, count, c == 'F');
            break;
        case 't':
            text += value.Hour() < 12 ? (count == 1 ? "A" : "AM") : (count == 1 ? "P" : "PM");
            break;
        // Dropped from the output; a percent sign that should show has to be quoted or escaped.
        case '%':
            break;
        default:
            text.append(count, c);
            break;
        }
        at += count;
    }
    return text;
}

// Each field is divided straight from the total ticks and wrapped at its own limit, whatever other
// fields the format has. 90 minutes 5 seconds with "hh:mm:ss" gives "01:30:05", but 26 hours gives
// "02:00:00", the day showing only through 'd'.
std::string FormatTimeSpan(TimeSpan value, std::string_view format)
{
    if (format.empty()) {
        return value.ToString();
    }
    // Fields of the magnitude; the smallest span has no positive twin, so use unsigned.
    const std::uint64_t ticks = value.Ticks() < 0 ? 0 - static_cast<std::uint64_t>(value.Ticks())
                                                  : static_cast<std::uint64_t>(value.Ticks());
    const auto perSecond = static_cast<std::uint64_t>(TimeSpan::TicksPerSecond);
    std::string text;
    std::size_t at = 0;
    while (at < format.size()) {
        if (AppendLiteral(text, format, at)) {
            continue;
        }
        const char c = format[at];
        const std::size_t count = RunLength(format, at);
        const std::size_t pad = count >= 2 ? 2 : 1;
        switch (c) {
        case 'd':
            // The only field that does not wrap. The largest span has 10,675,199 days, so eight
            // digits hold any value; longer runs pad no further.
            AppendPadded(text, ticks / static_cast<std::uint64_t>(TimeSpan::TicksPerDay),
                         count > 8 ? 8 : count);
            break;
        case 'h':
            AppendPadded(text, ticks / static_cast<std::uint64_t>(TimeSpan::TicksPerHour) % 24, pad);
            break;
        case 'm':
            AppendPadded(text, ticks / static_cast<std::uint64_t>(TimeSpan::TicksPerMinute) % 60, pad);
            break;
        case 's':
            AppendPadded(text, ticks / perSecond % 60, pad);
            break;
        case 'f':
        case 'F':
            AppendFraction(text, static_cast<std::int64_t>(ticks % perSecond), count, c == 'F');
            break;
        case '%':
            break;
        default:
            // An unescaped ':' or '.' lands here too, so the backslash before it in a format is
            // optional.
            text.append(count, c);
            break;
        }
        at += count;
    }
    return text;
}

} // namespace engine
