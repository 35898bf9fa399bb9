#pragma once

#include <cstdint>

// The buffs a player can run; the values are not contiguous.
enum class JQ_BuffType : std::uint8_t {
    SubjugateGoldDown = 0,
    SubjugateGoldUp = 1,
    DamageUp = 2,
    BonusZiro = 5,
    RTRaidRewardBuff1 = 6,
    RTRaidRewardBuff2 = 7,
    RTRaidRewardBuff3 = 8,
    RTRaidRewardBuff4 = 9,
    AncientForce = 10,
    None = 255,
};
