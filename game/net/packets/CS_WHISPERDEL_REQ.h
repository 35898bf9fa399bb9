#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The player deleted a whisper room.
class CS_WHISPERDEL_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_WHISPERDEL_REQ)

    std::int64_t lTarget = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lTarget); }
};
