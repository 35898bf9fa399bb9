/*
 * Places a device web view over a widget of the popup and ties its events to the popup's buttons,
 * title and closing. ResetWebView is the entry: it registers the callbacks, converts the widget's
 * place from UI units to screen pixels, loads the address and keeps the caller's close callbacks.
 * From then on the web view reports back through OnFromJS, OnLoaded, OnError and ResetButtons. The
 * popup ends either in DoCLOSE, which runs the close callbacks, or in OnError, which does not.
 */
#include "game/foundation/JQ_InAppWebViewCtrl.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "engine/device/WebView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UiRoot.h"
#include "game/foundation/JQ_Log.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_InAppWebViewCtrl, FIELD(m_vWebViewObject), FIELD(m_vWebArea), FIELD(m_vMovePageButtons),
                FIELD(m_vTitleLabel), METHOD(DoBack), METHOD(DoForward), METHOD(DoCLOSE), METHOD(OnFromJS),
                METHOD(OnError), METHOD(OnLoaded), METHOD(ResetButtons))

void JQ_InAppWebViewCtrl::ResetWebView(std::string strURL, std::vector<Shared<Callback>> vOnClose)
{
    // On this early return the callbacks passed in are neither kept nor run.
    if (!m_vWebViewObject || !m_vWebArea || strURL.empty()) {
        return;
    }
    auto vSelf = SelfAs<JQ_InAppWebViewCtrl>();
    m_vWebViewObject->Init(ENGINE_CALLBACK(vSelf, JQ_InAppWebViewCtrl, OnFromJS),
                           ENGINE_CALLBACK(vSelf, JQ_InAppWebViewCtrl, OnError),
                           ENGINE_CALLBACK(vSelf, JQ_InAppWebViewCtrl, OnLoaded),
                           ENGINE_CALLBACK(vSelf, JQ_InAppWebViewCtrl, ResetButtons));

    // The UI's own screen in UI units: its height, and the width of the window's shape.
    auto vRoot = GetObject()->GetComponentInParent<engine::UiRoot>();
    if (!vRoot) {
        vRoot = engine::UiRoot::First();
    }
    const glm::vec2 vScreen = engine::UiRoot::ScreenSize();
    const float fHeight = static_cast<float>(vRoot ? vRoot->ActiveHeight() : engine::UiRoot::kDesignHeight);
    // A 1920 by 1080 screen with an active height of 720 gives a width of 720 * 1920 / 1080 = 1280
    // units.
    const glm::vec2 vVirtual(std::trunc(fHeight * vScreen.x / vScreen.y), fHeight);

    auto vAreaParent = m_vWebArea->GetObject()->Parent();
    const glm::vec3 vOwn = GetObject()->LocalPosition();
    const glm::vec3 vArea = vAreaParent ? vAreaParent->LocalPosition() : glm::vec3(0.0f);
    // Scales UI units to screen pixels and flips y, which runs the other way in the web view. On
    // the screen above, a summed offset of (100, 40) becomes (150, -60), and an area 640 units
    // wide becomes 960 pixels.
    const glm::vec2 vCentre((vOwn.x + vArea.x) * vScreen.x / vVirtual.x,
                            -(vOwn.y + vArea.y) * vScreen.y / vVirtual.y);
    const glm::vec2 vSize(vScreen.x * static_cast<float>(m_vWebArea->Width()) / vVirtual.x,
                          vScreen.y * static_cast<float>(m_vWebArea->Height()) / vVirtual.y);

    // The area is set before the page is loaded and shown, so the view does not appear at an
    // earlier place or size.
    m_vWebViewObject->SetArea(vCentre, vSize);
    m_vWebViewObject->LoadUrl(strURL);
    m_vWebViewObject->SetVisible(true);
    m_vOnClose = std::move(vOnClose);
}

void JQ_InAppWebViewCtrl::ResetButtons()
{
    // Both entries are needed; with a shorter list neither button is touched.
    if (!m_vWebViewObject || m_vMovePageButtons.size() < 2) {
        return;
    }
    if (m_vMovePageButtons[1]) {
        m_vMovePageButtons[1]->SetActive(m_vWebViewObject->CanGoForward());
    }
    if (m_vMovePageButtons[0]) {
        m_vMovePageButtons[0]->SetActive(m_vWebViewObject->CanGoBack());
    }
}

void JQ_InAppWebViewCtrl::DoBack()
{
    if (m_vWebViewObject) {
        m_vWebViewObject->GoBack();
    }
    // Refreshed at once, as one step can reach either end of the page history.
    ResetButtons();
}

void JQ_InAppWebViewCtrl::DoForward()
{
    if (m_vWebViewObject) {
        m_vWebViewObject->GoForward();
    }
    ResetButtons();
}

void JQ_InAppWebViewCtrl::DoCLOSE()
{
    // The callbacks run while the popup is still open, and they run even when there is no current
    // screen to close it.
    ExecDelegates(m_vOnClose);
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
        vCurrent->CloseUI(GetObject());
    }
}

void JQ_InAppWebViewCtrl::OnFromJS(std::string strMSG)
{
    // The message text is not used; a message from the page just serves as a cue to refresh the
    // buttons.
    ResetButtons();
}

void JQ_InAppWebViewCtrl::OnLoaded(std::string strURL)
{
    if (m_vTitleLabel && m_vWebViewObject) {
        m_vTitleLabel->SetText(m_vWebViewObject->Title());
    }
    ResetButtons();
}

void JQ_InAppWebViewCtrl::OnError(std::string strMSG)
{
    // What went wrong (an address, a host that cannot be found) is for the log; the
    // player only needs to know the page is not there.
    JQ_Log::Warning(this, strMSG);
    // The caller's close callbacks are for a page that was seen; this one never was.
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    // Without a current screen the failure is logged and the popup stays as it is.
    if (!vCurrent) {
        return;
    }
    // The box belongs to the current screen, not to this popup, which is closed right after.
    vCurrent->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(m_strUnavailableKEY),
                         {"text_key_ui_ok"}, {}, false);
    vCurrent->CloseUI(GetObject());
}
