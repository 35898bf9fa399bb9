/*
 * Reads one level row: the base takes the id, then the skill, level and costs follow, each 0 when
 * absent.
 */
#include "game/data/charts/JQ_CharSkillLevelData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_CharSkillLevelData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iSkillID = JQ_JSONCtrl::GetINT(vNode, "iSkillID", 0);
    m_iLevel = JQ_JSONCtrl::GetINT(vNode, "iLevel", 0);
    m_iGoldCost = JQ_JSONCtrl::GetINT(vNode, "iGoldCost", 0);
    m_iZiroCost = JQ_JSONCtrl::GetINT(vNode, "iZiroCost", 0);
    // The sheet's key is iNeedLevel, shorter than the member's name.
    m_iNeedCharLevel = JQ_JSONCtrl::GetINT(vNode, "iNeedLevel", 0);
}
