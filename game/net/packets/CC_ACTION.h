#pragma once

#include <cstdint>

#include "game/net/packets/CC_OBJACTION.h"

// The start of one stage action, relayed as an object action.
class CC_ACTION : public CC_OBJACTION {
    W6_BODY(CC_ACTION)
public:
    // The JQ_NetOBJType of the object that runs it; 0 without one.
    std::uint8_t m_btNetHostTYPE = 0;
    std::int64_t m_lNetHostID = 0;
    // Stored in the receiver's copy before it runs, so both sides draw alike.
    int m_iSEED = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        CC_OBJACTION::Fields(v);
        v(m_btNetHostTYPE, m_lNetHostID, m_iSEED);
    }
};
