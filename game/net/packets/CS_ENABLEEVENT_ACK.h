#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// Every running event, replacing the known ones; parallel lists, one entry an event.
class CS_ENABLEEVENT_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_ENABLEEVENT_ACK)

    std::vector<int> iID;
    std::vector<std::uint8_t> btType;
    std::vector<std::uint8_t> btTarget;
    std::vector<int> iValue;
    std::vector<double> dDuration;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iID, btType, btTarget, iValue, dDuration); }
};
