/*
 * Holds one team's result in single integers rather than lists, so each further team needs its own
 * packet.
 */
#pragma once

#include "game/net/packets/W6Packet.h"

// A guild's result of a plunder.
class CS_PLUNDERRESULT_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_PLUNDERRESULT_ACK)

    int iTeam = 0;
    int iRank = 0;
    int iBattlePoint = 0;
    int iGuildHonor = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(iTeam, iRank, iBattlePoint, iGuildHonor); }
};
