#pragma once

#include <cstdint>
#include <string>

#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/net/packets/W6Packet.h"

// A chat line relayed to the other members of its chat group.
class CC_CHAT : public W6NetLib::CBody {
    W6_BODY(CC_CHAT)
public:
    GROUP_TYPE m_eTYPE = GROUP_TYPE::GAME_ROOM;
    // Always 0 as sent; no receiver reads it.
    int m_iGameGroupID = 0;
    // The sender's character unit in a networked scene, else 0.
    std::int64_t m_lUnitID = 0;
    SHOW_TYPE m_eShowType = SHOW_TYPE::None;
    // Count (no kind) for a typed line, as its sender sets it; like every field it
    // starts at zero.
    SHOW_KIND m_eShowKind = SHOW_KIND::Level;
    std::string m_strNAME;
    std::string m_strMSG;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_eTYPE, m_iGameGroupID, m_lUnitID, m_eShowType, m_eShowKind, m_strNAME, m_strMSG);
    }
};
