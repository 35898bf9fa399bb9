/*
 * Numbers the account's resources in one sparse list and gives four compact byte enums that each
 * cover one run of it. A view member becomes a resource by adding the offset noted above its enum,
 * so the order inside a view must follow the order of its run. Inserting or moving a member on one
 * side only would silently pair it with a different resource.
 */
#pragma once

#include <cstdint>

// The account-wide resources, numbered as the server numbers them.
enum class JQ_ResourceType : std::int32_t {
    item = 0,
    // Same value as item, so the two cannot be told apart once stored, and one switch cannot have
    // a case for both.
    cash = 0,
    gold = 1,
    ziro = 2,
    friendship = 3,
    fame = 4,
    fire_halcon = 101,
    ice_halcon = 102,
    thunder_halcon = 103,
    poison_halcon = 104,
    dark_halcon = 105,
    magicstone = 106,
    ori_ingot = 107,
    mithril_ingot = 108,
    thorium_ingot = 109,
    costume_stone = 110,
    upgradestone_bundle = 111,
    gold_boost = 201,
    exp_boost = 202,
    item_boost = 203,
    suppress_boost = 204,
    adv_point = 301,
    supp_point = 302,
    daily_key = 303,
    arena_key = 304,
    raid_key = 305,
    kaya_key = 306,
    Territory_key = 307,
    Plunder_key = 308,
    RealTimeRaid_key = 309,
    hp_potion = 401,
    mysterybox_key = 501,
    ticket_C = 601,
    ticket_B = 602,
    ticket_P = 603,
    ancient_bless = 701,
    ancient_wreckage = 702,
    ancient_soul = 703,
    ancient_token = 704,
    ancient_force = 705,
    ancient_crystal = 706,
    ancient_change_ticket = 707,
    // One past the highest value, not the number of resources: the numbering has gaps, such as 112
    // to 200.
    count = 708,
};

// Typed views of the resources: each member maps to one resource type.

// Member + 101.
enum class JQ_MineralType : std::uint8_t {
    firehalcon = 0,
    icehalcon = 1,
    thunderhalcon = 2,
    poisonhalcon = 3,
    darkhalcon = 4,
    magicstone = 5,
    // 6 + 101 = 107, which is ori_ingot: position links the two, not spelling.
    orichalcon = 6,
    mithril = 7,
    thorium = 8,
    costumestone = 9,
    // A loop bound only: 10 + 101 = 111 would land on upgradestone_bundle, a real resource.
    count = 10,
};

// Member + 201.
enum class JQ_BoostType : std::uint8_t {
    Gold = 0,
    Exp = 1,
    Item = 2,
    Suppression = 3,
    count = 4,
    // Lies outside the range below count; 201 + 255 = 456 names no resource, so test for it before
    // converting.
    none = 255
};

// Member + 701.
enum class JQ_AncientResourcesType : std::uint8_t {
    bless = 0,
    wreckage = 1,
    soul = 2,
    token = 3,
    force = 4,
    crystal = 5,
    ticket = 6,
    count = 7,
};

// Member + 303, except RealTimeRaid, whose key is read as its resource directly.
enum class JQ_KeyType : std::uint8_t {
    Daliy = 0,
    Arena = 1,
    Raid = 2,
    Kaya = 3,
    Territory = 4,
    Plunder = 5,
    RealTimeRaid = 6,
    Count = 7,
};
