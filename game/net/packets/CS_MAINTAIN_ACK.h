/*
 * Carries no fields; the packet's arrival is the whole message.
 */
#pragma once

#include "game/net/packets/W6Packet.h"

// The server announces maintenance.
class CS_MAINTAIN_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_MAINTAIN_ACK)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
