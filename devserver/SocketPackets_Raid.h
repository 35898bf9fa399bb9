/*
 * Adds the raid packets and the 64-bit list they need. FriendInSquare has one Fields for both
 * directions, and the type of io picks the Int64List overload that writes or reads.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Wire.h"

// The real-time raid room's packets, in wire order as the others.
namespace devserver::packets {

constexpr std::int16_t kFriendInSquareReq = 4153;
constexpr std::int16_t kFriendInSquareAck = 4154;
constexpr std::int16_t kRaidStartReq = 4165;
constexpr std::int16_t kRaidStartAck = 4166;

// A list of account numbers, written as the client's 64-bit lists are.
inline void Int64List(wire::Writer& io, const std::vector<std::int64_t>& list)
{
    io.List("Int64", static_cast<std::int32_t>(list.size()));
    for (const std::int64_t value : list) {
        io.Field(value);
    }
}

inline void Int64List(wire::Reader& io, std::vector<std::int64_t>& list)
{
    std::int32_t count = 0;
    if (!io.List("Int64", count)) {
        return;
    }
    // The count comes from the frame, so the loop also ends at the first failed read, and no
    // memory is reserved by it.
    for (std::int32_t index = 0; index < count && io.Ok(); ++index) {
        std::int64_t value = 0;
        io.Field(value);
        // A failed read leaves value at 0, which must not enter the list as an account number.
        if (io.Ok()) {
            list.push_back(value);
        }
    }
}

struct FriendInSquare {
    std::vector<std::int64_t> lstFriend;

    template <class IO> void Fields(IO& io) { Int64List(io, lstFriend); }
};

struct RaidStartAck {
    std::uint8_t btResult = 0;
    std::int32_t nGroup = 0;
    std::int32_t nMapID = 0;
    std::string strIP;
    std::int32_t nPort = 0;

    template <class IO> void Fields(IO& io)
    {
        io.Field(btResult);
        io.Field(nGroup);
        io.Field(nMapID);
        io.Field(strIP);
        io.Field(nPort);
    }
};

} // namespace devserver::packets
