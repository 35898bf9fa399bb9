/*
 * Returns the guild's totals next to an account number, while CS_PLUNDERPOINT_REQ reports the
 * scores of a single fight.
 */
#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The guild's plunder points and rank.
class CS_PLUNDERPOINT_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_PLUNDERPOINT_ACK)

    std::int64_t lAccountNo = 0;
    int iGuildPoint = 0;
    int iGuildRank = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lAccountNo, iGuildPoint, iGuildRank); }
};
