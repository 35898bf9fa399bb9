/*
 * Names only the recipient and the text; the sender's id and name appear in CS_WHISPER_ACK.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// A whisper to one player.
class CS_WHISPER_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_WHISPER_REQ)

    std::int64_t lTarget = 0;
    std::string strText;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lTarget, strText); }
};
