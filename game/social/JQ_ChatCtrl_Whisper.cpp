// The whisper mode of the chat window: the room list, an open room with its messages
// loaded a page at a time, sending, leaving and deleting rooms.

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
#include "game/social/JQ_WhisperRoom.h"
#include "game/social/JQ_WhisperRoomCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kWhisperRoomItem = "Prefabs/UI/Common/ui_whisper_room_item";
constexpr const char* kAgeKEY = "text_key_chat_datetime";

// Days, hours and minutes since the time, for the age format.
std::string AgeText(engine::DateTime dtWrite)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const engine::DateTime dtNow = vAccount ? vAccount->GetServerDateNow() : engine::DateTime();
    const engine::TimeSpan vAge = dtNow - dtWrite;
    std::string strAge;
    if (vAge.Days() > 0) {
        strAge += engine::Format(engine::Localization::Get("text_key_days"), vAge.Days());
    }
    if (vAge.Hours() > 0) {
        strAge += engine::Format(engine::Localization::Get("text_key_hours"), vAge.Hours());
    }
    if (vAge.Minutes() >= 0) {
        strAge += std::to_string(vAge.Minutes());
    }
    return strAge;
}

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

void JQ_ChatCtrl::OnWhisperMode()
{
    m_vSelcetWhisperRoom = nullptr;
    m_bWhisperMode = true;
    ResetWhisperEffect();
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->a_eCurrentChatViewType(JQ_ChattingMGR::m_eWhisperGroup);
    }
    SetActive(m_vChangeChannelButton, false);
    SetActive(m_vSendServerButton, false);
    SetActive(m_vSendNormalButton, false);
    SetActive(m_vSendWhisperButton, true);
    for (const auto& vMarker : m_vSelectBigButton) {
        SetActive(vMarker, false);
    }
    DeleteChatItem();
    ShowRoomList();
}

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
            vUI->DestroyUI(vRowOBJ);
            continue;
        }
        vRow->ResetINFO(vRoom);
        vRow->SetTimeLabel(kAgeKEY, vRoom ? AgeText(vRoom->a_dtFinalWriteTime()) : std::string());
    }
    if (m_vWhisperRoomPanel) {
        m_vWhisperRoomPanel->GetObject()->SetLocalPosition(m_vWhisperScrollPos);
        m_vWhisperRoomPanel->SetClipOffset(m_vWhisperScrollOffset);
    }
    m_vWhisperRoomGrid->Reposition();
}

void JQ_ChatCtrl::DisableWhisperMode()
{
    if (m_vSelcetWhisperRoom) {
        if (auto vRoom = TableRoom(m_vSelcetWhisperRoom->a_lTargetNo())) {
            SendWhisperView(0);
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

void JQ_ChatCtrl::ResetWhisperEffect()
{
    if (!m_vWhisperEffect) {
        return;
    }
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    m_vWhisperEffect->SetActive(vChatMGR && vChatMGR->GetWhisperNewCheck());
}

void JQ_ChatCtrl::OnWhisperRoomEnter(Shared<JQ_WhisperRoom> vRoom)
{
    if (!vRoom || vRoom == m_vSelcetWhisperRoom) {
        return;
    }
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
    SetActive(m_vWhisperPrevList, vRoom->GetNextUniqueID() > 0);

    ResetChatTable();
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
        const float fHeight = RowHeight(vRow);
        m_fEnableScrollHeight += fHeight;
        vRow->SetTimeLabel(kAgeKEY, AgeText(vWhisper->a_vWriteTime()));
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
    if (m_vSelcetWhisperRoom && m_vChatInput && !m_vChatInput->Value().empty()) {
        SendWhisper(m_vSelcetWhisperRoom->a_lTargetNo(), m_vChatInput->Value());
    }
}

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
    vUI->MessageBox(
        JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(SelfAs<JQ_ChatCtrl>(), JQ_ChatCtrl, OnDeleteRoomConfirmed, vRoom->a_lTargetNo())},
         {}},
        false);
}

void JQ_ChatCtrl::OnDeleteRoomConfirmed(std::int64_t lTargetNo)
{
    if (auto vRoom = TableRoom(lTargetNo)) {
        DeleteRoom(vRoom);
    }
}
