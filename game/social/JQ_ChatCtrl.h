#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "game/foundation/JQ_Components.h"
#include "game/net/GROUP_TYPE.h"

class JQ_ChatInfo;
class JQ_WhisperRoom;
enum class SHOW_TYPE : std::int32_t;
enum class SHOW_KIND : std::int32_t;
enum class SHOW_ACTION_TYPE : std::int32_t;
class JQ_ItemBase;

namespace engine {
class TextInput;
}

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

    // ---- chat traffic: lines, show-offs and whispers sent over the sessions (JQ_ChatCtrl_Send.cpp) ----
    // What a show-off names besides its value: nothing, a text key, a boxed amount or an item.
    using ShowoffTarget = std::variant<std::monostate, std::string, std::int64_t, Shared<JQ_ItemBase>>;

    // Sends a line: world lines and lines for the guild go to the server on the chat
    // channel, every other line is relayed to the group of its session. Nothing is added
    // to the log here; the line comes back like anyone else's.
    static void SendChat(GROUP_TYPE eType, std::string strChat, SHOW_TYPE eShowType,
                         std::uint8_t btNotifyToGuild, SHOW_KIND eKIND);
    // Announces an achievement when the show-off chart has a line with a text for it.
    static void CheckShowoff(SHOW_TYPE eType, SHOW_KIND eKind, SHOW_ACTION_TYPE eAction, int iValue,
                             ShowoffTarget oTarget);
    static void SendShowoff(GROUP_TYPE eType, SHOW_TYPE eShowType, std::int64_t lUserID, std::string strName,
                            std::string strShowKey, std::uint8_t btAction, int iValue1, int iValue2,
                            std::string strValue1, std::string strValue2, std::uint8_t btNotifyToGuild,
                            SHOW_KIND eKIND);
    // An area line about a player who entered (1), left (2), killed (3) or died (4).
    static void PlayNotice(std::uint8_t btType, std::string strName);

    // The send buttons. A server message is paid with odin first and sent only once the
    // payment is confirmed, with the text the input holds then.
    void SelectSendNormalMessage();
    void SelectSendServerMessage();
    void SendServerMessage();
    void Select_Cancel();
    // Whisper requests, all on the chat channel.
    void SendWhisper(std::int64_t lTargetNo, std::string strText);
    void SendWhisperView(std::int64_t lTargetID);
    void DeleteRoom(Shared<JQ_WhisperRoom> vRoom);
    // ---- end of chat traffic ----

private:
    Shared<JQ_WhisperRoom> m_vSelcetWhisperRoom;
    bool m_bWhisperMode = false;
    int m_iServerMessageCost = 50;
    Ref<engine::TextInput> m_vChatInput;
};
