/*
 * Converts between numbers and text, and rounds or truncates floating-point values to whole
 * numbers. Reading trims the text, checks its shape by hand and then leaves the conversion to
 * from_chars, which does not depend on the locale. Writing goes through to_chars; the float and
 * double forms share GeneralText, which takes scientific output apart and lays the digits out
 * again. The conversions to integers saturate, because casting a value outside the target range is
 * undefined.
 */
#include "engine/core/NumberText.h"

#include "engine/core/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

template <class T> std::optional<T> ParseInteger(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a '-' but not a '+', and must not see a second sign.
    std::size_t firstDigit = 0;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    } else if (!text.empty() && text.front() == '-') {
        firstDigit = 1;
    }
    // Asking for a digit here refuses "", "-" and "+-5", where removing the plus leaves a minus in
    // first place.
    if (text.size() <= firstDigit || !IsDigit(text[firstDigit])) {
        return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses overflow as well as leftovers, as in "12a", where from_chars stops after the 2.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Checks the shape of a decimal number and gives it without its sign and separators.
std::optional<std::string> CleanDecimal(std::string_view text, bool& negative)
{
    text = Trim(text);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string clean;
    std::size_t at = 0;
    int digits = 0;
    // A comma counts only after a digit, so ",5" is refused. The size of the groups is not
    // checked.
    while (at < text.size() && (IsDigit(text[at]) || (text[at] == ',' && digits > 0))) {
        if (text[at] != ',') {
            clean += text[at];
            ++digits;
        }
        ++at;
    }
    if (at < text.size() && text[at] == '.') {
        clean += text[at++];
        while (at < text.size() && IsDigit(text[at])) {
            clean += text[at++];
            ++digits;
        }
    }
    // Digits on either side of the point will do: "5." and ".5" pass, "." does not.
    if (digits == 0) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        clean += text[at++];
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            clean += text[at++];
        }
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (at == text.size() || !IsDigit(text[at])) {
            return std::nullopt;
        }
        while (at < text.size() && IsDigit(text[at])) {
            clean += text[at++];
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return clean;
}

template <class T> std::optional<T> ParseDecimal(std::string_view text)
{
    bool negative = false;
    auto clean = CleanDecimal(text, negative);
    if (!clean) {
        return std::nullopt;
    }
    const char* first = clean->data();
    const char* last = first + clean->size();
    T value{};
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too small a number reads as zero; too large a one does not read.
        long double wide = 0;
        // The same error covers both ends of the range, so the wider type tells them apart: as a
        // float, "1e-50" gives 0 and "1e50" gives nothing.
        auto [wideEnd, wideError] = std::from_chars(first, last, wide);
        if (wideError != std::errc() || std::fabs(wide) >= 1) {
            return std::nullopt;
        }
        value = 0;
    } else if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    // The sign was taken off before the conversion and comes back here, so "-0" reads as negative
    // zero.
    return negative ? -value : value;
}

// Whole-number snapping for single-precision noise.
bool NearWhole(float value, float& whole)
{
    whole = std::nearbyint(value);
    const float magnitude = std::fabs(whole);
    // The step from the whole number to the next float, so the tolerance grows with the value: at
    // 15 it is about 0.0000076. Around 0 the step is the smallest float there is, so 0.0000001 is
    // not snapped and its ceiling is 1.
    const float ulp = std::nextafter(magnitude, std::numeric_limits<float>::infinity()) - magnitude;
    return std::fabs(value - whole) <= 8 * ulp;
}

} // namespace

std::string ToText(std::int64_t value)
{
    // Enough for the longest case, the 20 characters of the smallest 64-bit integer. to_chars
    // writes no terminator, hence the string built from a range.
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string ToText(std::uint64_t value)
{
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string GeneralText(double value, int digits)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Zero is settled here because the value < 0 test further down would lose the sign of negative
    // zero.
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    digits = digits < 1 ? 1 : (digits > 17 ? 17 : digits);

    // "d.ddde+XX", correctly rounded to `digits` significant digits.
    char buffer[48];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    // from_chars does not take a '+', so that is stepped over, while a '-' stays part of the
    // number.
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), end, exponent);

    std::string result = value < 0 ? "-" : "";
    // The bare digits without sign and point: 1234.5 at 7 digits is "1.234500e+03", which gives
    // "1234500", then "12345" with exponent 3.
    std::string mantissa;
    for (char c : scientific.substr(0, e)) {
        if (IsDigit(c)) {
            mantissa += c;
        }
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }

    // The exponent is the one after rounding: 9999999.6 at 7 digits becomes 1.000000e+07 and so is
    // written "1E+07".
    if (exponent < -4 || exponent >= digits) {
        result += mantissa[0];
        if (mantissa.size() > 1) {
            result += '.';
            result += mantissa.substr(1);
        }
        const int magnitude = exponent < 0 ? -exponent : exponent;
        result += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) {
            result += '0';
        }
        result += ToText(magnitude);
    } else if (exponent < 0) {
        result += "0.";
        // 0.00015 has exponent -4, so three zeros go between the point and "15".
        result.append(static_cast<std::size_t>(-exponent - 1), '0');
        result += mantissa;
    } else {
        // Exponent 3 means four whole digits: "12345" splits into "1234.5", while "12" is filled
        // up to "1200".
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= whole) {
            result += mantissa;
            result.append(whole - mantissa.size(), '0');
        } else {
            result += mantissa.substr(0, whole);
            result += '.';
            result += mantissa.substr(whole);
        }
    }
    return result;
}

std::string ToText(float value)
{
    return GeneralText(static_cast<double>(value), 7);
}

std::string ToText(double value)
{
    return GeneralText(value, 15);
}

std::optional<int> TryParseInt(std::string_view text)
{
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text)
{
    return ParseInteger<std::int64_t>(text);
}

std::optional<std::uint8_t> TryParseByte(std::string_view text)
{
    // Read as an int first, so that "300" and "-1" are parsed in full and then refused by the
    // range check.
    auto value = ParseInteger<int>(text);
    if (!value || *value < 0 || *value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*value);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return ParseDecimal<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return ParseDecimal<double>(text);
}

double RoundHalfEven(double value, int decimals)
{
    decimals = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Beyond 2^52 every double is whole already; this also passes NaN and infinity.
    if (!(std::fabs(scaled) < 4503599627370496.0)) {
        return value;
    }
    // nearbyint follows the current rounding mode, which is half to even by default: 0.125 to 2
    // decimals is 12.5, then 12, then 0.12.
    return std::nearbyint(scaled) / scale;
}

float RoundHalfEven(float value, int decimals)
{
    if (decimals <= 0) {
        return std::nearbyint(value);
    }
    // Scaling in double keeps the float's value exact going in and avoids a further
    // single-precision rounding in the product.
    return static_cast<float>(RoundHalfEven(static_cast<double>(value), decimals));
}

int TruncToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

std::int64_t TruncToLong(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is the first double beyond the range.
    if (value >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

int SnappedCeil(float value)
{
    float whole = 0;
    // Infinities and not-a-number skip the snapping and reach TruncToInt, which gives an end of
    // the range or 0.
    if (std::isfinite(value) && NearWhole(value, whole)) {
        return TruncToInt(whole);
    }
    return TruncToInt(std::ceil(value));
}

int SnappedTrunc(float value)
{
    float whole = 0;
    if (std::isfinite(value) && NearWhole(value, whole)) {
        return TruncToInt(whole);
    }
    // Values not near a whole number just lose their fraction: 52.5 gives 52 and -0.5 gives 0.
    return TruncToInt(value);
}

} // namespace engine
