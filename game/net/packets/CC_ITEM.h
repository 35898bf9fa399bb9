#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// One equipped gear item of a character's entry.
class CC_ITEM : public W6NetLib::CBody {
    W6_BODY(CC_ITEM)
public:
    int m_iItemID = 0;
    int m_iTranscendence = 0;
    int m_iReinforce = 0;
    int m_iUpgrade = 0;
    // Option row ids, one per option.
    std::vector<int> m_iOption;
    // Parallel to m_iOption.
    std::vector<float> m_fOptionRate;
    std::uint8_t m_btGrade = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_iItemID, m_iTranscendence, m_iReinforce, m_iUpgrade, m_iOption, m_fOptionRate, m_btGrade);
    }
};
