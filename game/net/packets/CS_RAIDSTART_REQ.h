#pragma once

#include "game/net/packets/W6Packet.h"

// The host of a real-time raid room starts the raid.
class CS_RAIDSTART_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_RAIDSTART_REQ)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
