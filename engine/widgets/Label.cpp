#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Font.h"

ENGINE_DESCRIBE(engine::Label, FIELD(m_text), FIELD(m_fontSize), FIELD(m_spacingX), FIELD(m_spacingY),
                FIELD(m_maxLineCount), FIELD(m_overflow), FIELD(m_alignment), FIELD(m_markup),
                FIELD(m_effect), FIELD(m_effectColor), FIELD(m_effectDistance), METHOD(SetText),
                METHOD(ProcessText))

namespace engine {

Label::Label() : m_font(Font::Default()) {}

void Label::SetText(std::string text)
{
    if (text == m_text && m_processed) {
        return;
    }
    m_text = std::move(text);
    Invalidate();
    ProcessText();
}

void Label::SetFont(Shared<Font> font)
{
    // Not one conditional expression: with the default's const reference it would
    // copy the given font instead of moving it.
    if (font) {
        m_font = std::move(font);
    } else {
        m_font = Font::Default();
    }
    Invalidate();
}

void Label::SetFontSize(int size)
{
    size = std::clamp(size, 1, 256);
    if (size != m_fontSize) {
        m_fontSize = size;
        Invalidate();
    }
}

void Label::SetSpacing(int x, int y)
{
    if (x != m_spacingX || y != m_spacingY) {
        m_spacingX = x;
        m_spacingY = y;
        Invalidate();
    }
}

void Label::SetMaxLineCount(int lines)
{
    if (lines != m_maxLineCount) {
        m_maxLineCount = std::max(0, lines);
        Invalidate();
    }
}

void Label::SetOverflow(Overflow overflow)
{
    if (overflow != m_overflow) {
        m_overflow = overflow;
        Invalidate();
        ProcessText();
    }
}

void Label::SetAlignment(TextAlignment alignment)
{
    if (alignment != m_alignment) {
        m_alignment = alignment;
        Invalidate();
    }
}

void Label::SetMarkup(bool markup)
{
    if (markup != m_markup) {
        m_markup = markup;
        Invalidate();
    }
}

void Label::SetEffect(LabelEffect effect)
{
    if (effect != m_effect) {
        m_effect = effect;
        MarkChanged();
    }
}

void Label::SetEffectColor(glm::vec4 color)
{
    if (color != m_effectColor) {
        m_effectColor = color;
        MarkChanged();
    }
}

void Label::SetEffectDistance(glm::vec2 distance)
{
    if (distance != m_effectDistance) {
        m_effectDistance = distance;
        MarkChanged();
    }
}

glm::vec2 Label::PrintedSize()
{
    ProcessText();
    return m_block.size;
}

bool Label::FitsWhole()
{
    ProcessText();
    return !m_block.truncated;
}

void Label::Invalidate()
{
    m_processed = false;
    MarkChanged();
}

void Label::OnCreate()
{
    Invalidate();
    ProcessText();
}

void Label::OnResize()
{
    if (!m_adjusting) {
        Invalidate();
        // A label that follows its text must read its new height at once.
        if (m_overflow == Overflow::ResizeHeight) {
            ProcessText();
        }
    }
}

TextSettings Label::Settings(int fontSize) const
{
    TextSettings settings;
    settings.fontSize = fontSize;
    settings.spacingX = m_spacingX;
    settings.spacingY = m_spacingY;
    settings.maxLines = m_maxLineCount;
    settings.markup = m_markup;
    settings.alignment = m_alignment;
    if (m_alignment == TextAlignment::Automatic) {
        float pivot = PivotOffset().x;
        settings.alignment = pivot < 0.25f   ? TextAlignment::Left
                             : pivot > 0.75f ? TextAlignment::Right
                                             : TextAlignment::Center;
    }
    if (m_overflow != Overflow::ResizeFreely) {
        settings.maxWidth = static_cast<float>(Width());
    }
    return settings;
}

void Label::SetCaret(bool caret)
{
    if (caret == m_caret) {
        return;
    }
    m_caret = caret;
    Invalidate();
    ProcessText();
}

void Label::ProcessText()
{
    if (m_processed && m_fontVersion == m_font->Version()) {
        return;
    }
    m_processed = true;
    m_fontVersion = m_font->Version();
    Font& font = *m_font;
    const std::string shown = m_caret ? m_text + "|" : m_text;
    const float height = static_cast<float>(Height());
    int size = m_fontSize;
    TextSettings settings = Settings(size);
    switch (m_overflow) {
    case Overflow::ResizeFreely:
    case Overflow::ResizeHeight:
        m_block = LayoutText(font, shown, settings);
        break;
    case Overflow::ClampContent: {
        float line = font.LineHeight(size) + static_cast<float>(m_spacingY);
        int fitting =
            std::max(1, static_cast<int>(std::floor((height + static_cast<float>(m_spacingY)) / line)));
        settings.maxLines = m_maxLineCount > 0 ? std::min(m_maxLineCount, fitting) : fitting;
        m_block = LayoutText(font, shown, settings);
        break;
    }
    case Overflow::ShrinkContent:
        // Smaller sizes until the text fits the rectangle.
        for (;;) {
            settings = Settings(size);
            m_block = LayoutText(font, shown, settings);
            bool fits = !m_block.truncated && m_block.size.y <= height + 0.5f &&
                        m_block.size.x <= static_cast<float>(Width()) + 0.5f;
            if (fits || size <= 4) {
                break;
            }
            --size;
        }
        break;
    }
    m_printedFontSize = size;
    if (m_overflow == Overflow::ResizeFreely || m_overflow == Overflow::ResizeHeight) {
        m_adjusting = true;
        int width =
            m_overflow == Overflow::ResizeFreely ? static_cast<int>(std::ceil(m_block.size.x)) : Width();
        int printedHeight = static_cast<int>(std::ceil(m_block.size.y));
        // An empty text still takes one line.
        if (printedHeight <= 0) {
            printedHeight = static_cast<int>(std::ceil(font.LineHeight(size)));
        }
        SetSize(width, printedHeight);
        m_adjusting = false;
    }
    MarkChanged();
}

void Label::MakePixelPerfect()
{
    Widget::MakePixelPerfect();
    Overflow kept = m_overflow;
    m_overflow = Overflow::ResizeFreely;
    Invalidate();
    ProcessText();
    m_overflow = kept;
    Invalidate();
    ProcessText();
}

void Label::Fill(WidgetGeometry& out, glm::u8vec4 color)
{
    ProcessText();
    out.texture = m_font->AtlasTexture();
    if (m_block.glyphs.empty()) {
        return;
    }
    glm::vec4 rect = LocalRect();
    glm::vec2 pivot = PivotOffset();
    float slack = static_cast<float>(Height()) - m_block.size.y;
    float top = std::round(rect.w - slack * (1.0f - pivot.y));
    float left = rect.x;
    const float alpha = static_cast<float>(color.w) / 255.0f;

    auto emit = [&](glm::vec2 offset, bool effect) {
        glm::u8vec4 effectColor =
            ToColor32({m_effectColor.x, m_effectColor.y, m_effectColor.z, m_effectColor.w * alpha});
        for (const auto& glyph : m_block.glyphs) {
            glm::u8vec4 tint = color;
            if (effect) {
                tint = effectColor;
            } else if (glyph.hasColor) {
                tint = glyph.color;
                tint.w = static_cast<std::uint8_t>(std::lround(static_cast<float>(glyph.color.w) * alpha));
            }
            glm::vec4 box{glyph.rect.x + left + offset.x, glyph.rect.y + top + offset.y,
                          glyph.rect.z + left + offset.x, glyph.rect.w + top + offset.y};
            out.AddQuad(box, glyph.uv, tint);
        }
    };
    const glm::vec2 d = m_effectDistance;
    switch (m_effect) {
    case LabelEffect::None:
        break;
    case LabelEffect::Shadow:
        emit({d.x, -d.y}, true);
        break;
    case LabelEffect::Outline:
        for (glm::vec2 offset :
             {glm::vec2{d.x, d.y}, glm::vec2{-d.x, d.y}, glm::vec2{d.x, -d.y}, glm::vec2{-d.x, -d.y}}) {
            emit(offset, true);
        }
        break;
    case LabelEffect::Outline8:
        for (glm::vec2 offset :
             {glm::vec2{d.x, d.y}, glm::vec2{-d.x, d.y}, glm::vec2{d.x, -d.y}, glm::vec2{-d.x, -d.y},
              glm::vec2{d.x, 0.0f}, glm::vec2{-d.x, 0.0f}, glm::vec2{0.0f, d.y}, glm::vec2{0.0f, -d.y}}) {
            emit(offset, true);
        }
        break;
    }
    emit({0.0f, 0.0f}, false);
}

} // namespace engine
