#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_PatchUI.h"
#include "game/foundation/JQ_ResMGR.h"
#include "tests/unit/foundation/FoundationTestSetup.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

std::string B64(const std::string& strText)
{
    return "\"" + engine::Base64Encode(strText) + "\"";
}

std::string ReadText(const std::string& strPath)
{
    auto vBytes = engine::ReadFile(strPath);
    return vBytes ? std::string(vBytes.Value().begin(), vBytes.Value().end()) : std::string("<missing>");
}

struct PatchFile {
    std::string strRemote;
    std::string strLocal;
    int iVersion = 0;
};

// The patch screen with no start callbacks, so that a test hands it the patch list
// itself; the content files are local files under the test's folder.
class PatchScreenTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        solvane::testing::LoadTestDeployment();
        UseTemplates(
            {{"Prefabs/Test/patch_screen", R"({"name": "PatchUI", "components": [{"class": "JQ_PatchUI",
                          "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vOnStartUI": []}}],
                          "children": [{"name": "Root"}, {"name": "Popups"}]})"},
             {"Prefabs/Base/UI/Common/popup_msgbox", R"({"name": "popup_msgbox"})"}});
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_cdn_root_android,android\n"));
        m_strServer = solvane::testing::FreshDataFolder("cdn").string();
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        m_iStartVersion = JQ_ResMGR::a_iBundleVersion();
        m_vScreen = Spawn("Prefabs/Test/patch_screen")->GetComponent<JQ_PatchUI>();
        Frames(1);
    }

    // A content file on the stand-in server, packed as the server packs it.
    void Serve(const std::string& strRemote, const std::string& strContent, bool bPacked = true)
    {
        engine::ByteVector vBytes(strContent.begin(), strContent.end());
        if (bPacked) {
            vBytes = engine::GzipCompress(vBytes).Value();
        }
        ASSERT_TRUE(
            engine::WriteFileAtomic(std::filesystem::path(m_strServer) / "android" / strRemote, vBytes));
    }

    Shared<engine::Json> PatchList(const std::vector<PatchFile>& vFiles, int iStorageVersion)
    {
        std::string strRows;
        for (const auto& vFile : vFiles) {
            strRows += std::string(strRows.empty() ? "" : ", ") + R"({"strRemotePath": )" +
                       B64(vFile.strRemote) + R"(, "strLocalPath": )" + B64(vFile.strLocal) +
                       R"(, "iVersion": )" + B64(std::to_string(vFile.iVersion)) + "}";
        }
        const std::string strText =
            R"({"result": )" + B64("0") + R"(, "table0": [{"Result": )" + B64("0") +
            R"(, "ibundleVersion": )" + B64(std::to_string(iStorageVersion)) + R"(, "PathTail": )" + B64("") +
            R"(, "URL": )" + B64("file://" + m_strServer + "/") + R"(}], "table1": [)" + strRows + "]}";
        auto vParsed = engine::Json::Parse(strText);
        EXPECT_TRUE(vParsed.Ok()) << vParsed.error;
        return Shared<engine::Json>::Make(vParsed.tree);
    }

    // Hands over the list and lets the download pass run to its end.
    void RunPass(const std::vector<PatchFile>& vFiles, int iStorageVersion)
    {
        m_vScreen->OnPatchList(PatchList(vFiles, iStorageVersion), false, {});
        RunToEnd();
    }
    void RunToEnd()
    {
        // The files are read on another thread while the watchdog counts game time,
        // so frames keep near real time, as in play.
        for (int i = 0; i < 600 && m_vScreen->a_eSTEP() == JQ_PatchUI::STEP::DownloadPatch; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Frames(2);
    }

    static std::string DataFile(const std::string& strLocal)
    {
        return (std::filesystem::path(JQ_ResMGR::a_strDataPath()) / strLocal).string();
    }
    int OpenBoxes() const
    {
        int iCount = 0;
        for (const auto& vChild : m_vScreen->a_vPopupUIs()->Children()) {
            iCount += !vChild->IsDestroyed() && vChild->Name() == "popup_msgbox";
        }
        return iCount;
    }

    std::string m_strServer;
    int m_iStartVersion = 0;
    Ref<JQ_PatchUI> m_vScreen;
};

TEST(PatchLocalPathTest, OnlyRelativeFilePathsInsideTheDataFolderAreWritten)
{
    const std::vector<std::pair<std::string, bool>> vCases = {
        {"Assets/ui", true},
        {"Charts/jq_item_chart.vorp", true},
        {"a b/c.vorp", true},
        {"", false},
        {"/etc/passwd", false},
        {"\\Windows\\x", false},
        {"..", false},
        {"../Config.vorp", false},
        {"Assets/../../x", false},
        {"Assets\\..\\..\\x", false},
        {"C:/x", false},
        {"Assets/", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [strPath, bSafe] : vCases) {
        EXPECT_EQ(JQ_PatchUI::IsSafeLocalPath(strPath), bSafe) << "\"" << strPath << "\"";
    }
}

TEST(PatchEscapeTest, OnlyTheFileNameIsEscaped)
{
    EXPECT_EQ(JQ_PatchUI::EscapeURL("Assets/my file.vorp"), "Assets/my+file.vorp");
    EXPECT_EQ(JQ_PatchUI::EscapeURL("a b/c&d"), "a b/c%26d");
    EXPECT_EQ(JQ_PatchUI::EscapeURL("plain"), "plain");
}

TEST_F(PatchScreenTest, AGoodPassUnpacksEveryFileAndRecordsTheHighestVersionCappedByTheServers)
{
    Serve("one.gz", "first file");
    Serve("two.gz", "second file");
    Serve("three.gz", "third file");
    RunPass({{"one.gz", "Assets/one", m_iStartVersion + 1},
             {"two.gz", "Charts/two.vorp", m_iStartVersion + 5},
             {"three.gz", "three", m_iStartVersion + 2}},
            m_iStartVersion + 3);

    EXPECT_FALSE(m_vScreen->a_bERROR());
    EXPECT_EQ(ReadText(DataFile("Assets/one")), "first file");
    EXPECT_EQ(ReadText(DataFile("Charts/two.vorp")), "second file");
    EXPECT_EQ(ReadText(DataFile("three")), "third file");
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion + 3);
    EXPECT_EQ(OpenBoxes(), 0);
}

