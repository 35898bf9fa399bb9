#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The new base position of the sender's main character.
class CC_FIXLOCATION : public W6NetLib::CBody {
    W6_BODY(CC_FIXLOCATION)
public:
    // Host id of the unit; only that unit takes the body.
    std::int64_t m_lUnitID = 0;
    float m_fBasePosX = 0.0f;
    float m_fBasePosY = 0.0f;
    float m_fBasePosZ = 0.0f;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(m_lUnitID, m_fBasePosX, m_fBasePosY, m_fBasePosZ); }
};
