#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Base64 with the standard alphabet, "=" padding and no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
// Nothing for text that is not Base64: a character outside the alphabet, a length
// that is not a multiple of 4, or padding anywhere but at the end. ASCII blanks
// between the characters are skipped.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
// The same, giving the bytes as a string.
std::optional<std::string> Base64DecodeText(std::string_view text);

// Percent-encoding of one value for an address or a form: letters, digits and
// "-_.~" stay, every other byte of the UTF-8 text becomes "%XX" (upper-case hex).
std::string UrlEncode(std::string_view value);
// The reverse; "+" reads as a blank. Nothing for a "%" not followed by two hex digits.
std::optional<std::string> UrlDecode(std::string_view text);
// "key=value" pairs joined by "&", keys and values encoded, in the given order.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

// The number of UTF-16 units that the UTF-8 text takes: two for a character beyond
// U+FFFF, one for every other character and for every byte that is not valid UTF-8.
std::size_t Utf16Length(std::string_view text);
// Appends the UTF-8 bytes of one code point (one to four bytes); the caller passes a
// valid one (at most U+10FFFF, no surrogate).
void AppendUtf8(std::string& out, char32_t code);

// The value of one hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);

// Only the letters A-Z change.
std::string ToLowerAscii(std::string_view text);

// Without ASCII blanks (space, tab, line breaks, vertical tab, form feed) at the ends.
std::string_view Trim(std::string_view text);

// The parts between separators, empty parts included: Split("a,,b", ',') gives
// "a", "", "b"; an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

// The last element of a path or address after '/' or '\\', without an address's
// query ("?...") or fragment ("#..."): "a/b/Config.vorp" and
// "http://host/x/chart.vorp?v=3" give "Config.vorp" and "chart.vorp".
std::string_view FileNamePart(std::string_view pathOrAddress);

} // namespace engine
