// Scenes loaded in the background, from a bundle and from the package.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/scene/Bundle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"
#include "tests/sample/SampleParts.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/content/ContentFixture.h"

using namespace engine;
using solvane::sample::SampleBlock;
using solvane::testing::Yaml;

namespace {

// What a routine saw when its scene load finished.
struct Seen {
    bool resumed = false;
    std::string scene;
    std::vector<std::string> events;
    float progress = 0.0f;
};

class Loader : public Component {
    ENGINE_CLASS(Loader, Component)
public:
    Routine Load(std::string name, Shared<Bundle> bundle, std::shared_ptr<Seen> seen)
    {
        auto load = SceneManager::LoadAsync(name, bundle);
        co_await WaitFor{load};
        seen->resumed = true;
        seen->scene = World::CurrentScene().Name();
        seen->events = SampleBlock::Events();
        seen->progress = load->Progress();
    }
};

class SceneLoadTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        SampleBlock::Events().clear();
        auto holder = Object::Create("loader");
        Object::KeepAcrossScenes(holder);
        m_loader = holder->AddComponent<Loader>();
    }

    // Runs frames until the routine has resumed (the worker thread reads meanwhile).
    void RunUntil(const std::shared_ptr<Seen>& seen)
    {
        for (int frame = 0; frame < 500 && !seen->resumed; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    Ref<Loader> m_loader;
};

} // namespace

ENGINE_DESCRIBE(Loader)

TEST_F(SceneLoadTest, WaitingRoutineResumesWithTheNewSceneCurrent)
{
    BundleWriter writer;
    writer.AddTemplate("Prefabs/part", Yaml("components: [{class: SampleBlock, fields: {caption: part}}]"));
    writer.AddScene("next", Yaml(R"(
roots:
  - name: Screen
    components: [{class: SampleBlock, fields: {target: "#Screen/Part"}}]
    children:
      - {base: Prefabs/part, name: Part}
  - name: Floor
)"));
    auto bundle = Bundle::FromBytes(writer.ToBytes().Value(), "scenes.bundle").Value();
    auto old = Object::Create("old");
    old->AddComponent<SampleBlock>();
    SampleBlock::Events().clear();

    auto seen = std::make_shared<Seen>();
    m_loader->StartRoutine(m_loader->Load("next", bundle, seen));
    EXPECT_FALSE(seen->resumed);
    RunUntil(seen);
    ASSERT_TRUE(seen->resumed);
    EXPECT_EQ(seen->scene, "next");
    EXPECT_EQ(seen->progress, 1.0f);
    EXPECT_EQ(seen->events, (std::vector<std::string>{"Screen:create:next", "Part:create:next",
                                                      "Screen:loaded:next", "Part:loaded:next"}))
        << "the roots are made live root first, then every component hears of the load";
    EXPECT_FALSE(old) << "the old scene is gone";
    EXPECT_TRUE(m_loader) << "kept objects stay";

    auto screen = World::FindObject("Screen");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsTemplate());
    EXPECT_EQ(World::CurrentScene().Roots().size(), 2u);
    EXPECT_TRUE(screen->GetComponent<SampleBlock>()->target == screen->Find("Part"));
    EXPECT_EQ(screen->Find("Part")->GetComponent<SampleBlock>()->caption, "part");
}

TEST_F(SceneLoadTest, AnUnknownSceneFinishesAtOnceAndKeepsTheScene)
{
    auto stays = Object::Create("stays");
    auto load = SceneManager::LoadAsync("no_such_scene");
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    Frames(1);
    EXPECT_EQ(World::CurrentScene().Name(), "test");
    EXPECT_TRUE(stays);
}

TEST_F(SceneLoadTest, ADamagedSceneIsAnErrorAndKeepsTheScene)
{
    BundleWriter writer;
    writer.AddScene("broken", Yaml("roots: [{name: A, components: [{class: NoSuchPart}]}]"));
    auto bundle = Bundle::FromBytes(writer.ToBytes().Value(), "broken.bundle").Value();
    auto stays = Object::Create("stays");
    auto seen = std::make_shared<Seen>();
    m_loader->StartRoutine(m_loader->Load("broken", bundle, seen));
    RunUntil(seen);
    ASSERT_TRUE(seen->resumed);
    EXPECT_EQ(seen->scene, "test");
    EXPECT_TRUE(stays);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.bundle: scene broken: A: unknown class NoSuchPart"), std::string::npos)
        << errors[0];
}

// The package that the build packs from content/ holds the sample scene and templates.
TEST_F(SceneLoadTest, TheSampleSceneLoadsFromThePackage)
{
    ASSERT_TRUE(Resources::BuiltIn()) << Resources::BuiltInBundlePath();
    auto button = Resources::LoadTemplate("Prefabs/Sample/sample_button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetComponent<SampleBlock>()->caption, "OK");

    auto seen = std::make_shared<Seen>();
    m_loader->StartRoutine(m_loader->Load("sample_scene", nullptr, seen));
    RunUntil(seen);
    ASSERT_TRUE(seen->resumed);
    EXPECT_EQ(seen->scene, "sample_scene");
    auto screen = World::FindObject("SampleScreen");
    ASSERT_TRUE(screen);
    auto live = screen->Find("Button");
    ASSERT_TRUE(live);
    auto block = screen->GetComponent<SampleBlock>();
    EXPECT_TRUE(block->target == live);
    EXPECT_TRUE(block->partner == live->GetComponent<SampleBlock>());

    // The button of the scene is built on the button template, itself built on the block.
    auto liveBlock = live->GetComponent<SampleBlock>();
    EXPECT_EQ(liveBlock->caption, "OK");
    EXPECT_EQ(liveBlock->count, 1);
    EXPECT_TRUE(liveBlock->target == live->Find("Label"));
    liveBlock->Press();
    EXPECT_EQ(liveBlock->count, 6);
    EXPECT_TRUE(liveBlock->target == live->Find("Icon"));
    EXPECT_EQ(SampleBlock::Events().back(), "Label:note:pressed");
}
