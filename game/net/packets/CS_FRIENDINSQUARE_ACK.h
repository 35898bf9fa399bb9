#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// The users found in the room.
class CS_FRIENDINSQUARE_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_FRIENDINSQUARE_ACK)

    std::vector<std::int64_t> lstFriend;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lstFriend); }
};
