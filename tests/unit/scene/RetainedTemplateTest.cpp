// Templates of a bundle closed without unloading: kept for whoever still uses them
// until they are released, after which handles to them read empty and copies made
// from them live on.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Builds small bundles in memory and follows their templates through closing, release and
// unloading. Each bundle holds two templates, one referring to the other, so a copy of the first
// keeps a handle to an object outside its own tree. Closing with false hands the templates to a
// process-wide store that ReleaseRetainedTemplates empties, returning how many it let go; closing
// with true frees them at once. Because that store is shared, the fixture empties it before each
// test.
class Spawner : public Component {
    ENGINE_CLASS(Spawner, Component)
public:
    std::string caption;
    // Another template, outside the tree a copy is made of.
    Ref<Object> prefab;
};

} // namespace

// These names are the keys used under "fields" in the JSON templates below.
ENGINE_DESCRIBE(Spawner, FIELD(caption), FIELD(prefab))

namespace {

// A parse error is recorded as a failure but does not stop the test; the tree is returned either
// way.
Json Template(const std::string& text)
{
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.tree;
}

class RetainedTemplateTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Nothing left from another bundle of this process.
        Bundle::ReleaseRetainedTemplates();
    }

    // A bundle of a unit that names its hit effect.
    static Shared<Bundle> UnitBundle(const std::string& name)
    {
        BundleWriter writer;
        // The reference names a template that is added after this one, so the order of adding does
        // not matter to it.
        writer.AddTemplate("Prefabs/Stage/unit", Template(R"({"components": [{"class": "Spawner",
            "fields": {"caption": "unit", "prefab": "@Prefabs/Stage/hit"}}]})"));
        writer.AddTemplate("Prefabs/Stage/hit", Template(R"({"components": [{"class": "Spawner",
            "fields": {"caption": "hit"}}]})"));
        auto bytes = writer.ToBytes();
        // The checks here are EXPECT because gtest's ASSERT returns without a value, which a
        // function that returns a bundle cannot do.
        EXPECT_TRUE(bytes.Ok()) << bytes.Error();
        auto bundle = Bundle::FromBytes(std::move(bytes).Value(), name);
        EXPECT_TRUE(bundle.Ok()) << bundle.Error();
        return bundle.Value();
    }
};

TEST_F(RetainedTemplateTest, AClosedBundlesTemplatesLastUntilReleasedThenReadEmpty)
{
    auto stage = UnitBundle("stage");
    auto unitTemplate = stage->LoadTemplate("unit");
    ASSERT_TRUE(unitTemplate);
    auto unit = Object::Instantiate(unitTemplate);
    ASSERT_TRUE(unit);
    // Taken while the templates and the first copy live. The copy made further down adds one
    // object and the release takes two, so the count still ends lower.
    const int before = Object::LiveCount();

    stage->Close(false);
    ASSERT_TRUE(unitTemplate) << "kept for the scene that still uses it";
    auto spawner = unit->GetComponent<Spawner>();
    ASSERT_TRUE(spawner->prefab);
    EXPECT_EQ(spawner->prefab->GetComponent<Spawner>()->caption, "hit");
    EXPECT_TRUE(Object::Instantiate(unitTemplate)) << "a copy can still be made of it";

    // Counts both templates, although only "unit" was loaded by name.
    EXPECT_EQ(Bundle::ReleaseRetainedTemplates(), 2u);
    EXPECT_FALSE(unitTemplate);
    EXPECT_TRUE(unitTemplate == nullptr);
    EXPECT_FALSE(spawner->prefab) << "the copy's reference to the other template reads empty";
    // Using a released handle throws instead of reaching freed memory; the cast discards the
    // unused result.
    EXPECT_THROW((void)unitTemplate->Name(), NullHandleError);
    EXPECT_FALSE(Object::Instantiate(spawner->prefab)) << "copying an empty handle makes nothing";
    EXPECT_LT(Object::LiveCount(), before) << "the template trees are gone";

    ASSERT_TRUE(unit) << "a copy made from a released template lives on";
    EXPECT_EQ(unit->GetComponent<Spawner>()->caption, "unit");
    EXPECT_EQ(Bundle::ReleaseRetainedTemplates(), 0u) << "released once";
}

TEST_F(RetainedTemplateTest, ReleaseLeavesOpenAndUnloadedBundlesAsTheyAre)
{
    // The three bundles hold templates under the same paths, so a release that went by path rather
    // than by bundle would show up here.
    auto open = UnitBundle("open");
    auto closedLater = UnitBundle("later");
    auto unloaded = UnitBundle("unloaded");
    auto openUnit = open->LoadTemplate("unit");
    auto laterUnit = closedLater->LoadTemplate("unit");
    auto unloadedUnit = unloaded->LoadTemplate("unit");
    ASSERT_TRUE(openUnit && laterUnit && unloadedUnit);

    unloaded->Close(true);
    EXPECT_FALSE(unloadedUnit) << "unloading frees at once, nothing is retained";
    // Nothing to release: one bundle freed its templates itself and the other two are still open.
    EXPECT_EQ(Bundle::ReleaseRetainedTemplates(), 0u);
    EXPECT_TRUE(openUnit && laterUnit) << "a bundle still open owns its templates";

    closedLater->Close(false);
    EXPECT_TRUE(laterUnit) << "closed after the last release: kept until the next";
    EXPECT_EQ(Bundle::ReleaseRetainedTemplates(), 2u);
    EXPECT_FALSE(laterUnit);
    ASSERT_TRUE(openUnit);
    // Loading again gives the same object, not a second tree, so the earlier handle compares
    // equal.
    EXPECT_TRUE(openUnit == open->LoadTemplate("unit")) << "the open bundle's tree is the same one";
    EXPECT_TRUE(openUnit->GetComponent<Spawner>()->prefab);
}

} // namespace
