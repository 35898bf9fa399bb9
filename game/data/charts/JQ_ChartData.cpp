/*
 * Reads a row's id, stores the row under that id and looks up its triggers by kind.
 */
#include "game/data/charts/JQ_ChartData.h"

#include "game/data/charts/JQ_ChartDB.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_ChartData)

void JQ_ChartData::RegData(JQ_ChartDB& vDB)
{
    if (m_iID > 0) {
        vDB.PushData(SelfAs<JQ_ChartData>());
    }
}

void JQ_ChartData::Load(const engine::Json& vNode)
{
    // Without "iID" a new row keeps 0, and RegData then drops it.
    m_iID = JQ_JSONCtrl::GetINT(vNode, "iID", m_iID);
}

JQ_ChartData::TriggerList JQ_ChartData::GetTriggers(JQ_TriggerType eType) const
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vTriggers.size() ? m_vTriggers[iIndex] : TriggerList{};
}
