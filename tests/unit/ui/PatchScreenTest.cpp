/*
 * Runs the patch screen against a local folder that plays the content server. SetUp writes an
 * intact install and then spawns the screen without start callbacks, so tests call OnPatchList,
 * DownloadPatchFiles or OnFinishCheckService themselves. Serve puts a content file on the server;
 * RunPass hands over a list and waits for the download step to end. The results are read from the
 * data folder, the recorded bundle version and the open message boxes. Files are read on other
 * threads, so the waiting loops sleep between frames.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_PatchUI.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_WWW.h"
#include "tests/unit/foundation/FoundationTestSetup.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Gives a quoted JSON string. Base64 has no character that JSON must escape, so any text can be
// passed, addresses and their slashes included.
std::string B64(const std::string& strText)
{
    return "\"" + engine::Base64Encode(strText) + "\"";
}

// A file that cannot be read gives "<missing>" and not "", so it cannot be mistaken for an empty
// one.
std::string ReadText(const std::string& strPath)
{
    auto vBytes = engine::ReadFile(strPath);
    return vBytes ? std::string(vBytes.Value().begin(), vBytes.Value().end()) : std::string("<missing>");
}

// One row of a patch list: strRemote is a name below the server's "android" folder, strLocal a
// path below the data folder and iVersion the content version the file brings.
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
             {"Prefabs/Base/UI/Common/popup_msgbox",
              R"({"name": "popup_msgbox", "components": [{"class": "JQ_MessageBoxCtrl",
                  "fields": {"m_vMessageLabel": "#Message"}}],
                  "children": [{"name": "Message", "components": [{"class": "Label"}]}]})"}});
        // The first text is the platform's folder on the server and must agree with the one Serve
        // writes to. The two error texts let BoxText tell the boxes apart.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_cdn_root_android,android\n"
                                               "text_key_error_connect,no connection\n"
                                               "text_key_error_storage_full,storage full\n"));
        m_strServer = solvane::testing::FreshDataFolder("cdn").string();
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        // The install has to be in place before the screen is spawned, or its bundles would not
        // open. The version is read before a pass can change it.
        InstallContent();
        m_iStartVersion = JQ_ResMGR::a_iBundleVersion();
        m_vScreen = Spawn("Prefabs/Test/patch_screen")->GetComponent<JQ_PatchUI>();
        Frames(1);
    }

    // Bundles that open, for each global bundle and the login and town scenes, and a
    // bundle map that names the scenes': the content of a current install.
    static void InstallContent()
    {
        const std::string strAssets = JQ_ResMGR::a_strAssetsPath();
        // These bundles are empty but valid: they have to open, not to hold anything.
        for (const char* strName : JQ_ResMGR::m_vGlobalAssetNames) {
            ASSERT_TRUE(engine::BundleWriter().Write(strAssets + strName).Ok());
        }
        std::string strMap;
        for (const auto& [strBundle, strScene] : {std::pair{"login", JQ_Constant::m_strSceneLogin},
                                                  std::pair{"town", JQ_Constant::m_strSceneTown}}) {
            engine::BundleWriter vScene;
            vScene.AddScene(strScene, engine::Json::Parse(R"({"roots": []})").tree);
            ASSERT_TRUE(vScene.Write(strAssets + strBundle).Ok());
            // Bundle names are plain in the map while scene names are Base64, as in {"login":
            // {"Scenes": ["<Base64>"], "Assets": []}}.
            strMap += std::string(strMap.empty() ? "" : ", ") + "\"" + strBundle + R"(": {"Scenes": [")" +
                      engine::Base64Encode(strScene) + R"("], "Assets": []})";
        }
        ASSERT_TRUE(JQ_JSONCtrl::SaveToDataFile(JQ_ResMGR::a_strAssetBundleConfigPath(),
                                                engine::Json::Parse("{" + strMap + "}").tree));
    }

    // The bytes of an empty bundle. The refetch test compares a downloaded file with a second call
    // of this, so the writer has to give the same bytes each time.
    static std::string BundleBytes()
    {
        auto vBytes = engine::BundleWriter().ToBytes();
        EXPECT_TRUE(vBytes.Ok());
        return std::string(vBytes.Value().begin(), vBytes.Value().end());
    }

    // The text of the newest open message box; empty when none is open.
    std::string BoxText() const
    {
        std::string strText;
        // There is no early exit: new boxes come last, so a later match replaces an earlier one.
        // Boxes already destroyed may still be listed and are skipped.
        for (const auto& vChild : m_vScreen->a_vPopupUIs()->Children()) {
            if (!vChild->IsDestroyed() && vChild->Name() == "popup_msgbox") {
                strText = vChild->Find("Message")->GetComponent<engine::Label>()->Text();
            }
        }
        return strText;
    }

    // A content file on the stand-in server, packed as the server packs it.
    void Serve(const std::string& strRemote, const std::string& strContent, bool bPacked = true)
    {
        engine::ByteVector vBytes(strContent.begin(), strContent.end());
        // Without packing, the bytes go out as given, which is how a test serves a file that does
        // not unpack.
        if (bPacked) {
            vBytes = engine::GzipCompress(vBytes).Value();
        }
        ASSERT_TRUE(
            engine::WriteFileAtomic(std::filesystem::path(m_strServer) / "android" / strRemote, vBytes));
    }

    // All values go in as Base64 text, numbers included. "table0" has one row with the server's
    // version and address, and "table1" has one row a file. A row's position becomes its key in
    // a_dicPatchFiles, so the second file is 1.
    Shared<engine::Json> PatchList(const std::vector<PatchFile>& vFiles, int iStorageVersion)
    {
        std::string strRows;
        for (const auto& vFile : vFiles) {
            strRows += std::string(strRows.empty() ? "" : ", ") + R"({"strRemotePath": )" +
                       B64(vFile.strRemote) + R"(, "strLocalPath": )" + B64(vFile.strLocal) +
                       R"(, "iVersion": )" + B64(std::to_string(vFile.iVersion)) + "}";
        }
        // The address ends in a slash because the folder and the file name are put after it, as in
        // "android/one.gz".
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
        // The last two arguments say that the call itself succeeded: no error and no error text.
        m_vScreen->OnPatchList(PatchList(vFiles, iStorageVersion), false, {});
        RunToEnd();
    }
    // Waits for the step to leave DownloadPatch, for at most 600 rounds of 10 ms, so 6 s or more
    // of real time. A pass that hangs is not reported here; it shows in the checks that follow.
    void RunToEnd()
    {
        // The files are read on another thread while the watchdog counts game time,
        // so frames keep near real time, as in play.
        for (int i = 0; i < 600 && m_vScreen->a_eSTEP() == JQ_PatchUI::STEP::DownloadPatch; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Gives the steps after the download time to show their outcome, such as a message box.
        Frames(2);
    }

    static std::string DataFile(const std::string& strLocal)
    {
        return (std::filesystem::path(JQ_ResMGR::a_strDataPath()) / strLocal).string();
    }
    // Skips boxes that are destroyed but still listed, so a box counts until it is closed and no
    // longer.
    int OpenBoxes() const
    {
        int iCount = 0;
        for (const auto& vChild : m_vScreen->a_vPopupUIs()->Children()) {
            iCount += !vChild->IsDestroyed() && vChild->Name() == "popup_msgbox";
        }
        return iCount;
    }

    std::string m_strServer;
    // Tests write versions as offsets from this number, so they hold whatever version the install
    // starts with.
    int m_iStartVersion = 0;
    Ref<JQ_PatchUI> m_vScreen;
};

TEST(PatchLocalPathTest, OnlyThePatchsOwnFilesAreWritten)
{
    // Accepted are paths below "Assets/" and "Charts/", in exactly that case, and the one
    // top-level name "AssetBundleConfig.vorp". Refused are other files of the data folder, bare
    // folder names, absolute paths, backslashes and empty, "." or ".." segments. The last case
    // gives its length, 10, because a plain literal would end at the null byte and test "Assets/a"
    // instead.
    const std::vector<std::pair<std::string, bool>> vCases = {
        {"Assets/ui", true},
        {"Charts/jq_item_chart.vorp", true},
        {"Charts/stage/stage_1.vorp", true},
        {"AssetBundleConfig.vorp", true},
        {"a b/c.vorp", false},
        {"DeviceId", false},
        {"DeviceId.bak", false},
        {"Config.vorp", false},
        {"Config.vorp.bak", false},
        {"Receipt.vorp", false},
        {"Data.vorp", false},
        {"Banner/x.png", false},
        {"Assets", false},
        {"Charts", false},
        {"assets/ui", false},
        {"", false},
        {"/etc/passwd", false},
        {"\\Windows\\x", false},
        {"Assets\\ui", false},
        {"..", false},
        {"../Config.vorp", false},
        {"Assets/../Config.vorp", false},
        {"Assets/./ui", false},
        {"Assets//ui", false},
        {"Assets/../../x", false},
        {"Assets\\..\\..\\x", false},
        {"C:/x", false},
        {"Assets/", false},
        {std::string("Assets/a\0b", 10), false},
    };
    for (const auto& [strPath, bSafe] : vCases) {
        EXPECT_EQ(JQ_PatchUI::IsSafeLocalPath(strPath), bSafe) << "\"" << strPath << "\"";
    }
}

TEST(PatchEscapeTest, OnlyTheFileNameIsEscaped)
{
    // After the last slash a space becomes "+" and "&" becomes "%26". The folder part is left
    // alone, so "a b/" keeps its space.
    EXPECT_EQ(JQ_PatchUI::EscapeURL("Assets/my file.vorp"), "Assets/my+file.vorp");
    EXPECT_EQ(JQ_PatchUI::EscapeURL("a b/c&d"), "a b/c%26d");
    EXPECT_EQ(JQ_PatchUI::EscapeURL("plain"), "plain");
}

TEST_F(PatchScreenTest, AGoodPassUnpacksEveryFileAndRecordsTheHighestVersionCappedByTheServers)
{
    Serve("one.gz", "first file");
    Serve("two.gz", "second file");
    Serve("three.gz", "third file");
    // The highest listed version is +5 and the server's own is +3, so the lower one, +3, is
    // recorded. The highest is not in the last row, so taking the last row's +2 would fail the
    // test.
    RunPass({{"one.gz", "Assets/one", m_iStartVersion + 1},
             {"two.gz", "Charts/two.vorp", m_iStartVersion + 5},
             {"three.gz", "Charts/three.vorp", m_iStartVersion + 2}},
            m_iStartVersion + 3);

    EXPECT_FALSE(m_vScreen->a_bERROR());
    EXPECT_EQ(ReadText(DataFile("Assets/one")), "first file");
    EXPECT_EQ(ReadText(DataFile("Charts/two.vorp")), "second file");
    EXPECT_EQ(ReadText(DataFile("Charts/three.vorp")), "third file");
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion + 3);
    EXPECT_EQ(OpenBoxes(), 0);
}

TEST_F(PatchScreenTest, AFileThatDoesNotUnpackFailsThePassKeepsTheOldFileAndRecordsNoVersion)
{
    // An older file stands at the target, to show that it is replaced only after the new one has
    // been unpacked.
    ASSERT_TRUE(engine::WriteFileAtomic(DataFile("Assets/extra"), std::string("old bundle")));
    Serve("good.gz", "good");
    Serve("broken.gz", "not gzip at all", false);
    // The good file alone would justify +1, but a failed pass must record nothing, or the next
    // list could leave the broken file out.
    RunPass(
        {{"good.gz", "Assets/good", m_iStartVersion + 1}, {"broken.gz", "Assets/extra", m_iStartVersion + 2}},
        m_iStartVersion + 2);

    EXPECT_TRUE(m_vScreen->a_bERROR());
    EXPECT_EQ(ReadText(DataFile("Assets/extra")), "old bundle");
    EXPECT_EQ(ReadText(DataFile("Assets/good")), "good");
    // Only the broken entry is left for the retry, and nothing was recorded.
    EXPECT_EQ(m_vScreen->a_dicPatchFiles().Keys(), std::vector<int>{1});
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion);
    EXPECT_EQ(OpenBoxes(), 1);

    // The retry fetches the missing entry alone and then records the version.
    Serve("broken.gz", "mended");
    // No list is handed over again: the retry works from the entries that the failed pass left
    // behind.
    m_vScreen->DownloadPatchFiles();
    RunToEnd();
    EXPECT_FALSE(m_vScreen->a_bERROR());
    EXPECT_EQ(ReadText(DataFile("Assets/extra")), "mended");
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion + 2);
}

TEST_F(PatchScreenTest, AListedPathThatLeavesTheDataFolderTouchesNothingAndFailsThePass)
{
    // This is where "../outside.txt" would land, next to the data folder. It is removed first,
    // because a file left by an earlier run would look like a failure.
    const auto vOutside = std::filesystem::path(JQ_ResMGR::a_strDataPath()).parent_path() / "outside.txt";
    (void)engine::RemoveAll(vOutside);
    ASSERT_TRUE(engine::WriteFileAtomic(DataFile("keep/file"), std::string("kept")));
    // The file is served and packed properly, so the pass can fail only because of its local path.
    Serve("evil.gz", "overwritten");
    // In turn: a path that climbs out, an empty one, one that climbs out through a folder that
    // exists, and an absolute one. The "keep" folder exists because of the file written above.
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
    // The first file unpacks and the second was never served. The server's +9 lies above both, so
    // it does not limit the result.
    RunPass({{"a.gz", "Charts/a.vorp", m_iStartVersion + 4},
             {"missing.gz", "Charts/b.vorp", m_iStartVersion + 6}},
            m_iStartVersion + 9);
    ASSERT_TRUE(m_vScreen->a_bERROR());
    // Counts the files that were unpacked: +4 arrived, +6 did not.
    EXPECT_EQ(m_vScreen->a_iLatestVersion(), m_iStartVersion + 4);

    m_vScreen->CancelDownloadAndQuit();
    // The entries the workers took last were 0 and 1: the version stays below both.
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion + 3);
}

} // namespace

namespace {

TEST_F(PatchScreenTest, AFailedOrDamagedPatchListOpensTheConnectBoxAndStartsNothing)
{
    // Stops right before the value of the version, so each case below adds its own value and
    // closes the row and the object.
    const std::string strHead = R"({"result": "MA==", "table0": [{"Result": "MA==", "URL": )" +
                                B64("file:///x/") + R"(, "ibundleVersion": )";
    std::string strRows;
    // The loop includes 10000, so it writes 10001 rows. Each is well formed, which leaves their
    // number as the reason to refuse the list.
    for (int i = 0; i <= 10000; ++i) {
        strRows += std::string(i == 0 ? "" : ", ") + R"({"strRemotePath": "YQ==", "strLocalPath": "YQ=="})";
    }
    // 2147483648 is one more than the largest 32-bit int. It is tried as the server's version and
    // as a row's version, since both have to be checked.
    const std::vector<std::string> vReplies = {
        R"({"result": "MA=="})",                                                       // no "table0"
        R"({"result": "MA==", "table0": [{"Result": "MA==", "URL": "not base64!"}]})", // damaged value
        R"({"result": "MQ==", "table0": [{"Result": "MA=="}]})",                       // "result" 1
        R"({"result": "not base64!", "table0": [{"Result": "MA=="}]})",                // damaged "result"
        strHead + B64("2147483648") + "}]}",                                           // version past an int
        strHead + B64("-1") + "}]}",
        strHead + B64("1") + R"(}], "table1": [{"iVersion": )" + B64("2147483648") + "}]}",
        strHead + B64("1") + R"(}], "table1": {"strRemotePath": "YQ=="}})", // rows not a list
        strHead + B64("1") + R"(}], "table1": "YQ=="})",
        strHead + B64("1") + R"(}], "table1": ["YQ=="]})",
        strHead + B64("1") + R"(}], "table1": [)" + strRows + "]}", // more rows than any content has
        // Another call's reply: an account row, no content version or address.
        R"({"result": "MA==", "table0": [{"API Version": "NQ=="}], "table1": [{"Slot Index": "Mw=="}]})",
    };
    int iBoxes = 0;
    for (const auto& strReply : vReplies) {
        auto vParsed = engine::Json::Parse(strReply);
        // Each reply is valid JSON, so a refusal comes from what it says and not from its syntax.
        ASSERT_TRUE(vParsed.Ok()) << strReply;
        m_vScreen->OnPatchList(Shared<engine::Json>::Make(vParsed.tree), false, {});
        // The boxes are never closed and pile up, so the count has to rise by exactly one a reply.
        EXPECT_EQ(OpenBoxes(), ++iBoxes) << strReply;
        EXPECT_EQ(BoxText(), "no connection") << strReply;
        EXPECT_NE(m_vScreen->a_eSTEP(), JQ_PatchUI::STEP::DownloadPatch);
        EXPECT_TRUE(m_vScreen->a_dicPatchFiles().empty());
    }
    // A failed call brings no tree, so the error flag must lead to the box before anything is read
    // from it.
    m_vScreen->OnPatchList(nullptr, true, "refused");
    EXPECT_EQ(OpenBoxes(), ++iBoxes);
}

} // namespace

namespace {

TEST_F(PatchScreenTest, AServiceStatusWithoutAWebAddressOrReadableResultOpensTheConnectBox)
{
    // strResult goes in as raw JSON with its own quotes, so that a damaged value can be passed;
    // strURL is encoded here.
    const auto Reply = [](const std::string& strResult, const std::string& strURL) {
        auto vParsed = engine::Json::Parse(R"({"result": )" + strResult + R"(, "table0": [{"Result": )" +
                                           B64("2") + R"(, "URL": )" + B64(strURL) + "}]}");
        EXPECT_TRUE(vParsed.Ok());
        return Shared<engine::Json>::Make(vParsed.tree);
    };
    // A known address set beforehand shows that a refused reply leaves it unchanged.
    JQ_APICtrl::SetURL("http://127.0.0.1:1/before/");
    // Two addresses have a scheme that is not for the web, one has no host and one is empty. The
    // last pair has a good address, but its result cannot be read.
    const std::vector<std::pair<std::string, std::string>> vRefused = {
        {B64("0"), "file:///etc/"},
        {B64("0"), "ftp://127.0.0.1/"},
        {B64("0"), "http://"},
        {B64("0"), ""},
        {R"("not base64!")", "http://127.0.0.1:1/"},
    };
    int iBoxes = 0;
    for (const auto& [strResult, strURL] : vRefused) {
        m_vScreen->OnFinishCheckService(Reply(strResult, strURL), false, {});
        EXPECT_EQ(OpenBoxes(), ++iBoxes) << strURL;
        EXPECT_EQ(BoxText(), "no connection");
        EXPECT_EQ(JQ_APICtrl::a_strURL(), "http://127.0.0.1:1/before/") << strURL;
    }

    // A web address, in any case, becomes the API address and the patch list is asked.
    m_vScreen->OnFinishCheckService(Reply(B64("0"), "HTTPS://127.0.0.1:1/api/"), false, {});
    EXPECT_EQ(JQ_APICtrl::a_strURL(), "HTTPS://127.0.0.1:1/api/");
    // No frame has run since the reply, so this says that the reply was accepted, not how the
    // request after it ends.
    EXPECT_EQ(OpenBoxes(), iBoxes);
}

TEST_F(PatchScreenTest, ABundleThatDoesNotLoadIsFetchedAgainFromVersionZero)
{
    // The patch list is served as a local file, so the refetch's version shows in its
    // address. A new screen puts the built-in API address back, so each list sets it.
    const auto WriteList = [&](const std::vector<PatchFile>& vFiles) {
        JQ_APICtrl::SetURL("file://" + m_strServer + "/api/");
        // The first value is the content version, here 0. A request with the recorded version
        // would have another address and miss this file, so finding it proves a refetch from zero.
        const std::string strListFile =
            JQ_APICtrl::MakeURL(JQ_API::jq_get_patch_list, {Value(0), Value(JQ_ResMGR::a_iMainVersion()),
                                                            Value(JQ_ResMGR::a_iSubVersion())});
        ASSERT_TRUE(engine::WriteFileAtomic(strListFile.substr(std::string("file://").size()),
                                            PatchList(vFiles, m_iStartVersion)->ToText()));
    };
    // Ends at the login step or at the first box, whichever comes first, so a failed case does not
    // wait out all the rounds.
    const auto RunUntilSettled = [&] {
        for (int i = 0; i < 600 && m_vScreen->a_eSTEP() != JQ_PatchUI::STEP::LoadLoginUI && OpenBoxes() == 0;
             ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };

    // A current install whose global ui bundle, or a scene's bundle, is damaged, given
    // an empty patch list: the refetch from 0 brings the bundle back and the screen
    // goes on. Each case is a new start of the screen.
    for (const std::string strBundle : {"ui", "town"}) {
        SCOPED_TRACE(strBundle);
        // The first case uses the screen that SetUp spawned; the second needs a new one, since the
        // first has already gone through its start.
        if (strBundle != "ui") {
            engine::Object::Destroy(m_vScreen->GetObject());
            m_vScreen = Spawn("Prefabs/Test/patch_screen")->GetComponent<JQ_PatchUI>();
            Frames(1);
        }
        const std::string strLocal = "Assets/" + strBundle;
        ASSERT_TRUE(engine::WriteFileAtomic(DataFile(strLocal), std::string("damaged")));
        Serve(strBundle + ".gz", BundleBytes());
        WriteList({{strBundle + ".gz", strLocal, m_iStartVersion}});
        // The empty list gives nothing to download, so the screen goes straight on to loading the
        // bundles and comes upon the damaged one there.
        m_vScreen->OnPatchList(PatchList({}, m_iStartVersion), false, {});
        RunUntilSettled();
        EXPECT_EQ(OpenBoxes(), 0);
        EXPECT_EQ(m_vScreen->a_eSTEP(), JQ_PatchUI::STEP::LoadLoginUI);
        EXPECT_EQ(ReadText(DataFile(strLocal)), BundleBytes());
        // The row carries the start version, so the refetch ends at that number again and not at
        // 0.
        EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion);
    }
}

TEST_F(PatchScreenTest, ABundleThatStillDoesNotLoadAfterTheRefetchGetsTheConnectBox)
{
    JQ_APICtrl::SetURL("file://" + m_strServer + "/api/");
    const std::string strListFile =
        JQ_APICtrl::MakeURL(JQ_API::jq_get_patch_list, {Value(0), Value(JQ_ResMGR::a_iMainVersion()),
                                                        Value(JQ_ResMGR::a_iSubVersion())});
    // The login scene's bundle is gone and the server lists nothing to mend it.
    ASSERT_TRUE(engine::RemoveAll(DataFile("Assets/login")));
    // The list for version 0 has no rows, so the login bundle is still missing when the screen
    // tries to load it a second time.
    ASSERT_TRUE(engine::WriteFileAtomic(strListFile.substr(std::string("file://").size()),
                                        PatchList({}, m_iStartVersion)->ToText()));
    m_vScreen->OnPatchList(PatchList({}, m_iStartVersion), false, {});
    for (int i = 0; i < 600 && OpenBoxes() == 0; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The second failure has to end in the box. Another refetch would meet the same empty list and
    // go round without end.
    EXPECT_EQ(OpenBoxes(), 1);
    EXPECT_EQ(BoxText(), "no connection");
    EXPECT_NE(m_vScreen->a_eSTEP(), JQ_PatchUI::STEP::LoadLoginUI);
    // Version 0 stays recorded, so the next start fetches everything again too.
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), 0);
}

TEST_F(PatchScreenTest, TheWatchdogLeavesAFinishedDownloadAlone)
{
    // A small file that came whole within the window grew less than the floor; it is
    // the worker's to unpack all the same.
    Serve("small.gz", "small");
    // The download is finished before the watchdog starts, so the first thing the watchdog sees is
    // a complete file.
    auto vWWW = Shared<JQ_WWW>::Make("file://" + m_strServer + "/android/small.gz");
    for (int i = 0; i < 200 && !vWWW->IsDone(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(vWWW->IsDone());
    m_vScreen->StartRoutine(m_vScreen->CheckAlive(vWWW));
    // 120 frames of 0.1 s are 12 s of game time, which pass without any real waiting.
    Frames(120, 0.1f);
    EXPECT_FALSE(vWWW->a_bERROR());
}

TEST_F(PatchScreenTest, AFullStorageSaysSoAndRetryFetchesOnceSpaceIsFree)
{
    // Each worker's download file leads to a device that is always full.
    for (const char* strName : {".download-0", ".download-1"}) {
        const auto vLink = std::filesystem::path(JQ_ResMGR::a_strDataPath()) / strName;
        (void)engine::RemoveAll(vLink);
        // /dev/full opens like a file but reports a full device on each write. create_symlink
        // throws when the name is taken, hence the removal before it.
        std::filesystem::create_symlink("/dev/full", vLink);
    }
    Serve("one.gz", "first file");
    RunPass({{"one.gz", "Charts/one.vorp", m_iStartVersion + 1}}, m_iStartVersion + 1);
    EXPECT_TRUE(m_vScreen->a_bERROR());
    EXPECT_EQ(OpenBoxes(), 1);
    // The file was there and could be read, so the box has to name the storage and not the
    // connection.
    EXPECT_EQ(BoxText(), "storage full");

    // The failed download's file went with it; the retry finds room.
    m_vScreen->DownloadPatchFiles();
    // The link was deleted with the failed download, so the worker now writes an ordinary file
    // under that name.
    RunToEnd();
    EXPECT_FALSE(m_vScreen->a_bERROR());
    EXPECT_EQ(ReadText(DataFile("Charts/one.vorp")), "first file");
    // A finished download leaves no work file behind in the data folder.
    EXPECT_FALSE(engine::FileExists(DataFile(".download-0")));
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), m_iStartVersion + 1);
    // The other worker took no file this time, so its link is still there.
    (void)engine::RemoveAll(DataFile(".download-1"));
}

} // namespace
