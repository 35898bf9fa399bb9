/*
 * Turns values into text under a format and fills the placeholders of a composite pattern. Format
 * scans the pattern, has ParsePlaceholder split each item, and passes the chosen argument to
 * FormatValue, which picks the path by type: date-times and spans go to their own formatters,
 * numbers through ToNumber or ToFloatingNumber to FormatNumber. Fixed and custom number forms work
 * on the decimal digits of a Decimal, not on binary arithmetic. Round has to run before the digits
 * are split at the point, because a carry can add a whole digit. The functions share no state
 * between calls.
 */
#include "engine/core/Format.h"

#include "engine/core/HangulParticles.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

// A number as decimal digits: value = 0.digits x 10^point, sign apart. No leading
// zeros; zero has no digits.
struct Decimal {
    // 123.45 is held as "12345" with point 3, and 0.00012 as "12" with point -3. Digits from an
    // integer may end in zeros: 100 is "100" with point 3.
    bool negative = false;
    std::string digits;
    int point = 0;
};

// The point sits right after the last digit, so the digit count is also the exponent: 1500 becomes
// "1500" with point 4. Zero stays a default Decimal, whatever sign is passed.
Decimal FromInteger(bool negative, std::uint64_t magnitude)
{
    Decimal number;
    if (magnitude != 0) {
        number.negative = negative;
        number.digits = ToText(magnitude);
        number.point = static_cast<int>(number.digits.size());
    }
    return number;
}

