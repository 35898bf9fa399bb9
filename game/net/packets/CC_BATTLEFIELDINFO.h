#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// The battlefield scoreboard, sent to one newcomer.
class CC_BATTLEFIELDINFO : public W6NetLib::CBody {
    W6_BODY(CC_BATTLEFIELDINFO)
public:
    int m_iTeamBlueKill = 0;
    int m_iTeamRedKill = 0;
    int m_iBlueKill = 0;
    int m_iRedKill = 0;
    // The users of the squad monsters' damage tables.
    std::vector<std::int64_t> m_lstUserID;
    // Parallel to m_lstUserID.
    std::vector<int> m_iDamage;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_iTeamBlueKill, m_iTeamRedKill, m_iBlueKill, m_iRedKill, m_lstUserID, m_iDamage);
    }
};
