#include "engine/core/HangulParticles.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

// How a word ends, as far as a particle cares.
enum class Ending : std::uint8_t { Vowel, Consonant, Rieul };

struct ParticlePair {
    std::string_view written;
    std::string_view afterConsonant;
    std::string_view afterVowel;
    // "으로" is "로" after a final ㄹ too.
    bool rieulTakesVowelForm = false;
};

constexpr std::array<ParticlePair, 11> kPairs{{
    {"을(를)", "을", "를"},
    {"를(을)", "을", "를"},
    {"이(가)", "이", "가"},
    {"가(이)", "이", "가"},
    {"은(는)", "은", "는"},
    {"는(은)", "은", "는"},
    {"과(와)", "과", "와"},
    {"와(과)", "과", "와"},
    {"으로(로)", "으로", "로", true},
    {"로(으로)", "으로", "로", true},
    {"(으)로", "으로", "로", true},
}};

constexpr std::uint32_t kFirstSyllable = 0xAC00;
constexpr std::uint32_t kLastSyllable = 0xD7A3;
constexpr std::uint32_t kFinalCount = 28;
constexpr std::uint32_t kFinalRieul = 8;

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The length of the colour tag ("[-]", "[RRGGBB]", "[RRGGBBAA]") that ends `text`, or 0.
std::size_t TrailingTagLength(std::string_view text)
{
    if (text.empty() || text.back() != ']') {
        return 0;
    }
    const std::size_t open = text.rfind('[');
    if (open == std::string_view::npos) {
        return 0;
    }
    const std::string_view inner = text.substr(open + 1, text.size() - open - 2);
    if (inner == "-") {
        return text.size() - open;
    }
    if (inner.size() != 6 && inner.size() != 8) {
        return 0;
    }
    for (char c : inner) {
        if (!IsHex(c)) {
            return 0;
        }
    }
    return text.size() - open;
}

// The code point of a three-byte UTF-8 character ending `text`, if it is one.
std::optional<std::uint32_t> TrailingThreeByteCharacter(std::string_view text)
{
    if (text.size() < 3) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data() + text.size() - 3);
    if ((bytes[0] & 0xF0) != 0xE0 || (bytes[1] & 0xC0) != 0x80 || (bytes[2] & 0xC0) != 0x80) {
        return std::nullopt;
    }
    return ((bytes[0] & 0x0Fu) << 12) | ((bytes[1] & 0x3Fu) << 6) | (bytes[2] & 0x3Fu);
}

// How the word that ends `text` ends; nothing when it is not a Hangul syllable or a
// digit. Digits end as they are read: 영 일 이 삼 사 오 육 칠 팔 구.
std::optional<Ending> EndingOf(std::string_view text)
{
    while (const std::size_t tag = TrailingTagLength(text)) {
        text.remove_suffix(tag);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const char last = text.back();
    if (last >= '0' && last <= '9') {
        constexpr std::array<Ending, 10> kDigits{
            Ending::Consonant, Ending::Rieul,     Ending::Vowel, Ending::Consonant, Ending::Vowel,
            Ending::Vowel,     Ending::Consonant, Ending::Rieul, Ending::Rieul,     Ending::Vowel};
        return kDigits[static_cast<std::size_t>(last - '0')];
    }
    const auto code = TrailingThreeByteCharacter(text);
    if (!code || *code < kFirstSyllable || *code > kLastSyllable) {
        return std::nullopt;
    }
    const std::uint32_t final = (*code - kFirstSyllable) % kFinalCount;
    if (final == 0) {
        return Ending::Vowel;
    }
    return final == kFinalRieul ? Ending::Rieul : Ending::Consonant;
}

std::string_view FormFor(const ParticlePair& pair, Ending ending)
{
    if (ending == Ending::Vowel || (ending == Ending::Rieul && pair.rieulTakesVowelForm)) {
        return pair.afterVowel;
    }
    return pair.afterConsonant;
}

} // namespace

std::string ResolveParticles(std::string_view text)
{
    if (text.find('(') == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const ParticlePair* match = nullptr;
        for (const auto& pair : kPairs) {
            if (text.substr(at, pair.written.size()) == pair.written) {
                match = &pair;
                break;
            }
        }
        const auto ending = match ? EndingOf(out) : std::nullopt;
        if (!ending) {
            out += text[at];
            ++at;
            continue;
        }
        out += FormFor(*match, *ending);
        at += match->written.size();
    }
    return out;
}

} // namespace engine
