/*
 * Carries who achieved something, which chat group it is for, and a text key with two integers and
 * two strings as values for the line.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/net/packets/W6Packet.h"

// An achievement line for a chat group, formatted by its text key.
class CS_SHOWOFF : public W6NetLib::CBody {
    W6_PACKET(CS_SHOWOFF)

    std::int64_t lUserID = 0;
    std::string strName;
    GROUP_TYPE eType = GROUP_TYPE::GAME_ROOM;
    SHOW_TYPE eShowType = SHOW_TYPE::None;
    // A SHOW_KIND.
    std::uint8_t btShowKind = 0;
    std::uint8_t btGuild = 0;
    std::string strShowKey;
    // A SHOW_ACTION_TYPE.
    std::uint8_t btAction = 0;
    int iValue1 = 0;
    int iValue2 = 0;
    std::string strValue1;
    std::string strValue2;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        // The visiting order is the packet's layout, so moving a field here would break agreement
        // with the other end.
        v(lUserID, strName, eType, eShowType, btShowKind, btGuild, strShowKey, btAction, iValue1, iValue2,
          strValue1, strValue2);
    }
};
