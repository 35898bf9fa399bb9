#pragma once

#include <cstdint>

// The reward kind a raid is played for; count for none.
enum class JQ_RaidRewardKindType : std::int32_t {
    weapon = 0,
    armor = 1,
    subweapon = 2,
    accessories = 3,
    count = 4
};
