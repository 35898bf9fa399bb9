#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// A character gives up its arena fight.
class CC_ARENAGIVEUP : public W6NetLib::CBody {
    W6_BODY(CC_ARENAGIVEUP)
public:
    std::int64_t m_lUnitID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(m_lUnitID); }
};