TEST_F(PatchScreenTest, AFileThatDoesNotUnpackFailsThePassKeepsTheOldFileAndRecordsNoVersion)
{
    ASSERT_TRUE(engine::WriteFileAtomic(DataFile("Assets/base"), std::string("old bundle")));
    Serve("good.gz", "good");
    Serve("broken.gz", "not gzip at all", false);
    RunPass(
        {{"good.gz", "Assets/good", m_iStartVersion + 1}, {"broken.gz", "Assets/base", m_iStartVersion + 2}},
        m_iStartVersion + 2);

    EXPECT_TRUE(m_vScreen->a_bERROR());
    EXPECT_EQ(ReadText(DataFile("Assets/base")), "old bundle");
    EXPECT_EQ(ReadText(DataFile("Assets/good")), "good");
    // Only the broken entry is left for the retry, and nothing was recorded.
    EXPECT_EQ(m_vScreen->a_dicPatchFiles().Keys(), std::vector<int>{1});
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion);
    EXPECT_EQ(OpenBoxes(), 1);

    // The retry fetches the missing entry alone and then records the version.
    Serve("broken.gz", "mended");
    m_vScreen->DownloadPatchFiles();
    RunToEnd();
    EXPECT_FALSE(m_vScreen->a_bERROR());
    EXPECT_EQ(ReadText(DataFile("Assets/base")), "mended");
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion + 2);
}

TEST_F(PatchScreenTest, AListedPathThatLeavesTheDataFolderTouchesNothingAndFailsThePass)
{
    const auto vOutside = std::filesystem::path(JQ_ResMGR::a_strDataPath()).parent_path() / "outside.txt";
    (void)engine::RemoveAll(vOutside);
    ASSERT_TRUE(engine::WriteFileAtomic(DataFile("keep/file"), std::string("kept")));
    Serve("evil.gz", "overwritten");
    for (const std::string strLocal : {"../outside.txt", "", "keep/../../outside.txt", "/keep"}) {
        RunPass({{"evil.gz", strLocal, m_iStartVersion + 1}}, m_iStartVersion + 1);
        EXPECT_TRUE(m_vScreen->a_bERROR()) << strLocal;
    }
    EXPECT_FALSE(engine::FileExists(vOutside));
    EXPECT_EQ(ReadText(DataFile("keep/file")), "kept");
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion);
}

TEST_F(PatchScreenTest, QuittingAfterAFailedPassRecordsAVersionThatRefetchesTheUnfinishedEntries)
{
    ASSERT_TRUE(engine::WriteFileAtomic(DataFile("marker"), std::string("x")));
    Serve("a.gz", "a");
    RunPass({{"a.gz", "a", m_iStartVersion + 4}, {"missing.gz", "b", m_iStartVersion + 6}},
            m_iStartVersion + 9);
    ASSERT_TRUE(m_vScreen->a_bERROR());
    EXPECT_EQ(m_vScreen->a_iLatestVersion(), m_iStartVersion + 4);

    m_vScreen->CancelDownloadAndQuit();
    // The entries the workers took last were 0 and 1: the version stays below both.
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion + 3);
}

} // namespace

namespace {

TEST_F(PatchScreenTest, AFailedOrDamagedPatchListOpensTheConnectBoxAndStartsNothing)
{
    const std::vector<std::string> vReplies = {
        R"({"result": "MA=="})",                                                       // no "table0"
        R"({"result": "MA==", "table0": [{"Result": "MA==", "URL": "not base64!"}]})", // damaged value
        R"({"result": "MQ==", "table0": [{"Result": "MA=="}]})",                       // "result" 1
    };
    int iBoxes = 0;
    for (const auto& strReply : vReplies) {
        auto vParsed = engine::Json::Parse(strReply);
        ASSERT_TRUE(vParsed.Ok()) << strReply;
        m_vScreen->OnPatchList(Shared<engine::Json>::Make(vParsed.tree), false, {});
        EXPECT_EQ(OpenBoxes(), ++iBoxes) << strReply;
        EXPECT_NE(m_vScreen->a_eSTEP(), JQ_PatchUI::STEP::DownloadPatch);
        EXPECT_TRUE(m_vScreen->a_dicPatchFiles().empty());
    }
    m_vScreen->OnPatchList(nullptr, true, "refused");
    EXPECT_EQ(OpenBoxes(), ++iBoxes);
}

} // namespace
