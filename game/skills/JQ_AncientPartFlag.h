#pragma once

#include <cstdint>

// Gear parts registered into an ancient-force group: one bit per equip part, the bit
// of part p being 1 << p.
enum class JQ_AncientPartFlag : std::int32_t {
    none = 0,
    weapon = 1,
    armor = 2,
    helmet = 4,
    shoulder = 8,
    cape = 16,
    gauntlet = 32,
    shoes = 64,
    amulet = 128,
    earring = 256,
    ring = 512,
};
