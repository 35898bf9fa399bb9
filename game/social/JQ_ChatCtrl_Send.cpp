// What the chat code sends over the sessions: chat lines, show-offs, paid server
// messages and whisper requests, and the area lines it writes about other players.
// A sent line is never added to the log here; it arrives back like everyone else's.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Format.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CC_CHAT.h"
#include "game/net/packets/CS_SHOWOFF.h"
#include "game/net/packets/CS_WHISPERVIEW_REQ.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The class reported when the character's class code fits none of the three classes.
constexpr int kNoClassMatch = 4;

// Walks from the resource manager to the network controller to the session for the group. It gives
// null as soon as one of them is absent, so callers must test the result. A session that is
// returned may still not be ready; where that matters, callers ask a_bReady() themselves.
Shared<JQ_Session> Host(GROUP_TYPE eType)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNet = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNet ? vNet->GetHost(eType) : nullptr;
}

// World lines and lines for the guild travel through the chat channel.
GROUP_TYPE CarrierOf(GROUP_TYPE eType, std::uint8_t btNotifyToGuild)
{
    // The whole "or" expression is the condition of the ternary. GAME_ROOM with flag 0 stays
    // GAME_ROOM, while GAME_ROOM with flag 1 becomes CHAT_CHANNEL, as does COUNT with either flag.
    return eType == GROUP_TYPE::COUNT || btNotifyToGuild != 0 ? GROUP_TYPE::CHAT_CHANNEL : eType;
}

// The player's own unit when the current screen is a networked scene, else 0.
std::int64_t MainCharUnitID()
{
    // The cast gives null on a screen that is not a networked scene, and a networked scene may
    // have no main character yet; both cases end as 0.
    auto vMMO = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    auto vMainChar = vMMO ? vMMO->a_vMainChar() : nullptr;
    return vMainChar ? vMainChar->a_lUnitID() : 0;
}

// Looks before it reads, so a missing key comes back as an empty string. CheckShowoff relies on
// that to tell that a show-off has no text.
std::string LocalizedOrEmpty(const std::string& strKEY)
{
    return engine::Localization::Exists(strKEY) ? engine::Localization::Get(strKEY) : std::string();
}

// The first of burster, saber and blade whose class row accepts the selected
// character's class code.
int ClassOfSelectedCharacter(const Ref<JQ_AccountCtrl>& vAccount)
{
    auto vCharacter = vAccount->GetCharacterDB();
    // The ternary yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const auto& vOwnClass = vCharacter ? vCharacter->a_vClassData() : nullptr;
    if (!vOwnClass) {
        return kNoClassMatch;
    }
    // The order of this list decides the result if more than one row accepts the code, since the
    // loop returns at the first match.
    for (const auto eClass : {JQ_ClassType::burster, JQ_ClassType::saber, JQ_ClassType::blade}) {
        auto vRow = JQ_ClassData::GetClassData(eClass);
        if (vRow && vRow->CheckClassCode(vOwnClass->a_iClassCode())) {
            return static_cast<int>(eClass);
        }
    }
    return kNoClassMatch;
}

// What the fields mean depends on the event: iValue1 is a class for a character level, a gear
// grade for an item, and the event's own value for a resource level. Fields that a case leaves
// alone keep their zero or empty defaults and are sent that way.
struct ShowoffValues {
    int iValue1 = 0;
    int iValue2 = 0;
    std::string strValue1;
};

