/*
 * Names a map and a guild number; CS_PLUNDER_ACK answers with the game room.
 */
#pragma once

#include "game/net/packets/W6Packet.h"

// Asks to enter a plunder.
class CS_PLUNDER_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_PLUNDER_REQ)

    int iMapID = 0;
    int iGuildNo = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iMapID, iGuildNo); }
};
