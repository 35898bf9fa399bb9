#pragma once

#include <cstdint>

// Icon size of the inventory.
enum class JQ_InventoryIconType : std::uint8_t { big = 0, small = 1 };
