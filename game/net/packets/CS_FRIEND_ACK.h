/*
 * Pairs an action code with a name, where CS_FRIEND_REQ pairs the code with a 64-bit target id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// A friend action concerning the player.
class CS_FRIEND_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_FRIEND_ACK)

    std::uint8_t btType = 0;
    std::string strName;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btType, strName); }
};
