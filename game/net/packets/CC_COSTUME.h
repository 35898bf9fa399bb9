#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// One costume of a peer's character entry. Fields are the wire, in this order.
class CC_COSTUME : public W6NetLib::CBody {
    W6_BODY(CC_COSTUME)
public:
    std::int64_t m_lGUID = 0;
    int m_iCosutmeID = 0;
    int m_iUpgrade = 0;
    std::uint8_t m_btGrade = 0;
    std::uint8_t m_btElementType = 0;
    // The three granted stat types and the three parts the element applies to.
    std::vector<int> m_iSTATs;
    std::vector<int> m_iPARTs;
    // The three switches in the sender's current gear set.
    bool usePART = false;
    bool useSTAT = false;
    bool isEquip = false;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_lGUID, m_iCosutmeID, m_iUpgrade, m_btGrade, m_btElementType, m_iSTATs, m_iPARTs, usePART, useSTAT,
          isEquip);
    }
};
