// Text markup, measurement and the label's size right after its text is set.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextLayout.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

// The table checks two functions against the same strings: StripMarkup has to give `plain`, and
// the runs from ParseMarkup have to colour exactly `coloured` characters. Only six or eight hex
// digits count as a colour tag, so "[FF00]" stays in the text, while "[-]" is swallowed even when
// no colour is open.
TEST(Markup, ColoursNestCloseAndLeaveOtherBracketsAlone)
{
    struct Case {
        const char* text;
        std::string plain;
        // Characters that end up under some colour. In the last row the first "[-]" closes only
        // the inner green, so "out" is still red and the sum is 2 + 3 = 5.
        int coloured;
    };
    const Case cases[] = {
        {"[FF0000]red[-] plain", "red plain", 3},
        {"[00FF0080]half", "half", 4},
        {"unclosed [00ff00]green to the end", "unclosed green to the end", 16},
        {" [3:2] and [b]bold[/b]", " [3:2] and [b]bold[/b]", 0},
        {"[-] nothing to close", " nothing to close", 0},
        {"[FF00]short", "[FF00]short", 0},
        {"[FF0000][00FF00]in[-]out[-]", "inout", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripMarkup(c.text), c.plain) << c.text;
        int coloured = 0;
        // Summing the sizes of the coloured runs keeps the table independent of how the parser
        // cuts the text into runs.
        for (const auto& run : ParseMarkup(c.text, true)) {
            coloured += run.hasColor ? static_cast<int>(run.text.size()) : 0;
        }
        EXPECT_EQ(coloured, c.coloured) << c.text;
    }
    // Colours work as a stack: "in" takes the inner green and "out" goes back to the red below it.
    // The empty stretch between the two opening tags yields no run, hence two runs and not three.
    auto nested = ParseMarkup("[FF0000][00FF00]in[-]out", true);
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].color, glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(nested[1].color, glm::u8vec4(255, 0, 0, 255));
    // The last two of eight digits are the alpha, hex 80 being 128; with six digits the alpha is
    // 255, as above.
    EXPECT_EQ(ParseMarkup("[00FF0080]x", true)[0].color.w, 128);
    EXPECT_EQ(StripMarkup("[FF0000]kept as typed"), "kept as typed");
}

TEST_F(WidgetTest, LabelSizeIsRightAsSoonAsTheTextIsSet)
{
    auto label = MakeObject("label")->AddComponent<Label>();
    label->SetFontSize(24);
    label->SetOverflow(Overflow::ResizeFreely);
    label->SetText("Sword");
    // No frame runs between the setters and this read, so the label must have measured its text by
    // the time Width() returns.
    const int shortWidth = label->Width();
    EXPECT_GT(shortWidth, 30);
    EXPECT_GE(label->Height(), 24);

    // Markup takes no room, Hangul has glyphs, and the text reads back as set.
    label->SetText("[FFCC00]Sword[-] of the Castle");
    EXPECT_GT(label->Width(), shortWidth * 2);
    EXPECT_EQ(label->Text(), "[FFCC00]Sword[-] of the Castle");
    label->SetText("[FFCC00]Sword[-]");
    // Equality is exact here: the same five letters must measure the same with and without tags
    // around them.
    EXPECT_EQ(label->Width(), shortWidth);
    label->SetText("검");
    EXPECT_TRUE(Font::Default()->HasGlyph(U'검'));
    EXPECT_GT(label->Width(), 12);

    // Resize freely, then clamp to a width: the text wraps within it.
    label->SetText("a long line that will not fit in a narrow label");
    // Taken while the label still resizes freely, before any width limits it, so it serves as the
    // height of one line below.
    const int oneLine = label->Height();
    label->SetOverflow(Overflow::ResizeHeight);
    label->SetWidth(120);
    EXPECT_EQ(label->Width(), 120);
    EXPECT_GT(label->Height(), oneLine * 2);
    EXPECT_LE(label->PrintedSize().x, 120.0f);

    // In this mode the rectangle stays as set, 120 wide and one line high. The text needs more
    // than two lines at that width, so part of it has to be left out and FitsWhole() reports it.
    label->SetOverflow(Overflow::ClampContent);
    label->SetHeight(oneLine);
    EXPECT_FALSE(label->FitsWhole());
}