// The shortest digits that read back as the same float or double.
template <class T> Decimal FromFloating(T value)
{
    Decimal number;
    // Negative zero compares equal to 0 too, so its Decimal carries no sign.
    if (value == 0) {
        return number;
    }
    char buffer[48];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    int exponent = 0;
    // from_chars reads a leading '-' but not a '+', so a plus sign is stepped over first.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), end, exponent);
    number.negative = value < 0;
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            number.digits += c;
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    // Scientific form has one digit before the point and Decimal has none, hence the extra 1: 1234
    // is written "1.234e+03" and becomes "1234" with point 4.
    number.point = exponent + 1;
    return number;
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void Round(Decimal& number, int decimals)
{
    // How many leading digits survive. It can be 0 or less for small numbers: 0.004 at two
    // decimals has point -2, so keep is 0 and the '4' itself decides the rounding.
    const int keep = number.point + decimals;
    // Nothing to cut. Zero, which has no digits, also leaves here, so the index below is always
    // inside the string.
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    // The first digit lies beyond the one that decides the rounding: 0.0004 at two decimals gives
    // keep -1, so the result is zero.
    if (keep < 0) {
        number = Decimal();
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int at = keep - 1;
        // Carries through nines. 9.996 at two decimals keeps "999", which turns to "000"; the
        // carry then runs off the front, giving "1000" with point 2, which is 10.00.
        while (at >= 0 && number.digits[static_cast<std::size_t>(at)] == '9') {
            number.digits[static_cast<std::size_t>(at)] = '0';
            --at;
        }
        if (at < 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.point;
        } else {
            ++number.digits[static_cast<std::size_t>(at)];
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    // Resetting the whole number drops the sign as well, so -0.004 at two decimals prints as
    // "0.00" without a minus.
    if (number.digits.empty()) {
        number = Decimal();
    }
}

// Digits before the point, at least minDigits of them.
std::string WholeDigits(const Decimal& number, int minDigits)
{
    std::string whole;
    // Places past the stored digits are zeros: "15" with point 4 gives "1500". With a point of 0
    // or less the loop adds nothing, and only minDigits puts a zero before the point.
    for (int i = 0; i < number.point; ++i) {
        whole +=
            i < static_cast<int>(number.digits.size()) ? number.digits[static_cast<std::size_t>(i)] : '0';
    }
    if (static_cast<int>(whole.size()) < minDigits) {
        whole.insert(0, static_cast<std::size_t>(minDigits) - whole.size(), '0');
    }
    return whole;
}

// Digits after the point, exactly `count` of them.
std::string FractionDigits(const Decimal& number, int count)
{
    std::string fraction;
    for (int i = 0; i < count; ++i) {
        // Negative while still in the zeros between the point and the first digit: 0.005 has point
        // -2, so two zeros come before the '5'.
        const int at = number.point + i;
        const bool inside = at >= 0 && at < static_cast<int>(number.digits.size());
        fraction += inside ? number.digits[static_cast<std::size_t>(at)] : '0';
    }
    return fraction;
}

// Expects bare digits without a sign, since it counts every character from the right: "1234567"
// gets commas where 6 and 3 characters are left, giving "1,234,567".
std::string Grouped(const std::string& whole)
{
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return grouped;
}

// Takes the number by value, so rounding leaves the caller's copy alone. The sign and whole digits
// are read only after rounding: 999.996 at two decimals has to become "1,000.00", with a group
// that was not there before.
std::string Fixed(Decimal number, int decimals, bool group)
{
    Round(number, decimals);
    std::string whole = WholeDigits(number, 1);
    std::string text = number.negative ? "-" : "";
    text += group ? Grouped(whole) : whole;
    if (decimals > 0) {
        text += '.';
        text += FractionDigits(number, decimals);
    }
    return text;
}

// A custom pattern of '0', '#', '.', ',', '%' and literals.
std::string Custom(Decimal number, std::string_view pattern)
{
    // First pass: the shape of the pattern.
    int wholePlaces = 0;
    // From the first '0' on, each whole place counts, '#' included: "0##" pads to three digits,
    // "#,##0" to one.
    int minWhole = 0;
    int fractionPlaces = 0;
    int minFraction = 0;
    int percents = 0;
    // Commas whose meaning is still open. A following digit place makes them grouping; the point
    // or the end of the pattern makes them scaling. So "#,##0,," both groups and divides by
    // 1,000,000.
    int pendingCommas = 0;
    int scaleCommas = 0;
    bool group = false;
    bool inFraction = false;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // Escaped and quoted characters are skipped here so that a '0' inside a literal is not
        // counted as a place. The second pass has to skip the same ones, or its place counts would
        // no longer fit.
        if (c == '\\') {
            ++at;
        } else if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, at + 1);
            at = end == std::string_view::npos ? pattern.size() : end;
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                ++fractionPlaces;
                if (c == '0') {
                    // The last '0' decides, so "0.0#0#" has four fraction places and always prints
                    // three.
                    minFraction = fractionPlaces;
                }
            } else {
                if (pendingCommas > 0 && wholePlaces > 0) {
                    group = true;
                }
                pendingCommas = 0;
                ++wholePlaces;
                if (c == '0' && minWhole == 0) {
                    minWhole = 1;
                } else if (minWhole > 0) {
                    ++minWhole;
                }
            }
        } else if (c == ',' && !inFraction) {
            ++pendingCommas;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            scaleCommas = wholePlaces > 0 ? pendingCommas : 0;
            pendingCommas = 0;
        } else if (c == '%') {
            ++percents;
        }
    }
    if (!inFraction && wholePlaces > 0) {
        scaleCommas = pendingCommas;
    }

    // Zero has to keep point 0. Moved by "0%", its point would be 2 and WholeDigits would print
    // "00".
    if (!number.digits.empty()) {
        // Scaling only moves the point, so no precision is lost, and it comes before rounding:
        // 0.256 with "0.0%" goes from point 0 to point 2 and prints "25.6%".
        number.point += 2 * percents - 3 * scaleCommas;
    }
    Round(number, fractionPlaces);
    std::string whole = WholeDigits(number, minWhole);
    std::string fraction = FractionDigits(number, fractionPlaces);
    // Only zeros in '#' places go: 1.5 with "0.0##" has the fraction "500" and keeps "5".
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }

    // Second pass: digits into their places, literals where they stand. Digits beyond
    // the places of the whole part all go to its first place.
    std::string text = number.negative ? "-" : "";
    int wholeSeen = 0;
    std::size_t wholeAt = 0;
    std::size_t fractionAt = 0;
    inFraction = false;
    // Prints the next `count` whole digits. The group comma depends on how many digits are left,
    // not on where the commas stand in the pattern.
    auto emitWholeDigit = [&](std::size_t count) {
        for (std::size_t i = 0; i < count && wholeAt < whole.size(); ++i, ++wholeAt) {
            text += whole[wholeAt];
            const std::size_t left = whole.size() - wholeAt - 1;
            if (group && left > 0 && left % 3 == 0) {
                text += ',';
            }
        }
    };
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c == '\\') {
            if (at + 1 < pattern.size()) {
                text += pattern[++at];
            }
        } else if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, at + 1);
            end = end == std::string_view::npos ? pattern.size() : end;
            text += pattern.substr(at + 1, end - at - 1);
            at = end;
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                if (fractionAt < fraction.size()) {
                    text += fraction[fractionAt++];
                }
            } else {
                ++wholeSeen;
                const int placesLeft = wholePlaces - wholeSeen;
                // Digits are matched to places from the right. 12345 with "00-00" has four places:
                // the first takes "12", the second "3", and the last two "4" and "5", giving
                // "123-45". A place with no digit to fill it prints nothing.
                const std::size_t due = whole.size() > static_cast<std::size_t>(placesLeft)
                                            ? whole.size() - static_cast<std::size_t>(placesLeft) - wholeAt
                                            : 0;
                emitWholeDigit(due);
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            emitWholeDigit(whole.size()); // a pattern without whole places
            // With an emptied fraction the point goes too: 3 with "0.##" gives "3".
            if (!fraction.empty()) {
                text += '.';
            }
        } else if (c != ',' || inFraction) {
            // Commas before the point have already done their work and are not printed. The '%' is
            // copied here, as is any further '.' after the first.
            text += c;
        }
    }
    return text;
}

