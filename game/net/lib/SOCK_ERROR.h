#pragma once

#include <cstdint>

namespace W6NetLib {

// Why a socket connection ended; the first reason recorded stays, except that a
// shutdown asked for by this side writes SELF over it.
enum class SOCK_ERROR : std::int32_t {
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

} // namespace W6NetLib
