// Scene changes through the resource manager: the history, the loading scene, the
// loading bar, and targets that cannot be loaded.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_LoadUI.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_WWW.h"
#include "tests/unit/foundation/ResMGRTestSetup.h"

namespace {

using solvane::testing::ResMGRTest;

// A scene whose one root is a screen; the fields are JSON of JQ_UIBase's fields.
std::pair<std::string, std::string> ScreenScene(const std::string& strScene,
                                                const std::string& strFields = "")
{
    // The base field ends without a comma, and one is added only when extra fields follow, because
    // a trailing comma would make the JSON invalid. ScreenScene("scene_noprev", R"("m_bUsePrev":
    // false)") gives fields of "m_vRootUI": "#Screen/Root", "m_bUsePrev": false.
    return {strScene, R"({"roots": [{"name": "Screen", "components": [{"class": "JQ_UIBase", "fields": {
                "m_vRootUI": "#Screen/Root")" +
                          (strFields.empty() ? "" : ", " + strFields) +
                          R"(}}], "children": [{"name": "Root"}]}]})"};
}

// Values starting with # name objects by their path in this same scene, so renaming a child means
// changing its field too. Tip0 starts inactive, so a test that finds it active knows the screen
// switched it on. The sprite and tip lists hold one entry each, which leaves a single possible
// outcome however the screen chooses.
const char* kLoadScene = R"({"roots": [{"name": "Load", "components": [{"class": "JQ_LoadUI", "fields": {
    "m_vProgressBar": "#Load/Bar", "m_vProgressNUM": "#Load/Percent", "m_vToolTipIMG": "#Load/Tip",
    "m_vToolTipOBJ": ["#Load/Tip0"], "m_vAtlas": ["Atlases/skin"], "m_vSprite": ["icon_coin"]}}],
  "children": [
    {"name": "Bar", "components": [{"class": "ProgressBar"}]},
    {"name": "Percent", "components": [{"class": "Label"}]},
    {"name": "Tip", "components": [{"class": "Sprite"}]},
    {"name": "Tip0", "active": false}]}]})";

// Gives each test a set of built-in scenes and the wait popup's template, with the means to run a
// change and to wait for its end. The screens differ only in the history fields they set:
// scene_noprev turns m_bUsePrev off, scene_back turns m_bUseBack on, and the rest keep the
// defaults.
class SceneChangeTest : public ResMGRTest {
protected:
    void SetUp() override
    {
        ResMGRTest::SetUp();
        WriteBuiltIn({ScreenScene("scene_a"),
                      ScreenScene("scene_b"),
                      ScreenScene("scene_c"),
                      ScreenScene("scene_noprev", R"("m_bUsePrev": false)"),
                      ScreenScene("scene_back", R"("m_bUseBack": true)"),
                      {"ui_scene_load", kLoadScene}},
                     {{"Prefabs/Base/UI/Common/popup_wait", R"({"name": "popup_wait"})"}});
        m_vResMGR = ResMGR();
    }

    // Runs a whole change on the resource manager, as every change runs.
    void Change(const std::string& strTarget, const std::string& strLoading = "")
    {
        // The routine runs on the resource manager and not on an object of the scene being left. A
        // failed assertion below returns from this helper only, so the calling test goes on with
        // its next line.
        auto vRoutine = m_vResMGR->StartRoutine(
            m_vResMGR->LoadLevel(strTarget, strLoading, "", glm::vec3(0.0f), glm::vec3(0.0f)));
        ASSERT_TRUE(RunUntilDone(vRoutine)) << strTarget;
    }

    static std::string SceneName() { return engine::World::CurrentScene().Name(); }

    // A loader placed in the current scene.
    static engine::Ref<JQ_SceneLoader> Loader()
    {
        // Each call adds a new loader to whichever scene is current, so tests call this again
        // after a change and don't keep the loader of a scene they have left.
        return engine::Object::Create("loader")->AddComponent<JQ_SceneLoader>();
    }

