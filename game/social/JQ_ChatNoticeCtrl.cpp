/*
 * Shows a server notice and moves it left each frame until it has passed the set number of times,
 * then clears it. The notice itself lives in the chat manager and the pass count is static, so a
 * banner starting on another screen picks both up in OnStart. ReceiveCS_MSG starts the scroll,
 * OnFrame drives it, and ResetNotice ends it and empties the stored notice.
 */
#include "game/social/JQ_ChatNoticeCtrl.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/net/packets/CS_CHAT_ACK.h"
#include "game/social/JQ_ChattingMGR.h"

ENGINE_DESCRIBE(JQ_ChatNoticeCtrl, FIELD(m_vLabel), FIELD(m_vBack), METHOD(OnLocalize))

namespace {

// How far the line runs past its own width before it counts as gone.
constexpr float kPassOverrun = 120.0f;

} // namespace

void JQ_ChatNoticeCtrl::OnStart()
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (vChatMGR && vChatMGR->a_vChatNoticeLog()) {
        ReceiveCS_MSG(vChatMGR->a_vChatNoticeLog(), true);
    } else {
        ResetNotice();
    }
}

Ref<engine::Label> JQ_ChatNoticeCtrl::GetLabel(LABEL_TYPE eType) const
{
    const auto i = static_cast<std::size_t>(eType);
    // A label list shorter than the enum gives null, which callers have to check.
    return i < m_vLabel.size() ? m_vLabel[i] : nullptr;
}

void JQ_ChatNoticeCtrl::ReceiveCS_MSG(Shared<CS_CHAT_ACK> vMSG, bool bRetry)
{
    if (!vMSG) {
        return;
    }
    // A new notice starts its passes from zero; a resumed or translated one keeps the count.
    if (!bRetry) {
        m_iScrollCount = 0;
    }
    if (auto vMsg = GetLabel(LABEL_TYPE::msg)) {
        vMsg->SetText(engine::Format(engine::Localization::Get("text_key_chat_notice_msg"), vMSG->strChat));
    }
    if (auto vTitle = GetLabel(LABEL_TYPE::title)) {
        vTitle->SetText(engine::Localization::Get("text_key_chat_notice"));
    }
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->a_vChatNoticeLog(vMSG);
    }
    if (m_vBack) {
        m_vBack->GetObject()->SetActive(true);
    }
    m_bScroll = true;
}

void JQ_ChatNoticeCtrl::OnLocalize()
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (m_bScroll && vChatMGR && vChatMGR->a_vChatNoticeLog()) {
        ReceiveCS_MSG(vChatMGR->a_vChatNoticeLog(), true);
    }
}

void JQ_ChatNoticeCtrl::OnFrame()
{
    auto vMsg = GetLabel(LABEL_TYPE::msg);
    // Without a message label nothing moves, so no pass is counted.
    if (!m_bScroll || !vMsg) {
        return;
    }
    auto vOBJ = vMsg->GetObject();
    vOBJ->SetLocalPosition(vOBJ->LocalPosition() -
                           glm::vec3(engine::Time::Delta() * m_iScrollSpeed, 0.0f, 0.0f));
    // A 300 wide line ends its pass when x falls below -420, since 420 - 120 = 300.
    if (static_cast<float>(vMsg->Width()) < std::abs(vOBJ->LocalPosition().x) - kPassOverrun) {
        vOBJ->SetLocalPosition(glm::vec3(0.0f));
        ++m_iScrollCount;
        if (m_iScrollCount >= m_iMaxScrollCount) {
            ResetNotice();
        }
    }
}

void JQ_ChatNoticeCtrl::ResetNotice()
{
    if (auto vMsg = GetLabel(LABEL_TYPE::msg)) {
        vMsg->GetObject()->SetLocalPosition(glm::vec3(0.0f));
        vMsg->SetText({});
    }
    if (auto vTitle = GetLabel(LABEL_TYPE::title)) {
        vTitle->SetText({});
    }
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        // Dropping the stored notice keeps the next screen's OnStart from showing it again.
        vChatMGR->a_vChatNoticeLog(nullptr);
    }
    if (m_vBack) {
        m_vBack->GetObject()->SetActive(false);
    }
    m_iScrollCount = 0;
    m_bScroll = false;
}
