#include "game/api/core/JQ_ReplyRows.h"

#include "engine/core/Json.h"
#include "engine/core/JsonRows.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildListLayout.h"

namespace {

// A ranking page, a whisper page (the window treats 20 as a full page).
constexpr std::size_t kPageRows = 20;
// The mailbox files at most this many mails.
constexpr std::size_t kMailRows = 300;
// The friend cap, which every friend list counts to.
constexpr std::size_t kFriendRows = 30;
// A friend's characters: one a class slot.
constexpr std::size_t kFriendCharacterRows = kFriendRows * 4;
// The guild lists of the search frame, the invitations a player holds and the join
// requests a guild holds.
constexpr std::size_t kGuildListRows = 50;
// The arena's league and overall rank lists.
constexpr std::size_t kArenaRankRows = 100;
// Whisper rooms the chat window lists.
constexpr std::size_t kWhisperRoomRows = 100;
// Lists whose screen sets no count of its own (the shop's tabs, the banners, the
// champions, the territories): each row becomes a widget, and this many stay light.
constexpr std::size_t kScreenRows = 1000;

// The guild's member cap of the guild tables.
std::size_t MemberRows()
{
    const int iCap = GuildBasicValue(JQ_GuildBasicType::MaxinumMember);
    return iCap > 0 ? static_cast<std::size_t>(iCap) : kScreenRows;
}

} // namespace

std::size_t JQ_ReplyRows::Max(JQ_API eAPI)
{
    switch (eAPI) {
    case JQ_API::jq_ranking_character:
    case JQ_API::jq_ranking_equipment:
    case JQ_API::jq_guild_load_rank:
    case JQ_API::jq_load_chat_message:
        return kPageRows;
    case JQ_API::jq_load_mail:
        return kMailRows;
    case JQ_API::jq_load_friend_invite:
    case JQ_API::jq_beforehand_load_firend:
    case JQ_API::jq_friendfind:
    case JQ_API::jq_guild_load_invite_friend:
    case JQ_API::jq_guild_load_invite_friendinfo:
    case JQ_API::jq_load_sendgold_targets:
    case JQ_API::jq_load_sendgold_target_search:
        return kFriendRows;
    case JQ_API::jq_friendcharlist:
        return kFriendCharacterRows;
    case JQ_API::jq_guild_recommend:
    case JQ_API::jq_guild_search:
    case JQ_API::jq_guild_load_invite:
    case JQ_API::jq_guild_load_ask:
        return kGuildListRows;
    case JQ_API::jq_guild_load_terrimemberrank:
        return MemberRows();
    case JQ_API::jq_guild_load_charinfo:
        // A member's characters: one a class slot.
        return MemberRows() * 4;
    case JQ_API::jq_1vs1arena_info:
        return kArenaRankRows;
    case JQ_API::jq_load_chat_group:
        return kWhisperRoomRows;
    case JQ_API::jq_load_hall_of_honor:
    case JQ_API::jq_load_arena_champion:
    case JQ_API::jq_guild_load_territoryinfo:
    case JQ_API::jq_load_shop:
    case JQ_API::jq_load_banner:
    case JQ_API::jq_load_button_img:
        return kScreenRows;
    default:
        return 0;
    }
}

engine::JsonResult JQ_ReplyRows::Parse(JQ_API eAPI, std::string_view strText, std::size_t& iDropped)
{
    const std::size_t iMax = Max(eAPI);
    if (iMax == 0) {
        iDropped = 0;
        return engine::Json::Parse(strText);
    }
    return engine::ParseBoundedRows(
        strText, [iMax](std::string_view strKey) { return strKey.starts_with("table") ? iMax : 0; },
        iDropped);
}