// Splits "X2" into its letter and count; nothing for a custom pattern.
bool StandardFormat(std::string_view format, char& letter, std::optional<int>& count)
{
    // A letter with at most two digits, so the count stays within 99. Anything longer, such as
    // "D100", is read as a custom pattern.
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 3) {
        return false;
    }
    int value = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') {
            return false;
        }
        value = value * 10 + (format[i] - '0');
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // A missing count differs from a count of 0: "F" falls back to two decimals, "F0" prints none.
    count = format.size() > 1 ? std::optional<int>(value) : std::nullopt;
    return true;
}

// Builds the text from the lowest four bits up. The do-while runs once even for 0, which gives "0"
// rather than an empty string.
std::string Hex(std::uint64_t value, int digits, bool upper)
{
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), alphabet[value & 15]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}

// The number kinds an argument can be; general text is the plain "{0}" form.
struct Number {
    Decimal decimal;
    double value = 0;
    std::string general;
    bool integer = false;
    bool isFloat = false;
    std::uint64_t bits = 0; // two's complement of an integer, for hex
    bool finite = true;
};

std::string FormatNumber(const Number& number, std::string_view format)
{
    // Infinities and NaN have an empty Decimal and would otherwise print as 0.
    if (!number.finite || format.empty()) {
        return number.general;
    }
    char letter = 0;
    std::optional<int> count;
    if (!StandardFormat(format, letter, count)) {
        return Custom(number.decimal, format);
    }
    switch (letter) {
    case 'D':
    case 'X':
        if (!number.integer) {
            Log::Warning("Format", "an integer format \"" + std::string(format) + "\" was given a fraction");
            return number.general;
        }
        if (letter == 'X') {
            // StandardFormat has made the letter upper-case, so the wanted case is read from the
            // format itself.
            return Hex(number.bits, count.value_or(0), format[0] == 'X');
        } else {
            std::string text = number.decimal.negative ? "-" : "";
            return text + WholeDigits(number.decimal, count.value_or(1));
        }
    case 'F':
        return Fixed(number.decimal, count.value_or(2), false);
    case 'N':
        return Fixed(number.decimal, count.value_or(2), true);
    case 'G':
        if (number.integer || !count || *count == 0) {
            return number.general;
        }
        return GeneralText(number.value, *count);
    default:
        Log::Warning("Format", "unknown number format \"" + std::string(format) + "\"");
        return number.general;
    }
}

Number ToNumber(std::int64_t value)
{
    Number number;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for INT64_MIN, whose magnitude does not fit a
    // signed 64-bit integer.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    number.decimal = FromInteger(negative, magnitude);
    number.general = ToText(value);
    number.integer = true;
    // Hex of a negative number shows the width it fits in.
    const bool narrow = value >= INT32_MIN && value <= INT32_MAX;
    // -1 becomes FFFFFFFF, while INT32_MIN - 1 takes all 64 bits and sixteen digits.
    number.bits = narrow ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
    return number;
}

Number ToNumber(std::uint64_t value)
{
    Number number;
    number.decimal = FromInteger(false, value);
    number.general = ToText(value);
    number.integer = true;
    number.bits = value;
    return number;
}

template <class T> Number ToFloatingNumber(T value)
{
    Number number;
    number.general = ToText(value);
    number.value = static_cast<double>(value);
    number.finite = std::isfinite(value);
    if (number.finite) {
        number.decimal = FromFloating(value);
    }
    return number;
}

