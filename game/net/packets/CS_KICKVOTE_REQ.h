/*
 * Carries one yes-or-no flag and no target id, unlike CS_KICKVOTESTART_REQ.
 */
#pragma once

#include "game/net/packets/W6Packet.h"

// This player's vote.
class CS_KICKVOTE_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_KICKVOTE_REQ)

    bool bAgree = false;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(bAgree); }
};
