#pragma once

#include <cstdint>

// Where a character wears an item.
enum class JQ_EquipType : std::uint8_t {
    none = 0,
    anotherslot = 1,
    currentslot = 2,
};
