/*
 * Opens pages in the in-app web popup through the screen's OpenURL and follows the popup from its
 * layout to its closing. A loopback server answers the requests, so a page arrives some frames
 * later and the tests wait for it with FramesUntil. SetUp fixes the window size, because the
 * expected pixel values follow from it. Whether the caller's close callbacks ran is read from a
 * flag object that the callback switches off.
 */
#include <gtest/gtest.h>

#include "engine/device/WebView.h"
#include "engine/device/Window.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRoot.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_InAppWebViewCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/LoopbackServer.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Every address but "/missing" is a short page.
void ServePage(const ReceivedRequest& request, Connection& connection)
{
    // The 404 gives the second test a load that fails; the title in the other reply is what the
    // popup's caption must show.
    if (request.target == "/missing") {
        connection.Send(Reply(404, "Not Found", "gone"));
    } else {
        connection.Send(Reply(200, "OK", "<title>Notice</title><p>Read me.</p>"));
    }
}

class WebViewTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // m_vRootUI and m_vPopupUIs both point at "Root", which is where the tests look for the
        // opened popup by its name "web".
        UseTemplates({
            {"Prefabs/Test/screen",
             R"({"name": "Screen", "components": [{"class": "UiRoot"}, {"class": "JQ_UIBase",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Root"}}], "children": [{"name": "Root"}]})"},
            {"Prefabs/UI/Common/popup_inapp_webview", R"({"name": "web", "components": [
                {"class": "JQ_InAppWebViewCtrl", "fields": {"m_vWebViewObject": "#View",
                 "m_vWebArea": "#Body/Area", "m_vMovePageButtons": ["#Back", "#Forward"],
                 "m_vTitleLabel": "#Caption:Label"}}],
              "children": [{"name": "Back"}, {"name": "Forward"},
                {"name": "Caption", "components": [{"class": "Label"}]},
                {"name": "Body", "position": [0, 100, 0], "children": [{"name": "Area", "components": [
                  {"class": "TextureWidget", "fields": {"m_width": 640, "m_height": 360}}]}]},
                {"name": "View", "components": [{"class": "WebView"}]}]})"},
        });
        // The window size is reached through static calls and outlasts the fixture, so it is saved
        // before SetSize changes it and put back in TearDown.
        m_iWidth = engine::Window::Width();
        m_iHeight = engine::Window::Height();
        engine::Window::SetSize(1920, 1080);
        m_vScreen = Spawn("Prefabs/Test/screen")->GetComponent<JQ_UIBase>();
        ASSERT_TRUE(m_vScreen);
    }
    void TearDown() override
    {
        engine::Window::SetSize(m_iWidth, m_iHeight);
        UiTest::TearDown();
    }

    int m_iWidth = 0;
    int m_iHeight = 0;
    Ref<JQ_UIBase> m_vScreen;
};

TEST_F(WebViewTest, ThePageCoversTheAreaInScreenPixelsAndItsButtonsFollowTheHistory)
{
    auto vFlag = engine::Object::Create("flag");
    auto vClosed = ENGINE_CALLBACK(vFlag->AddComponent<JQ_GameObjCtrl>(), JQ_GameObjCtrl, Disable);
    LoopbackServer vServer(ServePage);
    m_vScreen->OpenURL(vServer.Url("/notice"), {vClosed});
    auto vPopup = m_vScreen->a_vRootUI()->Find("web");
    ASSERT_TRUE(vPopup);
    auto vView = vPopup->Find("View")->GetComponent<engine::WebView>();
    // 1920 x 1080 shows 1280 x 720 UI units: 1.5 pixels a unit, y downwards.
    EXPECT_EQ(vView->AreaCentre(), glm::vec2(0.0f, -150.0f));
    // 640 * 1.5 = 960 and 360 * 1.5 = 540. The centre above is Body's y of 100 times 1.5, negative
    // because screen y runs downwards.
    EXPECT_EQ(vView->AreaSize(), glm::vec2(960.0f, 540.0f));
    EXPECT_TRUE(vView->IsVisible());

    // The number of frames a load takes is not fixed. The wait itself is asserted, so a page that
    // never arrives ends the test here.
    ASSERT_TRUE(FramesUntil([&] { return vPopup->Find("View/WebViewPanel/Title")->IsActiveSelf(); }));
    // The title bar names the page loaded.
    auto vCaption = vPopup->Find("Caption")->GetComponent<engine::Label>();
    ASSERT_TRUE(FramesUntil([&] { return vCaption->Text() == "Notice"; }));
    EXPECT_FALSE(vPopup->Find("Back")->IsActiveSelf()) << "the first page has no history";
    EXPECT_FALSE(vPopup->Find("Forward")->IsActiveSelf());
    // A second address gives the history something to go back to; ServePage answers it with the
    // same short page.
    vView->LoadUrl(vServer.Url("/notice/2"));
    Frames(2);
    EXPECT_TRUE(vPopup->Find("Back")->IsActiveSelf()) << "after following a link";
    auto vCtrl = vPopup->GetComponent<JQ_InAppWebViewCtrl>();
    // No frame runs between this call and the checks, so DoBack has to bring both buttons up to
    // date itself.
    vCtrl->DoBack();
    EXPECT_FALSE(vPopup->Find("Back")->IsActiveSelf());
    EXPECT_TRUE(vPopup->Find("Forward")->IsActiveSelf());

    // The callbacks run within this call, whereas the popup is only expected to be gone after one
    // more frame.
    vCtrl->DoCLOSE();
    EXPECT_FALSE(vFlag->IsActiveSelf()) << "the caller's close callbacks ran";
    Frames(1);
    EXPECT_FALSE(vPopup);
}

TEST_F(WebViewTest, APageThatCannotBeHadClosesThePopupWithoutTheCloseCallbacks)
{
    LoopbackServer vServer(ServePage);
    auto vFlag = engine::Object::Create("flag");
    auto vClosed = ENGINE_CALLBACK(vFlag->AddComponent<JQ_GameObjCtrl>(), JQ_GameObjCtrl, Disable);
    m_vScreen->OpenURL(vServer.Url("/missing"), {vClosed});
    auto vPopup = m_vScreen->a_vRootUI()->Find("web");
    // The popup is there at first, since the failure is known only once the server has answered.
    ASSERT_TRUE(vPopup);
    // The reference turns empty when the popup is destroyed, so it serves as the signal to wait
    // for.
    ASSERT_TRUE(FramesUntil([&] { return !vPopup; }));
    EXPECT_TRUE(vFlag->IsActiveSelf()) << "the page was never seen";
}

} // namespace
