#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Font;
struct WidgetGeometry;

enum class TextAlignment : std::uint8_t { Automatic, Left, Center, Right, Justified };

// A run of text with one colour after the markup is read.
struct TextRun {
    std::u32string text;
    // None: the label's own colour.
    bool hasColor = false;
    glm::u8vec4 color{255, 255, 255, 255};
};

// Reads the colour markup: "[RRGGBB]" and "[RRGGBBAA]" push a colour, "[-]" pops one;
// an unclosed colour runs to the end, and any other bracket is plain text.
std::vector<TextRun> ParseMarkup(std::string_view text, bool markup);
// The text without its markup.
std::string StripMarkup(std::string_view text);

struct TextSettings {
    int fontSize = 20;
    int spacingX = 0;
    int spacingY = 0;
    // 0: no wrapping.
    float maxWidth = 0.0f;
    // 0: no limit on lines.
    int maxLines = 0;
    TextAlignment alignment = TextAlignment::Left;
    bool markup = true;
    // A long word may be broken when it alone exceeds the width.
    bool breakWords = true;
};

struct PlacedGlyph {
    char32_t codePoint = 0;
    // Bitmap rectangle relative to the text's top-left corner, y up (so y <= 0).
    glm::vec4 rect{0.0f};
    glm::vec4 uv{0.0f};
    bool hasColor = false;
    glm::u8vec4 color{255, 255, 255, 255};
};

// Measured and placed text, from the top-left corner, y up.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    // Width of the widest line and height of all lines.
    glm::vec2 size{0.0f};
    int lineCount = 0;
    // Whether lines or characters were left out to keep within the limits.
    bool truncated = false;
};

// Lays out text with wrapping at spaces (Korean too; anywhere between Chinese or
// Japanese characters, and inside a word that alone exceeds the width),
// alignment within `maxWidth` and line spacing. Works without a window.
TextBlock LayoutText(Font& font, std::string_view text, const TextSettings& settings);

} // namespace engine
