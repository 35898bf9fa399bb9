// Web assets: their names, the download into the cache, the cache, refused names and
// downloads that fail or stall.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/foundation/ResMGRTestSetup.h"

namespace {

using solvane::testing::ResMGRTest;
using Assets = Shared<std::vector<Shared<JQ_Asset>>>;

// A port that takes connections and never answers.
class SilentServer {
public:
    // Binding with port 0, which the zeroed address holds, makes the kernel pick a free port, so
    // parallel runs don't collide. getsockname then reads back the port that was picked.
    SilentServer()
    {
        m_iSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in vAddress{};
        vAddress.sin_family = AF_INET;
        vAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t iLength = sizeof(vAddress);
        // The three calls must succeed in this order, and any failure leaves m_iPort at 0 for the
        // test to notice. Nothing calls accept: the kernel completes the handshake for connections
        // waiting in the backlog, so a client connects, sends its request and then waits for bytes
        // that don't come.
        if (::bind(m_iSocket, reinterpret_cast<sockaddr*>(&vAddress), iLength) == 0 &&
            ::listen(m_iSocket, 4) == 0 &&
            ::getsockname(m_iSocket, reinterpret_cast<sockaddr*>(&vAddress), &iLength) == 0) {
            m_iPort = ntohs(vAddress.sin_port);
        }
    }
    ~SilentServer() { ::close(m_iSocket); }
    int Port() const { return m_iPort; }

private:
    int m_iSocket = -1;
    // In host byte order, ready to be put into a URL; 0 means the socket isn't listening.
    int m_iPort = 0;
};

class WebAssetTest : public ResMGRTest {
protected:
    void SetUp() override
    {
        ResMGRTest::SetUp();
        WriteBuiltIn();
        m_vResMGR = ResMGR();
        m_vResMGR->Initialize();
        m_web = solvane::testing::FreshDataFolder("web");
    }

    // A one-asset bundle on the "server", as the asset name.
    void Serve(const std::string& strAssetName)
    {
        engine::BundleWriter vWriter;
        vWriter.AddAsset(strAssetName, engine::AssetKind::Picture, engine::ByteVector{0x89, 'P', 'N', 'G'});
        ASSERT_TRUE(vWriter.Write(m_web / strAssetName));
    }

    // Builds the record through FromJSON, the way a server row is read, so all four fields go in
    // as strings. The enum is written as its decimal number, not as its name.
    Shared<JQ_WebDownData> Item(const std::string& strFileName, const std::string& strURL,
                                JQ_WebDownloadType eType = JQ_WebDownloadType::banner)
    {
        engine::Json vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "FileName", strFileName);
        JQ_JSONCtrl::SetData(vRow, "URL", strURL);
        JQ_JSONCtrl::SetData(vRow, "Type", std::to_string(static_cast<int>(eType)));
        JQ_JSONCtrl::SetData(vRow, "Version", "3");
        auto vData = Shared<JQ_WebDownData>::Make();
        vData->FromJSON(vRow);
        return vData;
    }

    std::string WebURL() const { return "file://" + m_web.string(); }

    // Runs the whole download and returns the list that the routine filled. EXPECT doesn't stop
    // the test, so a routine that fails to finish still returns its list, possibly empty; callers
    // check the contents themselves.
    Assets Fetch(const Shared<JQ_WebDownData>& vData, engine::Ref<engine::Object> vWaitUI = nullptr)
    {
        auto vAssets = Assets::Make();
        auto vRoutine = m_vResMGR->StartRoutine(m_vResMGR->LoadRemoteAssetFromWWW(vAssets, vData, vWaitUI));
        EXPECT_TRUE(RunUntilDone(vRoutine));
        return vAssets;
    }

    Assets FromCache(const Shared<JQ_WebDownData>& vData)
    {
        auto vAssets = Assets::Make();
        EXPECT_TRUE(
            RunUntilDone(m_vResMGR->StartRoutine(m_vResMGR->LoadRemoteAssetFromLocal(vAssets, vData))));
        return vAssets;
    }

    engine::Ref<JQ_ResMGR> m_vResMGR;
    std::filesystem::path m_web;
};

TEST_F(WebAssetTest, NonKoreanClientsFetchTheEnglishAsset)
{
    // The suffix depends on both language and type: a banner or town package gets _EN in English,
    // a banner in Korean keeps its plain name, and localization keeps it even in English.
    const struct {
        const char* strLanguage;
        JQ_WebDownloadType eType;
        const char* strName;
    } vCases[] = {
        {"English", JQ_WebDownloadType::banner, "event01_EN"},
        {"한국어", JQ_WebDownloadType::banner, "event01"},
        {"English", JQ_WebDownloadType::localization, "event01"},
        {"English", JQ_WebDownloadType::town_package, "event01_EN"},
    };
    for (const auto& vCase : vCases) {
        engine::Localization::SetLanguage(vCase.strLanguage);
        EXPECT_EQ(JQ_ResMGR::GetRemoteAssetName("event01", vCase.eType), vCase.strName) << vCase.strLanguage;
    }
}