    bool RunUntilScene(const std::string& strScene)
    {
        // Used where a loader starts the change and the test holds no routine to wait for. The
        // name alone is not enough: there must also be a current screen, since the steps that
        // follow act from it.
        return RunUntil([&] { return SceneName() == strScene && JQ_UIBase::a_vCurrentUI(); });
    }

    engine::Ref<JQ_ResMGR> m_vResMGR;
};

TEST_F(SceneChangeTest, TheHistoryFollowsScreensThatTakePartInIt)
{
    Change("scene_a");
    Change("scene_b");
    Change("scene_c");
    EXPECT_EQ(SceneName(), "scene_c");
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_b");

    // The previous scene is one slot and not a stack. Going back from scene_c to scene_b is itself
    // a change that stores scene_c, so scene_a can no longer be reached this way.
    Loader()->GoPREV();
    ASSERT_TRUE(RunUntilScene("scene_b"));
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_c");

    // Had this counted as a change, scene_b would have become its own previous scene and GoPREV
    // would lead nowhere.
    Change("scene_b");
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_c") << "a change to the current scene moves nothing";

    // Arriving here still stores scene_b, the screen being left. Leaving again for scene_c stores
    // nothing, because this screen has m_bUsePrev off.
    Change("scene_noprev");
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_b");
    Change("scene_c");
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_b") << "the screen without history did not become current";

    // The last scene is a second slot, apart from the previous one. It is still empty after all
    // the changes above, as none of them involved a screen with m_bUseBack on.
    EXPECT_EQ(m_vResMGR->a_strLastScene(), "");
    Change("scene_back");
    Change("scene_a");
    EXPECT_EQ(m_vResMGR->a_strLastScene(), "scene_back");
    // GoBACK goes by the last scene, where GoPREV goes by the previous one.
    Loader()->GoBACK();
    ASSERT_TRUE(RunUntilScene("scene_back"));
}

TEST_F(SceneChangeTest, AChangePassesThroughItsLoadingScene)
{
    Change("scene_a");
    auto vLoader = Loader();
    vLoader->a_strTargetScene("scene_b");
    vLoader->a_strLoadingScene("ui_scene_load");
    vLoader->LoadScene();
    // Stopping here first lets the label be read while the loading scene is up. Waiting for
    // scene_b straight away would run past it.
    ASSERT_TRUE(RunUntilScene("ui_scene_load"));
    auto vPercent = engine::World::FindObject("Load")->Find("Percent")->GetComponent<engine::Label>();
    EXPECT_EQ(vPercent->Text(), "0%");
    ASSERT_TRUE(RunUntilScene("scene_b"));
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_a") << "the loading scene takes no part in the history";
    EXPECT_FALSE(engine::World::FindObject("popup_wait")) << "the wait popup went with the old scene";
}

TEST_F(SceneChangeTest, ASecondChangeFromTheScreenBeingLeftIsDropped)
{
    // Each arrival of the target scene, as the world logs it.
    int iArrivals = 0;
    const int iListener = engine::Log::AddListener(
        [&iArrivals](engine::LogLevel, std::string_view strSource, std::string_view strLine) {
            // The colon belongs to the match: without it a line about scene_back would count too,
            // as that name also starts with scene_b.
            if (strSource == "World" && strLine.starts_with("scene scene_b:")) {
                ++iArrivals;
            }
        });
    // Takes the listener off on every way out, including an ASSERT that returns early. The
    // listener writes to iArrivals by reference, so it must not outlive this function. The guard
    // is declared after iArrivals and is therefore destroyed before it.
    struct ListenerGuard {
        int iID;
        ~ListenerGuard() { engine::Log::RemoveListener(iID); }
    } vGuard{iListener};
    // Two presses of the back key before the first change has taken the screen away:
    // one change, one copy of the target, whether or not a loading scene comes between.
    for (const std::string strLoading : {"ui_scene_load", ""}) {
        SCOPED_TRACE(strLoading);
        Change("scene_a");
        // The count left by the first pass must go, or the second pass would end with 2.
        iArrivals = 0;
        // No frames are run between the two starts, so the second request comes while scene_a is
        // still the current scene.
        auto vFirst = m_vResMGR->StartRoutine(
            m_vResMGR->LoadLevel("scene_b", strLoading, "", glm::vec3(0.0f), glm::vec3(0.0f)));
        auto vSecond = m_vResMGR->StartRoutine(
            m_vResMGR->LoadLevel("scene_b", strLoading, "", glm::vec3(0.0f), glm::vec3(0.0f)));
        // Both must end. The dropped change may not hang, and waiting for the first alone could
        // miss a second arrival that comes later.
        ASSERT_TRUE(RunUntil([&] { return vFirst.IsDone() && vSecond.IsDone(); }));
        EXPECT_EQ(SceneName(), "scene_b");
        EXPECT_EQ(iArrivals, 1);
        EXPECT_FALSE(engine::World::FindObject("popup_wait"));
        EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_a");

        // The screen that arrived may leave again.
        Loader()->GoPREV();
        ASSERT_TRUE(RunUntilScene("scene_a"));
    }
}