TEST_F(WidgetTest, ShrinkingAndAlignmentKeepTextInsideTheRectangle)
{
    auto label = MakeObject("label")->AddComponent<Label>();
    label->SetSize(100, 30);
    label->SetFontSize(30);
    label->SetOverflow(Overflow::ShrinkContent);
    label->SetText("far too much text for this box");
    // PrintedFontSize() is the size really used after shrinking, which may lie below the 30 that
    // was asked for.
    EXPECT_LT(label->PrintedFontSize(), 30);
    EXPECT_LE(label->PrintedSize().x, 100.5f);
    EXPECT_LE(label->PrintedSize().y, 30.5f);

    TextSettings settings;
    settings.fontSize = 20;
    settings.maxWidth = 200.0f;
    settings.alignment = TextAlignment::Right;
    // LayoutText works without a label, and maxWidth is the box the line is aligned in. In a
    // glyph's rect x is the left edge and z the right, so a right-aligned line ends near 200.
    auto block = LayoutText(*Font::Default(), "right", settings);
    ASSERT_FALSE(block.glyphs.empty());
    EXPECT_NEAR(block.glyphs.back().rect.z, 200.0f, 3.0f);
    settings.alignment = TextAlignment::Center;
    block = LayoutText(*Font::Default(), "mid", settings);
    float middle = (block.glyphs.front().rect.x + block.glyphs.back().rect.z) * 0.5f;
    EXPECT_NEAR(middle, 100.0f, 3.0f);
}

// The glyphs of each printed line, blanks left out: a line starts where the pen
// goes back to the left.
std::vector<std::u32string> PrintedLines(const TextBlock& block)
{
    std::vector<std::u32string> lines;
    float previousLeft = 0.0f;
    for (const auto& glyph : block.glyphs) {
        // This relies on glyphs coming in reading order, with x growing along a line. The last
        // glyph of a line must lie right of the first one of the next, which holds once a line has
        // two or more glyphs.
        if (lines.empty() || glyph.rect.x < previousLeft) {
            lines.emplace_back();
        }
        lines.back() += glyph.codePoint;
        previousLeft = glyph.rect.x;
    }
    return lines;
}

TEST(TextLayout, KoreanLinesBreakBetweenWordsOnly)
{
    // The same words as in the text but without the blanks, because the printed glyphs carry none.
    const std::u32string words[] = {U"저는", U"용감한", U"전사입니다.", U"함께", U"싸워요!"};
    const char* text = "저는 용감한 전사입니다. 함께 싸워요!";
    TextSettings settings;
    settings.fontSize = 20;
    // From a width that holds the longest word to one that holds nearly all.
    for (float width : {120.0f, 150.0f, 190.0f, 230.0f, 280.0f}) {
        settings.maxWidth = width;
        const auto lines = PrintedLines(LayoutText(*Font::Default(), text, settings));
        ASSERT_GT(lines.size(), 1u) << width;
        // Kept across the lines of one width, so the lines must use up the words in order, with
        // none repeated or skipped.
        std::size_t word = 0;
        for (const auto& line : lines) {
            // Each line is a run of whole words.
            std::u32string joined;
            // Takes words until they are at least as long as the line. Were a line cut to "저는용감",
            // the loop would join 2 + 3 characters into "저는용감한", which differs from the line and
            // fails the check.
            while (word < std::size(words) && joined.size() < line.size()) {
                joined += words[word++];
            }
            EXPECT_TRUE(joined == line) << "a line broke inside a word at width " << width;
        }
        EXPECT_EQ(word, std::size(words)) << width;
    }

    // A word wider than the whole line still breaks, so nothing runs past the edge.
    settings.maxWidth = 40.0f;
    const auto block = LayoutText(*Font::Default(), "전사입니다.", settings);
    EXPECT_GT(block.lineCount, 1);
    EXPECT_LE(block.size.x, 40.5f);
}

} // namespace widgets_test