TEST_F(WebAssetTest, ADownloadIsCachedUnderItsAssetNameAndLoadsFromTheCacheLater)
{
    // The item below is called event01, but an English client asks for event01_EN, so that is the
    // name to serve.
    Serve("event01_EN");
    auto vWaitUI = engine::Object::Create("wait");
    // Starts hidden, so that finding it active afterwards shows that the load switched it on.
    vWaitUI->SetActive(false);
    const auto vAssets = Fetch(Item("event01", WebURL()), vWaitUI);
    ASSERT_EQ(vAssets->size(), 1u);
    EXPECT_EQ((*vAssets)[0]->vBytes, (engine::ByteVector{0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(m_vResMGR->a_eRemoteAssetSTEP(), JQ_ResMGR::REMOTE_ASSET_STEP::Completed);
    EXPECT_TRUE(vWaitUI->IsActiveSelf());
    const std::string strCached = JQ_ResMGR::a_strDataPath() + "/Banner/event01_EN";
    ASSERT_TRUE(engine::FileExists(strCached));

    // With the served bundle gone a second download can't succeed, so an asset returned below must
    // come from the cached file.
    ASSERT_TRUE(engine::RemoveAll(m_web / "event01_EN"));
    EXPECT_EQ(FromCache(Item("event01", WebURL()))->size(), 1u) << "the server is not asked again";

    // A cached copy that no longer opens is removed, so the next visit downloads it.
    ASSERT_TRUE(engine::WriteFileAtomic(strCached, std::string("damaged")));
    EXPECT_TRUE(FromCache(Item("event01", WebURL()))->empty());
    EXPECT_FALSE(engine::FileExists(strCached));
}

TEST_F(WebAssetTest, ServerNamesThatLeaveTheCacheFolderAreRefused)
{
    // Korean keeps the names exactly as given. In English ".." would become ".._EN", an ordinary
    // file name, and the case would no longer test a way out of the folder.
    engine::Localization::SetLanguage("한국어");
    Serve("inner");
    // Where "../escaped" would land if it were joined to the Banner folder.
    const std::string strEscaped = JQ_ResMGR::a_strDataPath() + "/escaped";
    for (const std::string strName : {"", ".", "..", "../escaped", "sub/inner", "sub\\inner"}) {
        SCOPED_TRACE(strName);
        auto vWaitUI = engine::Object::Create("wait");
        EXPECT_TRUE(Fetch(Item(strName, WebURL()), vWaitUI)->empty());
        // A refusal must still finish the step and leave the wait object active, just as a
        // successful load does, or a caller watching either would hang.
        EXPECT_EQ(m_vResMGR->a_eRemoteAssetSTEP(), JQ_ResMGR::REMOTE_ASSET_STEP::Completed);
        EXPECT_TRUE(vWaitUI->IsActiveSelf());
        EXPECT_TRUE(FromCache(Item(strName, WebURL()))->empty());
    }
    EXPECT_FALSE(engine::FileExists(strEscaped));
    EXPECT_FALSE(engine::DirectoryExists(JQ_ResMGR::a_strDataPath() + "/Banner/sub"));

    // Calls the inner routine directly, with URL and asset name given apart. The URL points to a
    // bundle that exists, so an empty result comes from the refused name and not from a failed
    // download.
    auto vAssets = Assets::Make();
    auto vRoutine = m_vResMGR->StartRoutine(
        m_vResMGR->DoLoadRemoteAssetFromWWW(vAssets, WebURL() + "/inner", "../escaped"));
    ASSERT_TRUE(RunUntilDone(vRoutine));
    EXPECT_TRUE(vAssets->empty());
    EXPECT_FALSE(engine::FileExists(strEscaped));
}

TEST_F(WebAssetTest, AFailedDownloadWithoutAScreenToAskEndsWithoutAnAsset)
{
    EXPECT_TRUE(Fetch(Item("missing", WebURL()))->empty());
    EXPECT_EQ(m_vResMGR->a_eRemoteAssetSTEP(), JQ_ResMGR::REMOTE_ASSET_STEP::Completed);

    // A screen whose retry box cannot open has no button to wait for either.
    auto vScreen = engine::Object::Create("Screen")->AddComponent<JQ_UIBase>();
    // Makes sure the second fetch runs with a current screen; without one it would merely repeat
    // the first case.
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI());
    EXPECT_TRUE(Fetch(Item("missing", WebURL()))->empty());
    EXPECT_EQ(m_vResMGR->a_eRemoteAssetSTEP(), JQ_ResMGR::REMOTE_ASSET_STEP::Completed);
}

TEST_F(WebAssetTest, ADownloadWithoutProgressForFiveSecondsIsDropped)
{
    SilentServer vServer;
    // Stops here if the socket couldn't listen, since a refused connection would fail at once and
    // prove nothing about the timeout.
    ASSERT_NE(vServer.Port(), 0);
    auto vAssets = Assets::Make();
    auto vRoutine = m_vResMGR->StartRoutine(m_vResMGR->DoLoadRemoteAssetFromWWW(
        vAssets, "http://127.0.0.1:" + std::to_string(vServer.Port()) + "/stalled", "stalled"));
    // Steps of one second: four stay under the limit of five, and the two below bring the total to
    // six, past it.
    Frames(4, 1.0f);
    EXPECT_FALSE(vRoutine.IsDone()) << "four seconds without progress are allowed";
    Frames(2, 1.0f);
    ASSERT_TRUE(RunUntilDone(vRoutine, 20));
    EXPECT_TRUE(vAssets->empty());
    EXPECT_EQ(m_vResMGR->a_eRemoteAssetSTEP(), JQ_ResMGR::REMOTE_ASSET_STEP::Completed);
}

} // namespace
