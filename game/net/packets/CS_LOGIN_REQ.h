#pragma once

#include <cstdint>
#include <string>

#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/W6Packet.h"

// The first packet on every session after connecting.
class CS_LOGIN_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_LOGIN_REQ)

    GROUP_TYPE eType = GROUP_TYPE::GAME_ROOM;
    std::int64_t lUserID = 0;
    std::string strName;
    int nGroupID = 0;
    int nMapID = 0;
    // Game room only: the play scene's game has started.
    bool bGameStarted = false;
    int nTerriGuildID = 0;
    int nCSVersion = 0;
    // The sequence number of the last login or group-change answer.
    std::int64_t lSeqNo = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(eType, lUserID, strName, nGroupID, nMapID, bGameStarted, nTerriGuildID, nCSVersion, lSeqNo);
    }
};
