/*
 * Drives the login screen from a server list to the point where a server is entered, and through
 * an account load that fails. Open stores a world id, builds the list as the server would send it
 * and hands it straight to the screen. The outcome is read from state shared by the whole game:
 * the stored world, the base address for calls and the current API step. The account test talks to
 * a local server instead and waits for its replies while frames run.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_API.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_LoginUI.h"
#include "game/api/core/JQ_ServerItem.h"
#include "game/api/core/JQ_ServerItemCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "tests/support/LoopbackServer.h"
#include "tests/unit/foundation/FoundationTestSetup.h"
#include "tests/unit/ui/UiTestSupport.h"

// A scene loader that notes the changes asked of it instead of making them.
class JQ_TestSceneLoader : public JQ_SceneLoader {
    ENGINE_CLASS(JQ_TestSceneLoader, JQ_SceneLoader)
public:
    // Only the name of the wanted scene is kept, so the login screen stays alive and can be
    // checked afterwards.
    void LoadScene() override { m_vTargets.push_back(a_strTargetScene()); }
    std::vector<std::string> m_vTargets;
};

ENGINE_DESCRIBE(JQ_TestSceneLoader)

namespace {

// One row of the server list as the server sends it.
struct Server {
    // The tests fill these by position and leave the rest at the defaults: {2, 1, 1, true} is
    // server 2 with status 1, rate 1 and a nickname, at magnification 2. Status 0 makes a server
    // that cannot be chosen.
    int iID = 0;
    int iStatus = 1;
    int iRate = 10;
    bool bHasNick = false;
    int iMagnification = 2;
};

std::string B64(const std::string& strText)
{
    // The quotes are part of the result, so it can be placed in the JSON text as a complete value.
    return "\"" + engine::Base64Encode(strText) + "\"";
}

std::string URLOf(int iID)
{
    // Each id has its own address, which lets a test tell from the address alone which server was
    // taken.
    return "http://127.0.0.1:1/world" + std::to_string(iID) + "/";
}

// The address in use before any list arrives. Finding it unchanged shows that no server's address
// was taken.
constexpr const char* kOldURL = "http://127.0.0.1:1/before/";

// The login screen with its list, grid and selected row, and the row template. The
// sign-in manager does not call back here: each test hands the screen a server list.
class LoginScreenTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        solvane::testing::LoadTestDeployment();
        // The loader field names the test class, so scene changes end in its notes. The row's mark
        // starts inactive and shows only on a selected row. The box template lets the tests count
        // message boxes by name.
        UseTemplates({{"Prefabs/Test/login", R"({"name": "LoginUI", "components": [{"class": "JQ_LoginUI",
                          "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vServerListObj": "#List",
                                     "m_vServerGrid": "#List/Grid", "m_vSelectCtrl": "#List/Selected",
                                     "m_vSceneLoader": "#Loader:JQ_TestSceneLoader"}}],
                          "children": [{"name": "Root"}, {"name": "Popups"},
                            {"name": "Loader", "components": [{"class": "JQ_TestSceneLoader"}]},
                            {"name": "List", "children": [{"name": "Grid", "components": [{"class": "Grid"}]},
                              {"name": "Selected", "components": [{"class": "JQ_ServerItemCtrl"}]}]}]})"},
                      {"Prefabs/UI/Common/ui_server_item", R"({"name": "ui_server_item",
                          "components": [{"class": "JQ_ServerItemCtrl", "fields": {"m_vSelectSet": "#Mark"}}],
                          "children": [{"name": "Mark", "active": false}]})"},
                      {"Prefabs/Base/UI/Common/popup_msgbox", R"({"name": "popup_msgbox"})"}});
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        JQ_APICtrl::SetURL(kOldURL);
    }

    void Open(int iStoredWorld, const std::vector<Server>& vServers)
    {
        // The stored world has to be in place before the list arrives, as the choice starts from
        // it; 0 stands for none stored.
        JQ_ResMGR::a_inst()->a_iWorldServerID(iStoredWorld);
        m_vScreen = Spawn("Prefabs/Test/login")->GetComponent<JQ_LoginUI>();
        // A frame runs first, so that what the screen does on its own at the start is over before
        // the list comes.
        Frames(1);
        std::string strRows;
        for (const auto& vServer : vServers) {
            // Every value is sent as encoded text, numbers and flags included, and the nickname
            // flag as 1 or 0.
            strRows += std::string(strRows.empty() ? "" : ", ") + R"({"ID": )" +
                       B64(std::to_string(vServer.iID)) + R"(, "URL": )" + B64(URLOf(vServer.iID)) +
                       R"(, "StatusCode": )" + B64(std::to_string(vServer.iStatus)) +
                       R"(, "Magnification": )" + B64(std::to_string(vServer.iMagnification)) +
                       R"(, "Rate": )" + B64(std::to_string(vServer.iRate)) + R"(, "HasNick": )" +
                       B64(vServer.bHasNick ? "1" : "0") + "}";
        }
        // Both result codes are 0, so the answer passes as a success and its rows are read from
        // table1.
        auto vParsed = engine::Json::Parse(R"({"result": )" + B64("0") + R"(, "table0": [{"Result": )" +
                                           B64("0") + R"(}], "table1": [)" + strRows + "]}");
        ASSERT_TRUE(vParsed.Ok()) << vParsed.error;
        // Counted right before the list is handed over, so that later differences come from the
        // list alone.
        m_iBoxesBefore = OpenBoxes();
        m_vScreen->OnFinishServerList(Shared<engine::Json>::Make(vParsed.tree), false, {});
    }

    int World() const { return JQ_ResMGR::a_inst()->a_iWorldServerID(); }
    // Entering a server begins with the app version check, so that call being the current one is
    // the sign that a server was entered.
    bool Entered() const { return JQ_APICtrl::a_eAPI() == JQ_API::jq_check_app_version; }
    // Finds the row of a server by its id, or null if there is none. Destroyed rows can still hang
    // under the grid until the frame ends, so they are passed over.
    Ref<JQ_ServerItemCtrl> Row(int iID) const
    {
        for (const auto& vRow : m_vScreen->GetObject()->Find("List/Grid")->Children()) {
            auto vCtrl = vRow->GetComponent<JQ_ServerItemCtrl>();
            if (!vRow->IsDestroyed() && vCtrl && vCtrl->a_vItem()->a_iID() == iID) {
                return vCtrl;
            }
        }
        return nullptr;
    }
    int OpenBoxes() const
    {
        int iCount = 0;
        for (const auto& vChild : m_vScreen->a_vPopupUIs()->Children()) {
            // The condition adds 1 for each box still alive; one destroyed in this frame no longer
            // counts.
            iCount += !vChild->IsDestroyed() && vChild->Name() == "popup_msgbox";
        }
        return iCount;
    }

    // The screen without a list, as the table load hands it over.
    void OpenForAccount()
    {
        m_vScreen = Spawn("Prefabs/Test/login")->GetComponent<JQ_LoginUI>();
        Frames(1);
        m_iBoxesBefore = OpenBoxes();
    }
    bool RunUntil(const std::function<bool()>& fDone)
    {
        // Frames alone pass far quicker than real replies arrive, so each round also sleeps 2 ms.
        // After 3000 rounds, at least six seconds, it gives up and returns the state as it is.
        for (int i = 0; i < 3000 && !fDone(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return fDone();
    }
    // The newest message box under the screen.
    Ref<engine::Object> LastBox() const
    {
        // Children are walked in order and the last match is kept, so of several boxes the one
        // added last is returned.
        Ref<engine::Object> vLast;
        for (const auto& vChild : m_vScreen->a_vPopupUIs()->Children()) {
            if (!vChild->IsDestroyed() && vChild->Name() == "popup_msgbox") {
                vLast = vChild;
            }
        }
        return vLast;
    }

    Ref<JQ_LoginUI> m_vScreen;
    // Boxes the sign-in had opened before the list arrived.
    int m_iBoxesBefore = 0;
};

TEST_F(LoginScreenTest, ASingleListedServerIsEnteredAtOnceAtItsAddress)
{
    Open(0, {{7, 1, 10}});
    // With one server and no stored world there is nothing to choose, so the list is never shown.
    EXPECT_FALSE(m_vScreen->a_bServerListShown());
    EXPECT_EQ(World(), 7);
    EXPECT_EQ(JQ_APICtrl::a_strURL(), URLOf(7));
    EXPECT_TRUE(Entered());
}

TEST_F(LoginScreenTest, TwoServersShowTheListWithTheDrawnServerSelected)
{
    // The first server has weight 0 and can never be drawn.
    Open(0, {{1, 0, 50}, {2, 1, 5}});
    EXPECT_TRUE(m_vScreen->a_bServerListShown());
    // The drawn server is stored and its address taken while the list is still open; entering is a
    // separate step.
    EXPECT_EQ(World(), 2);
    EXPECT_EQ(JQ_APICtrl::a_strURL(), URLOf(2));
    EXPECT_FALSE(Entered());
    ASSERT_TRUE(Row(1) && Row(2));
    EXPECT_FALSE(Row(1)->GetObject()->Find("Mark")->IsActiveSelf());
    EXPECT_TRUE(Row(2)->GetObject()->Find("Mark")->IsActiveSelf());

    m_vScreen->OnEnterServer();
    EXPECT_FALSE(m_vScreen->a_bServerListShown());
    EXPECT_TRUE(Entered());
}

TEST_F(LoginScreenTest, AStoredServerNoLongerListedIsForgottenAndTheListShown)
{
    // As in the first test only one server is listed, but the stored world 9 is missing from it.
    // The player then sees the list instead of entering a different world unasked.
    Open(9, {{3, 1, 10}});
    EXPECT_TRUE(m_vScreen->a_bServerListShown());
    EXPECT_EQ(World(), 3);
    EXPECT_FALSE(Entered());
}

TEST_F(LoginScreenTest, WithoutAStoredServerTheFirstWithANicknameWinsOverTheWeights)
{
    // Server 1 would almost surely win a draw with its rate of 1000. Servers 2 and 3 both have a
    // nickname, and the earlier one in the list is taken.
    Open(0, {{1, 1, 1000}, {2, 1, 1, true}, {3, 1, 1, true}});
    EXPECT_EQ(World(), 2);
    EXPECT_EQ(JQ_APICtrl::a_strURL(), URLOf(2));
}

TEST_F(LoginScreenTest, AServerThatCannotBeChosenBlocksEnteringUntilAnotherIsSelected)
{
    // The stored world is closed: its row shows as selected, its address is not taken.
    Open(1, {{1, 0, 10}, {2, 1, 10}});
    ASSERT_TRUE(m_vScreen->a_bServerListShown());
    EXPECT_EQ(World(), 1);
    EXPECT_TRUE(Row(1)->GetObject()->Find("Mark")->IsActiveSelf());
    // The stored id and the address differ here on purpose: world 1 stays selected, but calls
    // still go to the old address.
    EXPECT_EQ(JQ_APICtrl::a_strURL(), kOldURL);

    // Entering with a closed server selected must leave the list open, so that another one can be
    // picked.
    m_vScreen->OnEnterServer();
    EXPECT_TRUE(m_vScreen->a_bServerListShown());
    EXPECT_FALSE(Entered());

    // Touching the closed row changes nothing; the open one is chosen.
    m_vScreen->OnSelectServer(Row(1));
    EXPECT_EQ(JQ_APICtrl::a_strURL(), kOldURL);
    m_vScreen->OnSelectServer(Row(2));
    EXPECT_EQ(World(), 2);
    EXPECT_EQ(JQ_APICtrl::a_strURL(), URLOf(2));
    // The mark moves along with the selection and does not stay on the closed row.
    EXPECT_FALSE(Row(1)->GetObject()->Find("Mark")->IsActiveSelf());

    m_vScreen->OnEnterServer();
    EXPECT_TRUE(Entered());
}

TEST_F(LoginScreenTest, AWeightPastTheIntegerRangeWrapsInsteadOfOverflowing)
{
    // 65536 x 65536 wraps to 0, leaving the rate as the weight.
    Open(0, {{7, 65536, 10, false, 65536}});
    // What remains is the rate of 10, a positive weight, so the server can still be drawn and is
    // entered as a single one.
    EXPECT_EQ(World(), 7);
    EXPECT_TRUE(Entered());
}

TEST_F(LoginScreenTest, AListWithNoUsableServerEndsInTheConnectBox)
{
    const std::vector<std::vector<Server>> vCases = {
        {{0, 1, 10}},             // id 0 only
        {{4, 0, 10}, {5, 0, 30}}, // nothing with a positive weight
    };
    for (const auto& vServers : vCases) {
        Open(0, vServers);
        // Exactly one new box must appear, whichever reason made the list unusable.
        EXPECT_EQ(OpenBoxes(), m_iBoxesBefore + 1);
        EXPECT_FALSE(m_vScreen->a_bServerListShown());
        EXPECT_FALSE(Entered());
        // The screen goes before the next case opens its own, so that two login screens never run
        // together.
        engine::Object::Destroy(m_vScreen->GetObject());
        Frames(1);
    }
}

TEST_F(LoginScreenTest, AnAccountLoadThatEndsWithoutTheAccountOpensNoSceneAndOffersTheLoadAgain)
{
    // Every call fails its check, so the login sequence holds in its retry box.
    std::atomic<int> iLogins = 0;
    LoopbackServer vServer([&](const ReceivedRequest& vRequest, Connection& vConnection) {
        // Only calls whose target names the login page are counted; the comparison adds 1 or 0.
        iLogins += vRequest.target.find("jq_login.html") != std::string::npos;
        // The reply arrives without trouble but holds no result code, so it is the content that
        // fails and not the connection.
        vConnection.Send(Reply(200, "OK", "{}"));
    });
    // Replaces the address set by the fixture, so that the calls of this test reach the local
    // server.
    JQ_APICtrl::SetURL(vServer.Url("/"));
    OpenForAccount();
    auto vLoader = m_vScreen->GetObject()->Find("Loader")->GetComponent<JQ_TestSceneLoader>();
    ASSERT_TRUE(vLoader);

    m_vScreen->OnFinishInitCHART();
    // The second round starts from the retry at the end of the first, which shows that the offer
    // works more than once.
    for (int iLoad = 1; iLoad <= 2; ++iLoad) {
        SCOPED_TRACE(iLoad);
        ASSERT_TRUE(RunUntil([&] { return OpenBoxes() == m_iBoxesBefore + 1; }));
        EXPECT_EQ(iLogins, iLoad);
        // The login's box goes without an answer: the account load ends unfinished.
        engine::Object::Destroy(LastBox());
        // The destroyed box is no longer counted, so reaching this number again means a new box
        // has opened, this time the screen's own.
        ASSERT_TRUE(RunUntil([&] { return OpenBoxes() == m_iBoxesBefore + 1; }));
        // A few more frames give an unwanted scene change or call the time to show up.
        Frames(5);
        EXPECT_TRUE(vLoader->m_vTargets.empty()) << "no first scene on half an account";
        EXPECT_EQ(iLogins, iLoad) << "nothing more is sent until the player asks";
        // The screen's own box offers the load again.
        auto vBox = LastBox();
        m_vScreen->OnRetryAccountDATA();
        engine::Object::Destroy(vBox);
    }
    // The second retry leads to the third login call: one from the start and one from each round
    // of the loop.
    EXPECT_TRUE(RunUntil([&] { return iLogins == 3; }));
}

} // namespace
