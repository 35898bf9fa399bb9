// Requests that no road carries (the character lists, the gift targets' levels, a
// find repeated on another database): the API caller sends them one at a time, and a
// failed one holds only itself in its box, whose retry sends it again.

#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

engine::Routine
JQ_AccountCtrl::ExecSideRequest(JQ_API eAPI, std::vector<engine::Value> vParams,
                                std::function<engine::Shared<engine::Callback>(int)> makeHandler)
{
    const int iRequestID = ++m_iSideRequestID;
    m_dicSideRequests.insert_or_assign(iRequestID, SideRequest{});
    do {
        m_dicSideRequests.at(iRequestID).eState = SideRequestState::Sent;
        co_await JQ_APICtrl::ExecAPI(eAPI, makeHandler(iRequestID), vParams);
        while (m_dicSideRequests.at(iRequestID).eState == SideRequestState::Box) {
            const auto& vBox = m_dicSideRequests.at(iRequestID).vBox;
            if (!vBox || vBox->IsDestroyed()) {
                // Closed without a button: as ignore.
                m_dicSideRequests.at(iRequestID).eState = SideRequestState::Done;
                break;
            }
            co_await engine::NextFrame();
        }
    } while (m_dicSideRequests.at(iRequestID).eState == SideRequestState::Retry);
    m_dicSideRequests.erase(iRequestID);
}

void JQ_AccountCtrl::EndSideRequest(int iRequestID, bool bGood)
{
    auto vRequest = m_dicSideRequests.find(iRequestID);
    if (vRequest == m_dicSideRequests.end()) {
        return;
    }
    vRequest->second.eState = SideRequestState::Done;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (bGood || !vScreen) {
        return;
    }
    // The box leaves the account's step alone: whatever road runs meanwhile goes on.
    EnableScreenInput();
    auto vSelf = SelfAs<JQ_AccountCtrl>();
    // A reply refused for its size or its rows came whole: it is no lost connection.
    const char* strKEY =
        JQ_APICtrl::a_bReplyRefused() ? "text_key_error_reply_refused" : "text_key_error_connect";
    auto vBox = vScreen->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(strKEY),
                                    {"text_key_ui_popup_retry", "text_key_ui_ignore"},
                                    {{ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, RetrySideRequest, iRequestID)},
                                     {ENGINE_CALLBACK(vSelf, JQ_AccountCtrl, SkipSideRequest, iRequestID)}},
                                    false);
    if (vBox) {
        vRequest->second.eState = SideRequestState::Box;
        vRequest->second.vBox = vBox;
    }
}

void JQ_AccountCtrl::RetrySideRequest(int iRequestID)
{
    auto vRequest = m_dicSideRequests.find(iRequestID);
    if (vRequest != m_dicSideRequests.end() && vRequest->second.eState == SideRequestState::Box) {
        vRequest->second.eState = SideRequestState::Retry;
    }
}

void JQ_AccountCtrl::SkipSideRequest(int iRequestID)
{
    auto vRequest = m_dicSideRequests.find(iRequestID);
    if (vRequest != m_dicSideRequests.end() && vRequest->second.eState == SideRequestState::Box) {
        vRequest->second.eState = SideRequestState::Done;
    }
}
