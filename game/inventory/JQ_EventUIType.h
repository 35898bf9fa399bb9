#pragma once

#include <cstdint>

// What a tap on an item slot does.
enum class JQ_EventUIType : std::uint8_t {
    none = 0,
    itemlist = 1,
    detailinfo = 2,
    growlist = 3,
    itemmix = 4,
    transcend = 5,
    sell_all = 6,
    option_change = 7,
    ancientforce = 8,
    count = 9,
};
