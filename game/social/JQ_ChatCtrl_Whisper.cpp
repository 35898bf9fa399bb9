// The whisper mode of the chat window: the room list, an open room with its messages
// loaded a page at a time, sending, leaving and deleting rooms, and starting a
// conversation from a nickname or a friend.

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatItemCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_FriendItemCtrl.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/social/JQ_WhisperRoomCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kWhisperRoomItem = "Prefabs/UI/Common/ui_whisper_room_item";
constexpr const char* kFriendItem = "Prefabs/UI/Common/ui_friend_item";
constexpr const char* kAgeKEY = "text_key_chat_datetime";

// Days, hours and minutes since the time, for the age format.
std::string AgeText(engine::DateTime dtWrite)
{
    // Ages are measured against the server's clock as the account knows it, not the device's.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const engine::DateTime dtNow = vAccount ? vAccount->GetServerDateNow() : engine::DateTime();
    const engine::TimeSpan vAge = dtNow - dtWrite;
    // The parts are joined as they stand, but a unit text without a blank of its own
    // gets one, so that the days never run into the hours.
    std::string strAge;
    const auto Part = [&strAge](const char* strKEY, int iValue) {
        strAge += engine::Format(engine::Localization::Get(strKEY), iValue);
        // Tests the text joined so far: a days text "2d" becomes "2d ", while "2d " stays as it
        // is.
        if (!strAge.ends_with(' ')) {
            strAge += ' ';
        }
    };
    if (vAge.Days() > 0) {
        Part("text_key_days", vAge.Days());
    }
    if (vAge.Hours() > 0) {
        Part("text_key_hours", vAge.Hours());
    }
    // Zero is allowed here, unlike for days and hours, so a message just written shows "0" and not
    // an empty age. The minutes go in as a bare number: 1 day, 3 hours and 7 minutes give the days
    // text for 1, the hours text for 3, then "7".
    if (vAge.Minutes() >= 0) {
        strAge += std::to_string(vAge.Minutes());
    }
    return strAge;
}

// Finds the filed room for a partner. It uses find rather than the index operator, so asking for
// an unknown partner does not add an empty entry. Null means no manager, no entry or an empty
// entry.
Shared<JQ_WhisperRoom> TableRoom(std::int64_t lTargetNo)
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vChatMGR) {
        return nullptr;
    }
    auto& dicRooms = vChatMGR->a_dicWHISPERROOMs();
    const auto found = dicRooms.find(lTargetNo);
    return found == dicRooms.end() ? nullptr : found->second;
}

} // namespace

// Puts the window into whisper mode with the room list showing. DeleteRoom and OnLeaveRoom also
// call it to get back to the list, so it must work when the mode is already on.
void JQ_ChatCtrl::OnWhisperMode()
{
    // Forgetting the room matters for reopening it: OnWhisperRoomEnter ignores the room that is
    // still selected.
    m_vSelcetWhisperRoom = nullptr;
    m_bWhisperMode = true;
    ResetWhisperEffect();
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->a_eCurrentChatViewType(JQ_ChattingMGR::m_eWhisperGroup);
    }
    SetActive(m_vChangeChannelButton, false);
    SetActive(m_vSendServerButton, false);
    SetActive(m_vSendNormalButton, false);
    // As the only one of the three send buttons switched on, this one makes SubmitChatInput choose
    // the whisper route.
    SetActive(m_vSendWhisperButton, true);
    for (const auto& vMarker : m_vSelectBigButton) {
        SetActive(vMarker, false);
    }
    DeleteChatItem();
    ShowRoomList();
}

