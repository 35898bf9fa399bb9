// Template data to template trees: fields, references, callbacks, base: and scenes.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PlayTween.h"
#include "game/ui/JQ_MenuStyle.h"
#include "tests/sample/SampleParts.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/content/ContentFixture.h"

using namespace engine;
using solvane::sample::SampleBlock;
using solvane::testing::MapLookup;
using solvane::testing::Yaml;

namespace {

// A fresh lookup for each test, so templates added in one are unknown in the next. The lookup owns
// the templates and has to outlive the references that tests take into them.
class TemplateTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        SampleBlock::Events().clear();
    }

    MapLookup m_lookup;
};

// One template with the cases that matter: references to an object, to a component and to the root
// ("#"), a callback with arguments, a list of callbacks with a null in it, an inactive child, and
// below that a disabled component that refers to another template. The tests build on its numbers,
// count 7 and the argument 3.
constexpr const char* kPanel = R"(
name: panel
layer: UI
position: [1, 2, 3]
rotation: [0, 90, 0]
scale: [2, 2, 2]
components:
  - class: SampleBlock
    fields:
      caption: hello
      count: 7
      target: "#Body/Label"
      partner: "#Body/Label:SampleBlock"
      onPress: {target: "#Body/Label:SampleBlock", method: Point, args: [3, "#"]}
      onDone:
        - {target: "#:SampleBlock", method: Note, args: [done]}
        - null
children:
  - name: Body
    active: false
    children:
      - name: Label
        components:
          - class: SampleBlock
            enabled: false
            fields: {partner: "@Prefabs/Other:SampleBlock"}
)";

// Leaves target and partner out, which a reader in its default mode accepts. The packer's check is
// stricter and wants such references set or written as null.
constexpr const char* kOther = R"(
name: other
components:
  - class: SampleBlock
    fields: {caption: elsewhere}
)";

} // namespace