// The values a show-off carries; none when the target does not fit the event.
std::optional<ShowoffValues> FillShowoff(const Ref<JQ_AccountCtrl>& vAccount, SHOW_TYPE eType,
                                         SHOW_KIND eKind, int iValue,
                                         const JQ_ChatCtrl::ShowoffTarget& oTarget)
{
    ShowoffValues vValues;
    // Points into oTarget, and is null when the target holds something other than text.
    const auto* pText = std::get_if<std::string>(&oTarget);
    switch (eType) {
    case SHOW_TYPE::Char:
        if (eKind == SHOW_KIND::Level) {
            // The level itself is not among the values. CheckShowoff has already used it to find
            // the row, and that row's text key is what travels.
            vValues.iValue1 = ClassOfSelectedCharacter(vAccount);
        } else if (eKind == SHOW_KIND::MMO) {
            vValues.iValue1 = iValue;
            vValues.strValue1 = pText ? *pText : std::string();
        }
        break;
    case SHOW_TYPE::Item: {
        const auto* pItem = std::get_if<Shared<JQ_ItemBase>>(&oTarget);
        auto vGear = pItem ? pItem->As<JQ_GearItem>() : nullptr;
        // A target that is no item, or an item that is no gear, has no grade to report. The empty
        // result makes CheckShowoff send nothing.
        if (!vGear) {
            return std::nullopt;
        }
        vValues.iValue1 = static_cast<int>(vGear->a_eGrade());
        vValues.iValue2 = iValue;
        const auto& vItemData = vGear->a_vItemData();
        // The name key is sent, not the text localized on this client.
        vValues.strValue1 = vItemData ? vItemData->a_strNameKey() : std::string();
        break;
    }
    case SHOW_TYPE::Guild:
        // A missing text is no failure here: the show-off still goes out, with strValue1 empty.
        // Other guild events carry no values at all.
        if (eKind == SHOW_KIND::Guild_Help && pText) {
            vValues.strValue1 = *pText;
        }
        break;
    case SHOW_TYPE::Resource:
        if (eKind == SHOW_KIND::Level) {
            const auto* pAmount = std::get_if<std::int64_t>(&oTarget);
            // The amount must arrive as a 64-bit integer in the target; with any other alternative
            // the show-off is given up.
            if (!pAmount) {
                return std::nullopt;
            }
            vValues.iValue1 = iValue;
            vValues.iValue2 = static_cast<int>(*pAmount);
        }
        break;
    default:
        break;
    }
    return vValues;
}

// The order is fixed by PlayNotice, which takes entry btType - 1: 1 is enter, 2 leave, 3 kill and
// 4 die.
constexpr std::array<const char*, 4> kPlayNoticeKEYs = {
    "text_key_chat_notice_player_enter",
    "text_key_chat_notice_player_leave",
    "text_key_chat_notice_player_kill",
    "text_key_chat_notice_player_die",
};

// Takes a localization key, not finished text, and does nothing when there is no current screen.
void OneButtonBox(const std::string& strKEY)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {{}},
                        true);
    }
}

} // namespace

// Takes one of two routes. World lines and lines with the guild flag go to the server as a chat
// request on the chat channel; the rest are wrapped in a CC_CHAT body and broadcast on the group's
// own session. If the session needed is absent, the line is dropped without a message to the
// player.
void JQ_ChatCtrl::SendChat(GROUP_TYPE eType, std::string strChat, SHOW_TYPE eShowType,
                           std::uint8_t btNotifyToGuild, SHOW_KIND eKIND)
{
    if (eType == GROUP_TYPE::COUNT || btNotifyToGuild != 0) {
        // The server spreads these; a line meant only for the guild also goes as a world line.
        if (auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL)) {
            // COUNT is passed whatever eType was, so a flagged line loses its own group here.
            // eKIND is not part of this request either.
            vHost->SendCS_CHAT_REQ(GROUP_TYPE::COUNT, std::move(strChat), eShowType, btNotifyToGuild);
        }
        // Returns even when no host was found, so a world line never falls through to the
        // broadcast below.
        return;
    }
    auto vHost = Host(eType);
    if (!vHost) {
        return;
    }
    auto vBody = Shared<CC_CHAT>::Make();
    vBody->m_eTYPE = eType;
    vBody->m_eShowType = eShowType;
    // Without a current account the line is still sent, with the name left at its default.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vBody->m_strNAME = vAccount->a_strNickName();
    }
    vBody->m_strMSG = std::move(strChat);
    vBody->m_eShowKind = eKIND;
    vBody->m_lUnitID = MainCharUnitID();
    vHost->SendCS_BROADCASTING(0, vBody);
}

