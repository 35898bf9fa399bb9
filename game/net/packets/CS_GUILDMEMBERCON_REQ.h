#pragma once

#include <vector>

#include "game/net/packets/W6Packet.h"

// Guild numbers to count the members of.
class CS_GUILDMEMBERCON_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_GUILDMEMBERCON_REQ)

    std::vector<int> iGuild;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iGuild); }
};