// Rebuilds the list from the chat manager's room table. The popup is shown and the controls of an
// open room are hidden first, even if the rows cannot be built afterwards.
void JQ_ChatCtrl::ShowRoomList()
{
    SetActive(m_vPopupWhisperRoom, true);
    SetActive(m_vWhisperTargetSet, false);
    SetActive(m_vWhisperTargetClose, false);
    SetActive(m_vWhisperPrevList, false);

    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vUI || !vChatMGR || !m_vWhisperRoomGrid) {
        return;
    }
    auto vGridOBJ = m_vWhisperRoomGrid->GetObject();
    for (const auto& vChild : vGridOBJ->Children()) {
        vUI->DestroyUI(vChild);
    }
    for (const auto& [lTargetNo, vRoom] : vChatMGR->a_dicWHISPERROOMs()) {
        auto vRowOBJ = vUI->AddDynamicUI(kWhisperRoomItem, vGridOBJ, {});
        if (!vRowOBJ) {
            continue;
        }
        auto vRow = vRowOBJ->GetComponent<JQ_WhisperRoomCtrl>();
        if (!vRow) {
            // A row object without its control component is taken out again, so no blank row stays
            // in the grid.
            vUI->DestroyUI(vRowOBJ);
            continue;
        }
        vRow->ResetINFO(vRoom);
        vRow->SetTimeLabel(kAgeKEY, vRoom ? AgeText(vRoom->a_dtFinalWriteTime()) : std::string());
    }
    // Goes by the table, not by the rows that were actually created.
    SetActive(m_vWhisperRoomEmptyNote, vChatMGR->a_dicWHISPERROOMs().empty());
    if (m_vWhisperRoomPanel) {
        // Position and clip offset are put back together, since a scroll panel is moved through
        // both; restoring only one would shift the visible part of the list.
        m_vWhisperRoomPanel->GetObject()->SetLocalPosition(m_vWhisperScrollPos);
        m_vWhisperRoomPanel->SetClipOffset(m_vWhisperScrollOffset);
    }
    // Comes last, so that the new rows are the ones laid out.
    m_vWhisperRoomGrid->Reposition();
}

// Leaves whisper mode: closes the open room, if any, restores the normal send buttons and hides
// every whisper control.
void JQ_ChatCtrl::DisableWhisperMode()
{
    if (m_vSelcetWhisperRoom) {
        if (auto vRoom = TableRoom(m_vSelcetWhisperRoom->a_lTargetNo())) {
            SendWhisperView(0);
            // The loaded messages are dropped; opening the room again asks for the newest page.
            vRoom->ClearWhisperList();
        }
    }
    m_vSelcetWhisperRoom = nullptr;
    m_bWhisperMode = false;
    SendButtonSetting();
    SetActive(m_vSendWhisperButton, false);
    SetActive(m_vPopupWhisperRoom, false);
    SetActive(m_vPopupWhisperInvite, false);
    SetActive(m_vWhisperTargetSet, false);
    SetActive(m_vWhisperTargetClose, false);
    SetActive(m_vWhisperPrevList, false);
}

// Shows the new-whisper mark while the chat manager reports something new, and hides it when there
// is no manager.
void JQ_ChatCtrl::ResetWhisperEffect()
{
    if (!m_vWhisperEffect) {
        return;
    }
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    m_vWhisperEffect->SetActive(vChatMGR && vChatMGR->GetWhisperNewCheck());
}

// Opens a room in two steps: it is selected and reported to the server at once, but its messages
// are drawn only when the requested page has arrived.
void JQ_ChatCtrl::OnWhisperRoomEnter(Shared<JQ_WhisperRoom> vRoom)
{
    // Picking the room that is already open does nothing, which avoids loading its page twice.
    if (!vRoom || vRoom == m_vSelcetWhisperRoom) {
        return;
    }
    // Has to be set before the load starts, because OnWhisperListLoaded compares the answer with
    // it.
    m_vSelcetWhisperRoom = vRoom;
    SendWhisperView(vRoom->a_lTargetNo());
    SetActive(m_vPopupWhisperRoom, false);
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // Serial number 0 asks for the newest page.
        StartRoutine(vAccount->DoAPI_LOAD_CHAT_MESSAGE(
            vRoom->a_lTargetNo(), 0,
            ENGINE_CALLBACK(SelfAs<JQ_ChatCtrl>(), JQ_ChatCtrl, OnWhisperListLoaded, vRoom->a_lTargetNo())));
    }
}

