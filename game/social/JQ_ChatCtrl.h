#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_Components.h"
#include "game/net/GROUP_TYPE.h"

class JQ_ChatInfo;
class JQ_FriendRequestResponse;
class JQ_ChatItemCtrl;
class JQ_FriendItemCtrl;
class JQ_WhisperRoom;
enum class SHOW_TYPE : std::int32_t;
enum class SHOW_KIND : std::int32_t;
enum class SHOW_ACTION_TYPE : std::int32_t;
class JQ_ItemBase;

namespace engine {
class CenterOnChild;
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class Table;
class TextInput;
class WrapList;
} // namespace engine

// The chat popup: the log filtered by the chosen view, where a typed line goes, the
// area and channel numbers, the channel wheels and the whisper mode. Its view and
// input live in the chat manager, so it opens again as it was left.
class JQ_ChatCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChatCtrl, JQ_SimpleComp)
public:
    // ---- the window (JQ_ChatCtrl.cpp) ----
    // The screen closes the window: a child popup closes first, and then true is returned.
    bool ChildPopupClose();
    // One new line of the chat log, appended without a rebuild.
    void Receive_Output_CHAT(Shared<JQ_ChatInfo> vChat);
    // The chat channel changed: its number in the labels, its lines removed, a notice.
    void ResetChannelLabel(int iGroupID);
    void ChangeChannelDeleteItem();
    void ChangeChannelNotice(int iChatChannel);
    // The reinforce screen shows or hides its own exit objects over the window.
    void ResetExitButton();

    // View tabs and input choices.
    void OnClickAreaButton();
    void OnClickChannelButton();
    void OnClickGuildButton();
    void OnClickAllButton();
    void OnClickAreaInputTabButton();
    void OnClickChannelInputTabButton();
    void OnClickGuildInputTabButton();
    void OnClickAllInputTabButton();
    void OnClickFilterButton();
    // Channel wheels.
    void ResetSelectChannel();
    void SelectChannelInputButton();
    void CloseChatting();
    void OnClickReinforceInfo();

    // ---- whisper mode (JQ_ChatCtrl_Whisper.cpp) ----
    const Shared<JQ_WhisperRoom>& a_vSelcetWhisperRoom() const { return m_vSelcetWhisperRoom; }
    void a_vSelcetWhisperRoom(Shared<JQ_WhisperRoom> vRoom) { m_vSelcetWhisperRoom = std::move(vRoom); }
    bool a_bWhisperMode() const { return m_bWhisperMode; }
    void a_bWhisperMode(bool bValue) { m_bWhisperMode = bValue; }
    // Switches to the whisper view and rebuilds its room list.
    void OnWhisperMode();
    void DisableWhisperMode();
    void ResetWhisperEffect();
    void OnWhisperRoomEnter(Shared<JQ_WhisperRoom> vRoom);
    // Shows the messages loaded for the room.
    void ResetWhisperList(Shared<JQ_WhisperRoom> vRoom);
    // The message page of that partner has been loaded.
    void OnWhisperListLoaded(std::int64_t lTargetNo);
    // Loads the next older page of the open room.
    void OnResetWhisperRoomList();
    void OnSendWhisper();
    void OnLeaveRoom();
    void OnDeleteRoom(Shared<JQ_WhisperRoom> vRoom);
    // The confirmation of a deletion, for the partner's room.
    void OnDeleteRoomConfirmed(std::int64_t lTargetNo);
    // Starting a conversation from the target popup: a nickname search or the friends.
    void OnFindTarget();
    void OnFindTargetResult(std::int64_t lAccountNo, std::int64_t lExp, JQ_ClassType btClassID,
                            int iLoginDate);
    void OnFindFriend();
    void OnFindFriendResult(std::vector<Shared<JQ_FriendRequestResponse>> vRESULTs);
    void OnWhisperStartResponse(Shared<JQ_FriendRequestResponse> vFRIEND);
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
    // Return in the input does what the send button shown beside it does.
    void SubmitChatInput();
    // Whisper requests, all on the chat channel.
    void SendWhisper(std::int64_t lTargetNo, std::string strText);
    void SendWhisperView(std::int64_t lTargetID);
    // Deletes the conversation on the server and its room here.
    void DeleteRoom(Shared<JQ_WhisperRoom> vRoom);
    // ---- end of chat traffic ----

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ViewTypeChanged(GROUP_TYPE eType);
    void InputTypeChanged(GROUP_TYPE eType);
    void OnOperateTabButton(GROUP_TYPE eType);
    void OnOperateInputButton(GROUP_TYPE eType);
    void BigButtonSetting();
    void SendButtonSetting();
    void SetCurrentInputLabel();
    void FilterButtonVisible(bool bActive);
    void MoveFilterButton();
    void UpdateChattingList();
    void DeleteChatItem();
    void ChatItemMaxCountGridSetting();
    void ResetLocalChatBtnLabel();
    void ResetChannelChatBtnLabel();
    engine::Routine DoInitChannelNumber();
    // A row of the chat list, or none when the template lacks its row control.
    Ref<JQ_ChatItemCtrl> AddChatRow();
    // The row height of a filled row, padding included.
    float RowHeight(const Ref<JQ_ChatItemCtrl>& vRow) const;
    // Back to the stored start of the chat list, with no rows.
    void ResetChatTable();
    void ShowRoomList();
    // The target list emptied; none without its grid.
    bool ClearTargetGrid();
    // A whisper-target row under the target grid, or none when the template fails.
    Ref<JQ_FriendItemCtrl> AddTargetRow(std::string strIndex);
    void ResetTargetPanel();

    float m_fEnableScrollHeight = 0.0f;
    glm::vec3 m_vTableHeight{0.0f};
    glm::vec2 m_vScrollHeight{0.0f};
    glm::vec3 m_vScrollPos{0.0f};
    int m_iDifferenceCount = 0;
    bool m_bScrollFlag = false;
    std::vector<Ref<engine::Object>> m_lChatItem;
    int m_iServerMessageCost = 50;
    Shared<JQ_WhisperRoom> m_vSelcetWhisperRoom;
    bool m_bWhisperMode = false;
    glm::vec3 m_vWhisperScrollPos{0.0f};
    glm::vec2 m_vWhisperScrollOffset{0.0f};
    glm::vec3 m_vWhisperInviteScrollPos{0.0f};
    glm::vec2 m_vWhisperInviteScrollOffset{0.0f};

    Ref<engine::TextInput> m_vChatInput;
    Ref<engine::Table> m_vTable;
    Ref<engine::ScrollView> m_vScroll;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::Panel> m_vWhisperRoomPanel;
    Ref<engine::Grid> m_vWhisperRoomGrid;
    // What the room list says while it holds no room.
    Ref<engine::Object> m_vWhisperRoomEmptyNote;
    // What the whisper target list says when the player has no friend to pick.
    Ref<engine::Object> m_vWhisperInviteEmptyNote;
    Ref<engine::Panel> m_vWhisperInvitePanel;
    Ref<engine::Grid> m_vWhisperInviteGrid;
    Ref<engine::Sprite> m_vSendServerMessage;
    Ref<engine::Object> m_vSendServerButton;
    Ref<engine::Sprite> m_vSendNormalMessage;
    Ref<engine::Object> m_vSendNormalButton;
    Ref<engine::Sprite> m_vSendWhisperMessage;
    Ref<engine::Object> m_vSendWhisperButton;
    Ref<engine::Object> m_vChangeChannelButton;
    Ref<engine::Object> m_vChannelInputPopupScreen;
    Ref<engine::Sprite> m_vChannelOkButton;
    std::vector<Ref<engine::CenterOnChild>> m_vChannelSelectCenter;
    std::vector<Ref<engine::WrapList>> m_vWrapContent;
    std::vector<Ref<engine::Sprite>> m_vFilterButton;
    std::vector<Ref<engine::Sprite>> m_vFilterDisableButton;
    std::vector<Ref<engine::Object>> m_vSelectBigButton;
    std::vector<Ref<engine::Object>> m_vDisableBigButton;
    std::vector<Ref<engine::Object>> m_vInputTabButton;
    Ref<engine::Sprite> m_vCurrentFilterButton;
    Ref<engine::Label> m_vCurrentFilterLabel;
    std::vector<Ref<engine::Label>> m_vChannelChatlabels;
    std::vector<Ref<engine::Label>> m_vLocalChatLabels;
    Ref<engine::Label> m_vServerMessageCostLabel;
    Ref<engine::Object> m_vPopupWhisperRoom;
    Ref<engine::Object> m_vPopupWhisperInvite;
    Ref<engine::Object> m_vWhisperTargetSet;
    Ref<engine::Label> m_vWhisperTargetLabel;
    Ref<engine::Object> m_vWhisperTargetClose;
    Ref<engine::Object> m_vWhisperPrevList;
    Ref<engine::TextInput> m_vWhisperInviteTargetInput;
    Ref<engine::Object> m_vWhisperEffect;
    std::vector<Ref<engine::Object>> m_vExitObject;
};
