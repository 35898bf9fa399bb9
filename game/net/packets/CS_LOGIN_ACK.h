#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The login answer: 0 success, 5 the account is in use elsewhere, 6 a version mismatch.
class CS_LOGIN_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_LOGIN_ACK)

    int nResult = 0;
    std::int64_t lUserID = 0;
    int nGroupID = 0;
    std::uint8_t btTeam = 0;
    std::int64_t lSeqNo = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(nResult, lUserID, nGroupID, btTeam, lSeqNo); }
};
