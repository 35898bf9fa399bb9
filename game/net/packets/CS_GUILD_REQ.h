#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// A guild change for the other members, after the server call made it.
class CS_GUILD_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_GUILD_REQ)

    std::uint8_t btAction = 0;
    std::int64_t lTarget = 0;
    int iValue = 0;
    std::string strName;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btAction, lTarget, iValue, strName); }
};
