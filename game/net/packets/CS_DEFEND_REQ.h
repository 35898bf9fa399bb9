#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// A change of a unit's HP, life or experience that the room must apply.
class CS_DEFEND_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_DEFEND_REQ)

    // 0 hit, 1 full heal, 2 revival, 3 potion, 4 experience.
    std::uint8_t m_btAction = 0;
    std::uint8_t m_btAttackTYPE = 0;
    // Attacker's host id, next revival value or experience, by the action.
    std::int64_t m_lAttackHost = 0;
    std::uint8_t m_btTargetTYPE = 0;
    std::int64_t m_lTargetID = 0;
    int m_iDamage = 0;
    bool m_bDie = false;
    // Damage types of a hit's parts.
    std::vector<int> m_vDT;
    // Parallel to m_vDT.
    std::vector<int> m_vDV;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_btAction, m_btAttackTYPE, m_lAttackHost, m_btTargetTYPE, m_lTargetID, m_iDamage, m_bDie, m_vDT,
          m_vDV);
    }
};
