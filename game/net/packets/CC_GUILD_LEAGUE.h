/*
 * Carries the unit id, then the league, symbol id and name of the guild; reordering them in Fields
 * changes the wire layout.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/packets/W6Packet.h"

// The sender's guild badge.
class CC_GUILD_LEAGUE : public W6NetLib::CBody {
    W6_BODY(CC_GUILD_LEAGUE)
public:
    std::int64_t m_lUnitID = 0;
    int m_iGuildLeague = 0;
    int m_iGuildSymbolID = 0;
    std::string m_strGuildName;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_lUnitID, m_iGuildLeague, m_iGuildSymbolID, m_strGuildName);
    }
};
