#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/foundation/JQ_Components.h"

class JQ_ChatInfo;
class JQ_WhisperRoom;
enum class SHOW_TYPE : std::int32_t;
enum class SHOW_KIND : std::int32_t;

// The chat popup.
class JQ_ChatCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChatCtrl, JQ_SimpleComp)
public:
    bool ChildPopupClose();
    // One new line of the chat log.
    void Receive_Output_CHAT(Shared<JQ_ChatInfo> vChat);
    // The chat channel changed: its number in the labels, its lines removed, a notice.
    void ResetChannelLabel(int iGroupID);
    void ChangeChannelDeleteItem();
    void ChangeChannelNotice(int iChatChannel);
    // The whisper room open in the window; none while the room list shows.
    const Shared<JQ_WhisperRoom>& a_vSelcetWhisperRoom() const { return m_vSelcetWhisperRoom; }
    void a_vSelcetWhisperRoom(Shared<JQ_WhisperRoom> vRoom) { m_vSelcetWhisperRoom = std::move(vRoom); }
    // The window shows its whisper view.
    bool a_bWhisperMode() const { return m_bWhisperMode; }
    void a_bWhisperMode(bool bValue) { m_bWhisperMode = bValue; }
    // Switches to the whisper view and rebuilds its room list.
    void OnWhisperMode();

    // A guild event as a guild line of the chat log, from the show-off formats; an
    // event without a format row, or a position change to no known position, adds none.
    static void GuildNotice(SHOW_TYPE eType, SHOW_KIND eKind, int iValue, std::string strName);

private:
    Shared<JQ_WhisperRoom> m_vSelcetWhisperRoom;
    bool m_bWhisperMode = false;
};
