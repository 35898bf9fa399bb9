#pragma once

#include <vector>

#include "game/net/packets/CS_DEFEND_ACK.h"

// Echoed unit changes, handled in list order.
class CS_DEFENDLIST_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_DEFENDLIST_ACK)

    std::vector<Shared<CS_DEFEND_ACK>> lstDefend;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lstDefend); }
};
