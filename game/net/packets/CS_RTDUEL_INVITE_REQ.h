#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// Invites a player to a real-time duel.
class CS_RTDUEL_INVITE_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_RTDUEL_INVITE_REQ)

    std::int64_t lTargetID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lTargetID); }
};
