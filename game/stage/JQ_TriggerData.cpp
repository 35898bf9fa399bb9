#include "game/stage/JQ_TriggerData.h"

#include <algorithm>
#include <string>

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_TriggerData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iParamCount = JQ_JSONCtrl::GetINT(vNode, "iParamCount", m_iParamCount);
    m_iTrapCount = JQ_JSONCtrl::GetINT(vNode, "iTrapCount", m_iTrapCount);
    m_iStep = JQ_JSONCtrl::GetINT(vNode, "iStep", m_iStep);
    m_bIsLocalTrigger = JQ_JSONCtrl::GetBYTE(vNode, "btIsLocalTrigger", 0) != 0;
    m_eTrapType = static_cast<JQ_TrapType>(JQ_JSONCtrl::GetBYTE(vNode, "btTrapType", 0));
    m_eType = static_cast<JQ_TriggerType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", 0));
    // A row cannot list more entries than it has keys; a larger count is damage and
    // would only make the load crawl through keys that are not there.
    const int iKeyCount = static_cast<int>(vNode.Count());
    m_iParamCount = std::min(m_iParamCount, iKeyCount);
    m_iTrapCount = std::min(m_iTrapCount, iKeyCount);

    m_vParam.clear();
    for (int i = 0; i < m_iParamCount; ++i) {
        m_vParam.push_back(JQ_JSONCtrl::GetINT(vNode, "iParam" + std::to_string(i), 0));
    }
    m_vCount.clear();
    m_vTrap.clear();
    m_dicTRAP.clear();
    for (int i = 0; i < m_iTrapCount; ++i) {
        const auto strIndex = std::to_string(i);
        m_vCount.push_back(JQ_JSONCtrl::GetINT(vNode, "iCount" + strIndex, 0));
        const int iTrap = JQ_JSONCtrl::GetINT(vNode, "iTrap" + strIndex, 0);
        m_vTrap.push_back(iTrap);
        // A trap named twice keeps its first slot; the later slot can never be reached.
        if (!m_dicTRAP.contains(iTrap)) {
            m_dicTRAP.insert_or_assign(iTrap, i);
        }
    }
}
