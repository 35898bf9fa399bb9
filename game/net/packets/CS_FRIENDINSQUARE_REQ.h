#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// Which of these users are in my room.
class CS_FRIENDINSQUARE_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_FRIENDINSQUARE_REQ)

    std::vector<std::int64_t> lstFriend;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lstFriend); }
};