void JQ_ChatCtrl::OnWhisperListLoaded(std::int64_t lTargetNo)
{
    // The page went to the room open when it arrived; a room left meanwhile shows nothing.
    if (m_vSelcetWhisperRoom && m_vSelcetWhisperRoom->a_lTargetNo() == lTargetNo) {
        ResetWhisperList(m_vSelcetWhisperRoom);
    }
}

// Draws the room anew from all its loaded messages, not just the latest page, so it serves the
// first page and older ones alike.
void JQ_ChatCtrl::ResetWhisperList(Shared<JQ_WhisperRoom> vRoom)
{
    if (!vRoom) {
        return;
    }
    SetActive(m_vWhisperTargetSet, true);
    if (m_vWhisperTargetLabel) {
        m_vWhisperTargetLabel->SetText(engine::Format(engine::Localization::Get("text_key_ui_whisper_target"),
                                                      vRoom->a_strFinalNickName()));
    }
    SetActive(m_vWhisperTargetClose, true);
    // A positive next number means older messages can still be fetched. OnResetWhisperRoomList
    // tests the same condition.
    SetActive(m_vWhisperPrevList, vRoom->GetNextUniqueID() > 0);

    ResetChatTable();
    // The room counts as read from here on. This has to happen before ResetWhisperEffect below,
    // which asks again whether anything is new.
    vRoom->a_btNew(0);

    auto vChatMGR = JQ_ChattingMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::string strMyName = vAccount ? vAccount->a_strNickName() : std::string();
    for (const auto& vWhisper : vRoom->a_vWHISPERs()) {
        auto vRow = vWhisper ? AddChatRow() : nullptr;
        if (!vRow) {
            continue;
        }
        vRow->SetLog("text_key_chat_filter_whisper_msg", vWhisper->a_strMSG());
        // Measured after SetLog, once the row holds its text. The same height feeds the running
        // total and the row's collider.
        const float fHeight = RowHeight(vRow);
        m_fEnableScrollHeight += fHeight;
        vRow->SetTimeLabel(kAgeKEY, AgeText(vWhisper->a_vWriteTime()));
        // The sender byte alone does not say whose message it is; the chat manager judges it
        // together with the partner's number.
        if (vChatMGR && vChatMGR->IsMyWhisper(vRoom->a_lTargetNo(), vWhisper->a_btSender())) {
            vRow->SetMyChatPosition(strMyName);
        } else {
            vRow->SetTargetChatPosition(vWhisper->a_strNickName());
        }
        vRow->SetColliderSize(fHeight);
    }
    ResetWhisperEffect();
    ChatItemMaxCountGridSetting();
}

// Fetches the next older page of the open room. It differs from the first load only in passing the
// room's next number instead of 0, and ends in the same callback.
void JQ_ChatCtrl::OnResetWhisperRoomList()
{
    auto vRoom = m_vSelcetWhisperRoom;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vRoom || !vAccount || vRoom->GetNextUniqueID() <= 0) {
        return;
    }
    StartRoutine(vAccount->DoAPI_LOAD_CHAT_MESSAGE(
        vRoom->a_lTargetNo(), vRoom->GetNextUniqueID(),
        ENGINE_CALLBACK(SelfAs<JQ_ChatCtrl>(), JQ_ChatCtrl, OnWhisperListLoaded, vRoom->a_lTargetNo())));
}

void JQ_ChatCtrl::OnSendWhisper()
{
    // An empty box or no open room sends nothing. The box is cleared by SendWhisper, and only if
    // the chat channel exists.
    if (m_vSelcetWhisperRoom && m_vChatInput && !m_vChatInput->Value().empty()) {
        SendWhisper(m_vSelcetWhisperRoom->a_lTargetNo(), m_vChatInput->Value());
    }
}