TEST_F(SceneChangeTest, TheLoadingBarRunsAFifthAheadOfTheTracker)
{
    // Loads the screen directly, with no change running through the resource manager, so the test
    // alone decides what the tracker shows.
    auto vLoad = engine::SceneManager::LoadAsync("ui_scene_load");
    ASSERT_TRUE(RunUntil([&] { return vLoad->IsDone(); }));
    auto vScreen = engine::World::FindObject("Load");
    ASSERT_TRUE(vScreen);
    auto vBar = vScreen->Find("Bar")->GetComponent<engine::ProgressBar>();
    auto vPercent = vScreen->Find("Percent")->GetComponent<engine::Label>();
    EXPECT_EQ(vScreen->Find("Tip")->GetComponent<engine::Sprite>()->SpriteName(), "icon_coin");
    EXPECT_TRUE(vScreen->Find("Tip0")->IsActiveSelf()) << "the one tip is shown";

    // The bar shows the tracker's value times 1.2, capped at 1: 0.5 gives 0.6, and 0.84 would give
    // 1.008 and is cut to 1. The second case is lower than the first, so the bar has to follow the
    // tracker down as well as up.
    const struct {
        float fTracker;
        float fBar;
        const char* strPercent;
    } vCases[] = {{0.5f, 0.6f, "60%"}, {0.25f, 0.3f, "30%"}, {0.84f, 1.0f, "100%"}, {1.0f, 1.0f, "100%"}};
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.fTracker);
        // With a range of 0 the tracker's value is its minimum, whatever sources are registered,
        // which pins it to the number of this case.
        JQ_Progress::a_inst()->Init(vCase.fTracker, 0.0f, 0.0f, 0.0f);
        // The screen copies the tracker to its bar and label during a frame, so the new value
        // shows only after one has run.
        Frames(1);
        EXPECT_FLOAT_EQ(vBar->Value(), vCase.fBar);
        EXPECT_EQ(vPercent->Text(), vCase.strPercent);
    }
}

TEST_F(SceneChangeTest, ATargetThatCannotLoadLeavesTheScreenUsable)
{
    // Two changes, so that the history holds scene_a and the checks below can tell whether a
    // failed change touched it.
    Change("scene_a");
    Change("scene_b");
    // Change also asserts that the routine ends, so a refused target must still finish and not
    // wait forever.
    Change("");
    EXPECT_EQ(SceneName(), "scene_b");
    EXPECT_FALSE(engine::World::FindObject("popup_wait")) << "an empty target shows nothing";

    Change("no_such_scene");
    EXPECT_EQ(SceneName(), "scene_b");
    EXPECT_FALSE(engine::World::FindObject("popup_wait")) << "a scene held nowhere is not tried";

    // The map names a bundle that does not open: the load fails late.
    WriteBundleMap(JQ_ResMGR::a_strAssetBundleConfigPath(), {{"lost", {"scene_lost"}, {}}});
    // The map on disk counts only once it is read. It lists scene_lost in the bundle "lost", which
    // this test never writes, so the target passes the lookup and fails when its bundle is opened.
    ReadBundleMap();
    Change("scene_lost", "");
    EXPECT_EQ(SceneName(), "scene_b");
    EXPECT_FALSE(engine::World::FindObject("popup_wait")) << "the wait popup is taken away again";
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_a") << "the history stays";
    // A good change after the failed one shows that the manager is free again. It stores scene_b,
    // the screen that stayed, and not the target that failed.
    Change("scene_c");
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_b");

    // Through a loading scene the old screen is gone by the time the target fails:
    // the change goes back to where it started.
    Change("scene_lost", "ui_scene_load");
    // The way was scene_c, ui_scene_load, the failure, then scene_c again. That return must not
    // count as a change either, or the previous scene would no longer be scene_b.
    EXPECT_EQ(SceneName(), "scene_c");
    EXPECT_TRUE(JQ_UIBase::a_vCurrentUI());
    EXPECT_EQ(m_vResMGR->a_strPrevScene(), "scene_b") << "the failed change leaves the history alone";
}

