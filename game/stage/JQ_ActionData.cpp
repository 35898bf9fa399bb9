/*
 * Reads one action row of the stage file into typed fields. The parameter count is read first,
 * because it decides how many numbered parameter keys are looked up.
 */
#include "game/stage/JQ_ActionData.h"

#include <algorithm>
#include <string>

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ActionData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_fResetDelay = JQ_JSONCtrl::GetFLOAT(vNode, "fResetDelay", m_fResetDelay);
    m_fLoopDelay = JQ_JSONCtrl::GetFLOAT(vNode, "fLoopDelay", m_fLoopDelay);
    m_eType = static_cast<JQ_ActionType>(JQ_JSONCtrl::GetBYTE(vNode, "btType", 0));
    m_bIsLocalAction = JQ_JSONCtrl::GetBYTE(vNode, "btIsLocalAction", 0) != 0;
    m_bAutoReset = JQ_JSONCtrl::GetBYTE(vNode, "btAutoReset", 0) != 0;
    m_bAutoLoop = JQ_JSONCtrl::GetBYTE(vNode, "btAutoLoop", 0) != 0;
    m_iParamCount = JQ_JSONCtrl::GetINT(vNode, "iParamCount", m_iParamCount);
    m_iTriggerID = JQ_JSONCtrl::GetINT(vNode, "iTriggerID", m_iTriggerID);
    // A row cannot list more parameters than it has keys; a larger count is damage.
    m_iParamCount = std::min(m_iParamCount, static_cast<int>(vNode.Count()));

    m_vParam.clear();
    for (int i = 0; i < m_iParamCount; ++i) {
        // A missing key gives 0, so later parameters keep their index.
        m_vParam.push_back(JQ_JSONCtrl::GetINT(vNode, "iParam" + std::to_string(i), 0));
    }
}