// Goes back from an open room to the room list, telling the server that no conversation is on
// screen any more.
void JQ_ChatCtrl::OnLeaveRoom()
{
    if (m_vSelcetWhisperRoom) {
        SendWhisperView(0);
        if (auto vRoom = TableRoom(m_vSelcetWhisperRoom->a_lTargetNo())) {
            vRoom->ClearWhisperList();
        }
    }
    m_vSelcetWhisperRoom = nullptr;
    m_bWhisperMode = false;
    OnWhisperMode();
}

void JQ_ChatCtrl::OnDeleteRoom(Shared<JQ_WhisperRoom> vRoom)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !vRoom) {
        return;
    }
    const std::string strMSG = engine::Format(engine::Localization::Get("text_key_ui_whisper_delete_check"),
                                              vRoom->a_strFinalNickName());
    // Callbacks match the buttons by position: the first belongs to OK, the empty second one to
    // Cancel. OK gets only the partner's number, not the room.
    vUI->MessageBox(
        JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(SelfAs<JQ_ChatCtrl>(), JQ_ChatCtrl, OnDeleteRoomConfirmed, vRoom->a_lTargetNo())},
         {}},
        false);
}

void JQ_ChatCtrl::OnDeleteRoomConfirmed(std::int64_t lTargetNo)
{
    // The room is looked up again because it may have left the table while the box was open; in
    // that case nothing is deleted.
    if (auto vRoom = TableRoom(lTargetNo)) {
        DeleteRoom(vRoom);
    }
}

// ---- starting a conversation ----

void JQ_ChatCtrl::OnFindTarget()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vUI || !vAccount || !m_vWhisperInviteTargetInput) {
        return;
    }
    const std::string strName = m_vWhisperInviteTargetInput->Value();
    // An empty name and the player's own nickname are refused before any request, each with its
    // own message.
    if (strName.empty() || strName == vAccount->a_strNickName()) {
        const char* strKEY = strName.empty() ? "text_key_ui_newid_msg" : "text_key_ui_cant_find_myname";
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {{}},
                        true);
        return;
    }
    // Kept outside the window because the find reply carries no name; OnFindTargetResult falls
    // back on it when the input box is gone.
    JQ_GameMGR::a_strFindTargetName(strName);
    // The find reply hands a found player to this window (OnFindTargetResult).
    vAccount->StartRoutine(vAccount->DoAPI_FRIENDFIND(vAccount->a_strGameDB(), strName, nullptr));
}

// Empties the invite grid. False means there is no screen or no grid to draw into, and callers
// then give up.
bool JQ_ChatCtrl::ClearTargetGrid()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vWhisperInviteGrid) {
        return false;
    }
    for (const auto& vChild : m_vWhisperInviteGrid->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
    return true;
}

// Adds one row to the invite grid, set up with the whisper button, or gives null without leaving a
// broken row behind. Friends pass their list index, which also becomes the object's name; a single
// found player passes an empty string and keeps the default name.
Ref<JQ_FriendItemCtrl> JQ_ChatCtrl::AddTargetRow(std::string strIndex)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vWhisperInviteGrid) {
        return nullptr;
    }
    auto vRowOBJ = vUI->AddDynamicUI(kFriendItem, m_vWhisperInviteGrid->GetObject(), strIndex);
    if (!vRowOBJ) {
        return nullptr;
    }
    if (!strIndex.empty()) {
        vRowOBJ->SetName(strIndex);
    }
    auto vRow = vRowOBJ->GetComponent<JQ_FriendItemCtrl>();
    if (!vRow) {
        vUI->DestroyUI(vRowOBJ);
        return nullptr;
    }
    vRow->ButtonSetting(JQ_FriendMenuType::MENU_WHISPER);
    return vRow;
}

// Called after the grid has been filled: puts the scroll panel back to its stored start and lays
// out the rows.
void JQ_ChatCtrl::ResetTargetPanel()
{
    if (m_vWhisperInvitePanel) {
        m_vWhisperInvitePanel->GetObject()->SetLocalPosition(m_vWhisperInviteScrollPos);
        m_vWhisperInvitePanel->SetClipOffset(m_vWhisperInviteScrollOffset);
    }
    if (m_vWhisperInviteGrid) {
        m_vWhisperInviteGrid->Reposition();
    }
}

