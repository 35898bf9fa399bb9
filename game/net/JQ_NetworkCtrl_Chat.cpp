// Chat lines, whispers, show-off lines, announcements and friend notices.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_RightTopNotify.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_ADVERTISEMENT_ACK.h"
#include "game/net/packets/CS_CHAT_ACK.h"
#include "game/net/packets/CS_FRIENDINSQUARE_ACK.h"
#include "game/net/packets/CS_FRIEND_ACK.h"
#include "game/net/packets/CS_SHOWOFF.h"
#include "game/net/packets/CS_WHISPER_ACK.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChatNoticeCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Friend events of CS_FRIEND_ACK.
constexpr std::uint8_t kFriendRequest = 0;
// Only these two values of btType light the right-top friend notice in OnCS_FRIEND_ACK. Any other
// value can still produce a chat line, if the show-off chart has a row for it.
constexpr std::uint8_t kFriendAccept = 1;

// Play modes named in a resource show-off.
constexpr std::uint8_t kModeBattlefield = 10;
constexpr std::uint8_t kModeTrialOfValor = 11;

// An item show-off of level kind carries grade × 1000 + upgrade level.
constexpr int kUpgradeModulo = 1000;

// Grades with a pick and mystery-box text of their own.
constexpr int kGradeMythology = 6;
constexpr int kGradeImperishability = 7;

// The time of the current account's server clock. Without a current account it is a default-built
// DateTime, so a line can still be logged but carries no real write time.
engine::DateTime ServerNow()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->GetServerDateNow() : engine::DateTime();
}

// The one way into the chat log for every handler here. While no chat manager exists the line is
// dropped, so callers need no check of their own.
void AddChatLog(Shared<JQ_ChatInfo> vChat)
{
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->AddChatLog(std::move(vChat));
    }
}

// The text of a key the table holds; empty for any other key, so that no key is shown.
std::string LocalizedOrEmpty(const std::string& strKEY)
{
    return engine::Localization::Exists(strKEY) ? engine::Localization::Get(strKEY) : std::string();
}

