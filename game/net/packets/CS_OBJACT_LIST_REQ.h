#pragma once

#include "game/net/packets/W6Packet.h"

// Asks for the room's current objects, which arrive as object actions.
class CS_OBJACT_LIST_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_OBJACT_LIST_REQ)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
