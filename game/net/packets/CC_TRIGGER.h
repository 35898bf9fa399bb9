#pragma once

#include <vector>

#include "game/net/packets/CC_OBJACTION.h"

// The live counts of one stage trigger, relayed as an object action.
class CC_TRIGGER : public CC_OBJACTION {
    W6_BODY(CC_TRIGGER)
public:
    // Per-condition counters in order; empty when deleted.
    std::vector<int> m_vCounts;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        CC_OBJACTION::Fields(v);
        v(m_vCounts);
    }
};
