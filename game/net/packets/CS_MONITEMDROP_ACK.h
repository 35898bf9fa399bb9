/*
 * Spreads each reward over four lists: index i in type, count, jackpot flag and gain means the
 * same reward.
 */
#pragma once

#include <vector>

#include "game/net/packets/W6Packet.h"

// The material rewards; parallel lists.
class CS_MONITEMDROP_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_MONITEMDROP_ACK)

    std::vector<int> lstType;
    std::vector<int> lstCount;
    std::vector<bool> lstJackPot;
    std::vector<int> lstGain;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lstType, lstCount, lstJackPot, lstGain); }
};
