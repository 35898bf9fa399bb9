// Deployment settings: the installed file, and one clear line for a bad one.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "tests/unit/io/TestFolder.h"

using namespace engine;

TEST(Settings, TheBuildInstallsTheDeploymentBesideTheProgram)
{
    // The variable would take the place of the installed file, so the checks below count only
    // while it is unset.
    ASSERT_EQ(std::getenv("SOLVANE_DEPLOYMENT"), nullptr);
    EXPECT_EQ(Settings::DeploymentPath(), Settings::InstallFolder() / "deployment.json");
    const auto loaded = Settings::Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    // rfind with position 0 tests only the start of the text, so any port and path may follow.
    EXPECT_EQ(Settings::ApiAddress().rfind("http://127.0.0.1:", 0), 0u) << Settings::ApiAddress();
    // Counts bytes after decoding; the file writes them as 30 hex digits.
    EXPECT_EQ(Settings::DataFileSalt().size(), 15u);
    EXPECT_EQ(Settings::Document()["blockKeys"].Count(), 8u);
    EXPECT_TRUE(Settings::Document()["tailKeys"].IsText());
}

TEST(Settings, TheEnvironmentPointsTheClientAtAStartedServer)
{
    ::setenv("SOLVANE_API_URL", "http://127.0.0.1:40123/function/", 1);
    // The variable is read during the load. The address then stays in the settings, which is why
    // it can be checked after the variable is removed.
    const auto loaded = Settings::Load();
    ::unsetenv("SOLVANE_API_URL");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(Settings::ApiAddress(), "http://127.0.0.1:40123/function/");
}

TEST(Settings, ABadFileIsOneLineNamingIt)
{
    TestFolder folder;
    // Each text fails at a later step than the one before: parsing, the outer type, a missing
    // entry, a salt of 2 bytes instead of 15, and one of the right length whose "zz" is not hex.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"apiUrl\": \"x\",", "not JSON"},
        {"[1, 2]", "expected an object of settings"},
        {R"({"dataFileSalt": "000102030405060708090a0b0c0d0e"})", "\"apiUrl\" is missing"},
        {R"({"apiUrl": "x", "dataFileSalt": "0001"})", "\"dataFileSalt\" must be 15 bytes"},
        {R"({"apiUrl": "x", "dataFileSalt": "zz0102030405060708090a0b0c0d0e"})", "\"dataFileSalt\""},
    };
    for (const auto& [text, error] : cases) {
        const auto path = folder / "deployment.json";
        ASSERT_TRUE(WriteFileAtomic(path, std::string_view(text)).Ok());
        const auto loaded = Settings::LoadFrom(path);
        ASSERT_FALSE(loaded.Ok()) << text;
        // The message must begin with the path of the file, so that the one line is enough to find
        // it.
        EXPECT_EQ(loaded.Error().rfind(path.string() + ": ", 0), 0u) << loaded.Error();
        EXPECT_NE(loaded.Error().find(error), std::string::npos) << loaded.Error();
        EXPECT_EQ(loaded.Error().find('\n'), std::string::npos) << loaded.Error();
    }
    // A file that does not exist is reported in the same way and not replaced by defaults.
    const auto missing = Settings::LoadFrom(folder / "absent.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("absent.json: cannot read"), std::string::npos) << missing.Error();
}

TEST(Settings, DataFolderFollowsSolvaneHomeThenXdg)
{
    const char* solvaneHome = std::getenv("SOLVANE_HOME");
    const char* userHome = std::getenv("HOME");
    // The values are copied before the first setenv, because a pointer from getenv may no longer
    // hold once the environment changes.
    const std::string savedSolvane = solvaneHome ? solvaneHome : "";
    const std::string savedUser = userHome ? userHome : "";
    // SOLVANE_HOME is taken as it stands. The other two name folders shared by many programs, so
    // "solvane" is added below them.
    setenv("SOLVANE_HOME", "/tmp/solvane-home", 1);
    EXPECT_EQ(Settings::DataFolder(), std::filesystem::path("/tmp/solvane-home"));
    unsetenv("SOLVANE_HOME");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Settings::DataFolder(), std::filesystem::path("/tmp/xdg/solvane"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Settings::DataFolder(), std::filesystem::path("/home/player/.local/share/solvane"));
    setenv("HOME", savedUser.c_str(), 1);
    // Empty stands for a variable that was not set, which is then left unset.
    if (!savedSolvane.empty()) {
        setenv("SOLVANE_HOME", savedSolvane.c_str(), 1);
    }
}
