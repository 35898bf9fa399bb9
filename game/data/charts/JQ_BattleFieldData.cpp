/*
 * Copies one battlefield stage's rule columns into the row without checking or combining them; a
 * missing column reads as 0, so a reader cannot tell it from a zero written in the chart.
 */
#include "game/data/charts/JQ_BattleFieldData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_BattleFieldData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iStageID = JQ_JSONCtrl::GetINT(vNode, "iStageID", 0);
    m_fMaxBuff = JQ_JSONCtrl::GetFLOAT(vNode, "fMaxBuff", 0.0f);
    m_btMaxKill = JQ_JSONCtrl::GetBYTE(vNode, "btMaxKill", 0);
    m_btExpulsion = JQ_JSONCtrl::GetBYTE(vNode, "btExpulsion", 0);
    m_fNoActionTime = JQ_JSONCtrl::GetFLOAT(vNode, "fNoActionTime", 0.0f);
    m_btDeath = JQ_JSONCtrl::GetBYTE(vNode, "btDeath", 0);
    m_fLimitTime = JQ_JSONCtrl::GetFLOAT(vNode, "fLimitTime", 0.0f);
    m_fRate = JQ_JSONCtrl::GetFLOAT(vNode, "fRate", 0.0f);
}
