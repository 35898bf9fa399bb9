#pragma once

#include "game/net/packets/W6Packet.h"

// The session leaves its group.
class CS_LEAVE_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_LEAVE_REQ)

    int nGroupID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(nGroupID); }
};
