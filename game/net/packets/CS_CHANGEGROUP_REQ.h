#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// Moves a session to another group or map.
class CS_CHANGEGROUP_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_CHANGEGROUP_REQ)

    int nGroup = 0;
    int nMapID = 0;
    // The user to join, else 0.
    std::int64_t lTargetID = 0;
    bool IsInvite = false;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(nGroup, nMapID, lTargetID, IsInvite); }
};
