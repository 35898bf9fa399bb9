#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/packets/W6Packet.h"

// The guild battle state; parallel lists, one entry a guild.
class CS_GUILDBATTLEINFO_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_GUILDBATTLEINFO_ACK)

    std::vector<int> lstGuildNo;
    std::vector<std::string> lstGuildName;
    std::vector<int> lstSymbol;
    std::vector<int> lstTerritory;
    std::vector<std::uint8_t> lstAtkCount;
    std::vector<std::uint8_t> lstDefCount;
    std::vector<int> lstSecond;
    // The core timer of guilds not in the lists.
    int nPassSecond = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(lstGuildNo, lstGuildName, lstSymbol, lstTerritory, lstAtkCount, lstDefCount, lstSecond,
          nPassSecond);
    }
};
