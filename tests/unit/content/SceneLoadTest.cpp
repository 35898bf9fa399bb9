// Scenes loaded in the background, from a bundle and from the package.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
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
#include "tests/unit/io/TestFolder.h"
#include "tools/pack/Packer.h"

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
    // The parameters are taken by value so that they live in the coroutine's own frame. References
    // to the caller's temporaries, such as the name made from a literal, would dangle once the
    // routine is suspended.
    Routine Load(std::string name, Shared<Bundle> bundle, std::shared_ptr<Seen> seen)
    {
        auto load = SceneManager::LoadAsync(name, bundle);
        co_await WaitFor{load};
        // Nothing below waits again, so once RunUntil sees resumed set, the other fields are
        // filled as well. The events are copied at this point, and what SampleBlock records later
        // does not reach the test.
        seen->resumed = true;
        seen->scene = World::CurrentScene().Name();
        seen->events = SampleBlock::Events();
        seen->progress = load->Progress();
    }
};

class SceneLoadTest : public solvane::testing::WorldTest {
protected:
    // The event list is shared by the SampleBlocks of the whole program and is emptied for each
    // test. The loader's object is kept across scenes, because a load that succeeds removes the
    // old scene, and with it a routine running on one of its objects.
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
        // Gives up after 500 frames, at least one second of sleeping, so a load that never ends
        // fails the caller's check of resumed instead of hanging the test run.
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
    // Creating the old scene's SampleBlock may have recorded events of its own; they are dropped
    // so that the list checked below starts with the load.
    SampleBlock::Events().clear();

    auto seen = std::make_shared<Seen>();
    m_loader->StartRoutine(m_loader->Load("next", bundle, seen));
    // The load may not complete inside StartRoutine: the routine has to be still waiting here, and
    // the new scene arrives during a later frame.
    EXPECT_FALSE(seen->resumed);
    RunUntil(seen);
    ASSERT_TRUE(seen->resumed);
    EXPECT_EQ(seen->scene, "next");
    EXPECT_EQ(seen->progress, 1.0f);
    // An event reads object, hook, current scene. "Screen:create:next" thus also shows that the
    // new scene is already current when the create hooks run. Floor has no SampleBlock and leaves
    // no entry.
    EXPECT_EQ(seen->events, (std::vector<std::string>{"Screen:create:next", "Part:create:next",
                                                      "Screen:loaded:next", "Part:loaded:next"}))
        << "the roots are made live root first, then every component hears of the load";
    EXPECT_FALSE(old) << "the old scene is gone";
    EXPECT_TRUE(m_loader) << "kept objects stay";

    auto screen = World::FindObject("Screen");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsTemplate());
    EXPECT_EQ(World::CurrentScene().Roots().size(), 2u);
    // The reference has to lead to the live Part under this Screen, and the caption below comes
    // from the template that Part is built on, which travels in the same bundle.
    EXPECT_TRUE(screen->GetComponent<SampleBlock>()->target == screen->Find("Part"));
    EXPECT_EQ(screen->Find("Part")->GetComponent<SampleBlock>()->caption, "part");
}

TEST_F(SceneLoadTest, AnUnknownSceneFinishesAtOnceAndKeepsTheScene)
{
    auto stays = Object::Create("stays");
    auto load = SceneManager::LoadAsync("no_such_scene");
    // Checked before a frame has run: an unknown name needs no reading, so the load is done, and
    // failed, when LoadAsync returns. The frame after it gives a wrongly queued change of scene
    // the chance to show.
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    Frames(1);
    EXPECT_EQ(World::CurrentScene().Name(), "test");
    EXPECT_TRUE(stays);
}

TEST_F(SceneLoadTest, ADamagedSceneIsAnErrorAndKeepsTheScene)
{
    BundleWriter writer;
    // Writing the bundle does not look at class names, so the unknown class comes to light when
    // the scene is read.
    writer.AddScene("broken", Yaml("roots: [{name: A, components: [{class: NoSuchPart}]}]"));
    auto bundle = Bundle::FromBytes(writer.ToBytes().Value(), "broken.bundle").Value();
    auto stays = Object::Create("stays");
    auto seen = std::make_shared<Seen>();
    m_loader->StartRoutine(m_loader->Load("broken", bundle, seen));
    RunUntil(seen);
    // A failed load has to wake the waiting routine too; otherwise a game would wait for ever on a
    // damaged scene.
    ASSERT_TRUE(seen->resumed);
    EXPECT_EQ(seen->scene, "test");
    EXPECT_TRUE(stays);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The error leads from the outside in: bundle, scene, object, then the fault.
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
    // With no bundle given, the scene is looked for in the package.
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
    // The numbers here come from the sample content: count starts at 1, and one Press takes it to
    // 6 and moves target from Label to Icon. A change to the sample templates has to be followed
    // here.
    EXPECT_EQ(liveBlock->caption, "OK");
    EXPECT_EQ(liveBlock->count, 1);
    EXPECT_TRUE(liveBlock->target == live->Find("Label"));
    liveBlock->Press();
    EXPECT_EQ(liveBlock->count, 6);
    EXPECT_TRUE(liveBlock->target == live->Find("Icon"));
    EXPECT_EQ(SampleBlock::Events().back(), "Label:note:pressed");
}

