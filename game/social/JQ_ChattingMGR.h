#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

class JQ_ChatInfo;

// The chat log and the server announcements, one for the process: they outlive every
// screen, so a chat display shows them again when it opens.
class JQ_ChattingMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ChattingMGR, JQ_SimpleMGR)
public:
    static constexpr std::size_t m_iChatLogMAX = 45;

    static Ref<JQ_ChattingMGR> a_inst() { return m_vInstance.a_inst(); }

    // Appends a line, dropping the oldest beyond the limit. Refreshing an open chat
    // display is the chat screens' part.
    void AddChatLog(Shared<JQ_ChatInfo> vChat);

    std::vector<Shared<JQ_ChatInfo>>& a_vChatLog() { return m_vChatLog; }
    // The announcements still to show, and those the player dismissed.
    std::vector<std::string>& a_vBMInfoLog() { return m_vBMInfoLog; }
    std::vector<std::string>& a_vBMDeleteLog() { return m_vBMDeleteLog; }

private:
    static inline JQ_SingletonOBJ<JQ_ChattingMGR> m_vInstance;

    std::vector<Shared<JQ_ChatInfo>> m_vChatLog;
    std::vector<std::string> m_vBMDeleteLog;
    std::vector<std::string> m_vBMInfoLog;
};
