#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"
#include "game/net/GROUP_TYPE.h"

namespace engine {
class Json;
}

class CS_CHAT_ACK;
class JQ_ChatInfo;
class JQ_WhisperRoom;

// The whole chat state of the client, one for the process: the log of recent lines,
// the notice on show, the advertisement lines, the chat window's last view and input,
// and the whisper rooms. It outlives every screen, so a chat display that opens shows
// the same state again.
class JQ_ChattingMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ChattingMGR, JQ_SimpleMGR)
public:
    static constexpr std::size_t m_iChatLogMAX = 45;
    // The group of a whisper line and of the window's whisper mode; the protocol has
    // no name for it.
    static constexpr GROUP_TYPE m_eWhisperGroup = GROUP_TYPE{4};

    static Ref<JQ_ChattingMGR> a_inst() { return m_vInstance.a_inst(); }

    // Appends a line (dropping the oldest beyond 45) and hands it to the chat displays
    // of the current screen; none receives it behind the loading screen.
    void AddChatLog(Shared<JQ_ChatInfo> vChat);
    // Removes the area lines, as a screen without networking has no area.
    void ClearLocalChat();
    // Adds a notice of who came to, left or fell in the current game room; it stays in
    // the log only as long as that room, since its players are not those of the next.
    void AddRoomNotice(Shared<JQ_ChatInfo> vChat);
    // Takes the notices of the game room that was just closed out of the log.
    void EndRoomNotices();
    // Rebuilds the room table from the chat-group reply; the first row of a partner wins.
    void ResetWhisperRoomList(const engine::Json& vDATA);
    // Some room holds a message the player has not opened.
    bool GetWhisperNewCheck() const;
    // Whether a message of that sender byte in the room of lTargetNo is the player's:
    // sender 1 is the party with the smaller account number, 2 the larger.
    bool IsMyWhisper(std::int64_t lTargetNo, std::uint8_t btSender) const;

    GROUP_TYPE a_eCurrentChatViewType() const { return m_eCurrentChatViewType; }
    void a_eCurrentChatViewType(GROUP_TYPE eValue) { m_eCurrentChatViewType = eValue; }
    GROUP_TYPE a_eCurrentChatInputType() const { return m_eCurrentChatInputType; }
    void a_eCurrentChatInputType(GROUP_TYPE eValue) { m_eCurrentChatInputType = eValue; }
    std::vector<Shared<JQ_ChatInfo>>& a_vChatLog() { return m_vChatLog; }
    // The advertisement lines the player dismissed, and those still to show.
    std::vector<std::string>& a_vBMDeleteLog() { return m_vBMDeleteLog; }
    void a_vBMDeleteLog(std::vector<std::string> vValue) { m_vBMDeleteLog = std::move(vValue); }
    std::vector<std::string>& a_vBMInfoLog() { return m_vBMInfoLog; }
    void a_vBMInfoLog(std::vector<std::string> vValue) { m_vBMInfoLog = std::move(vValue); }
    // The server notice the notice banner shows; none when it shows nothing.
    const Shared<CS_CHAT_ACK>& a_vChatNoticeLog() const { return m_vChatNoticeLog; }
    void a_vChatNoticeLog(Shared<CS_CHAT_ACK> vValue) { m_vChatNoticeLog = std::move(vValue); }
    engine::OrderedMap<std::int64_t, Shared<JQ_WhisperRoom>>& a_dicWHISPERROOMs()
    {
        return m_dicWHISPERROOMs;
    }

private:
    static inline JQ_SingletonOBJ<JQ_ChattingMGR> m_vInstance;

    GROUP_TYPE m_eCurrentChatViewType = GROUP_TYPE::COUNT;
    GROUP_TYPE m_eCurrentChatInputType = GROUP_TYPE::CHAT_CHANNEL;
    std::vector<Shared<JQ_ChatInfo>> m_vChatLog;
    std::vector<Shared<JQ_ChatInfo>> m_vRoomNotices;
    std::vector<std::string> m_vBMDeleteLog;
    std::vector<std::string> m_vBMInfoLog;
    Shared<CS_CHAT_ACK> m_vChatNoticeLog;
    engine::OrderedMap<std::int64_t, Shared<JQ_WhisperRoom>> m_dicWHISPERROOMs;
};
