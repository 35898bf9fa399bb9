// The packed game: a first launch on an empty data folder reaches the patch scene in
// the device's language.

#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/device/SystemLanguage.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_ResMGR.h"
#include "tests/support/WorldTest.h"

namespace {

class LaunchTest : public solvane::testing::WorldTest {
protected:
    // Runs up to 1200 frames with a 2 ms pause after each, so at least 2.4 seconds pass before it
    // gives up. The scene name is compared once more after the loop, so a scene reached on the
    // very last frame still counts.
    bool RunUntilScene(const std::string& strScene)
    {
        for (int i = 0; i < 1200 && engine::World::CurrentScene().Name() != strScene; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return engine::World::CurrentScene().Name() == strScene;
    }
};

TEST_F(LaunchTest, AFirstLaunchReachesThePatchSceneInTheDevicesLanguage)
{
    // The German row covers a device language that the game answers in English, so the expected
    // language is not simply the device's own.
    const struct {
        engine::Language eDevice;
        const char* strLanguage;
        const char* strStatus;
    } vCases[] = {
        {engine::Language::Korean, "한국어", "업데이트를 확인하고 있습니다"},
        {engine::Language::German, "English", "Checking for updates"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strLanguage);
        // A new run of the client on the same, still empty, data folder.
        engine::World::Shutdown();
        engine::World::Start("test");
        // The device language goes in before the start scene loads, so the launch runs with this
        // case's language.
        engine::SystemLanguage::Install(std::make_unique<engine::DesktopSystemLanguage>(vCase.eDevice));
        auto vLoad = engine::SceneManager::LoadAsync("ui_scene_start");
        ASSERT_TRUE(RunUntilScene("ui_scene_patch"));
        EXPECT_EQ(engine::Localization::Language(), vCase.strLanguage);
        auto vStatus = engine::World::FindObject("PatchUI")->Find("Root/Status");
        ASSERT_TRUE(vStatus);
        EXPECT_EQ(vStatus->GetComponent<engine::Label>()->Text(), vCase.strStatus);
        // This also guards the next case: both share one data folder, and a config saved here
        // would mean the second is no first launch.
        EXPECT_FALSE(engine::FileExists(JQ_ResMGR::a_strConfigPath())) << "nothing is saved before the patch";
    }
}

} // namespace
