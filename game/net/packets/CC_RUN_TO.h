#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// A unit starts running to a goal.
class CC_RUN_TO : public W6NetLib::CBody {
    W6_BODY(CC_RUN_TO)
public:
    std::uint8_t m_btUnitType = 0;
    // 3 (Count) without a goal unit.
    std::uint8_t m_btGoalType = 0;
    std::int64_t m_lUnitID = 0;
    // 0 without a goal unit.
    std::int64_t m_lGoalID = 0;
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    float m_fPosZ = 0.0f;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_btUnitType, m_btGoalType, m_lUnitID, m_lGoalID, m_fPosX, m_fPosY, m_fPosZ);
    }
};
