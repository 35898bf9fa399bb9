/*
 * Shows one whisper room in a list row and passes the player's clicks to the chat controller.
 * ResetINFO must supply a room first, since both click handlers act on the room it stores and do
 * nothing without one.
 */
#include "game/social/JQ_WhisperRoomCtrl.h"

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_WhisperRoomCtrl, FIELD(m_vMessage), FIELD(m_vNickName), FIELD(m_vDateTime), FIELD(m_vNew),
                METHOD(OnClick), METHOD(OnDelete))

void JQ_WhisperRoomCtrl::ResetINFO(Shared<JQ_WhisperRoom> vRoom)
{
    // A null room leaves the row on its previous room, and clicks still go to that one.
    if (!vRoom) {
        return;
    }
    m_vRoom = vRoom;
    if (m_vNew) {
        m_vNew->SetActive(vRoom->a_btNew() != 0);
    }
    if (m_vMessage) {
        m_vMessage->SetText(vRoom->a_strFinalMSG());
    }
    if (m_vNickName) {
        m_vNickName->SetText(vRoom->a_strFinalNickName());
    }
}

void JQ_WhisperRoomCtrl::SetTimeLabel(const std::string& strFormat, const std::string& strTime)
{
    if (m_vDateTime) {
        m_vDateTime->SetText(engine::Format(engine::Localization::Get(strFormat), strTime));
    }
}

void JQ_WhisperRoomCtrl::OnClick()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // The chat is looked up again at each click, so the row keeps no link to a UI that may change.
    auto vChat = vUI ? vUI->a_vChattingCTRL() : nullptr;
    if (vChat && m_vRoom) {
        vChat->OnWhisperRoomEnter(m_vRoom);
    }
}

void JQ_WhisperRoomCtrl::OnDelete()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vChat = vUI ? vUI->a_vChattingCTRL() : nullptr;
    if (vChat && m_vRoom) {
        vChat->OnDeleteRoom(m_vRoom);
    }
}
