/*
 * Visits a name, a group, a map and a user id in that order; CS_FRIENDINVITE_REQ puts its id first
 * instead.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// An invitation into another player's room.
class CS_FRIENDINVITE_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_FRIENDINVITE_ACK)

    std::string strName;
    int nGroupID = 0;
    int nMapID = 0;
    std::int64_t lFriendID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(strName, nGroupID, nMapID, lFriendID); }
};
