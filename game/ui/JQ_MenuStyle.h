/*
 * Numbers the screen styles by which the top bar picks its parts, title key, key counter and back
 * icon. The values run from 0 to 28, with None at 255 as a style that shows no parts.
 */
#pragma once

#include <cstdint>

// Which parts of the top bar a screen shows.
enum class JQ_MenuStyle : std::int32_t {
    Inventory = 0,
    Skill = 1,
    Shop = 2,
    StageSelect = 3,
    StagePrepare = 4,
    Lobby = 5,
    Book = 6,
    UserInfo = 7,
    Friend = 8,
    FriendInfoClose = 9,
    DaliyDungeonPrepare = 10,
    KayaPrepare = 11,
    RaidDungeonPrepare = 12,
    RaidDungeonClose = 13,
    ArenaPrepare = 14,
    ArenaUserDetialInfo = 15,
    SubjugatePrepare = 16,
    BattlefieldPrepare = 17,
    Guild = 18,
    GuildUserInfo = 19,
    RankingInfoPrepare = 20,
    RankingInfoClose = 21,
    ChemiPackage = 22,
    HallOfHonor = 23,
    PersonalRank = 24,
    RealTimeRaid = 25,
    RealTimeRaidUserInfo = 26,
    CostumeShop = 27,
    AncientForce = 28,
    None = 255,
};
