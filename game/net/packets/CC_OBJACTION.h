#pragma once

#include "game/net/packets/W6Packet.h"

// Base of the bodies that carry the state of one network object (trigger, action,
// unit); a deleted one says the object is gone.
class CC_OBJACTION : public W6NetLib::CBody {
    W6_BODY(CC_OBJACTION)
public:
    bool m_bDeleted = false;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(m_bDeleted); }
};
