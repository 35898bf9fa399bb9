#pragma once

#include "game/net/packets/W6Packet.h"

// The day's plunder has ended.
class CS_PLUNDERREWARD_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_PLUNDERREWARD_ACK)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