// A scene's navigation section is baked by the packer into its bundle; loading the
// scene makes that mesh current, and a scene without one clears it.
TEST_F(SceneLoadTest, ASceneBringsItsNavigationMesh)
{
    TestFolder folder;
    auto write = [&](const std::string& name, std::string_view text) {
        ASSERT_TRUE(WriteFileAtomic(folder / name, text).Ok()) << name;
    };
    write("deployment.json", R"({"apiUrl": "x", "dataFileSalt": "0102030405060708090a0b0c0d0e0f"})");
    write("content/bundles.yaml", R"(bundles:
  - name: resources
  - name: stage
    scenes: ["*"]
    assets: ["**"]
)");
    // The floor reaches from -10 to 10 in x and z. The box is 3 wide around the origin, so it
    // covers -1.5 to 1.5 in both, and the straight way from x = -5 to x = 5 at z = 0 runs through
    // its middle.
    write("content/scenes/field.yaml", R"(roots:
  - name: Walker
    position: [-5, 0, 0]
    components: [{class: NavAgent, fields: {m_radius: 0.4, m_speed: 6}}]
navigation:
  agent: {radius: 0.4, height: 1.8}
  walkable:
    - plane: {center: [0, 0, 0], size: [20, 20]}
  obstacles:
    - box: {center: [0, 1, 0], size: [3, 2, 3]}
)");
    write("content/scenes/bare.yaml", "roots: [{name: Nothing}]\n");
    const auto faults =
        solvane::pack::Pack({folder / "content", folder / "package", folder / "deployment.json"});
    ASSERT_TRUE(faults.empty()) << faults[0].Text();
    auto bundle = Bundle::Open(folder / "package/Assets/stage");
    ASSERT_TRUE(bundle.Ok()) << bundle.Error();
    // The baked mesh is an asset of kind Bytes under a name made from the scene's name. A scene
    // without a navigation section gets none, which is what lets the second load below clear the
    // mesh.
    EXPECT_TRUE(bundle.Value()->HasAsset(NavMesh::AssetName("field"), AssetKind::Bytes));
    EXPECT_FALSE(bundle.Value()->HasAsset(NavMesh::AssetName("bare"), AssetKind::Bytes));

    auto seen = std::make_shared<Seen>();
    m_loader->StartRoutine(m_loader->Load("field", bundle.Value(), seen));
    RunUntil(seen);
    ASSERT_TRUE(seen->resumed);
    auto mesh = NavMesh::Current();
    ASSERT_TRUE(mesh);
    auto walker = World::FindObject("Walker");
    ASSERT_TRUE(walker);
    auto agent = walker->GetComponent<NavAgent>();
    EXPECT_TRUE(agent->IsOnNavMesh()) << "the mesh is there when the scene's agents start";

    // The straight line runs through the obstacle; the path goes round it.
    const glm::vec3 goal(5, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    const auto path = mesh->CalculatePath(agent->Position(), goal);
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // A straight path would have just its start and its goal, so a third corner shows the detour.
    ASSERT_GT(path.corners.size(), 2u);
    for (const auto& corner : path.corners) {
        // 1.5 is half the box's width. The test is strict, so a corner right on the box's edge
        // would still pass.
        EXPECT_FALSE(std::abs(corner.x) < 1.5f && std::abs(corner.z) < 1.5f)
            << "a corner inside the obstacle at " << corner.x << ", " << corner.z;
    }
    // The loop stops as soon as the walker is within 0.2 of the goal; the 300 frames are a limit
    // for one that gets stuck, and the check after the loop tells the two apart.
    for (int frame = 0; frame < 300 && glm::distance(walker->Position(), goal) > 0.2f; ++frame) {
        Frames(1);
    }
    EXPECT_LT(glm::distance(walker->Position(), goal), 0.2f);

    // A new Seen is needed: the old one has resumed set already, and RunUntil would return without
    // running a frame.
    seen = std::make_shared<Seen>();
    m_loader->StartRoutine(m_loader->Load("bare", bundle.Value(), seen));
    RunUntil(seen);
    ASSERT_TRUE(seen->resumed);
    EXPECT_EQ(seen->scene, "bare");
    EXPECT_FALSE(NavMesh::Current()) << "a scene without a mesh leaves none";
}
