// Chat calls of the account controller: the whisper rooms of the account load, one page
// of a room's messages, and the odin paid for a server-wide message.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kConnectErrorKEY = "text_key_error_connect";

// The wait popup of a message page; closed through the current screen also when the
// window that asked for the page goes first.
class WaitPopup {
public:
    WaitPopup()
    {
        if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
            m_vUI = vScreen->BeginWaitUI(JQ_Constant::m_strWaitUI);
        }
    }
    WaitPopup(const WaitPopup&) = delete;
    WaitPopup& operator=(const WaitPopup&) = delete;
    ~WaitPopup() { Close(); }

    const UIObject& a_vUI() const { return m_vUI; }
    void Close()
    {
        if (!m_vUI) {
            return;
        }
        if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
            vScreen->DestroyUI(m_vUI);
        } else if (!m_vUI->IsDestroyed()) {
            engine::Object::Destroy(m_vUI);
        }
        m_vUI = nullptr;
    }

private:
    UIObject m_vUI;
};

// A reply the load road can read: no transfer error, "result" 0, every value Base64.
bool IsGoodLoadReply(const engine::Shared<engine::Json>& vRESULT, bool bERROR)
{
    return JQ_APIReply::PassesTransport(vRESULT, bERROR) && JQ_JSONCtrl::IsAllData(*vRESULT);
}

} // namespace

void JQ_AccountCtrl::DescribeChat(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_LOAD_CHAT_GROUP);
    METHOD(OnAPI_LOAD_CHAT_MESSAGE);
    METHOD(OnAPI_USE_ZIRO);
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_CHAT_GROUP(engine::Shared<engine::Callback> onFinish)
{
    co_await LoadFromAPI(STEP::API_LOAD_CHAT_GROUP, nullptr, {a_strGameDB(), a_lSerialNO()});
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_LOAD_CHAT_GROUP(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR)
{
    if (!IsGoodLoadReply(vRESULT, bERROR)) {
        RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_CHAT_GROUP);
        return;
    }
    if (auto vChattingMGR = JQ_ChattingMGR::a_inst()) {
        vChattingMGR->ResetWhisperRoomList((*vRESULT)["table0"]);
    }
    m_eSTEP = STEP::Completed;
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_CHAT_MESSAGE(std::int64_t lTargetNo, std::int64_t lSerialNo,
                                                        engine::Shared<engine::Callback> onFinish)
{
    WaitPopup vWaitUI;
    co_await LoadFromAPI(STEP::API_LOAD_CHAT_MESSAGE, vWaitUI.a_vUI(),
                         {a_strGameDB(), a_lSerialNO(), lTargetNo, lSerialNo});
    vWaitUI.Close();
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_LOAD_CHAT_MESSAGE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR, std::int64_t lTargetNo)
{
    if (!IsGoodLoadReply(vRESULT, bERROR)) {
        RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_CHAT_MESSAGE);
        return;
    }
    // The page belongs to the partner it was asked for: a room opened meanwhile gets
    // none of it, and a page of a room no longer open is dropped.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vChatCtrl = vScreen ? vScreen->a_vChattingCTRL() : nullptr;
    const auto& vRoom = vChatCtrl ? vChatCtrl->a_vSelcetWhisperRoom() : engine::Shared<JQ_WhisperRoom>();
    if (vRoom && vRoom->a_lTargetNo() == lTargetNo) {
        vRoom->AddWhisperList((*vRESULT)["table0"]);
    }
    m_eSTEP = STEP::Completed;
}

engine::Routine JQ_AccountCtrl::DoAPI_USE_ZIRO(std::int64_t lZiro, engine::Shared<engine::Callback> onFinish)
{
    // An earlier refusal must not hold back a call whose reply never comes (offline).
    m_bZiroRefused = false;
    co_await APIUpdate(STEP::API_USE_ZIRO, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lZiro});
    if (m_bDBSync && !m_bAPIResultFail && !m_bZiroRefused) {
        ExecDelegate(onFinish);
    }
    m_bAPIResultFail = false;
}

void JQ_AccountCtrl::OnAPI_USE_ZIRO(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    const int iResult = JQ_JSONCtrl::HasRows(vResult) ? JQ_JSONCtrl::GetINT(vResult[0], "Result", -1) : -1;
    // A refused payment changes nothing; the road still ends normally.
    m_bZiroRefused = iResult != 0;
    if (!m_bZiroRefused) {
        OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, {}, false);
    }
    m_eSTEP = STEP::Next;
}
