#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// A squad monster died by the player's hand.
class CS_MONITEMDROP_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_MONITEMDROP_REQ)

    int iSpawnID = 0;
    // The users that share its reward.
    std::vector<std::int64_t> lstUserID;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iSpawnID, lstUserID); }
};
