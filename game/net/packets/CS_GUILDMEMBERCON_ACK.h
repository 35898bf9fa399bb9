/*
 * Matches two lists by index: iCount[i] is the member count of the guild number in iGuild[i].
 */
#pragma once

#include <vector>

#include "game/net/packets/W6Packet.h"

// Member counts per guild; parallel lists.
class CS_GUILDMEMBERCON_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_GUILDMEMBERCON_ACK)

    std::vector<int> iGuild;
    std::vector<int> iCount;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iGuild, iCount); }
};
