#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// A whisper; also the echo of the player's own.
class CS_WHISPER_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_WHISPER_ACK)

    std::int64_t lSender = 0;
    std::string strSenderName;
    std::string strText;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(lSender, strSenderName, strText); }
};
