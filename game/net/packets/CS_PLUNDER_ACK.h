/*
 * Answers CS_PLUNDER_REQ with the room's group, map, address and port; btResult is visited first,
 * ahead of the fields it governs.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// The plunder's game room, when btResult is 0.
class CS_PLUNDER_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_PLUNDER_ACK)

    std::uint8_t btResult = 0;
    int nGroup = 0;
    int nMapID = 0;
    std::string strIP;
    int nPort = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btResult, nGroup, nMapID, strIP, nPort); }
};
