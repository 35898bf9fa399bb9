#pragma once

#include "game/net/packets/W6Packet.h"

// One ancient-force set of a character's entry.
class CC_ANCIENT : public W6NetLib::CBody {
    W6_BODY(CC_ANCIENT)
public:
    int m_iGroupID = 0;
    bool m_bApplying = false;
    bool m_bLiberate = false;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(m_iGroupID, m_bApplying, m_bLiberate); }
};
