/*
 * Answers a save by echoing its nIndex; experience is visited before gold, the reverse of their
 * order in CS_SAVESTAGERESOURCE_REQ.
 */
#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The answer to a resource save.
class CS_SAVESTAGERESOURCE_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_SAVESTAGERESOURCE_ACK)

    int nResult = 0;
    int nIndex = 0;
    std::int64_t lExp = 0;
    std::int64_t lGold = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(nResult, nIndex, lExp, lGold); }
};
