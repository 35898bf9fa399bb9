/*
 * Names the inviter by the same lInvitorID that CS_RTDUEL_INVITE_ACK delivers, together with a
 * result and a map.
 */
#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The answer to a duel invitation.
class CS_RTDUEL_ANSWER_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_RTDUEL_ANSWER_REQ)

    std::uint8_t btResult = 0;
    std::int64_t lInvitorID = 0;
    int nMapID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btResult, lInvitorID, nMapID); }
};
