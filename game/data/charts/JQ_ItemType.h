#pragma once

#include <cstdint>

// What an item row makes: only gear becomes an item record.
enum class JQ_ItemType : std::uint8_t {
    gear = 0,
    expendable = 1,
    none = 255,
};