TEST_F(TemplateTest, ReadsPlacementFieldsReferencesAndCallbacksWithoutHooks)
{
    // Prefabs/Other goes first: "@Prefabs/Other" is looked up while the panel is being read, and a
    // template that is not there yet leaves the reference empty with a warning.
    auto other = m_lookup.Add("Prefabs/Other", kOther);
    auto panel = m_lookup.Add("Prefabs/Panel", kPanel);
    ASSERT_TRUE(panel && other);
    EXPECT_TRUE(SampleBlock::Events().empty()) << "templates run no hooks";

    EXPECT_TRUE(panel->IsTemplate());
    EXPECT_EQ(panel->Layer(), "UI");
    EXPECT_EQ(panel->LocalPosition(), glm::vec3(1, 2, 3));
    // The angle is compared with a small tolerance, unlike position and scale, which have to come
    // back exactly as written.
    EXPECT_NEAR(panel->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(panel->LocalScale(), glm::vec3(2, 2, 2));
    auto label = panel->Find("Body/Label");
    ASSERT_TRUE(label);
    EXPECT_FALSE(panel->Find("Body")->IsActiveSelf());

    auto block = panel->GetComponent<SampleBlock>();
    auto labelBlock = label->GetComponent<SampleBlock>();
    EXPECT_EQ(block->caption, "hello");
    EXPECT_EQ(block->count, 7);
    EXPECT_TRUE(block->target == label);
    EXPECT_TRUE(block->partner == labelBlock);
    EXPECT_FALSE(labelBlock->IsEnabled());
    EXPECT_TRUE(labelBlock->partner == other->GetComponent<SampleBlock>());

    ASSERT_TRUE(block->onPress);
    EXPECT_TRUE(block->onPress->Target() == labelBlock);
    EXPECT_EQ(block->onPress->Method(), "Point");
    EXPECT_EQ(block->onPress->Slot(0).AsInt(), 3);
    // The argument "#" is the root of the template that holds the callback, here the panel itself.
    EXPECT_TRUE(block->onPress->Slot(1).AsObject() == panel->Self());
    ASSERT_EQ(block->onDone.size(), 2u);
    EXPECT_EQ(block->onDone[0]->Slot(0).AsText(), "done");
    // A null in a list keeps its place as an empty callback, so the list has two entries and the
    // positions match the YAML.
    EXPECT_FALSE(block->onDone[1]);

    // A template can be called without being copied.
    block->Press();
    // Press runs onPress, which calls Point with 3 on the label's block. The call gets through
    // although that block is disabled and sits below an inactive object.
    EXPECT_EQ(labelBlock->count, 3);
}

TEST_F(TemplateTest, InstantiateRemapsReferencesAndCallbacksIntoTheCopy)
{
    auto other = m_lookup.Add("Prefabs/Other", kOther);
    auto panel = m_lookup.Add("Prefabs/Panel", kPanel);
    ASSERT_TRUE(panel);
    // Copies the whole tree and turns what pointed inside the panel towards the matching object of
    // the copy. What points out of it, here the label's partner in Prefabs/Other, stays as it is.
    auto copy = Object::Instantiate(panel->Self());
    auto copiedLabel = copy->Find("Body/Label");
    auto copied = copy->GetComponent<SampleBlock>();
    auto copiedLabelBlock = copiedLabel->GetComponent<SampleBlock>();

    EXPECT_TRUE(copied->target == copiedLabel);
    EXPECT_TRUE(copied->partner == copiedLabelBlock);
    EXPECT_TRUE(copiedLabelBlock->partner == other->GetComponent<SampleBlock>())
        << "a reference to another template is not copied";
    EXPECT_TRUE(copied->onPress->Target() == copiedLabelBlock);
    EXPECT_TRUE(copied->onPress->Slot(1).AsObject() == copy);
    EXPECT_TRUE(copied->onDone[0]->Target() == copied);

    copied->Press();
    EXPECT_EQ(copiedLabelBlock->count, 3);
    // Point was called with "#" as its second argument. That the label's target is now the copy,
    // and not the panel, shows that the arguments of a callback are remapped like its target.
    EXPECT_TRUE(copiedLabelBlock->target == copy);
    EXPECT_EQ(panel->Find("Body/Label")->GetComponent<SampleBlock>()->count, 0)
        << "the template is untouched";
    // Both events come from the copy, which keeps the name panel: create when it was made, note
    // from the onDone entry that Press runs. The label's block is copied too but has no create
    // event, since Body is inactive.
    EXPECT_EQ(SampleBlock::Events(), (std::vector<std::string>{"panel:create:test", "panel:note:done"}))
        << "the inactive child waits for its activation";
}

TEST_F(TemplateTest, BaseCopiesTheBlockAndAppliesOverrides)
{
    auto panel = m_lookup.Add("Prefabs/Panel", kPanel);
    m_lookup.Add("Prefabs/Other", kOther);
    // An entry under components changes the base's component of that class if there is one and
    // adds a new one if not: SampleBlock is changed, Component is added. "#Icon:SampleBlock" names
    // a child written further down, so references can be resolved only once the whole tree stands.
    auto button = m_lookup.Add("Prefabs/Button", R"(
base: Prefabs/Panel
name: button
position: [0, 5, 0]
components:
  - class: SampleBlock
    fields:
      caption: OK
      partner: "#Icon:SampleBlock"
  - class: Component
children:
  - name: Icon
    components:
      - class: SampleBlock
        fields: {target: "#Body/Label"}
)");
    ASSERT_TRUE(button && panel);
    EXPECT_EQ(button->Name(), "button");
    EXPECT_EQ(button->LocalPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(button->LocalScale(), glm::vec3(2, 2, 2)) << "what is not overridden comes from the base";
    EXPECT_EQ(button->Layer(), "UI");

    auto block = button->GetComponent<SampleBlock>();
    ASSERT_EQ(button->GetComponents<SampleBlock>().size(), 1u) << "an override changes the base's component";
    EXPECT_TRUE(button->GetComponent<Component>());
    // SampleBlock from the base and the added Component. A second SampleBlock would make it three.
    EXPECT_EQ(button->AllComponents().size(), 2u);
    EXPECT_EQ(block->caption, "OK");
    // The override names caption and partner only, so count stays at the panel's 7.
    EXPECT_EQ(block->count, 7);
    EXPECT_TRUE(block->partner == button->Find("Icon")->GetComponent<SampleBlock>());
    EXPECT_TRUE(block->target == button->Find("Body/Label"))
        << "the base's own references point into the copy";
    EXPECT_TRUE(block->onPress->Target() == button->Find("Body/Label")->GetComponent<SampleBlock>());
    EXPECT_TRUE(button->Find("Icon")->GetComponent<SampleBlock>()->target == button->Find("Body/Label"));

    // The base was copied and not edited: it keeps its caption, has no Icon, and its target still
    // leads to its own label.
    auto base = panel->GetComponent<SampleBlock>();
    EXPECT_EQ(base->caption, "hello");
    EXPECT_FALSE(panel->Find("Icon"));
    EXPECT_TRUE(base->target == panel->Find("Body/Label"));
}

TEST_F(TemplateTest, SceneReferencesStartAtARootsName)
{
    TemplateReader reader(&m_lookup);
    // Screen refers to World, which is written after it, so the roots have to be built before the
    // references between them are resolved.
    auto scene = reader.ReadScene(Yaml(R"(
roots:
  - name: Screen
    components:
      - class: SampleBlock
        fields: {target: "#World/Spot", partner: "#World/Spot:SampleBlock"}
  - name: World
    children:
      - name: Spot
        components: [{class: SampleBlock}]
)"),
                                  "scene");
    ASSERT_TRUE(scene.Ok()) << scene.Error();
    const auto& roots = scene.Value()->Roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_TRUE(roots[0]->IsTemplate());
    auto block = roots[0]->GetComponent<SampleBlock>();
    EXPECT_TRUE(block->target == roots[1]->Find("Spot"));
    EXPECT_TRUE(block->partner == roots[1]->Find("Spot")->GetComponent<SampleBlock>());

    // In a template "#" means the root. A scene can have several roots and no single object for it
    // to mean, so the reader refuses it instead of picking one.
    auto lonely = reader.ReadScene(
        Yaml("roots: [{name: A, components: [{class: SampleBlock, fields: {target: '#'}}]}]"), "scene");
    EXPECT_FALSE(lonely.Ok());
    EXPECT_NE(lonely.Error().find("names no object in a scene"), std::string::npos) << lonely.Error();
}

TEST_F(TemplateTest, OneReadReportsEveryFault)
{
    TemplateReader reader(&m_lookup);
    // Four faults in one template: an unknown key, a count that is no number, a reference to
    // nothing, and a child without a name.
    auto root = reader.ReadTemplate(Yaml(R"(
name: broken
colour: red
components:
  - class: SampleBlock
    fields: {count: many, target: "#Nowhere"}
children:
  - components: []
)"),
                                    "broken");
    ASSERT_FALSE(root.Ok());
    std::vector<std::string> messages;
    for (const auto& fault : reader.Faults()) {
        messages.push_back(fault.message);
    }
    // The order shows how the reader works. Keys and objects of the whole tree come first, so the
    // nameless child is reported before the root's own field; then the field values, and last the
    // references, which need the finished tree.
    EXPECT_EQ(messages, (std::vector<std::string>{"unknown key 'colour'", "an object needs a name",
                                                  "expected an integer", "no object #Nowhere here"}));
    // The error text also carries faults after the first, each behind the name of its object; this
    // one is the third in the list.
    EXPECT_NE(root.Error().find("broken: expected an integer"), std::string::npos) << root.Error();
}

TEST_F(TemplateTest, AMissingTemplateIsAWarningAtRunTimeAndAFaultWhenStrict)
{
    int warnings = 0;
    // Counts warnings alone; messages of other levels leave the number unchanged.
    const int listener = Log::AddListener([&](LogLevel level, std::string_view, std::string_view) {
        warnings += level == LogLevel::Warning ? 1 : 0;
    });
    const auto data = Yaml("components: [{class: SampleBlock, fields: {target: '@Prefabs/Gone'}}]");
    TemplateReader reader(&m_lookup);
    // In the default mode the read succeeds: the reference stays empty, and exactly one warning
    // tells of it.
    auto lenient = reader.ReadTemplate(data, "a");
    ASSERT_TRUE(lenient.Ok()) << lenient.Error();
    EXPECT_FALSE(lenient.Value()->GetComponent<SampleBlock>()->target);
    EXPECT_EQ(warnings, 1);

    // The same reader and the same data again, so the mode is the one difference. What was a
    // warning now makes the whole read fail.
    reader.SetStrict(true);
    auto strict = reader.ReadTemplate(data, "a");
    ASSERT_FALSE(strict.Ok());
    EXPECT_NE(strict.Error().find("no template Prefabs/Gone"), std::string::npos);
    Log::RemoveListener(listener);
}

TEST_F(TemplateTest, BaseOverridesReachDescendantsByPath)
{
    m_lookup.Add("Prefabs/Other", kOther);
    auto panel = m_lookup.Add("Prefabs/Panel", kPanel);
    // A path entry changes an object that the base already has, and path entries can be nested:
    // Body, then Label inside it. References still start at the template's root, so the label
    // writes "#Body/Label/Badge" for its own new child.
    auto window = m_lookup.Add("Prefabs/Window", R"(
base: Prefabs/Panel
name: window
children:
  - path: Body
    active: true
    children:
      - path: Label
        position: [4, 0, 0]
        components:
          - class: SampleBlock
            fields: {caption: Close, target: "#Body/Label/Badge"}
          - class: Component
        children:
          - name: Badge
  - name: Footer
)");
    ASSERT_TRUE(window && panel);
    auto label = window->Find("Body/Label");
    ASSERT_TRUE(label);
    EXPECT_TRUE(window->Find("Body")->IsActiveSelf());
    EXPECT_EQ(label->LocalPosition(), glm::vec3(4, 0, 0));
    ASSERT_EQ(label->GetComponents<SampleBlock>().size(), 1u)
        << "the block's component is changed, not doubled";
    auto block = label->GetComponent<SampleBlock>();
    EXPECT_EQ(block->caption, "Close");
    // The panel has this component disabled, and the override writes nothing about it.
    EXPECT_FALSE(block->IsEnabled()) << "what the override leaves alone comes from the block";
    EXPECT_TRUE(block->partner == m_lookup.FindTemplate("Prefabs/Other")->GetComponent<SampleBlock>());
    EXPECT_TRUE(block->target == label->Find("Badge"));
    EXPECT_EQ(label->AllComponents().size(), 2u);
    EXPECT_TRUE(window->Find("Footer"));
    // Body from the panel and Footer as a new child. An entry with a path that created an object
    // would make it three.
    EXPECT_EQ(window->ChildCount(), 2) << "a path entry adds no child of its own";

    auto original = panel->Find("Body/Label")->GetComponent<SampleBlock>();
    EXPECT_TRUE(original->caption.empty()) << "the block itself is untouched";
    EXPECT_FALSE(panel->Find("Body/Label/Badge"));
}

TEST_F(TemplateTest, APathOverrideNeedsABlockAndAnObjectOfIt)
{
    m_lookup.Add("Prefabs/Other", kOther);
    m_lookup.Add("Prefabs/Panel", kPanel);
    // A path works only on what came from a base. The second case has no base at all. The third
    // has one, but its path stands below New, an object that the template adds itself. The last
    // shows that a path entry cannot rename its object.
    const std::pair<const char*, const char*> cases[] = {
        {"base: Prefabs/Panel\nchildren: [{path: Body/Nothing, active: false}]",
         "the block has no object Body/Nothing"},
        {"name: plain\nchildren: [{path: Body}]", "a path reaches into a block"},
        {"base: Prefabs/Panel\nchildren: [{name: New, children: [{path: Body}]}]",
         "a path reaches into a block"},
        {"base: Prefabs/Panel\nchildren: [{path: Body, name: Renamed}]", "unknown key 'name'"},
    };
    for (const auto& [yaml, message] : cases) {
        TemplateReader reader(&m_lookup);
        auto root = reader.ReadTemplate(Yaml(yaml), "case");
        ASSERT_FALSE(root.Ok()) << yaml;
        EXPECT_NE(root.Error().find(message), std::string::npos) << root.Error();
    }
}

TEST_F(TemplateTest, AnEnumFieldTakesItsNamesOrANumber)
{
    TemplateReader reader(&m_lookup);
    // Names and numbers can be mixed: m_pivot: 3 has to give Pivot::Left, the value with that
    // number.
    auto root = reader.ReadTemplate(Yaml(R"(
components:
  - class: Label
    fields: {m_overflow: ResizeHeight, m_pivot: 3}
  - class: PlayTween
    fields: {m_direction: Reverse}
)"),
                                    "named");
    ASSERT_TRUE(root.Ok()) << root.Error();
    auto label = root.Value()->GetComponent<Label>();
    EXPECT_EQ(label->GetOverflow(), Overflow::ResizeHeight);
    EXPECT_EQ(label->GetPivot(), Pivot::Left);
    EXPECT_EQ(root.Value()->GetComponent<PlayTween>()->Direction(), PlayDirection::Reverse);
    // A long list keeps its last names, with their own values.
    EXPECT_EQ(EnumNames::ValueOf(typeid(JQ_MenuStyle), "AncientForce"), 28);
    EXPECT_EQ(EnumNames::ValueOf(typeid(JQ_MenuStyle), "None"), 255);

    // Names are matched with their case, so "resizeheight" is refused although ResizeHeight
    // exists. The fault lists the names that would do, in the order of the enum's list. A value
    // that is neither a number nor a name gets a message of its own.
    const struct {
        const char* value;
        const char* fault;
    } faults[] = {
        {"Tall", "unknown name Tall (Overflow: ShrinkContent, ClampContent, ResizeFreely, ResizeHeight)"},
        {"resizeheight", "unknown name resizeheight (Overflow: ShrinkContent, ClampContent, ResizeFreely, "
                         "ResizeHeight)"},
        {"[1]", "expected an integer or a name"},
    };
    for (const auto& [value, fault] : faults) {
        // Despite the variable's name, the reader stays in its default mode: a wrong enum name is
        // a fault without SetStrict. A new reader for each case keeps the fault lists apart.
        TemplateReader strict(&m_lookup);
        auto wrong = strict.ReadTemplate(
            Yaml(std::string("components: [{class: Label, fields: {m_overflow: ") + value + "}}]"), "wrong");
        ASSERT_FALSE(wrong.Ok()) << value;
        ASSERT_EQ(strict.Faults().size(), 1u) << value;
        EXPECT_EQ(strict.Faults()[0].message, fault);
    }
}

TEST_F(TemplateTest, ARepeatedChildStandsForNumberedCopiesAStepApart)
{
    m_lookup.Add("Prefabs/Other", kOther);
    TemplateReader reader(&m_lookup);
    // "#Icon12/Mark" uses a numbered name, so the copies have to exist before references are
    // resolved. Components and children are repeated with the object, and a repeated object may
    // have a base of its own.
    auto root = reader.ReadTemplate(Yaml(R"(
name: strip
components:
  - class: SampleBlock
    fields: {target: "#Icon12/Mark"}
children:
  - name: Icon
    repeat: {count: 12, step: [64, 0, 0]}
    position: [-10, 5, 0]
    components: [{class: Label, fields: {m_overflow: ResizeHeight}}]
    children: [{name: Mark}]
  - name: Few
    repeat: {count: 3}
    base: Prefabs/Other
  - name: Tail
)"),
                                    "strip");
    ASSERT_TRUE(root.Ok()) << root.Error();
    const auto& strip = *root.Value();
    std::vector<std::string> names;
    for (const auto& child : strip.ChildrenOwned()) {
        names.push_back(child->Name());
    }
    // The numbers start at 1 and are padded to the width of the count: 12 copies give Icon01 to
    // Icon12, 3 copies give Few1 to Few3. The copies stand where the repeated entry was written,
    // before the next child.
    const std::vector<std::string> expected = {"Icon01", "Icon02", "Icon03", "Icon04", "Icon05", "Icon06",
                                               "Icon07", "Icon08", "Icon09", "Icon10", "Icon11", "Icon12",
                                               "Few1",   "Few2",   "Few3",   "Tail"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(strip.Find("Icon01")->LocalPosition(), glm::vec3(-10, 5, 0));
    // The first copy stays at the written position and copy n moves by n - 1 steps: -10 + 11 * 64
    // = 694 for the twelfth.
    EXPECT_EQ(strip.Find("Icon12")->LocalPosition(), glm::vec3(-10 + 11 * 64, 5, 0));
    EXPECT_EQ(strip.Find("Icon07")->GetComponent<Label>()->GetOverflow(), Overflow::ResizeHeight);
    EXPECT_TRUE(strip.GetComponent<SampleBlock>()->target == strip.Find("Icon12/Mark"));
    EXPECT_EQ(strip.Find("Few3")->GetComponent<SampleBlock>()->caption, "elsewhere");

    // Both ends of the range are tried from outside, 0 and 1001. Repeat belongs to a child that is
    // made new: at the root of a template, or beside a path, it is an unknown key.
    const std::pair<const char*, const char*> faults[] = {
        {"name: s\nchildren: [{name: A, repeat: {count: 0}}]", "repeat needs a count from 1 to 1000"},
        {"name: s\nchildren: [{name: A, repeat: {count: 1001}}]", "repeat needs a count from 1 to 1000"},
        {"name: s\nchildren: [{name: A, repeat: {count: many}}]", "repeat needs a count from 1 to 1000"},
        {"name: s\nchildren: [{name: A, repeat: 3}]", "repeat is {count: N, step: [x, y, z]}"},
        {"name: s\nchildren: [{name: A, repeat: {count: 2, gap: 1}}]", "unknown key 'gap'"},
        {"name: s\nchildren: [{repeat: {count: 2}}]", "a repeated object needs a name to number"},
        {"name: s\nrepeat: {count: 2}", "unknown key 'repeat'"},
        {"base: Prefabs/Other\nchildren: [{path: Body, repeat: {count: 2}}]", "unknown key 'repeat'"},
    };
    for (const auto& [yaml, message] : faults) {
        // In its default mode, like the reader above: a bad repeat makes the read fail without
        // SetStrict.
        TemplateReader strict(&m_lookup);
        auto wrong = strict.ReadTemplate(Yaml(yaml), "case");
        ASSERT_FALSE(wrong.Ok()) << yaml;
        EXPECT_NE(wrong.Error().find(message), std::string::npos) << yaml << ": " << wrong.Error();
    }
}
