#pragma once

#include <cstdint>

// Where a character wears a costume: not at all, in another gear set, or in the set
// in use.
enum class JQ_EquipType : std::uint8_t { none = 0, anotherslot = 1, currentslot = 2 };