// Shows the found player as the only row. Pressing its button leads to OnWhisperStartResponse with
// the target made here.
void JQ_ChatCtrl::OnFindTargetResult(std::int64_t lAccountNo, std::int64_t lExp, JQ_ClassType btClassID,
                                     int iLoginDate)
{
    if (!ClearTargetGrid()) {
        return;
    }
    SetActive(m_vWhisperInviteEmptyNote, false);
    auto vRow = AddTargetRow({});
    if (!vRow) {
        return;
    }
    const std::string strName = m_vWhisperInviteTargetInput ? m_vWhisperInviteTargetInput->Value()
                                                            : JQ_GameMGR::a_strFindTargetName();
    // Only number and name are filled in, which is all OnWhisperStartResponse reads from it.
    auto vTarget = Shared<JQ_FriendRequestResponse>::Make();
    vTarget->a_lUserID(lAccountNo);
    vTarget->a_strUserName(strName);
    vRow->OnResetDelegate(
        ENGINE_CALLBACK(SelfAs<JQ_ChatCtrl>(), JQ_ChatCtrl, OnWhisperStartResponse, vTarget));
    vRow->UpdateInfo(lAccountNo, lExp, iLoginDate, -1, btClassID, strName, -1);
    ResetTargetPanel();
    if (m_vWhisperInviteTargetInput) {
        // Cleared only now, since the name above is read from this box.
        m_vWhisperInviteTargetInput->SetValue(std::string());
    }
}

void JQ_ChatCtrl::OnFindFriend()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The old rows are removed before the request, so the grid stays empty until the answer comes.
    if (!vAccount || !ClearTargetGrid()) {
        return;
    }
    vAccount->StartRoutine(vAccount->DoAPI_LOAD_SENDGOLD_TARGETS(
        ENGINE_CALLBACK(SelfAs<JQ_ChatCtrl>(), JQ_ChatCtrl, OnFindFriendResult, engine::Value())));
}

void JQ_ChatCtrl::OnFindFriendResult(std::vector<Shared<JQ_FriendRequestResponse>> vRESULTs)
{
    // Delivered once per game database, each time the whole list: drawn afresh.
    if (!ClearTargetGrid()) {
        return;
    }
    for (std::size_t i = 0; i < vRESULTs.size(); ++i) {
        const auto& vFriend = vRESULTs[i];
        // The index is the place in the list, so if entry 1 is null, entry 2 is still named "2".
        auto vRow = vFriend ? AddTargetRow(std::to_string(i)) : nullptr;
        if (!vRow) {
            continue;
        }
        vRow->UpdateInfo(
            *vFriend, ENGINE_CALLBACK(SelfAs<JQ_ChatCtrl>(), JQ_ChatCtrl, OnWhisperStartResponse, vFriend));
    }
    SetActive(m_vWhisperInviteEmptyNote, vRESULTs.empty());
    ResetTargetPanel();
}

// Starts a conversation with the chosen player, reusing the filed room if there is one. The invite
// popup closes even when no player was passed.
void JQ_ChatCtrl::OnWhisperStartResponse(Shared<JQ_FriendRequestResponse> vFRIEND)
{
    SetActive(m_vPopupWhisperInvite, false);
    if (!vFRIEND) {
        return;
    }
    auto vRoom = TableRoom(vFRIEND->a_lUserID());
    if (!vRoom) {
        // Not filed: the first whisper's echo files a room for this partner.
        vRoom = Shared<JQ_WhisperRoom>::Make();
        vRoom->a_lTargetNo(vFRIEND->a_lUserID());
        vRoom->a_strFinalNickName(vFRIEND->a_strUserName());
    }
    // A room made just above is not in the table, so until it is filed TableRoom finds nothing for
    // this partner.
    OnWhisperRoomEnter(vRoom);
}
