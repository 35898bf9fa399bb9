#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The gold and experience gained so far in a networked stage.
class CS_SAVESTAGERESOURCE_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_SAVESTAGERESOURCE_REQ)

    int nGameDB = 0;
    std::int64_t lCharNo = 0;
    // Numbers the save; the answer echoes it.
    int nIndex = 0;
    std::int64_t lGold = 0;
    std::int64_t lExp = 0;
    std::int64_t lPotion = 0;
    // 1 at the stage's end.
    std::uint8_t btEnd = 0;
    int nStageID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(nGameDB, lCharNo, nIndex, lGold, lExp, lPotion, btEnd, nStageID);
    }
};
