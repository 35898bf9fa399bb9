#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The answer to an item save, with the serial number the item gets.
class CS_SAVESTAGEITEM_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_SAVESTAGEITEM_ACK)

    int nResult = 0;
    int nIndex = 0;
    std::int64_t lGUID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(nResult, nIndex, lGUID); }
};
