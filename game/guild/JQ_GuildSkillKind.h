#pragma once

#include <cstdint>

// The buff a guild skill gives; 0 is no skill.
enum class JQ_GuildSkillKind : std::uint8_t {
    WeaponBuff = 1,
    SubWeaponBuff = 2,
    ArmorBuff = 3,
    AccessoryBuff = 4,
    Count = 5
};
