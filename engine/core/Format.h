#pragma once

#include "engine/core/DateTime.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One argument of a composite format. Integers of any width, float (printed with
// 7 significant digits), double (15), flags ("true"/"false"), text, date-times and
// time spans.
class FormatArg {
public:
    using Value =
        std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string, DateTime, TimeSpan>;

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value)
    {
        if constexpr (std::is_signed_v<T>) {
            m_value = static_cast<std::int64_t>(value);
        } else {
            m_value = static_cast<std::uint64_t>(value);
        }
    }
    FormatArg(bool value) : m_value(value) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(std::string value) : m_value(std::move(value)) {}
    FormatArg(std::string_view value) : m_value(std::string(value)) {}
    FormatArg(const char* value) : m_value(std::string(value ? value : "")) {}
    FormatArg(char value) : m_value(std::string(1, value)) {}
    FormatArg(DateTime value) : m_value(value) {}
    FormatArg(TimeSpan value) : m_value(value) {}

    const Value& Get() const { return m_value; }

private:
    Value m_value;
};

// Fills a composite format: "{index[,alignment][:format]}" is replaced by argument
// `index` formatted with `format`, padded with blanks to |alignment| characters
// (on the left when positive, on the right when negative); "{{" and "}}" stand for
// braces.
//
// Number formats (letters in either case, optional digit count n):
//   D[n] integer with at least n digits;  X[n] upper-case hex (x lower-case), negative
//   numbers as their 32-bit (64-bit when wider) two's complement;  F[n] fixed, n
//   decimals (default 2);  N[n] like F with "," thousand groups;  G[n] general, n
//   significant digits (default 7 for float, 15 for double, all for integers);
//   anything else is a custom pattern: "0" a digit, "#" a digit when significant,
//   "." the decimal point, "," between digit places groups thousands, "," right
//   before the point divides by 1000, "%" multiplies by 100, '\\' and quotes make
//   literals, other characters are copied. "{0:#}" gives "" for 0. Rounding is half
//   away from zero on the shortest text that reads back as the same number, so
//   2.675 gives "2.68" with F2; a negative number that rounds to zero loses its sign.
// A number format given a text prints the text unchanged; a date-time or time span
// takes the custom formats of FormatDateTime and FormatTimeSpan. Korean particle
// pairs in the result take the form of the word before them (ResolveParticles).
//
// Faults never throw: a missing argument or an unmatched brace logs a warning; the
// placeholder (or the lone brace) is then copied to the result as it stands, and an
// integer format given a float or double prints it in general form.
std::string Format(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args> std::string Format(std::string_view pattern, const Args&... args)
{
    return Format(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// One value with one format, as inside a placeholder.
std::string FormatValue(const FormatArg& value, std::string_view format);

// Custom date-time format: yyyy, yy, y  year;  MM, M  month;  MMM, MMMM  English
// month name;  dd, d  day;  ddd, dddd  English weekday;  HH, H  hour 0-23;  hh, h
// hour 1-12;  mm, m  minute;  ss, s  second;  f... (1 to 7) fraction;  F... the same
// without trailing zeros;  tt, t  "AM"/"PM";  '\\' and quotes make literals; other
// characters are copied. A lone letter such as "d" is the one-letter field (the
// standard single-letter forms are not offered). An empty format is ToString().
std::string FormatDateTime(DateTime value, std::string_view format);

// Custom time-span format: d... days (at least as many digits as letters), hh, h
// hours 0-23, mm, m minutes, ss, s seconds, f... and F... fraction; '\\' and quotes
// make literals, "%" alone before a letter is ignored, other characters are copied.
// The sign is not printed, as fields are of the span's magnitude. An empty format is
// TimeSpan::ToString().
std::string FormatTimeSpan(TimeSpan value, std::string_view format);

} // namespace engine
