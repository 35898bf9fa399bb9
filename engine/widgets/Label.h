#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Font;

// What a label does when the text does not fit its rectangle.
enum class Overflow : std::uint8_t {
    // Scales the text down to fit.
    ShrinkContent,
    // Cuts lines and characters that do not fit.
    ClampContent,
    // Resizes the widget to the text, without wrapping.
    ResizeFreely,
    // Keeps the width, wraps, and grows the height to the text.
    ResizeHeight,
};

enum class LabelEffect : std::uint8_t { None, Shadow, Outline, Outline8 };

// A text widget. The text keeps its markup; colours come from "[RRGGBB]",
// "[RRGGBBAA]" and "[-]". The width and height follow the text as soon as it is set.
class Label : public Widget {
    ENGINE_CLASS(Label, Widget)
public:
    Label();

    // The text as set, markup included.
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // A caret drawn after the text; it is not part of Text().
    bool ShowsCaret() const { return m_caret; }
    void SetCaret(bool caret);

    const Shared<Font>& GetFont() const { return m_font; }
    void SetFont(Shared<Font> font);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    int SpacingX() const { return m_spacingX; }
    int SpacingY() const { return m_spacingY; }
    void SetSpacing(int x, int y);
    // 0: as many lines as fit.
    int MaxLineCount() const { return m_maxLineCount; }
    void SetMaxLineCount(int lines);
    Overflow GetOverflow() const { return m_overflow; }
    void SetOverflow(Overflow overflow);
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment);
    bool Markup() const { return m_markup; }
    void SetMarkup(bool markup);

    LabelEffect Effect() const { return m_effect; }
    void SetEffect(LabelEffect effect);
    glm::vec4 EffectColor() const { return m_effectColor; }
    void SetEffectColor(glm::vec4 color);
    glm::vec2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(glm::vec2 distance);

    // The size of the printed text in UI units, after shrinking.
    glm::vec2 PrintedSize();
    // The font size the text is printed at (smaller than FontSize when shrunk).
    int PrintedFontSize()
    {
        ProcessText();
        return m_printedFontSize;
    }
    // Whether everything fits (no line or character was cut).
    bool FitsWhole();
    // Lays the text out now (setting the text does this already).
    void ProcessText();

    void MakePixelPerfect() override;

protected:
    void Fill(WidgetGeometry& out, glm::u8vec4 color) override;
    void OnResize() override;
    // Copies of a template measure their text at once, like a label whose text is set.
    void OnCreate() override;

private:
    TextSettings Settings(int fontSize) const;
    void Invalidate();

    std::string m_text;
    bool m_caret = false;
    Shared<Font> m_font;
    int m_fontSize = 20;
    int m_spacingX = 0;
    int m_spacingY = 0;
    int m_maxLineCount = 0;
    Overflow m_overflow = Overflow::ShrinkContent;
    TextAlignment m_alignment = TextAlignment::Automatic;
    bool m_markup = true;
    LabelEffect m_effect = LabelEffect::None;
    glm::vec4 m_effectColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 m_effectDistance{1.0f, 1.0f};

    bool m_processed = false;
    bool m_adjusting = false;
    TextBlock m_block;
    int m_printedFontSize = 20;
    int m_fontVersion = 0;
};

} // namespace engine
