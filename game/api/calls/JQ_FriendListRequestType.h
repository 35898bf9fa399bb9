#pragma once

#include <cstdint>

// Which list a character-list request completes.
enum class JQ_FriendListRequestType : std::uint8_t {
    basic = 0,
    // Never sent.
    sns = 1,
    req = 2,
    ack = 3,
    count = 4,
};
