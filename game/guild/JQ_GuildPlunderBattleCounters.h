#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"

// Reads the live battle counters safely: the packet's lists are parallel, but an entry
// counts only where the number, both counters and the core time are all present.
class JQ_PlunderBattleCounters {
public:
    explicit JQ_PlunderBattleCounters(const CS_GUILDBATTLEINFO_ACK& vMSG)
        : m_iCount(std::min({vMSG.lstGuildNo.size(), vMSG.lstAtkCount.size(), vMSG.lstDefCount.size(),
                             vMSG.lstSecond.size()})),
          m_vMSG(vMSG)
    {
    }

    // Entries 0 to Count() - 1 hold every list.
    std::size_t Count() const { return m_iCount; }

    // The first whole entry of that guild or team number.
    std::optional<std::size_t> Find(int iNumber) const
    {
        for (std::size_t i = 0; i < m_iCount; ++i) {
            if (m_vMSG.lstGuildNo[i] == iNumber) {
                return i;
            }
        }
        return std::nullopt;
    }

private:
    std::size_t m_iCount;
    const CS_GUILDBATTLEINFO_ACK& m_vMSG;
};