// A placeholder "{index[,alignment][:format]}" without its braces.
struct Placeholder {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

std::optional<Placeholder> ParsePlaceholder(std::string_view item)
{
    Placeholder placeholder;
    // Only the first colon separates, so a format may hold colons and commas of its own, as in
    // "{0,8:HH:mm}". It has to be cut off before the comma is looked for.
    const std::size_t colon = item.find(':');
    if (colon != std::string_view::npos) {
        placeholder.format = item.substr(colon + 1);
        item = item.substr(0, colon);
    }
    const std::size_t comma = item.find(',');
    auto index = TryParseInt(item.substr(0, comma));
    // Signs are refused outright, so "+1" or "-0" is no index.
    if (!index || *index < 0 || item.substr(0, comma).find_first_of("+-") != std::string_view::npos) {
        return std::nullopt;
    }
    placeholder.index = static_cast<std::size_t>(*index);
    if (comma != std::string_view::npos) {
        auto alignment = TryParseInt(item.substr(comma + 1));
        // The limit keeps a pattern from asking for huge padding.
        if (!alignment || *alignment < -1000 || *alignment > 1000) {
            return std::nullopt;
        }
        placeholder.alignment = *alignment;
    }
    return placeholder;
}

// Counts UTF-8 characters by leaving out continuation bytes (10xxxxxx), so a Hangul syllable of
// three bytes counts as one when padding.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace

std::string FormatValue(const FormatArg& value, std::string_view format)
{
    return std::visit(
        [format](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // Text and flags ignore the format. The bool branch has to come before the last one,
            // which treats whatever remains as an integer.
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "true" : "false";
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return FormatDateTime(held, format);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                return FormatTimeSpan(held, format);
            } else if constexpr (std::is_floating_point_v<T>) {
                return FormatNumber(ToFloatingNumber(held), format);
            } else {
                return FormatNumber(ToNumber(held), format);
            }
        },
        value.Get());
}

std::string Format(std::string_view pattern, const std::vector<FormatArg>& args)
{
    std::string text;
    text.reserve(pattern.size() + 16);
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char c = pattern[at];
        // Doubled braces are handled first; otherwise "{{" would be taken for the start of a
        // placeholder.
        if ((c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += c;
            at += 2;
            continue;
        }
        if (c == '}') {
            Log::Warning("Format", "a lone '}' in \"" + std::string(pattern) + "\"");
            text += c;
            ++at;
            continue;
        }
        if (c != '{') {
            text += c;
            ++at;
            continue;
        }
        const std::size_t close = pattern.find('}', at + 1);
        const std::size_t reopen = pattern.find('{', at + 1);
        // Only the brace is copied and scanning goes on right behind it, so in "{a {0}" the later
        // "{0}" is still filled.
        if (close == std::string_view::npos || reopen < close) {
            Log::Warning("Format", "a lone '{' in \"" + std::string(pattern) + "\"");
            text += c;
            ++at;
            continue;
        }
        const std::string_view whole = pattern.substr(at, close - at + 1);
        const auto placeholder = ParsePlaceholder(whole.substr(1, whole.size() - 2));
        // Moved on before the checks, so the scan also gets past a placeholder that is copied
        // unchanged.
        at = close + 1;
        if (!placeholder) {
            Log::Warning("Format", "a malformed placeholder " + std::string(whole) + " in \"" +
                                       std::string(pattern) + "\"");
            text += whole;
            continue;
        }
        if (placeholder->index >= args.size()) {
            Log::Warning("Format",
                         "no argument for " + std::string(whole) + " in \"" + std::string(pattern) + "\"");
            text += whole;
            continue;
        }
        // The format is a view into the pattern, which stays alive for the whole call.
        const std::string value = FormatValue(args[placeholder->index], placeholder->format);
        const std::size_t width = static_cast<std::size_t>(std::abs(placeholder->alignment));
        const std::size_t length = CharacterCount(value);
        const std::size_t padding = width > length ? width - length : 0;
        if (placeholder->alignment > 0) {
            text.append(padding, ' ');
        }
        text += value;
        if (placeholder->alignment < 0) {
            text.append(padding, ' ');
        }
    }
    // Only now is the word before a Korean particle known.
    return ResolveParticles(text);
}

} // namespace engine
