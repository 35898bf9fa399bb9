#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// Invites a player into the sender's room.
class CS_FRIENDINVITE_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_FRIENDINVITE_REQ)

    std::int64_t lTargetID = 0;
    int nGroupID = 0;
    int nMapID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lTargetID, nGroupID, nMapID); }
};
