#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decimal text of an integer: "-12", "0".
std::string ToText(std::int64_t value);
std::string ToText(std::uint64_t value);
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> && !std::same_as<T, std::uint64_t>)
std::string ToText(T value)
{
    if constexpr (std::is_signed_v<T>) {
        return ToText(static_cast<std::int64_t>(value));
    } else {
        return ToText(static_cast<std::uint64_t>(value));
    }
}

// General text of a float (7 significant digits) or double (15): the value rounded
// to that many digits, trailing zeros dropped, "." as the point. Exponent form when
// the decimal exponent is -5 or below, or at least the digit count: "1E+20", "1.5E-05"
// (a sign and at least two digits). Not-a-number is "NaN", infinities "Infinity" and
// "-Infinity"; negative zero is "-0".
std::string ToText(float value);
std::string ToText(double value);
// The same with another count of significant digits (1 to 17).
std::string GeneralText(double value, int digits);

// Text to number. Blanks around the number and a leading sign are allowed; nothing
// when the text is not a number or the number does not fit.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
// 0 to 255.
std::optional<std::uint8_t> TryParseByte(std::string_view text);
// Decimal numbers, which may also hold "," thousand separators in the whole part,
// a "." point and an exponent ("1,234.5", "-.5", "1e-3"). Values too large for the
// type give nothing, too small ones zero; "NaN" and infinities are not read.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// Rounding to a count of decimals (0 to 15) with halves going to the even neighbour,
// applied to the value as it is stored: 2.5 -> 2, 3.5 -> 4.
double RoundHalfEven(double value, int decimals = 0);
float RoundHalfEven(float value, int decimals = 0);

// Float to integer, truncating toward zero; values beyond the range give the nearest
// end of it, not-a-number gives 0.
int TruncToInt(double value);
std::int64_t TruncToLong(double value);

// Ceiling and truncation for single-precision results that should be whole numbers
// but carry rounding noise: a value within 8 units in the last place of a whole
// number counts as that number, so 0.3f * 100 * 0.5f (15.000001) has ceiling 15 and
// 0.53f * 100 (52.999998) truncates to 53. Saturating like TruncToInt.
int SnappedCeil(float value);
int SnappedTrunc(float value);

// 32-bit arithmetic that wraps around as two's complement, without undefined behaviour.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapNeg(std::int32_t a)
{
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}

// Whether an index read from a row, file, reply or packet names an element.
template <std::integral I> constexpr bool IsIndex(I index, std::size_t size)
{
    if constexpr (std::is_signed_v<I>) {
        if (index < 0) {
            return false;
        }
    }
    return static_cast<std::uint64_t>(index) < size;
}

// The element at a checked index, or null when there is none. Not to be stored.
template <class T, std::integral I> T* ItemAt(std::vector<T>& list, I index)
{
    return IsIndex(index, list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}
template <class T, std::integral I> const T* ItemAt(const std::vector<T>& list, I index)
{
    return IsIndex(index, list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace engine
