/*
 * Reports one fight's scores with the player's account, two guild numbers and a result byte;
 * CS_PLUNDERPOINT_ACK carries back only the account, guild points and rank.
 */
#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The player's points after a territory fight ended.
class CS_PLUNDERPOINT_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_PLUNDERPOINT_REQ)

    std::int64_t lAccountNo = 0;
    int iGuildNo = 0;
    int iPoint = 0;
    int iPlunderPoint = 0;
    int iBattlePoint = 0;
    int iDefGuildNo = 0;
    std::uint8_t btWin = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(lAccountNo, iGuildNo, iPoint, iPlunderPoint, iBattlePoint, iDefGuildNo, btWin);
    }
};
