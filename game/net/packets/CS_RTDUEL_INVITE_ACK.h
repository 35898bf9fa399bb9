/*
 * Carries just the inviter's id, which CS_RTDUEL_ANSWER_REQ has a field to return.
 */
#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// A duel invitation arrived.
class CS_RTDUEL_INVITE_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_RTDUEL_INVITE_ACK)

    std::int64_t lInvitorID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lInvitorID); }
};
