#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The whisper room the player is looking at; 0 for none.
class CS_WHISPERVIEW_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_WHISPERVIEW_REQ)

    std::int64_t lTargetID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lTargetID); }
};
