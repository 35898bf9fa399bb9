/*
 * Sends a batch of CS_DEFEND_REQ bodies as one packet; Fields visits the single list, so the
 * changes keep their vector order.
 */
#pragma once

#include <utility>
#include <vector>

#include "game/net/packets/CS_DEFEND_REQ.h"

// A frame's queued unit changes.
class CS_DEFENDLIST_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_DEFENDLIST_REQ)

    CS_DEFENDLIST_REQ() = default;
    explicit CS_DEFENDLIST_REQ(std::vector<Shared<CS_DEFEND_REQ>> vDefends) : lstDefend(std::move(vDefends))
    {
    }

    std::vector<Shared<CS_DEFEND_REQ>> lstDefend;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lstDefend); }
};