// Whether every placeholder of the format is well formed and has an argument. The
// format comes from another player's packet, so a bad one must not reach the line.
bool FormatFits(std::string_view strFormat, std::size_t iArgCount)
{
    // Walks the text once, from brace to brace. With two arguments "{0} got {1:N0}" passes, while
    // "{2}" fails on its index and "{0" on its missing end.
    std::size_t at = 0;
    while (at < strFormat.size()) {
        const char c = strFormat[at];
        // A doubled brace is a literal one and is skipped as a pair. This test must come before
        // the single-brace tests, or "{{" would be read as the start of a placeholder.
        if ((c == '{' || c == '}') && at + 1 < strFormat.size() && strFormat[at + 1] == c) {
            at += 2;
            continue;
        }
        if (c == '}') {
            return false;
        }
        if (c != '{') {
            ++at;
            continue;
        }
        // A placeholder runs to the nearest closing brace. A "{" inside that stretch, as in
        // "{0{1}", means the first one was never closed, and the format is refused.
        const std::size_t close = strFormat.find('}', at + 1);
        if (close == std::string_view::npos) {
            return false;
        }
        std::string_view item = strFormat.substr(at + 1, close - at - 1);
        if (item.find('{') != std::string_view::npos) {
            return false;
        }
        // The part after the colon is cut off before the comma is looked for, so a comma in the
        // number format is not taken for an alignment: "{0:#,0}" leaves "0", and "{1,5:N0}" leaves
        // "1,5".
        item = item.substr(0, item.find(':'));
        const std::size_t comma = item.find(',');
        const std::string_view index = item.substr(0, comma);
        // Digits only: a sign, a space or a name is refused here, before the index is cast to an
        // unsigned type for the comparison with the argument count.
        if (index.empty() || index.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        const auto iIndex = engine::TryParseInt(index);
        if (!iIndex || static_cast<std::size_t>(*iIndex) >= iArgCount) {
            return false;
        }
        // The alignment is optional, but once there is a comma it must be a number from -1000 to
        // 1000. This bounds the width a format can ask for: "{0,1000}" passes, "{0,1001}" does
        // not.
        if (comma != std::string_view::npos) {
            const auto iAlignment = engine::TryParseInt(item.substr(comma + 1));
            if (!iAlignment || *iAlignment < -1000 || *iAlignment > 1000) {
                return false;
            }
        }
        at = close + 1;
    }
    return true;
}

// Gives none instead of a half-filled line when the format does not fit. The packet supplies a key
// and the text comes from the localization table, so the usual mismatch to expect is a key whose
// text was written for more arguments than the branch passes. Fewer placeholders than arguments
// are accepted.
std::optional<std::string> FillFormat(const std::string& strFormat,
                                      const std::vector<engine::FormatArg>& vArgs)
{
    if (!FormatFits(strFormat, vArgs.size())) {
        return std::nullopt;
    }
    return engine::Format(strFormat, vArgs);
}

// For example 262 becomes 255; a plain cast to a byte would wrap it to 6, which is the mythology
// grade.
JQ_ItemGradeType GradeOf(int iValue)
{
    // A grade outside the byte range names no grade rather than a wrapped one.
    return iValue >= 0 && iValue <= 255 ? static_cast<JQ_ItemGradeType>(iValue) : JQ_ItemGradeType{255};
}

// The grade name in the grade's colour, in the label markup.
std::string GradeMark(int iGrade)
{
    const auto eGrade = GradeOf(iGrade);
    return "[" + JQ_ResMGR::GetRatingColorHex(eGrade) + "]" +
           engine::Localization::Get(JQ_ResMGR::GetGradeName(eGrade)) + "[-]";
}

// A class number outside 1 to 3 gives an empty name, not a failure, so the line still appears with
// nothing in that place.
std::string ClassName(int iClass)
{
    switch (iClass) {
    case 1:
        return engine::Localization::Get("text_key_berserker");
    case 2:
        return engine::Localization::Get("text_key_assassin");
    case 3:
        return engine::Localization::Get("text_key_warlock");
    default:
        return {};
    }
}

std::string PlayModeName(std::uint8_t btAction)
{
    switch (btAction) {
    case kModeTrialOfValor:
        return engine::Localization::Get("text_key_ui_playlist_trialofvalor");
    case kModeBattlefield:
        return engine::Localization::Get("text_key_ui_playlist_battlefield");
    default:
        return {};
    }
}

std::string ResourceName(int iResource)
{
    return engine::Localization::Get(
        JQ_ResourceData::GetNameKeyData(static_cast<JQ_ResourceType>(iResource)));
}

// The format key of an item show-off of grade kind, by the action that won the item.
std::string ItemGradeFormatKey(const CS_SHOWOFF& vMSG)
{
    // Actions 1 and 7 split further by the grade in iValue1: 7 and 6 have their own texts, every
    // other grade shares the plain one. An action outside 1 to 9 falls back to the packet's own
    // key, which ShowoffText has already found in the table.
    switch (vMSG.btAction) {
    case 1:
        if (vMSG.iValue1 == kGradeImperishability) {
            return "text_key_ui_chat_showoff_item_pick_imperishability";
        }
        return vMSG.iValue1 == kGradeMythology ? "text_key_ui_chat_showoff_item_pick_mythology"
                                               : "text_key_ui_chat_showoff_item_pick";
    case 2:
        return "text_key_ui_chat_showoff_item_mix";
    case 3:
        return "text_key_ui_chat_showoff_item_advancement";
    case 4:
        return "text_key_ui_chat_showoff_item_achieve";
    case 5:
        return "text_key_ui_chat_showoff_item_raid";
    case 6:
        return "text_key_ui_chat_showoff_item_kaya";
    case 7:
        if (vMSG.iValue1 == kGradeImperishability) {
            return "text_key_ui_chat_showoff_item_mysterybox_imperishability";
        }
        return vMSG.iValue1 == kGradeMythology ? "text_key_ui_chat_showoff_item_mysterybox_mythology"
                                               : "text_key_ui_chat_showoff_item_mysterybox";
    case 8:
        return "text_key_ui_chat_showoff_item_territory";
    case 9:
        return "text_key_ui_chat_showoff_item_plunder";
    default:
        return vMSG.strShowKey;
    }
}

// The text of a show-off line: an empty text for a type and kind without one, none
// when the line is to be dropped.
std::optional<std::string> ShowoffText(const CS_SHOWOFF& vMSG)
{
    const auto eKind = static_cast<SHOW_KIND>(vMSG.btShowKind);
    // The packet's key must name a non-empty text for every type and kind. That includes item
    // lines of grade kind, which then usually take their format from another key, so a new
    // show-off needs its strShowKey in the table even where that text is not displayed.
    const std::string strFormat = LocalizedOrEmpty(vMSG.strShowKey);
    if (strFormat.empty()) {
        return std::nullopt;
    }
    switch (vMSG.eShowType) {
    case SHOW_TYPE::Char:
        if (eKind == SHOW_KIND::Level) {
            return FillFormat(strFormat, {vMSG.strName, ClassName(vMSG.iValue1)});
        }
        if (eKind == SHOW_KIND::MMO) {
            // In the game room the format gets two arguments, elsewhere a third, the localized
            // strValue1. A text that uses {2} is therefore dropped in the game room. The number is
            // {0} here and the name {1}, unlike the other branches, which put the name first.
            if (vMSG.eType == GROUP_TYPE::GAME_ROOM) {
                return FillFormat(strFormat, {vMSG.iValue1, vMSG.strName});
            }
            return FillFormat(strFormat,
                              {vMSG.iValue1, vMSG.strName, engine::Localization::Get(vMSG.strValue1)});
        }
        break;
    case SHOW_TYPE::Item: {
        // For items strValue1 is a localization key, while the guild branch below inserts it as
        // plain text.
        const std::string strItem = engine::Localization::Get(vMSG.strValue1);
        switch (eKind) {
        case SHOW_KIND::Level:
            // iValue2 packs two numbers, and the remainder keeps the upgrade level: 6012 gives 12.
            // The Reinforce_level branch below passes iValue2 whole.
            return FillFormat(
                strFormat, {vMSG.strName, GradeMark(vMSG.iValue1), strItem, vMSG.iValue2 % kUpgradeModulo});
        case SHOW_KIND::Grade: {
            // The grade text has its own key and so needs its own check; if the table lacks it,
            // the line is dropped.
            const std::string strGradeFormat = LocalizedOrEmpty(ItemGradeFormatKey(vMSG));
            if (strGradeFormat.empty()) {
                return std::nullopt;
            }
            return FillFormat(strGradeFormat, {vMSG.strName, GradeMark(vMSG.iValue1), strItem});
        }
        case SHOW_KIND::MMO:
            return FillFormat(strFormat, {vMSG.strName, GradeMark(vMSG.iValue1), strItem});
        case SHOW_KIND::Reinforce_level:
            return FillFormat(strFormat, {vMSG.strName, strItem, vMSG.iValue2});
        default:
            break;
        }
        break;
    }
    case SHOW_TYPE::Guild:
        if (eKind == SHOW_KIND::Guild_Help) {
            return FillFormat(strFormat, {vMSG.strName, vMSG.strValue1});
        }
        break;
    case SHOW_TYPE::Resource:
        if (eKind == SHOW_KIND::MMO) {
            return FillFormat(strFormat, {vMSG.strName, PlayModeName(vMSG.btAction),
                                          ResourceName(vMSG.iValue1), vMSG.iValue2});
        }
        if (eKind == SHOW_KIND::Level) {
            return FillFormat(strFormat, {vMSG.strName, ResourceName(vMSG.iValue1), vMSG.iValue2});
        }
        break;
    default:
        break;
    }
    // Reached by types and kinds without a branch. The empty text is a value, not none, so
    // OnCS_SHOWOFF still logs an entry with its writer, type and time.
    return std::string();
}

} // namespace

