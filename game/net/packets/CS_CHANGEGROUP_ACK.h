#pragma once

#include <cstdint>
#include <string>

#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/W6Packet.h"

// The new group of a session, and the endpoint to reconnect to when it names one.
class CS_CHANGEGROUP_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_CHANGEGROUP_ACK)

    int nGroup = 0;
    std::string strIP;
    int nPort = 0;
    std::uint8_t btTeam = 0;
    int nMapID = 0;
    // The session the answer is for.
    GROUP_TYPE eType = GROUP_TYPE::GAME_ROOM;
    std::uint8_t btResult = 0;
    std::int64_t lTargetID = 0;
    std::int64_t lSeqNo = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(nGroup, strIP, nPort, btTeam, nMapID, eType, btResult, lTargetID, lSeqNo);
    }
};
