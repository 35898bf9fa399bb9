/*
 * Carries the leaver's name beside the id, so a receiver can show it without a lookup.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// A user left the group.
class CS_LEAVE_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_LEAVE_ACK)

    std::int64_t lUserID = 0;
    std::string strName;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lUserID, strName); }
};
