#pragma once

#include <cstdint>

// Why a socket connection ended.
enum class SOCK_ERROR : std::uint8_t {
    NONE = 0,
    CONNECT = 1,
    WAITFORMESSAGE = 2,
    RECEIVE = 3,
    HOST_CLOSED = 4,
    SEND = 5,
    SENDCOMPLETE = 6,
    SELF = 7,
    TIMEOUT = 8,
    DECRYPT = 9,
    INVALIDPACKET = 10,
};