// Sets no writer, unit or show type, so those fields keep the defaults of JQ_ChatInfo.
void JQ_NetworkCtrl::AddChatLine(GROUP_TYPE eType, std::string strMSG)
{
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(eType);
    vChat->a_strMSG(std::move(strMSG));
    vChat->a_vWriteTime(ServerNow());
    AddChatLog(vChat);
}

void JQ_NetworkCtrl::AddChatLine(GROUP_TYPE eType, JQ_ChatText vText)
{
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(eType);
    vChat->a_strMSG(std::move(vText));
    vChat->a_vWriteTime(ServerNow());
    AddChatLog(vChat);
}

void JQ_NetworkCtrl::OnCS_CHAT_ACK(Shared<JQ_Session> vHOST, Shared<CS_CHAT_ACK> vMSG)
{
    // Packets that came on none of the game's sessions are ignored, and so are the BMInfo and QA
    // types, which leave no chat line.
    if (!vHOST || vMSG->eShowType == SHOW_TYPE::BMInfo || vMSG->eShowType == SHOW_TYPE::QA) {
        return;
    }
    auto vChat = Shared<JQ_ChatInfo>::Make();
    if (vMSG->eShowType == SHOW_TYPE::Announce) {
        auto vUI = JQ_UIBase::a_vCurrentUI();
        auto vRoot = vUI ? vUI->a_vRootUI() : nullptr;
        // An announcement goes to two places: the notice control under the current screen's root,
        // if there is one, and the chat log. Each link of the chain may be missing, and the log
        // entry is made regardless.
        if (auto vNotice = vRoot ? vRoot->GetComponentInChildren<JQ_ChatNoticeCtrl>() : nullptr) {
            vNotice->ReceiveCS_MSG(vMSG, false);
        }
        // Filed under COUNT instead of the packet's group, as friend notices are. Writer, time and
        // unit stay unset for an announcement.
        vChat->a_eType(GROUP_TYPE::COUNT);
        vChat->a_eShowType(SHOW_TYPE::Announce);
        vChat->a_strMSG(vMSG->strChat);
        AddChatLog(vChat);
        return;
    }
    vChat->a_eType(vMSG->eType);
    // A chat ban carries the key of its reason.
    vChat->a_strMSG(vMSG->eShowType == SHOW_TYPE::ChatBan ? engine::Localization::Get(vMSG->strChat)
                                                          : vMSG->strChat);
    vChat->a_strWritter(vMSG->strName);
    vChat->a_vWriteTime(ServerNow());
    vChat->a_eShowType(vMSG->eShowType);
    vChat->a_lUnitID(vMSG->lUnitID);
    AddChatLog(vChat);
}

