// The packer's refusals, each with its file and line, and its small formats.

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "tools/pack/ContentSet.h"
#include "tools/pack/Csv.h"
#include "tools/pack/Packer.h"

using solvane::pack::ContentFault;
using solvane::pack::ContentSet;

namespace {

// A block that every case may build on or refer to.
constexpr const char* kBlock = R"(name: block
components:
  - class: SampleBlock
    fields: {target: null, partner: null, onPress: null}
children:
  - name: Label
)";

// Checks one template beside kBlock, in a set that has no skin and no text keys. kBlock itself has
// to stay free of faults, because the test counts the faults of the whole set and expects exactly
// one.
std::vector<ContentFault> CheckTemplate(const char* yaml)
{
    ContentSet content;
    content.AddTemplate("Prefabs/Block", "block.yaml", kBlock);
    content.AddTemplate("Prefabs/Case", "case.yaml", yaml);
    return content.Check();
}

// One fault per line, for the message of a failed assertion; an empty list gives an empty string.
std::string Describe(const std::vector<ContentFault>& faults)
{
    std::string text;
    for (const auto& fault : faults) {
        text += fault.Text() + "\n";
    }
    return text;
}

struct Refusal {
    const char* what;
    const char* yaml;
    int line;
    const char* message;
};

// Each case has one fault; the line is where it is written.
const Refusal kRefusals[] = {
    {"unknown class", R"(name: a
components:
  - class: NoSuchPart
)",
     3, "unknown class NoSuchPart"},
    {"unknown field", R"(name: a
components:
  - class: SampleBlock
    fields:
      target: null
      partner: null
      onPress: null
      colour: red
)",
     8, "SampleBlock has no field colour"},
    {"unknown method", R"(name: a
components:
  - class: SampleBlock
    fields:
      target: null
      partner: null
      onPress:
        target: "#:SampleBlock"
        method: Explode
)",
     9, "SampleBlock has no method Explode"},
    {"argument of the wrong kind", R"(name: a
components:
  - class: SampleBlock
    fields:
      target: null
      partner: null
      onPress: {target: "#:SampleBlock", method: Add, args: [lots]}
)",
     7, "expected an integer"},
    {"unknown template reference", R"(name: a
components:
  - class: SampleBlock
    fields:
      target: "@Prefabs/Missing"
      partner: null
      onPress: null
)",
     5, "no template Prefabs/Missing"},
    {"unknown base", R"(base: Prefabs/Missing
name: a
)",
     1, "no template Prefabs/Missing to build on"},
    {"dangling reference", R"(name: a
components:
  - class: SampleBlock
    fields:
      target: "#Label/Nothing"
      partner: null
      onPress: null
children:
  - name: Label
)",
     5, "no object #Label/Nothing here"},
    {"component of the wrong class", R"(name: a
components:
  - class: SampleBlock
    fields:
      target: null
      partner: "#Label:Component"
      onPress: null
children:
  - name: Label
    components: [{class: Component}]
)",
     6, "Component is not a SampleBlock"},
    {"component that is not there", R"(name: a
components:
  - class: SampleBlock
    fields:
      target: null
      partner: "#Label"
      onPress: null
children:
  - name: Label
)",
     6, "'Label' has no SampleBlock"},
    {"reference neither set nor null", R"(name: a
components:
  - class: SampleBlock
    fields:
      target: "#"
      onPress: null
)",
     3, "SampleBlock.partner is a reference: set it or write null"},
    {"YAML that does not parse", R"(name: a
components: [unclosed
)",
     3, ""},
};

} // namespace

TEST(PackCheck, RefusesWithFileAndLine)
{
    for (const auto& refusal : kRefusals) {
        SCOPED_TRACE(refusal.what);
        const auto faults = CheckTemplate(refusal.yaml);
        // ASSERT and not EXPECT: the checks below read faults[0], which an empty list does not
        // have. It also ends the whole test, so the cases after a failing one do not run.
        ASSERT_EQ(faults.size(), 1u) << Describe(faults);
        EXPECT_EQ(faults[0].file, "case.yaml");
        EXPECT_EQ(faults[0].line, refusal.line) << faults[0].Text();
        EXPECT_NE(faults[0].message.find(refusal.message), std::string::npos) << faults[0].Text();
    }
}

// Sprite names and text keys are looked up in the skin and the key list handed to the ContentSet.
// The template's own atlas field does not decide it: the unknown sprite case has m_atlas null and
// is still refused, by the name of the skin.
TEST(PackCheck, RefusesUnknownSpritesAndTextKeys)
{
    // The atlas name "skin" comes back in the expected messages, and "dot" is the one sprite that
    // the cases may name without a fault.
    auto skin = engine::Shared<engine::Atlas>::Make("skin", engine::Texture::Solid(16, 16, glm::vec4(1.0f)));
    skin->Add(engine::AtlasSprite{.name = "dot", .width = 4, .height = 4});
    struct Case {
        const char* what;
        const char* yaml;
        // 0: no fault.
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"known names", R"(name: a
components:
  - class: Sprite
    fields: {m_atlas: null, m_material: null, m_spriteName: dot}
  - class: Localize
    fields: {m_key: text_key_ok}
  - class: Button
    fields: {m_target: "#:Sprite", m_normalSprite: dot, m_pressedSprite: ""}
)",
         0, ""},
        {"unknown sprite", R"(name: a
components:
  - class: Sprite
    fields:
      m_atlas: null
      m_material: null
      m_spriteName: nope
)",
         7, "a: no sprite nope in the atlas skin"},
        {"unknown text key", R"(name: a
components:
  - class: Localize
    fields: {m_key: text_key_gone}
)",
         4, "a: no text key text_key_gone in the localization tables"},
        {"unknown button sprite", R"(name: a
components:
  - class: Button
    fields:
      m_target: null
      m_disabledSprite: nope
)",
         6, "a: no sprite nope in the atlas skin"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ContentSet content;
        content.SetSkin(skin);
        content.SetTextKeys({"text_key_ok"});
        content.AddTemplate("Prefabs/Case", "case.yaml", test.yaml);
        const auto faults = content.Check();
        if (test.line == 0) {
            EXPECT_TRUE(faults.empty()) << Describe(faults);
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << Describe(faults);
        // The whole text is compared here, so file, line, object name and message are fixed
        // together. The unknown sprite case must give "case.yaml:7: a: no sprite nope in the atlas
        // skin".
        EXPECT_EQ(faults[0].Text(), "case.yaml:" + std::to_string(test.line) + ": " + test.message);
    }
}

