// Starting the socket connections, the automatic retries and the connection boxes.

#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Login refusals that this screen answers with a box of its own.
constexpr int kLoginErrorOtherDevice = 5;
constexpr int kLoginErrorVersion = 6;
// Delayed reconnects allowed since the last login before the player is asked.
constexpr int kDelayedTriesMax = 2;
constexpr int kReconnectDelaySeconds = 3;

// Null when there is no resource manager, so callers test the result before use.
Ref<JQ_NetworkCtrl> NetworkCtrl()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
}

// A missing resource manager counts as online.
bool IsOffline()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR && vResMGR->a_bOFFLINE();
}

} // namespace

// The wait display goes up before the connections start. It comes down in OnSessionLogin, in
// OnSessionLoginError or when the retry box opens.
void JQ_UIBase::InitNET()
{
    if (IsOffline()) {
        return;
    }
    BeginNetworkWaitUI();
    if (auto vNetworkCtrl = NetworkCtrl()) {
        vNetworkCtrl->ReConnect(GROUP_TYPE::GAME_ROOM);
        vNetworkCtrl->ReConnect(GROUP_TYPE::CHAT_CHANNEL);
        vNetworkCtrl->ReConnect(GROUP_TYPE::CHAT_GUILD);
    }
}

// Restarts the game room alone, leaving both chat connections as they are; the retry button of the
// connection box runs it too.
void JQ_UIBase::InitGameSession()
{
    if (IsOffline()) {
        return;
    }
    BeginNetworkWaitUI();
    if (auto vNetworkCtrl = NetworkCtrl()) {
        vNetworkCtrl->ReConnect(GROUP_TYPE::GAME_ROOM);
    }
}

// Sessions of other types end here without a reconnect. The wait display is up before the routine
// first suspends, and the network controller is looked up only after the wait.
engine::Routine JQ_UIBase::ReConnectSession(Shared<JQ_Session> vHOST)
{
    if (!vHOST || vHOST->a_eType() != GROUP_TYPE::GAME_ROOM) {
        co_return;
    }
    BeginNetworkWaitUI();
    co_await engine::EndOfFrame();
    if (auto vNetworkCtrl = NetworkCtrl()) {
        vNetworkCtrl->ReConnect(GROUP_TYPE::GAME_ROOM);
    }
}

// Goes by the controller's readiness, not by vHOST: until IsReady holds, a login returns false and
// the wait display stays up.
bool JQ_UIBase::OnSessionLogin(Shared<JQ_Session> vHOST)
{
    auto vNetworkCtrl = NetworkCtrl();
    if (!vNetworkCtrl || !vNetworkCtrl->IsReady()) {
        return false;
    }
    CloseNetworkWaitUI();
    return true;
}

// False means the error was answered with a box here: 5 and 6 give false, any other code gives
// true and is left to the caller.
bool JQ_UIBase::OnSessionLoginError(int nError)
{
    CloseNetworkWaitUI();
    if (nError == kLoginErrorOtherDevice) {
        DoLoginErrorMSG();
        return false;
    }
    if (nError == kLoginErrorVersion) {
        DoVersionErrorMSG();
        return false;
    }
    return true;
}