// Puts one whisper in up to three places: the general chat log, the whisper room table of the chat
// manager, and the message list of the open room. Rooms are keyed by the account number of the
// other player, never meant to be the player's own.
void JQ_NetworkCtrl::OnCS_WHISPER_ACK(Shared<JQ_Session> vHOST, Shared<CS_WHISPER_ACK> vMSG)
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vHOST || !vChatMGR) {
        return;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vWindow = vUI ? vUI->a_vChattingCTRL() : nullptr;
    auto vSelected = vWindow ? vWindow->a_vSelcetWhisperRoom() : nullptr;
    // Without a current account nothing counts as the player's own, and the whisper is handled as
    // an incoming one.
    const bool bMine = vAccount && vMSG->lSender == vAccount->a_lSerialNO();

    // The player's own whisper comes back from the server; it belongs to the room the
    // player wrote in.
    const std::int64_t lKey = bMine && vSelected ? vSelected->a_lTargetNo() : vMSG->lSender;
    // Read once, so that the log line, the whisper and the room all carry the same time.
    const engine::DateTime dtNow = ServerNow();

    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(JQ_ChattingMGR::m_eWhisperGroup);
    vChat->a_strMSG(vMSG->strText);
    vChat->a_strWritter(vMSG->strSenderName);
    vChat->a_vWriteTime(dtNow);
    vChat->a_eShowType(SHOW_TYPE::None);
    vChat->a_lUnitID(vMSG->lSender);
    AddChatLog(vChat);

    // The sender byte as the stored messages carry it: 1 when the writer has the
    // smaller account number of the two, so a redraw puts the line on its side.
    const std::int64_t lMyNo = vAccount ? vAccount->a_lSerialNO() : 0;
    const std::int64_t lOther = bMine ? lKey : lMyNo;
    // With the player as 500 and the partner as 300, an incoming line compares 300 with 500 and
    // gives 1; the player's own echo compares 500 with 300 and gives 2. Each writer so keeps one
    // value throughout the conversation.
    const std::uint8_t btSender = vMSG->lSender < lOther ? 1 : 2;

    auto vWhisper = Shared<JQ_Whisper>::Make();
    vWhisper->a_strNickName(vMSG->strSenderName);
    vWhisper->a_vWriteTime(dtNow);
    vWhisper->a_strMSG(vMSG->strText);
    vWhisper->a_btSender(btSender);

    // Only the open room holds loaded messages; any other loads this one with its page.
    const bool bForOpenRoom = vSelected && vSelected->a_lTargetNo() == lKey;
    // This must stay a reference: the inserts below have to change the manager's own table, not a
    // copy.
    auto& dicRooms = vChatMGR->a_dicWHISPERROOMs();
    const auto found = dicRooms.find(lKey);
    Shared<JQ_WhisperRoom> vRoom = found != dicRooms.end() ? found->second : nullptr;
    if (vRoom || bForOpenRoom) {
        if (!vRoom) {
            // The open room was never filed (a conversation just started): it is filed
            // itself, so the window and the table share it.
            vRoom = vSelected;
            dicRooms.insert_or_assign(lKey, vRoom);
        }
        // These fields describe the latest message of the room and are updated whether or not the
        // room is open. The nickname is left as it is, since the writer may be the player.
        vRoom->a_strFinalMSG(vMSG->strText);
        vRoom->a_dtFinalWriteTime(dtNow);
        vRoom->a_btFinalSender(btSender);
        // The mark is cleared only by the player's own line while the window is in whisper mode;
        // an incoming line sets it to 1 even for the open room.
        vRoom->a_btNew(bMine && vWindow && vWindow->a_bWhisperMode() ? 0 : 1);
        if (bForOpenRoom) {
            // The message goes to the selected room, not to vRoom: the table may hold a different
            // object for the same partner, and the window's messages are in the selected one.
            vSelected->a_vWHISPERs().push_back(vWhisper);
        }
    } else if (!bMine) {
        // The echo of the player's own whisper opens no room: without a selected room
        // it would be a room with the player alone.
        vRoom = Shared<JQ_WhisperRoom>::Make();
        // The new room gets only its latest-message fields; the message itself is not added to its
        // list.
        vRoom->a_lTargetNo(lKey);
        vRoom->a_dtFinalWriteTime(dtNow);
        vRoom->a_strFinalMSG(vMSG->strText);
        vRoom->a_btFinalSender(btSender);
        vRoom->a_strFinalNickName(vMSG->strSenderName);
        vRoom->a_btNew(1);
        dicRooms.insert_or_assign(lKey, vRoom);
    }

    // With no room selected the window is taken out of whisper mode. The flag is set first, so
    // that OnWhisperMode runs with the new value.
    if (vWindow && !vSelected) {
        vWindow->a_bWhisperMode(false);
        vWindow->OnWhisperMode();
    }
}

