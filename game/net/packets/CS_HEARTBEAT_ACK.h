#pragma once

#include "game/net/packets/W6Packet.h"

// Declared by the protocol; liveness is the connection's own probe.
class CS_HEARTBEAT_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_HEARTBEAT_ACK)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
