/*
 * Converts text between forms: Base64, URL and form encoding, UTF-8, and plain splitting, joining
 * and trimming. The functions keep no state between calls and work on bytes, with only the two
 * UTF-8 functions looking at whole code points. The Base64 and URL decoders return nullopt for
 * malformed input instead of a partial result. Trim and FileNamePart return views into the
 * caller's text, which must outlive them, while the others return or append to strings of their
 * own.
 */
#include "engine/core/Text.h"

#include <array>

namespace engine {

namespace {

constexpr std::string_view Base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Shared by Trim and the Base64 table, so a change here alters what both skip.
constexpr std::string_view Blanks = " \t\n\r\v\f";
constexpr std::string_view HexDigits = "0123456789ABCDEF";

// What each byte is to the Base64 reader: a digit's value, or one of these.
constexpr std::int8_t Base64NotDigit = -1;
constexpr std::int8_t Base64Pad = -2;
constexpr std::int8_t Base64Blank = -3;

// A table, as chart loading decodes every value it reads.
constexpr auto Base64Codes = [] {
    std::array<std::int8_t, 256> codes{};
    codes.fill(Base64NotDigit);
    for (std::size_t i = 0; i < Base64Alphabet.size(); ++i) {
        // The cast matters where char is signed: a byte above 127 would otherwise be a negative
        // index.
        codes[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    for (char blank : Blanks) {
        codes[static_cast<unsigned char>(blank)] = Base64Blank;
    }
    codes['='] = Base64Pad;
    return codes;
}();

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    // Four characters for each started group of three bytes: 4 bytes give 6 / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        const std::uint32_t group = (bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2];
        text += Base64Alphabet[(group >> 18) & 63];
        text += Base64Alphabet[(group >> 12) & 63];
        text += Base64Alphabet[(group >> 6) & 63];
        text += Base64Alphabet[group & 63];
    }
    const std::size_t left = bytes.size() - at;
    if (left > 0) {
        // One or two bytes remain, and the missing ones count as zero bits. "Ma" gives the digits
        // 19, 22 and 4, so "TWE=".
        const std::uint32_t group = (bytes[at] << 16) | (left == 2 ? bytes[at + 1] << 8 : 0);
        text += Base64Alphabet[(group >> 18) & 63];
        text += Base64Alphabet[(group >> 12) & 63];
        text += left == 2 ? Base64Alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::string Base64Encode(std::string_view bytes)
{
    return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

namespace {

// Decodes into bytes (a vector or a string); false for text that is not Base64.
template <class Bytes> bool Base64DecodeInto(std::string_view text, Bytes& bytes)
{
    using Byte = typename Bytes::value_type;
    // An upper bound, as each four characters give at most three bytes; blanks and padding only
    // lower the count.
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;
    int padding = 0;
    for (char c : text) {
        const std::int8_t code = Base64Codes[static_cast<unsigned char>(c)];
        if (code == Base64Blank) {
            continue;
        }
        if (code == Base64Pad) {
            // Padding fills the last group only, and only its last one or two places.
            if (count < 2) {
                // A group needs two digits to hold one whole byte. This also rejects a '=' after a
                // finished padded group, where count is back at 0.
                return false;
            }
            ++padding;
            ++count;
        } else {
            if (code == Base64NotDigit || padding > 0) {
                return false;
            }
            group = (group << 6) | static_cast<std::uint32_t>(code);
            ++count;
        }
        if (count == 4) {
            // Pads added no bits, so the digits are moved up to where a full group has them.
            // "TWE=" holds 18 bits, shifted by 6 to 24, and the top two bytes are "Ma".
            group <<= 6 * padding;
            bytes.push_back(static_cast<Byte>(group >> 16));
            if (padding < 2) {
                bytes.push_back(static_cast<Byte>(group >> 8));
            }
            if (padding < 1) {
                bytes.push_back(static_cast<Byte>(group));
            }
            group = 0;
            count = 0;
            if (padding > 0) {
                padding = 3; // nothing but blanks may follow
            }
        }
    }
    // Text that ends inside a group fails, so "TWE" without its pad is refused, while empty or
    // blank text decodes to no bytes.
    return count == 0;
}

} // namespace

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    if (!Base64DecodeInto(text, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Base64DecodeText(std::string_view text)
{
    std::string bytes;
    if (!Base64DecodeInto(text, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

std::string UrlEncode(std::string_view value)
{
    std::string encoded;
    encoded.reserve(value.size());
    for (char c : value) {
        // Everything else is escaped byte by byte, so a space becomes %20 and a two-byte UTF-8
        // character becomes two escapes.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += HexDigits[byte >> 4];
            encoded += HexDigits[byte & 15];
        }
    }
    return encoded;
}

std::optional<std::string> UrlDecode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            decoded += ' ';
        } else if (text[at] == '%') {
            // Both digits must be inside the text: "%41" passes with 2 < 3, "%4" fails with 2 >=
            // 2.
            if (at + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexDigitValue(text[at + 1]);
            const int low = HexDigitValue(text[at + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            decoded += static_cast<char>(high * 16 + low);
            // The loop's own increment steps over the third character of the escape.
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string encoded;
    for (const auto& [key, value] : fields) {
        // Each field adds at least its '=', so the text is empty only before the first one, even
        // when keys and values are empty.
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += UrlEncode(key);
        encoded += '=';
        encoded += UrlEncode(value);
    }
    return encoded;
}

// Picks the shortest form that holds the code, with six bits in each trailing byte: 0x20AC becomes
// E2 82 AC. The caller must pass a valid code point, since surrogates and values above 0x10FFFF
// are not checked for.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Counts the UTF-16 units the text would take, without converting it. Code points above 0xFFFF
// need a surrogate pair and count as two, so F0 9F 98 80 (0x1F600) gives 2. A byte that doesn't
// start a valid sequence counts as one unit.
std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        std::uint32_t point = lead;
        // C0, C1, bytes above F4 and stray trailing bytes match no range here and keep length 1.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        }
        // Checked before the loop reads on, so a sequence cut off by the end of the text is never
        // read past it.
        bool valid = at + length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points beyond U+10FFFF are not UTF-8.
        if (length > 1 && valid) {
            valid = !(length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) &&
                    !(length == 4 && (point < 0x10000 || point > 0x10FFFF));
        }
        if (!valid) {
            // Only the lead byte is consumed, and the bytes after it are examined afresh: E2 82 41
            // counts 3. point is cleared because a rejected value may exceed 0xFFFF and would
            // count as two.
            length = 1;
            point = 0;
        }
        units += point > 0xFFFF ? 2 : 1;
        at += length;
    }
    return units;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        // Bytes outside A to Z stay as they are, so UTF-8 sequences survive and the locale has no
        // influence.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Negative so that callers can tell it from the digit 0; UrlDecode relies on this.
    return -1;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank character exists at this point, so the second search can't fail.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // The view points at the local parameter, which is enough because the parts are copied into
    // strings before the call returns.
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    // An empty separator would be found at start each time without moving forward, and the loop
    // would not end.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so there is always at least one part: "a,,b"
            // gives "a", "" and "b", and "a," gives "a" and "".
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// Undoes Split when given the same separator; an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += parts[i];
    }
    return joined;
}

std::string_view FileNamePart(std::string_view pathOrAddress)
{
    std::string_view path = pathOrAddress;
    // A query or fragment belongs to an address only; a file name may hold '#'.
    if (path.find("://") != std::string_view::npos) {
        // Cut before the slash search, as a query such as "?from=a/b" may hold slashes itself.
        // With neither mark present the whole text is kept.
        path = path.substr(0, path.find_first_of("?#"));
    }
    const std::size_t slash = path.find_last_of("/\\");
    // A path that ends in a slash gives an empty name.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace engine
