#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// A unit's change echoed to the room, in the fields and order of the request.
class CS_DEFEND_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_DEFEND_ACK)

    // A byte despite its name.
    std::uint8_t m_bAction = 0;
    std::uint8_t m_btAttackTYPE = 0;
    std::int64_t m_lAttackHost = 0;
    std::uint8_t m_btTargetTYPE = 0;
    std::int64_t m_lTargetID = 0;
    int m_iDamage = 0;
    bool m_bDie = false;
    std::vector<int> m_vDT;
    std::vector<int> m_vDV;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_bAction, m_btAttackTYPE, m_lAttackHost, m_btTargetTYPE, m_lTargetID, m_iDamage, m_bDie, m_vDT,
          m_vDV);
    }
};
