#pragma once

#include "game/net/packets/W6Packet.h"

// The empty body: what a carrier holds before it is filled, or when its sub id names
// no body class.
class CC_NONE : public W6NetLib::CBody {
    W6_BODY(CC_NONE)
public:
    void Fields(W6NetLib::CFieldVisitor& v) override {}
};
