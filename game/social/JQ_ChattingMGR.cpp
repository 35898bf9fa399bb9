/*
 * Stores the chat log, room notices and whisper rooms, and passes each new line on to whatever the
 * current screen offers: chat window, preview, guild screen and the writer's speech bubble. Room
 * notices sit in a second list as well as in the log, so they can be taken out together when the
 * room ends. The whisper table is replaced whole by each reply.
 */
#include "game/social/JQ_ChattingMGR.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_LoadUI.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/hud/JQ_DynamicSpeechBubbleCtrl.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChatPreViewCtrl.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_ChattingMGR)

void JQ_ChattingMGR::AddChatLog(Shared<JQ_ChatInfo> vChat)
{
    if (!vChat) {
        return;
    }
    m_vChatLog.push_back(vChat);
    if (m_vChatLog.size() > m_iChatLogMAX) {
        m_vChatLog.erase(m_vChatLog.begin());
    }

    // The line is logged before this point, so one that arrives while loading is kept even though
    // no display receives it.
    auto vCurrentUI = JQ_UIBase::a_vCurrentUI();
    // Exactly the loading screen: screens derived from it still show chat.
    if (!vCurrentUI || &vCurrentUI->GetClass() == &JQ_LoadUI::StaticClass()) {
        return;
    }
    if (auto vChatCtrl = vCurrentUI->a_vChattingCTRL()) {
        vChatCtrl->Receive_Output_CHAT(vChat);
    }
    if (auto vRootUI = vCurrentUI->a_vRootUI()) {
        if (auto vPreView = vRootUI->GetComponentInChildren<JQ_ChatPreViewCtrl>()) {
            vPreView->Receive_CHAT(vChat);
        }
    }
    if (auto vGuildUI = vCurrentUI.As<JQ_GuildUI>()) {
        vGuildUI->OnNewChattingMsgNotify();
    }
    auto vMMO = vCurrentUI.As<JQ_UIBaseMMO>();
    // A bubble needs a networked screen that holds a character with the line's unit number;
    // otherwise this step is skipped.
    auto vWriter = vMMO ? vMMO->FindUNIT<JQ_CharacterCtrl>(JQ_UnitType::Char, vChat->a_lUnitID()) : nullptr;
    auto vBubble = vWriter ? vWriter->a_vSpeechBubbleCtrl() : nullptr;
    // Guild lines and whispers are not for everyone standing around.
    const GROUP_TYPE eType = vChat->a_eType();
    const bool bSpoken =
        eType == GROUP_TYPE::GAME_ROOM || eType == GROUP_TYPE::CHAT_CHANNEL || eType == GROUP_TYPE::COUNT;
    if (vBubble && bSpoken) {
        vBubble->SetSpeeshBubble(vChat->a_strMSG(), eType, vChat->a_eShowType());
    }
}

void JQ_ChattingMGR::ClearLocalChat()
{
    // Walking backwards keeps the unchecked indices valid: erasing index 4 shifts only entries
    // already looked at. Entries are read without a null check, which relies on AddChatLog
    // refusing null.
    for (auto it = m_vChatLog.size(); it > 0; --it) {
        if (m_vChatLog[it - 1]->a_eType() == GROUP_TYPE::GAME_ROOM) {
            m_vChatLog.erase(m_vChatLog.begin() + static_cast<std::ptrdiff_t>(it - 1));
        }
    }
}

void JQ_ChattingMGR::AddRoomNotice(Shared<JQ_ChatInfo> vChat)
{
    if (!vChat) {
        return;
    }
    m_vRoomNotices.push_back(vChat);
    if (m_vRoomNotices.size() > m_iChatLogMAX) {
        // Older ones have left the log already.
        m_vRoomNotices.erase(m_vRoomNotices.begin());
    }
    AddChatLog(std::move(vChat));
}

void JQ_ChattingMGR::EndRoomNotices()
{
    // Notices already pushed out of the log find no match. The second list is cleared only
    // afterwards, as the predicate searches it.
    std::erase_if(m_vChatLog, [&](const Shared<JQ_ChatInfo>& vLine) {
        return std::find(m_vRoomNotices.begin(), m_vRoomNotices.end(), vLine) != m_vRoomNotices.end();
    });
    m_vRoomNotices.clear();
}

void JQ_ChattingMGR::ResetWhisperRoomList(const engine::Json& vDATA)
{
    // Rooms absent from the reply are gone afterwards, and an empty reply leaves no rooms.
    m_dicWHISPERROOMs.clear();
    for (const auto& vRow : vDATA.Items()) {
        auto vRoom = Shared<JQ_WhisperRoom>::Make();
        vRoom->FromJSON(vRow);
        if (!m_dicWHISPERROOMs.contains(vRoom->a_lTargetNo())) {
            m_dicWHISPERROOMs.try_emplace(vRoom->a_lTargetNo(), vRoom);
        }
    }
}

bool JQ_ChattingMGR::GetWhisperNewCheck() const
{
    for (const auto& [lTargetNo, vRoom] : m_dicWHISPERROOMs) {
        if (vRoom && vRoom->a_btNew() != 0) {
            return true;
        }
    }
    return false;
}

bool JQ_ChattingMGR::IsMyWhisper(std::int64_t lTargetNo, std::uint8_t btSender) const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    const std::int64_t lMyNo = vAccount ? vAccount->a_lSerialNO() : 0;
    // With own number 100 and partner 200, sender 1 is the player and sender 2 the partner; with
    // 300 and 200 it is the reverse. Without an account the own number is 0. Any other sender byte
    // counts as the player's.
    switch (btSender) {
    case 1:
        return lMyNo < lTargetNo;
    case 2:
        return lTargetNo < lMyNo;
    default:
        return true;
    }
}
