#pragma once

#include <cstdint>

// The slot a gear item is worn in; also the numbering of item kinds.
enum class JQ_EquipPart : std::uint8_t {
    weapon = 0,
    armor = 1,
    helmet = 2,
    shoulder = 3,
    cape = 4,
    gauntlet = 5,
    shoes = 6,
    amulet = 7,
    earring = 8,
    ring = 9,
    count = 10,
    none = 255,
};
