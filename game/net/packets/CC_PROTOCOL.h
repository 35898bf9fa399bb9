#pragma once

#include <cstdint>

// Sub ids of the bodies relayed between clients; the body class bears the name. The
// frame holds them as signed 16-bit numbers, and one outside 0 to 17 names no body.
enum class CC_PROTOCOL : std::uint16_t {
    CC_NONE = 0,
    CC_CHAT = 1,
    CC_ENTER = 2,
    CC_JOYCMD = 3,
    CC_RUN_TO = 4,
    CC_CHAR_TRIGGER = 5,
    CC_TRIGGER = 6,
    CC_CHAR_ACTION = 7,
    CC_ACTION = 8,
    CC_CHAR_UNIT = 9,
    CC_UNIT = 10,
    CC_FIXLOCATION = 11,
    CC_ARENAGIVEUP = 12,
    CC_BATTLEFIELDINFO = 13,
    CC_NOACTIONINFO = 14,
    CC_EQUIPITEMINFO = 15,
    CC_REALTIMERAIDREWARD = 16,
    CC_GUILD_LEAGUE = 17,
};
