#pragma once

#include <cstdint>
#include <string>

#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/net/packets/W6Packet.h"

// A chat line or announcement from the server.
class CS_CHAT_ACK : public W6NetLib::CBody {
    W6_PACKET(CS_CHAT_ACK)

    GROUP_TYPE eType = GROUP_TYPE::GAME_ROOM;
    SHOW_TYPE eShowType = SHOW_TYPE::None;
    std::string strName;
    // A text key for a chat ban.
    std::string strChat;
    std::int64_t lUnitID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(eType, eShowType, strName, strChat, lUnitID); }
};
