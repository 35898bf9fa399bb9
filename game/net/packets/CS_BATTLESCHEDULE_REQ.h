#pragma once

#include "game/net/packets/W6Packet.h"

// Declared by the protocol; this client never asks.
class CS_BATTLESCHEDULE_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_BATTLESCHEDULE_REQ)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
