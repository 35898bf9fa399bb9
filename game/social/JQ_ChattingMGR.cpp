#include "game/social/JQ_ChattingMGR.h"

#include "game/social/JQ_ChatInfo.h"

ENGINE_DESCRIBE(JQ_ChattingMGR)

void JQ_ChattingMGR::AddChatLog(Shared<JQ_ChatInfo> vChat)
{
    if (!vChat) {
        return;
    }
    m_vChatLog.push_back(std::move(vChat));
    if (m_vChatLog.size() > m_iChatLogMAX) {
        m_vChatLog.erase(m_vChatLog.begin(), m_vChatLog.end() - static_cast<std::ptrdiff_t>(m_iChatLogMAX));
    }
}
