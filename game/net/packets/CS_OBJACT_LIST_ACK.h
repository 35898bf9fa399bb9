#pragma once

#include "game/net/packets/W6Packet.h"

// Ends the room's object list.
class CS_OBJACT_LIST_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_OBJACT_LIST_ACK)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
