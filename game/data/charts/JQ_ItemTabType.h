#pragma once

#include <cstdint>

// The inventory tab an item is listed under.
enum class JQ_ItemTabType : std::uint8_t {
    weapon = 0,
    sub_weapon = 1,
    armor = 2,
    accessory = 3,
    costume = 4,
    count = 5,
};