// Decides whether an event is worth announcing and gathers what to send. Type, kind and value
// together must find a chart row; the row then supplies the text key, the group and the guild
// flag, and FillShowoff supplies the values.
void JQ_ChatCtrl::CheckShowoff(SHOW_TYPE eType, SHOW_KIND eKind, SHOW_ACTION_TYPE eAction, int iValue,
                               ShowoffTarget oTarget)
{
    auto vRow = JQ_ShowoffData::Find(eType, eKind, iValue);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // A row whose text key has no entry in this client's localization counts as switched off, just
    // like a missing row.
    if (!vRow || LocalizedOrEmpty(vRow->a_strTextKey()).empty() || !vAccount) {
        return;
    }
    const auto vValues = FillShowoff(vAccount, eType, eKind, iValue, oTarget);
    if (!vValues) {
        return;
    }
    auto vGuildHost = Host(GROUP_TYPE::CHAT_GUILD);
    // The guild flag is kept only while the guild session is ready. For a row with group GAME_ROOM
    // and flag 1, a ready guild session sends the line through the chat channel with the flag set;
    // otherwise the flag becomes 0 and the line goes to the game room alone.
    const std::uint8_t btNotifyToGuild = vGuildHost && vGuildHost->a_bReady() ? vRow->a_btNotifyToGuild() : 0;
    SendShowoff(vRow->a_eGroup(), eType, vAccount->a_lSerialNO(), vAccount->a_strNickName(),
                vRow->a_strTextKey(), static_cast<std::uint8_t>(eAction), vValues->iValue1, vValues->iValue2,
                vValues->strValue1, {}, btNotifyToGuild, eKind);
}

// Packs values that are already resolved and sends them on the session chosen by CarrierOf. It
// checks only that the session exists.
void JQ_ChatCtrl::SendShowoff(GROUP_TYPE eType, SHOW_TYPE eShowType, std::int64_t lUserID,
                              std::string strName, std::string strShowKey, std::uint8_t btAction, int iValue1,
                              int iValue2, std::string strValue1, std::string strValue2,
                              std::uint8_t btNotifyToGuild, SHOW_KIND eKIND)
{
    auto vHost = Host(CarrierOf(eType, btNotifyToGuild));
    if (!vHost) {
        return;
    }
    CS_SHOWOFF vMSG;
    vMSG.lUserID = lUserID;
    vMSG.strName = std::move(strName);
    // The row's group, also when the chat channel carries the line.
    vMSG.eType = eType;
    vMSG.eShowType = eShowType;
    vMSG.btGuild = btNotifyToGuild;
    vMSG.strShowKey = std::move(strShowKey);
    vMSG.btAction = btAction;
    vMSG.iValue1 = iValue1;
    vMSG.iValue2 = iValue2;
    vMSG.strValue1 = std::move(strValue1);
    vMSG.strValue2 = std::move(strValue2);
    vMSG.btShowKind = static_cast<std::uint8_t>(eKIND);
    vMSG.Send(*vHost);
}

// Writes a notice about another player into the local room log; nothing is sent. strName goes into
// the text, while the writer is the player's own nickname.
void JQ_ChatCtrl::PlayNotice(std::uint8_t btType, std::string strName)
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vChatMGR) {
        return;
    }
    // The range check must come before the index: 4 reads the last entry, but 0 or 5 would read
    // outside the array.
    const bool bKnown = btType >= 1 && btType <= kPlayNoticeKEYs.size();
    const std::string strKEY = bKnown ? kPlayNoticeKEYs[btType - 1] : "";
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(GROUP_TYPE::GAME_ROOM);
    vChat->a_eShowType(SHOW_TYPE::Info);
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vChat->a_strWritter(vAccount->a_strNickName());
        vChat->a_vWriteTime(vAccount->GetServerDateNow());
    }
    vChat->a_strMSG(engine::Format(engine::Localization::Get(strKEY), strName));
    vChatMGR->AddRoomNotice(vChat);
}

// The input type currently chosen in the chat manager decides the group, and through SendChat also
// the route.
void JQ_ChatCtrl::SelectSendNormalMessage()
{
    if (!m_vChatInput || m_vChatInput->Value().empty()) {
        return;
    }
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (vChatMGR) {
        SendChat(vChatMGR->a_eCurrentChatInputType(), m_vChatInput->Value(), SHOW_TYPE::None, 0,
                 SHOW_KIND::Count);
    }
    // SendChat took its own copy of the text, so the box can be emptied right after the call.
    m_vChatInput->SetValue({});
}

