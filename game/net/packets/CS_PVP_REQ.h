#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// Asks for an arena match.
class CS_PVP_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_PVP_REQ)

    // 0 for any opponent.
    std::int64_t lTargetID = 0;
    int nMapID = 0;
    int iArenaSerialNo = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lTargetID, nMapID, iArenaSerialNo); }
};
