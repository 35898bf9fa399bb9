#pragma once

#include <cstdint>

// The currency of a price. The count marker lies past the byte the server sends.
enum class JQ_ShopPriceType : std::uint16_t {
    gold = 0,
    ziro = 1,
    cash = 2,
    friendshippoint = 3,
    honorpoint = 4,
    daykey = 5,
    arenakey = 6,
    raidkey = 7,
    kayakey = 8,
    terrikey = 9,
    mysterykey = 10,
    plunderkey = 11,
    none = 255,
    count = 256,
};
