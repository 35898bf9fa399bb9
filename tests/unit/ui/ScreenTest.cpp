/*
 * Checks what a screen answers and shows outside its popups: the static questions about the
 * current screen, the network wait screen, menu hiding, closed connections, gauges and a call made
 * by method name. Two screens share one layout, a plain JQ_UIBase and a test subclass that says it
 * uses the network, so that the same call can be compared on both. The fixture only registers
 * templates; each test spawns the screen it needs through Screen.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

class JQ_TestHubScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_TestHubScreen, JQ_UIBase)
public:
    // This answer is what sets the hub apart from the plain screen in the wait screen test.
    bool a_bUseNET() override { return true; }
    void RequestDetailInfo(std::int64_t lUserNo, std::uint8_t btGameDB, std::string strNickName) override
    {
        // Joins the arguments with slashes so that one comparison covers them all. to_string turns
        // the one-byte btGameDB into digits, where appending it directly would add a character.
        m_strAsked = std::to_string(lUserNo) + "/" + std::to_string(btGameDB) + "/" + strNickName;
    }
    std::string m_strAsked;
};

} // namespace

// Lists no methods of its own: the callback test names RequestDetailInfo through JQ_UIBase and
// relies on the override being reached.
ENGINE_DESCRIBE(JQ_TestHubScreen)

namespace {

// The tail of a template, not valid JSON by itself. It begins inside the first component, after
// its class, and closes the component, the list and the whole object, so whatever goes in front
// must leave exactly those open.
constexpr const char* kScreenFields = R"("fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups",
    "m_vUICamera": "#Root:InputCamera", "m_vHideMenu": ["#Root/Menu"], "m_vHideCamera": "#Root/HideCamera"}}],
    "children": [{"name": "Root", "components": [{"class": "InputCamera"}],
                  "children": [{"name": "Menu"}, {"name": "HideCamera", "active": false},
                               {"name": "ResultA"}, {"name": "ResultB"}]},
                 {"name": "Popups"}]})";

class ScreenTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UseTemplates({
            {"Prefabs/Test/screen",
             std::string(R"({"name": "Screen", "components": [{"class": "JQ_UIBase", )") + kScreenFields},
            {"Prefabs/Test/hub",
             std::string(R"({"name": "Hub", "components": [{"class": "JQ_TestHubScreen", )") + kScreenFields},
            {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "popup_wait"})"},
            {"Prefabs/Test/gauge_screen",
             R"({"name": "Screen", "components": [{"class": "JQ_UIBase", "fields": {
                 "m_vRootUI": "#", "m_useDynamicGauge": [false, true]}}]})"},
        });
    }

    Ref<JQ_UIBase> Screen(const std::string& strPath)
    {
        auto vObject = Spawn(strPath);
        // Null when the template could not be spawned, so a test can assert on the result.
        return vObject ? vObject->GetComponent<JQ_UIBase>() : nullptr;
    }
};

TEST_F(ScreenTest, BetweenTwoScreensTheQuestionsHaveFixedAnswers)
{
    auto vHub = Screen("Prefabs/Test/hub");
    ASSERT_TRUE(vHub);
    // Both answers are yes while the hub is alive, so the no further down comes from its absence.
    EXPECT_TRUE(JQ_UIBase::a_bCanUseNET());
    EXPECT_TRUE(JQ_UIBase::a_bCanWaitForNET());
    engine::Object::Destroy(vHub->GetObject());
    // Lets the destruction complete, after which there is no current screen and the static
    // questions fall back to fixed values.
    Frames(1);
    EXPECT_FALSE(JQ_UIBase::a_vCurrentUI());
    // With no screen the stage type is count, the enum's end marker, rather than a real stage.
    EXPECT_EQ(JQ_UIBase::a_eStageTYPE(), JQ_StageType::count);
    EXPECT_FALSE(JQ_UIBase::a_bCanUseNET());
    EXPECT_FALSE(JQ_UIBase::a_bCanWaitForNET());
    EXPECT_FALSE(JQ_UIBase::a_bLockAction());
    EXPECT_FALSE(JQ_UIBase::a_bCanPlay());
    EXPECT_EQ(JQ_UIBase::a_fActionDR(), 1.0f);
    EXPECT_TRUE(JQ_UIBase::a_bCannotBeTeamWithMonster());
}

TEST_F(ScreenTest, TheNetworkWaitScreenShowsOnceAndHoldsInput)
{
    auto vScreen = Screen("Prefabs/Test/screen");
    vScreen->BeginNetworkWaitUI();
    EXPECT_TRUE(ChildNames(vScreen->a_vPopupUIs()).empty()) << "this screen uses no sockets";

    auto vHub = Screen("Prefabs/Test/hub");
    auto vCamera = vHub->a_vUICamera();
    ASSERT_TRUE(vCamera);
    vHub->BeginNetworkWaitUI();
    // The second call must neither add another popup_wait nor undo the first.
    vHub->BeginNetworkWaitUI();
    EXPECT_EQ(ChildNames(vHub->a_vPopupUIs()), std::vector<std::string>{"popup_wait"});
    EXPECT_FALSE(vCamera->IsEnabled());

    // The quit box goes while the wait screen stays: input stays off.
    vCamera->SetEnabled(true);
    // Input was switched on by hand just before, so the camera can only be off again because of
    // this call.
    vHub->CloseQuitMsgUI();
    EXPECT_FALSE(vCamera->IsEnabled());

    vHub->CloseNetworkWaitUI();
    EXPECT_TRUE(vCamera->IsEnabled());
    // No frame runs in between: the wait screen has to leave the container as soon as it is
    // closed.
    EXPECT_TRUE(ChildNames(vHub->a_vPopupUIs()).empty());
}

TEST_F(ScreenTest, HideMenusRemembersTheFirstResultWindow)
{
    auto vScreen = Screen("Prefabs/Test/screen");
    auto vRoot = vScreen->a_vRootUI();
    auto vMenu = vRoot->Find("Menu");
    auto vHideCamera = vRoot->Find("HideCamera");
    auto vResultA = vRoot->Find("ResultA");
    auto vResultB = vRoot->Find("ResultB");

    // Hiding works on three things at once: the listed menus go off, the hide camera comes on, and
    // the given result window is hidden and remembered.
    vScreen->HideMenus(true, vResultA);
    EXPECT_FALSE(vMenu->IsActiveSelf());
    EXPECT_TRUE(vHideCamera->IsActiveSelf());
    EXPECT_FALSE(vResultA->IsActiveSelf());

    // A different window is passed on the way back, yet ResultA is the one restored. ResultB was
    // active from the start and must simply stay so.
    vScreen->HideMenus(false, vResultB);
    EXPECT_TRUE(vMenu->IsActiveSelf());
    EXPECT_FALSE(vHideCamera->IsActiveSelf());
    EXPECT_TRUE(vResultA->IsActiveSelf());
    EXPECT_TRUE(vResultB->IsActiveSelf()) << "a later window is not the remembered one";
}

TEST_F(ScreenTest, ClosingAConnectionOnAScreenWithoutSocketsDoesNothing)
{
    auto vScreen = Screen("Prefabs/Test/screen");
    for (auto eError :
         {SOCK_ERROR::NONE, SOCK_ERROR::CONNECT, SOCK_ERROR::HOST_CLOSED, SOCK_ERROR::TIMEOUT}) {
        vScreen->OnSessionClose(nullptr, eError);
    }
    // Gives anything put off to a later frame the chance to show up before the checks.
    Frames(2);
    EXPECT_TRUE(vScreen->CanTryConnect());
    EXPECT_TRUE(ChildNames(vScreen->a_vPopupUIs()).empty());
}

TEST_F(ScreenTest, TheSceneSetsWhichUnitTypesGetAGauge)
{
    auto vScreen = Screen("Prefabs/Test/gauge_screen");
    ASSERT_TRUE(vScreen);
    // The unit type is the index into m_useDynamicGauge, which the template sets to [false, true].
    EXPECT_FALSE(vScreen->useDynamicGauge(JQ_UnitType{0}));
    EXPECT_TRUE(vScreen->useDynamicGauge(JQ_UnitType{1}));
}

TEST_F(ScreenTest, AnotherPlayersNameEntryReachesTheScreenByName)
{
    auto vHub = Screen("Prefabs/Test/hub").As<JQ_TestHubScreen>();
    ASSERT_TRUE(vHub);
    // 3 is passed as a plain int although the parameter is one byte wide, so the call also covers
    // the conversion of arguments.
    ENGINE_CALLBACK(vHub, JQ_UIBase, RequestDetailInfo, std::int64_t{42}, 3, std::string("Mira"))->Invoke();
    EXPECT_EQ(vHub->m_strAsked, "42/3/Mira");
}

} // namespace
