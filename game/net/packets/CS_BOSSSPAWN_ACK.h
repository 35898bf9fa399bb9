#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// A subjugation field boss appeared (action 1) or was removed (0).
class CS_BOSSSPAWN_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_BOSSSPAWN_ACK)

    int iMapID = 0;
    int iChannel = 0;
    std::uint8_t btAction = 0;
    // The spawn-group row of the boss.
    int nSpawnID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iMapID, iChannel, btAction, nSpawnID); }
};
