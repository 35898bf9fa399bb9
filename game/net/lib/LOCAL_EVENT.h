#pragma once

#include <cstdint>

namespace W6NetLib {

// Packet ids below the protocol's range: connection events handed to the callback
// (never sent) and the keep-alive probe and its answer, which are header-only frames.
enum class LOCAL_EVENT : std::int16_t {
    SESSION_ACCEPT = 1,
    SESSION_CONNECT = 2,
    SESSION_CLOSE = 3,
    SESSION_RECV = 4,
    SESSION_CHECK = 5,
    SESSION_ALIVE_REQ = 6,
    SESSION_ALIVE_ACK = 7,
    TIMER_NOTICE = 8,
};

// The events this side raises itself; a frame from the peer never carries one.
constexpr bool IsLibraryEvent(short wID)
{
    return wID >= static_cast<short>(LOCAL_EVENT::SESSION_ACCEPT) &&
           wID <= static_cast<short>(LOCAL_EVENT::TIMER_NOTICE) &&
           wID != static_cast<short>(LOCAL_EVENT::SESSION_ALIVE_REQ) &&
           wID != static_cast<short>(LOCAL_EVENT::SESSION_ALIVE_ACK);
}

} // namespace W6NetLib