void JQ_NetworkCtrl::OnCS_SHOWOFF(Shared<JQ_Session> vHOST, Shared<CS_SHOWOFF> vMSG)
{
    auto vText = ShowoffText(*vMSG);
    // None means drop the line; an empty text passes this test and is logged.
    if (!vText) {
        return;
    }
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(vMSG->eType);
    vChat->a_strWritter(vMSG->strName);
    vChat->a_vWriteTime(ServerNow());
    vChat->a_eShowType(vMSG->eShowType);
    vChat->a_lUnitID(vMSG->lUserID);
    vChat->a_strMSG(std::move(*vText));
    AddChatLog(vChat);
}

void JQ_NetworkCtrl::OnCS_FRIEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_FRIEND_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    // The chart decides whether this event has a chat line. A missing row skips only the line, and
    // the notice below is still considered.
    if (auto vRow = JQ_ShowoffData::Find(SHOW_TYPE::Friend, SHOW_KIND::FriendNotify, vMSG->btType)) {
        auto vChat = Shared<JQ_ChatInfo>::Make();
        vChat->a_eType(GROUP_TYPE::COUNT);
        vChat->a_eShowType(SHOW_TYPE::Friend);
        vChat->a_eShowKind(SHOW_KIND::FriendNotify);
        vChat->a_vWriteTime(ServerNow());
        // Stored as a key with the name as its argument, not as finished text, so the line follows
        // a language switch.
        vChat->a_strMSG(JQ_ChatText::Key(vRow->a_strTextKey(), {JQ_ChatText::Value(vMSG->strName)}));
        AddChatLog(vChat);
    }
    if (vMSG->btType != kFriendRequest && vMSG->btType != kFriendAccept) {
        return;
    }
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DoRightTopNotify(JQ_RightTopNotify::Friend, true);
    }
}

// The friend list goes to the current screen in every case, and also to the own-team list when
// that screen is a play screen with its game panel and player list in place. Any missing link in
// that chain just skips the second step.
void JQ_NetworkCtrl::OnCS_FRIENDINSQUARE_ACK(Shared<JQ_Session> vHOST, Shared<CS_FRIENDINSQUARE_ACK> vMSG)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    vUI->SetUserIDinSquare(vMSG->lstFriend);
    auto vPlay = vUI.As<JQ_PlayUI>();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    auto vPlayerList = vPanel ? vPanel->a_vBattlefieldPlayerListCtrl() : nullptr;
    if (auto vOwnTeam = vPlayerList ? vPlayerList->a_vLComponentList() : nullptr) {
        vOwnTeam->AddFriendItem(vMSG->lstFriend);
    }
}

// Passes the whole packet to the current screen and writes nothing to the chat log; without a
// screen the advertisement is lost, as it is not stored here.
void JQ_NetworkCtrl::OnCS_ADVERTISEMENT_ACK(Shared<JQ_Session> vHOST, Shared<CS_ADVERTISEMENT_ACK> vMSG)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnReceiveBMInfoMessage(vMSG);
    }
}
