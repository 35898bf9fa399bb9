#pragma once

#include <utility>

#include "game/foundation/JQ_Components.h"

class JQ_ChatInfo;
class JQ_WhisperRoom;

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

private:
    Shared<JQ_WhisperRoom> m_vSelcetWhisperRoom;
};
