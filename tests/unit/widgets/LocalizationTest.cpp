// The text table, language switching and the localized-text component.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

namespace {

// Each row is here for one rule: a plain pair, a quoted cell with doubled quotes and a comma
// inside, and an empty cell on a line that ends in a carriage return and a newline.
constexpr const char* kTable = "KEY,한국어,English\n"
                               "text_key_ui_ok,확인,OK\n"
                               "text_key_quote,\"말하기 \"\"안녕\"\"\",\"Say \"\"hi\"\", then go\"\n"
                               "text_key_english_only,,Only English\r\n";

} // namespace

TEST_F(WidgetTest, TableReadsQuotedCsvAndAMissingKeyGivesTheKey)
{
    // The table is reached through static calls, so each test loads its own instead of counting on
    // what ran before it.
    ASSERT_TRUE(Localization::Load(kTable));
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"한국어", "English"}));
    // The test has chosen no language yet, and the first language column is the current one.
    EXPECT_EQ(Localization::Language(), "한국어");
    EXPECT_EQ(Localization::Get("text_key_ui_ok"), "확인");
    EXPECT_EQ(Localization::Get("text_key_quote"), "말하기 \"안녕\"");
    // An empty cell counts as missing: the result is the key, not an empty text and not the
    // English one.
    EXPECT_EQ(Localization::Get("text_key_english_only"), "text_key_english_only");
    EXPECT_TRUE(Localization::Exists("text_key_ui_ok"));
    EXPECT_FALSE(Localization::Exists("Player Nick"));
    // Text that is no key passes through unchanged, so a player's name can go through Get as well.
    EXPECT_EQ(Localization::Get("Player Nick"), "Player Nick");

    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("text_key_quote"), "Say \"hi\", then go");
    // An unknown language changes nothing; a broken table keeps the old one.
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::Language(), "English");
    // The header is valid and only the last cell lacks its closing quote, so nothing may be taken
    // over before the whole table has been read.
    EXPECT_FALSE(Localization::Load("KEY,English\nx,\"open"));
    EXPECT_EQ(Localization::Get("text_key_ui_ok"), "OK");

    // Columns are matched by name: English comes first here but second in the loaded table.
    // Existing cells are replaced, new keys and languages are added, and Korean, which this table
    // does not have, keeps its text.
    ASSERT_TRUE(Localization::Merge("KEY,English,日本語\ntext_key_ui_ok,Fine,了解\ntext_key_new,New,新\n"));
    EXPECT_EQ(Localization::Get("text_key_ui_ok"), "Fine");
    EXPECT_EQ(Localization::Get("text_key_new"), "New");
    EXPECT_EQ(Localization::Languages().size(), 3u);
    Localization::SetLanguage("한국어");
    EXPECT_EQ(Localization::Get("text_key_ui_ok"), "확인");
}

TEST_F(WidgetTest, SwitchingLanguageRefreshesShownTextsAndHiddenOnesOnActivation)
{
    ASSERT_TRUE(Localization::Load(kTable));
    auto shown = MakeObject("ok");
    auto label = shown->AddComponent<Label>();
    auto localize = shown->AddComponent<Localize>();
    localize->SetKey("text_key_ui_ok");
    // SetKey writes the label at once, without a frame.
    EXPECT_EQ(label->Text(), "확인");

    auto hidden = MakeObject("hidden");
    auto hiddenLabel = hidden->AddComponent<Label>();
    hidden->SetActive(false);
    auto added = hidden->AddComponent<Localize>();
    added->SetKey("text_key_ui_ok");
    EXPECT_EQ(hiddenLabel->Text(), "") << "an inactive one waits for its activation";

    // The hidden one misses this switch and looks its text up when it is activated, so it goes
    // straight to English.
    Localization::SetLanguage("English");
    EXPECT_EQ(label->Text(), "OK");
    hidden->SetActive(true);
    EXPECT_EQ(hiddenLabel->Text(), "OK");

    // A disabled component leaves its label alone.
    localize->SetEnabled(false);
    label->SetText("kept");
    Localization::SetLanguage("한국어");
    EXPECT_EQ(label->Text(), "kept");
    // This label did change, so the switch was announced and the disabled component really ignored
    // it.
    EXPECT_EQ(hiddenLabel->Text(), "확인");
}

} // namespace widgets_test
