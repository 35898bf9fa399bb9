#pragma once

#include <string>

#include "game/net/packets/W6Packet.h"

// The server's announcement lines, separated by backslashes.
class CS_ADVERTISEMENT_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_ADVERTISEMENT_ACK)

    std::string strAD;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(strAD); }
};
