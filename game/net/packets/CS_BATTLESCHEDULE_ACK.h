/*
 * Entry i of iStart goes with entry i of iDuration; Fields visits all starts before the durations.
 */
#pragma once

#include <vector>

#include "game/net/packets/W6Packet.h"

// The battle schedules; parallel lists.
class CS_BATTLESCHEDULE_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_BATTLESCHEDULE_ACK)

    std::vector<int> iStart;
    std::vector<int> iDuration;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iStart, iDuration); }
};
