/*
 * Carries one event's values with an on/off flag; bEnable is visited before dDuration and has no
 * counterpart list in CS_ENABLEEVENT_ACK.
 */
#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// One server event switched on or off.
class CS_EVENT_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_EVENT_ACK)

    int iID = 0;
    std::uint8_t btType = 0;
    std::uint8_t btTarget = 0;
    int iValue = 0;
    bool bEnable = false;
    double dDuration = 0.0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iID, btType, btTarget, iValue, bEnable, dDuration); }
};