TEST_F(SceneChangeTest, WithoutABundleMapThePatchSceneOpensFromThePatchBundle)
{
    engine::BundleWriter vWriter;
    // The scene is in neither SetUp's built-in scenes nor a map, which leaves the patch bundle as
    // its only source.
    vWriter.AddScene("ui_scene_patch", Parse(ScreenScene("ui_scene_patch").second));
    ASSERT_TRUE(vWriter.Write(m_package / "Assets" / "patch"));
    auto vWWW = Shared<JQ_WWW>::Make(JQ_ResMGR::a_strFirstPatchUIAssetURL());
    // The patch bundle has to be taken in before the change below asks for its scene.
    ASSERT_TRUE(RunUntilDone(m_vResMGR->StartRoutine(m_vResMGR->InitPatchUIAsset(vWWW))));
    ReadBundleMap();
    ASSERT_FALSE(m_vResMGR->GetBundlePath("anything")) << "there is no map";

    Change("ui_scene_patch");
    EXPECT_EQ(SceneName(), "ui_scene_patch");
}

TEST_F(SceneChangeTest, TemplatesOfClosedBundlesGoOnceAnotherSceneHasReplacedTheirs)
{
    engine::BundleWriter vWriter;
    vWriter.AddScene("scene_town", Parse(ScreenScene("scene_town").second));
    vWriter.AddTemplate("Prefabs/Town/npc", Parse(R"({"name": "npc"})"));
    ASSERT_TRUE(vWriter.Write(JQ_ResMGR::a_strAssetsPath() + "town"));
    // The map lists the template in lower case, while the bundle stores it and the calls ask for
    // it as Prefabs/Town/npc, so the lookup must not depend on case.
    WriteBundleMap(JQ_ResMGR::a_strAssetBundleConfigPath(),
                   {{"town", {"scene_town"}, {"prefabs/town/npc"}}, {"lost", {"scene_lost"}, {}}});
    ReadBundleMap();
    Change("scene_town");
    // The same template is taken both ways, by a plain load and through the global cache, because
    // the cache entry has to survive the release further down.
    auto vNPC = m_vResMGR->Load("Prefabs/Town/npc");
    auto vKeptNPC = m_vResMGR->LoadGlobalOBJ("Prefabs/Town/npc");
    ASSERT_TRUE(vNPC && vKeptNPC);

    // The target fails and the town screen stays: it may still use what it loaded,
    // though the change has closed the bundles.
    Change("scene_lost");
    ASSERT_EQ(SceneName(), "scene_town");
    EXPECT_TRUE(vNPC);
    EXPECT_EQ(vNPC->Name(), "npc");

    Change("scene_a");
    EXPECT_FALSE(vNPC) << "the town is gone, and with it what its closed bundles held";
    // A handle to a released template throws when used and does not reach freed memory.
    EXPECT_THROW((void)vNPC->Name(), engine::NullHandleError);
    // The cache still has an entry for this path, but its template is gone. The entry must be
    // checked before it is handed out, or the caller would get an empty handle.
    auto vAgain = m_vResMGR->LoadGlobalOBJ("Prefabs/Town/npc");
    ASSERT_TRUE(vAgain) << "a released template kept in the global cache is read anew";
    EXPECT_EQ(vAgain->Name(), "npc");
}

} // namespace