TEST(PackCheck, AcceptsReferencesBaseOverridesAndScenes)
{
    ContentSet content;
    content.AddTemplate("Prefabs/Block", "block.yaml", kBlock);
    // The button writes neither target nor partner for its own SampleBlock, because the nulls of
    // the block already settle them. The Label of the block has no SampleBlock, so the path entry
    // adds one, and that one has to write both references itself.
    content.AddTemplate("Prefabs/Button", "button.yaml", R"(base: Prefabs/Block
name: button
components:
  - class: SampleBlock
    fields: {caption: OK, onPress: {target: "#:SampleBlock", method: Point, args: [1, "#Label"]}}
children:
  - path: Label
    components:
      - class: SampleBlock
        fields: {caption: inner, target: "#", partner: null, onPress: null}
)");
    // In a scene a "#" path starts with the name of a root. "#Screen/Button/Label" goes from the
    // root through the child built on Prefabs/Button to the Label that the button in turn has from
    // Prefabs/Block.
    content.AddScene("scene", "scene.yaml", R"(roots:
  - name: Screen
    components:
      - class: SampleBlock
        fields: {target: "#Screen/Button/Label", partner: "@Prefabs/Block:SampleBlock", onPress: null}
    children:
      - {base: Prefabs/Button, name: Button}
)");
    const auto faults = content.Check();
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(PackCheck, TemplatesThatBuildOnEachOtherAreRefusedNotLooped)
{
    ContentSet content;
    content.AddTemplate("Prefabs/A", "a.yaml", "base: Prefabs/B\nname: a\n");
    content.AddTemplate("Prefabs/B", "b.yaml", "base: Prefabs/A\nname: b\n");
    const auto faults = content.Check();
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].line, 1) << Describe(faults);

    // References (not bases) may go both ways.
    ContentSet mutual;
    mutual.AddTemplate("Prefabs/A", "a.yaml", R"(components:
  - class: SampleBlock
    fields: {target: "@Prefabs/B", partner: null, onPress: null}
)");
    mutual.AddTemplate("Prefabs/B", "b.yaml", R"(components:
  - class: SampleBlock
    fields: {target: "@Prefabs/A", partner: null, onPress: null}
)");
    const auto clean = mutual.Check();
    EXPECT_TRUE(clean.empty()) << Describe(clean);
}

TEST(PackCheck, CsvFieldsQuotesAndErrors)
{
    // The text mixes both line ends, \r\n after the header and \n elsewhere. Inside a quoted field
    // a comma and a line end are plain text, and a doubled quote stands for one quote.
    auto table = solvane::pack::ParseCsv(
        "KEY,English\r\ntext_key_a,\"Hello, \"\"you\"\"\"\n\ntext_key_b,\"two\nlines\"\n", "t.csv");
    ASSERT_TRUE(table.Ok()) << table.Error();
    EXPECT_EQ(table.Value().header, (std::vector<std::string>{"KEY", "English"}));
    ASSERT_EQ(table.Value().rows.size(), 2u);
    EXPECT_EQ(table.Value().rows[0][1], "Hello, \"you\"");
    EXPECT_EQ(table.Value().rows[1][1], "two\nlines");
    EXPECT_EQ(table.Value().lines, (std::vector<int>{2, 4}));

    const std::pair<const char*, const char*> bad[] = {
        {"a,b\n1,2,3\n", "t.csv:2: this row has 3 fields"},
        {"a,b\n\"open,2\n", "t.csv:3: a quoted field is not closed"},
        {"a,b\nx\"y,2\n", "t.csv:2: a quote inside an unquoted field"},
    };
    for (const auto& [text, error] : bad) {
        auto parsed = solvane::pack::ParseCsv(text, "t.csv");
        ASSERT_FALSE(parsed.Ok()) << text;
        EXPECT_NE(parsed.Error().find(error), std::string::npos) << parsed.Error();
    }
}

TEST(PackCheck, BundlePatterns)
{
    using solvane::pack::GlobMatch;
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Prefabs/UI/**", "Prefabs/UI/Common/popup_wait", true},
        {"Prefabs/UI/*", "Prefabs/UI/Common/popup_wait", false},
        {"Prefabs/UI/*", "Prefabs/UI/ui_item", true},
        {"**/ui_*", "Prefabs/UI/ui_item", true},
        {"Prefabs/**/ui_item", "Prefabs/ui_item", true},
        {"ui_scene_?atch", "ui_scene_patch", true},
        {"ui_scene_patch", "ui_scene_patch2", false},
        {"*", "a/b", false},
    };
    for (const auto& [pattern, path, expected] : cases) {
        EXPECT_EQ(GlobMatch(pattern, path), expected) << pattern << " ~ " << path;
    }
}