// Checks money, text and connection in that order and shows a box for the first that fails. Only
// when all three pass is the payment started.
void JQ_ChatCtrl::SelectSendServerMessage()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vChatInput) {
        return;
    }
    // A balance equal to the cost is enough; the shortage box appears only below it.
    if (vAccount->a_lZiro() < m_iServerMessageCost) {
        OneButtonBox("text_key_error_ziro_shortage");
        return;
    }
    if (m_vChatInput->Value().empty()) {
        OneButtonBox("text_key_ui_input_message");
        return;
    }
    // The line goes out on the chat channel after the payment; without a logged-in
    // channel it would be dropped, so nothing is paid.
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);
    if (!vHost || !vHost->a_bReady()) {
        OneButtonBox("text_key_error_connect");
        return;
    }
    // The line is sent by SendServerMessage, which the payment gets as its callback. That method
    // reads the input box itself, so the box must not be emptied here.
    StartRoutine(vAccount->DoAPI_USE_ZIRO(
        m_iServerMessageCost, ENGINE_CALLBACK(SelfAs<JQ_ChatCtrl>(), JQ_ChatCtrl, SendServerMessage)));
}

void JQ_ChatCtrl::SendServerMessage()
{
    if (!m_vChatInput) {
        return;
    }
    // COUNT makes this a world line, which SendChat puts on the chat channel, the same session
    // that was checked before the payment.
    SendChat(GROUP_TYPE::COUNT, m_vChatInput->Value(), SHOW_TYPE::None, 0, SHOW_KIND::Count);
    m_vChatInput->SetValue({});
}

// The visible send button stands for the current mode, so submitting does the same as pressing it.
// Whisper is tested first, then server, then normal; with none shown, nothing is sent.
void JQ_ChatCtrl::SubmitChatInput()
{
    const auto IsShown = [](const Ref<engine::Object>& vButton) {
        // Looks at the whole hierarchy, so a button under a hidden parent counts as hidden too.
        return vButton && vButton->IsActiveInHierarchy();
    };
    if (IsShown(m_vSendWhisperButton)) {
        OnSendWhisper();
    } else if (IsShown(m_vSendServerButton)) {
        SelectSendServerMessage();
    } else if (IsShown(m_vSendNormalButton)) {
        SelectSendNormalMessage();
    }
}

void JQ_ChatCtrl::Select_Cancel()
{
    if (m_vChatInput) {
        m_vChatInput->SetValue({});
    }
}

void JQ_ChatCtrl::SendWhisper(std::int64_t lTargetNo, std::string strText)
{
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);
    // Leaving before the box is cleared keeps the typed text when there is no chat channel.
    if (!vHost) {
        return;
    }
    vHost->SendCS_WHISPER_REQ(lTargetNo, std::move(strText));
    if (m_vChatInput) {
        m_vChatInput->SetValue({});
    }
}

// Tells the server which conversation is on screen: the partner's number when a room is opened, 0
// when it is left.
void JQ_ChatCtrl::SendWhisperView(std::int64_t lTargetID)
{
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);
    if (!vHost) {
        return;
    }
    CS_WHISPERVIEW_REQ vMSG;
    vMSG.lTargetID = lTargetID;
    vMSG.Send(*vHost);
}

// Removes a room on the server and in the local table, then returns to the room list. The local
// entry goes at once, without waiting for a reply.
void JQ_ChatCtrl::DeleteRoom(Shared<JQ_WhisperRoom> vRoom)
{
    auto vHost = Host(GROUP_TYPE::CHAT_CHANNEL);
    if (!vHost || !vRoom) {
        return;
    }
    vHost->SendCS_WHISPERDEL_REQ(vRoom->a_lTargetNo());
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        // vRoom is held by value, so the room outlives its removal from the table.
        vChatMGR->a_dicWHISPERROOMs().erase(vRoom->a_lTargetNo());
    }
    m_vSelcetWhisperRoom = nullptr;
    m_bWhisperMode = false;
    // Must follow the erase, because it rebuilds the list from the table. It also sets
    // m_bWhisperMode back to true, so the window stays in whisper mode.
    OnWhisperMode();
}
