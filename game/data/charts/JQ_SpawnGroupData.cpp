#include "game/data/charts/JQ_SpawnGroupData.h"

#include "engine/core/NumberText.h"

#include "game/data/charts/JQ_SpawnData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Util.h"

void JQ_SpawnGroupData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iCountMIN = JQ_JSONCtrl::GetINT(vNode, "iCountMIN", m_iCountMIN);
    m_iCountMAX = JQ_JSONCtrl::GetINT(vNode, "iCountMAX", m_iCountMAX);
    m_iRate = JQ_JSONCtrl::GetINT(vNode, "iRate", m_iRate);
}

std::vector<Shared<JQ_SpawnData>> JQ_SpawnGroupData::Pick() const
{
    std::vector<Shared<JQ_SpawnData>> vPicked;
    if (m_vSpawnData.empty()) {
        return vPicked;
    }
    // A rate of 0 still fires on a draw of 0; peers rely on the same draws.
    if (m_iRate < JQ_Util::Random(m_iRateMAX)) {
        return vPicked;
    }
    // A range whose lower end lies above the upper has no valid draw: the lower end
    // stands as the count.
    const int iCount = m_iCountMIN > m_iCountMAX
                           ? m_iCountMIN
                           : JQ_Util::Random(m_iCountMIN, engine::WrapAdd(m_iCountMAX, 1));
    std::vector<int> vRates;
    vRates.reserve(m_vSpawnData.size());
    for (const auto& vSpawn : m_vSpawnData) {
        vRates.push_back(vSpawn ? vSpawn->a_iRate() : 0);
    }
    for (const int iIndex : JQ_Util::Pick(vRates, iCount)) {
        vPicked.push_back(m_vSpawnData[static_cast<std::size_t>(iIndex)]);
    }
    return vPicked;
}
