#pragma once

#include <cstdint>

// The kind of list a guild row is shown in; it decides the row's parts and buttons.
enum class JQ_GuildListItemType : std::uint8_t {
    Basic = 0,
    Invite = 1,
    RequestCancel = 2,
    GuildRanking = 3,
    TerriRanking = 4,
    TerriRankingState = 5,
    PlunderBronze = 6,
    PlunderMaster = 7,
    BronzeTeamInfo = 8,
    PlunderRanking = 9,
    Count = 10,
};
