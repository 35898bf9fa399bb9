#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_OBJBase.h"

class JQ_ReinforceMaterialInfo;

enum class JQ_ResourceType : std::int32_t;

// The reinforce materials a subjugation or battlefield run has gained: the total of
// each resource and the latest jackpots.
class JQ_ReinforceMaterialData {
public:
    static constexpr std::size_t m_iJackPotLogMAX = 20;

    // Takes in one drop of the server's drop list: the account gains it and it is logged.
    void ResetData(int iTypeList, int iCountList, bool bJackpot);
    void AddLog(JQ_ResourceType eType, int iCount, bool bJackPot);

    // The first entry of the server's drop list not yet taken in.
    int a_iReceiveIndex() const { return m_iReceiveIndex; }
    void a_iReceiveIndex(int iIndex) { m_iReceiveIndex = iIndex; }
    // Oldest first, at most twenty.
    const std::vector<Shared<JQ_ReinforceMaterialInfo>>& a_vJackPotLog() const { return m_vJackPotLog; }
    const engine::OrderedMap<JQ_ResourceType, int>& a_DicLog() const { return m_DicLog; }

private:
    int m_iReceiveIndex = 0;
    std::vector<Shared<JQ_ReinforceMaterialInfo>> m_vJackPotLog;
    engine::OrderedMap<JQ_ResourceType, int> m_DicLog;
};
