#pragma once

#include <vector>

#include "game/net/packets/W6Packet.h"

// One learned skill of a character's entry.
class CC_SKILL : public W6NetLib::CBody {
    W6_BODY(CC_SKILL)
public:
    // In the skill record's order.
    std::vector<int> m_vLevels;
    int m_iSkillID = 0;
    bool m_bEquip = false;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(m_vLevels, m_iSkillID, m_bEquip); }
};
