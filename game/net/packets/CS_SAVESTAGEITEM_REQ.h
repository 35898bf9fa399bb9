#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// One item won in a networked stage.
class CS_SAVESTAGEITEM_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_SAVESTAGEITEM_REQ)

    int iGameDB = 0;
    std::int64_t lCharNo = 0;
    // Numbers the save; the answer echoes it.
    int nIndex = 0;
    int iItemID = 0;
    std::int64_t lExp = 0;
    std::uint8_t btGrade = 0;
    std::uint8_t btLevel = 0;
    std::uint8_t btTranscend = 0;
    std::uint8_t btReinforce = 0;
    std::uint8_t btLocked = 0;
    std::uint8_t btGearSet0 = 0;
    std::uint8_t btGearSet1 = 0;
    std::uint8_t btGearSet2 = 0;
    // The item's first three options; 0 and 0.0 where it has none.
    int iOption1 = 0;
    int iOption2 = 0;
    int iOption3 = 0;
    float fOptionRate1 = 0.0f;
    float fOptionRate2 = 0.0f;
    float fOptionRate3 = 0.0f;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(iGameDB, lCharNo, nIndex, iItemID, lExp, btGrade, btLevel, btTranscend, btReinforce, btLocked,
          btGearSet0, btGearSet1, btGearSet2, iOption1, iOption2, iOption3, fOptionRate1, fOptionRate2,
          fOptionRate3);
    }
};
