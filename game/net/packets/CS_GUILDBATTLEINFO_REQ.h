#pragma once

#include "game/net/packets/W6Packet.h"

// Asks for the guild battle state.
class CS_GUILDBATTLEINFO_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_GUILDBATTLEINFO_REQ)

    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