// Sorts closes into four outcomes: ignored, reconnected after a frame, retried after a delay, or
// put to the player. Failed connects and closes by the host take the counted path, so a host that
// keeps refusing is not retried without end.
void JQ_UIBase::OnSessionClose(Shared<JQ_Session> vHOST, SOCK_ERROR eError)
{
    // However it closed, the answer to a plunder request sent on it will not come.
    DropPlunderReq(vHOST);
    if (eError == SOCK_ERROR::NONE || eError == SOCK_ERROR::SELF) {
        return;
    }
    // While the connection box is open the player decides, so no automatic attempt starts behind
    // it.
    if (!CanTryConnect() || !a_bUseNET()) {
        return;
    }
    if (eError != SOCK_ERROR::CONNECT && eError != SOCK_ERROR::HOST_CLOSED) {
        // Broken while connected: straight back after a frame, not counted.
        StartRoutine(ReConnectSession(vHOST));
        return;
    }
    if (!vHOST) {
        return;
    }
    // With a limit of 2, counts of 0 and 1 lead to another try after 3 seconds; a count of 2 opens
    // the box. The count is kept by the session and only read here.
    if (vHOST->a_iDelayConnect() < kDelayedTriesMax) {
        if (auto vNetworkCtrl = NetworkCtrl()) {
            StartRoutine(vNetworkCtrl->DelayReconnect(vHOST, kReconnectDelaySeconds));
        }
        return;
    }
    auto vSelf = SelfAs<JQ_UIBase>();
    // Retry needs ResetReConnectUI as well as the new connection: while m_vReConnectUI is set,
    // CanTryConnect is false and later closes would be ignored.
    m_vReConnectUI = MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_error_connect"),
                                {"text_key_ui_popup_retry", "text_key_ui_quit"},
                                {{ENGINE_CALLBACK(vSelf, JQ_UIBase, ResetReConnectUI),
                                  ENGINE_CALLBACK(vSelf, JQ_UIBase, InitGameSession)},
                                 {ENGINE_CALLBACK(vSelf, JQ_UIBase, QuitApplication)}},
                                true);
    CloseNetworkWaitUI();
}

bool JQ_UIBase::CanTryConnect()
{
    return !m_vReConnectUI;
}

void JQ_UIBase::ResetReConnectUI()
{
    m_vReConnectUI = nullptr;
}

// Repeated refusals leave the one box standing. Both answers quit, so neither clears
// m_vVersionErrorUI.
void JQ_UIBase::DoVersionErrorMSG()
{
    if (m_vVersionErrorUI) {
        return;
    }
    auto vSelf = SelfAs<JQ_UIBase>();
    m_vVersionErrorUI =
        MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_app_mismatch"),
                   {"text_key_goto_app_update", "text_key_ui_quit"},
                   {{ENGINE_CALLBACK(vSelf, JQ_UIBase, QuitWithURL, JQ_ResMGR::a_strStoreURL())},
                    {ENGINE_CALLBACK(vSelf, JQ_UIBase, QuitApplication)}},
                   true);
}

// Opens one box at a time; the reconnect answer clears m_vLoginErrorUI, so a later refusal can
// open a new one.
void JQ_UIBase::DoLoginErrorMSG()
{
    if (m_vLoginErrorUI) {
        return;
    }
    auto vSelf = SelfAs<JQ_UIBase>();
    // Quitting is asked of the screen that is current when the box opens.
    m_vLoginErrorUI =
        MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_change_device_caution"),
                   {"text_key_ui_reconnect", "text_key_ui_quit"},
                   {{ENGINE_CALLBACK(vSelf, JQ_UIBase, ResetLoginErrorUI),
                     ENGINE_CALLBACK(JQ_AccountMGR::a_inst(), JQ_AccountMGR, GoToLogin)},
                    {ENGINE_CALLBACK(a_vCurrentUI(), JQ_UIBase, QuitApplication)}},
                   true);
}

// Keeps no reference to its box, so each call opens another. The service address is itself a
// localized text, read when the box opens and carried by the callback.
void JQ_UIBase::DoMaintenanceMSG()
{
    auto vSelf = SelfAs<JQ_UIBase>();
    const std::string strServiceInfo = engine::Localization::Get("text_key_url_service_info_global");
    MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_error_maintenance"),
               {"text_key_ui_detail", "text_key_ui_quit"},
               {{ENGINE_CALLBACK(vSelf, JQ_UIBase, QuitWithURL, strServiceInfo)},
                {ENGINE_CALLBACK(vSelf, JQ_UIBase, QuitApplication)}},
               true);
}

void JQ_UIBase::ResetLoginErrorUI()
{
    m_vLoginErrorUI = nullptr;
}
