#pragma once

#include <cstdint>
#include <string>

#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/net/packets/W6Packet.h"

// A chat line for every group, or one also announced to the guild.
class CS_CHAT_REQ : public W6NetLib::CBody {
    W6_PACKET(CS_CHAT_REQ)

    GROUP_TYPE eType = GROUP_TYPE::GAME_ROOM;
    std::string strChat;
    SHOW_TYPE eShowType = SHOW_TYPE::None;
    std::int64_t lUnitID = 0;
    std::uint8_t btGuild = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(eType, strChat, eShowType, lUnitID, btGuild); }
};
