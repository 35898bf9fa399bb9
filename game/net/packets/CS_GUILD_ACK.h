#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// A guild change relayed to the members.
class CS_GUILD_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_GUILD_ACK)

    std::uint8_t btAction = 0;
    std::int64_t lTarget = 0;
    int iValue = 0;
    std::string strName;
    // The core timer of a destroyed guild core.
    int iSecond = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(btAction, lTarget, iValue, strName, iSecond); }
};
