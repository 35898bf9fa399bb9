#pragma once

#include <vector>

#include "game/net/lib/CPacket.h"
#include "game/net/packets/W6Packet.h"

// Many object actions in one packet: each item is a whole CS_OBJACTION frame with its
// own header and pre-data; only the outer packet is scrambled.
class CS_OBJACTIONLIST : public W6NetLib::CBody {
    W6_PACKET(CS_OBJACTIONLIST)

    std::vector<W6NetLib::CPacket> lstObjAction;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lstObjAction); }
};
