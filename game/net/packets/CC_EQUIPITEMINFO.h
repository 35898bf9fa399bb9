#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// The sender's changed gear after a gear-set shift; the lists are parallel, one entry an item.
class CC_EQUIPITEMINFO : public W6NetLib::CBody {
    W6_BODY(CC_EQUIPITEMINFO)
public:
    std::int64_t m_lUnitID = 0;
    std::vector<int> m_iItemID;
    std::vector<int> m_iTranscendence;
    std::vector<int> m_iReinforce;
    std::vector<int> m_iUpgrade;
    std::vector<std::uint8_t> m_btGrade;
    std::vector<std::int64_t> m_lGUID;
    std::vector<std::vector<int>> m_iOption;
    std::vector<std::vector<float>> m_fOptionRate;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_lUnitID, m_iItemID, m_iTranscendence, m_iReinforce, m_iUpgrade, m_btGrade, m_lGUID, m_iOption,
          m_fOptionRate);
    }
};
