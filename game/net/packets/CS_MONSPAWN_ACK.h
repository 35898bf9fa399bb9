#pragma once

#include "game/net/packets/W6Packet.h"

// A spawn group the play scene spawns now.
class CS_MONSPAWN_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_MONSPAWN_ACK)

    int iSpawnID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iSpawnID); }
};
