/*
 * Turns a string with optional colour tags into positioned glyphs. ParseMarkup splits the text
 * into runs of one colour, and LayoutText flattens those into a single character list, breaks it
 * into lines by index and places each glyph. The origin is the top-left of the block and y goes
 * down into negative values. Widths come from the font at the requested size, so breaking and
 * placing use the same advances.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/widgets/Font.h"

namespace engine {

namespace {

// Reads "[RRGGBB]" or "[RRGGBBAA]" at `at`; returns the length read, 0 when it is
// not a colour.
std::size_t ReadColor(std::string_view text, std::size_t at, glm::u8vec4& color)
{
    for (std::size_t digits : {6u, 8u}) {
        // The closing bracket must sit right after the digits, which tells the two lengths apart.
        // The bounds test comes first so that a tag cut off by the end of the text is not read
        // past it.
        if (at + digits + 1 >= text.size() + 0 || text[at + digits + 1] != ']') {
            continue;
        }
        // Alpha stays 255 for the six digit form. "[FF8000]" reads as 255, 128, 0, 255.
        std::uint8_t channels[4] = {0, 0, 0, 255};
        bool ok = true;
        for (std::size_t i = 0; i < digits && ok; i += 2) {
            int high = HexDigitValue(text[at + 1 + i]);
            int low = HexDigitValue(text[at + 2 + i]);
            // A pair that is not hexadecimal ends the loop, and the caller's colour is written
            // only after all pairs pass.
            ok = high >= 0 && low >= 0;
            channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
        }
        if (ok) {
            color = {channels[0], channels[1], channels[2], channels[3]};
            return digits + 2;
        }
    }
    return 0;
}

// Decodes UTF-8; broken bytes read as U+FFFD.
void AppendUtf8(std::u32string& out, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start one.
        int length = byte < 0x80         ? 1
                     : (byte >> 5) == 6  ? 2
                     : (byte >> 4) == 14 ? 3
                     : (byte >> 3) == 30 ? 4
                                         : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte, and each following byte adds six
        // more. For "é", bytes C3 A9, that is 3 shifted left by 6 plus 0x29, or U+00E9.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = ok && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(ok ? code : U'\uFFFD');
        // After a broken sequence only one byte is skipped, so a valid character starting right
        // behind it is still read.
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
}

// Characters between which a line may break without a space: Chinese and Japanese
// writing. Korean is written with spaces between words and breaks only there, so its
// letters (the jamo blocks and the halfwidth forms) are left out.
bool BreaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0xFFE0 && c <= 0xFFEF);
}

// One decoded character with the colour of its run. Flattening the runs lets a line be a plain
// index range that may span several colours.
struct Character {
    char32_t code = 0;
    bool hasColor = false;
    glm::u8vec4 color{255};
};

} // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, bool markup)
{
    std::vector<TextRun> runs;
    // Open colours, innermost last. Closing a tag returns to the colour around it.
    std::vector<glm::u8vec4> stack;
    std::string pending;
    // Must run before the stack changes, so the collected text gets the colour it was written
    // under. "a[FF0000]b[-]c" gives three runs: plain, red, plain. Text is split only at a
    // bracket, which is a single byte, so no UTF-8 sequence is torn apart.
    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        TextRun run;
        AppendUtf8(run.text, pending);
        run.hasColor = !stack.empty();
        if (run.hasColor) {
            run.color = stack.back();
        }
        runs.push_back(std::move(run));
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (markup && text[i] == '[') {
            if (text.substr(i, 3) == "[-]") {
                flush();
                // A closing tag with no open colour is still removed from the text.
                if (!stack.empty()) {
                    stack.pop_back();
                }
                i += 3;
                continue;
            }
            glm::u8vec4 color{255};
            if (std::size_t length = ReadColor(text, i, color)) {
                flush();
                stack.push_back(color);
                i += length;
                continue;
            }
        }
        // A bracket that starts no valid tag lands here and is kept as ordinary text.
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view text)
{
    std::string out;
    // Uses the same parser as the layout, so exactly the tags that would be hidden are removed.
    // Broken bytes come back as U+FFFD.
    for (const auto& run : ParseMarkup(text, true)) {
        for (char32_t c : run.text) {
            AppendUtf8(out, c);
        }
    }
    return out;
}

TextBlock LayoutText(Font& font, std::string_view text, const TextSettings& settings)
{
    std::vector<Character> characters;
    for (const auto& run : ParseMarkup(text, settings.markup)) {
        for (char32_t c : run.text) {
            characters.push_back({c, run.hasColor, run.color});
        }
    }

    const int size = std::max(1, settings.fontSize);
    const float lineHeight = font.LineHeight(size) + static_cast<float>(settings.spacingY);
    const float ascender = font.Ascender(size);
    const float spacing = static_cast<float>(settings.spacingX);
    // Zero or less means no wrapping.
    const float limit = settings.maxWidth > 0.0f ? settings.maxWidth : 0.0f;

    // Break the characters into lines: indices of each line's first and end.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };
    std::vector<Line> lines;
    auto advanceOf = [&](char32_t c) { return font.GetGlyph(c, size).advance + spacing; };
    auto widthOf = [&](std::size_t begin, std::size_t end) {
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            width += advanceOf(characters[i].code);
        }
        // Trailing spaces and the spacing after the last glyph take no room.
        std::size_t last = end;
        // With advances of 11 for letters and 6 for spaces, both including a spacing of 1, "ab"
        // and two spaces add up to 34; dropping the spaces leaves 22, and the last spacing 21.
        while (last > begin && characters[last - 1].code == U' ') {
            width -= advanceOf(characters[--last].code);
        }
        return std::max(0.0f, width - (last > begin ? spacing : 0.0f));
    };

    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    float pen = 0.0f;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t c = characters[i].code;
        if (c == U'\n') {
            lines.push_back({lineStart, i, widthOf(lineStart, i)});
            lineStart = i + 1;
            lastBreak = lineStart;
            pen = 0.0f;
            continue;
        }
        float advance = advanceOf(c);
        // Spaces never trigger a break, since they take no room at a line's end. The first
        // character of a line never does either, so each line holds at least one. The spacing
        // after the current glyph is not counted, and the small tolerance absorbs rounding.
        if (limit > 0.0f && c != U' ' && i > lineStart && pen + advance - spacing > limit + 0.01f) {
            // Prefers the last allowed break. Without one, the word is cut here if breakWords is
            // set; otherwise the 0 fails the next test and the word runs past the limit.
            std::size_t cut = lastBreak > lineStart ? lastBreak : (settings.breakWords ? i : 0);
            if (cut > lineStart) {
                lines.push_back({lineStart, cut, widthOf(lineStart, cut)});
                lineStart = cut;
                // Spaces at a wrap are dropped so the next line does not begin indented. Spaces
                // after an explicit newline are kept.
                while (lineStart < characters.size() && characters[lineStart].code == U' ') {
                    ++lineStart;
                }
                lastBreak = lineStart;
                pen = 0.0f;
                // Characters between the cut and the current one have moved to the new line, so
                // their widths are added up again.
                for (std::size_t k = lineStart; k < i; ++k) {
                    pen += advanceOf(characters[k].code);
                }
            }
        }
        pen += advance;
        if (c == U' ') {
            lastBreak = i + 1;
        } else if (BreaksAnywhere(c)) {
            // A break is allowed before this character, and after it only when the next is of the
            // same kind. Latin letters or ASCII punctuation that follow therefore stay attached to
            // it.
            lastBreak = i;
            if (i + 1 < characters.size() && BreaksAnywhere(characters[i + 1].code)) {
                lastBreak = i + 1;
            }
        }
    }
    // Added even when nothing is left, so empty text has one line and a trailing newline gives an
    // empty last line.
    lines.push_back({lineStart, characters.size(), widthOf(lineStart, characters.size())});

    TextBlock block;
    // Cut before measuring, so the size and line count describe only the lines that are kept.
    if (settings.maxLines > 0 && static_cast<int>(lines.size()) > settings.maxLines) {
        lines.resize(static_cast<std::size_t>(settings.maxLines));
        block.truncated = true;
    }
    for (const auto& line : lines) {
        block.size.x = std::max(block.size.x, line.width);
    }
    block.lineCount = static_cast<int>(lines.size());
    // The line height includes the spacing, which belongs only between lines: three lines of 20
    // with spacing 4 take 72 - 4 = 68.
    block.size.y =
        std::max(0.0f, lineHeight * static_cast<float>(lines.size()) - static_cast<float>(settings.spacingY));
    // Without a limit the lines are aligned within the widest one. A word that overflows the limit
    // widens the area too.
    const float alignWidth = std::max(limit, block.size.x);

    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto& line = lines[index];
        float x = 0.0f;
        float gap = 0.0f;
        switch (settings.alignment) {
        case TextAlignment::Center:
            x = std::floor((alignWidth - line.width) * 0.5f);
            break;
        case TextAlignment::Right:
            x = alignWidth - line.width;
            break;
        case TextAlignment::Justified: {
            bool lastLine = index + 1 == lines.size();
            std::size_t count = line.end - line.begin;
            // The last line keeps its natural spacing, a single character would make the divisor
            // zero, and without a limit there is no width to stretch to.
            if (!lastLine && count > 1 && limit > 0.0f) {
                gap = (limit - line.width) / static_cast<float>(count - 1);
            }
            break;
        }
        default:
            break;
        }
        const float baseline = -(ascender + lineHeight * static_cast<float>(index));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const auto& character = characters[i];
            const Glyph& glyph = font.GetGlyph(character.code, size);
            // Glyphs without a picture, such as a space in most fonts, only move the pen.
            if (glyph.width > 0 && glyph.height > 0) {
                PlacedGlyph placed;
                placed.codePoint = character.code;
                // Rounding applies to the placed glyph only. The pen keeps its fraction, so errors
                // do not add up along the line.
                float left = std::round(x) + static_cast<float>(glyph.offsetX);
                float bottom = std::round(baseline) + static_cast<float>(glyph.offsetY);
                placed.rect = {left, bottom, left + static_cast<float>(glyph.width),
                               bottom + static_cast<float>(glyph.height)};
                placed.uv = font.GlyphUv(glyph);
                placed.hasColor = character.hasColor;
                placed.color = character.color;
                block.glyphs.push_back(placed);
            }
            x += glyph.advance + spacing + gap;
        }
    }
    return block;
}

} // namespace engine
