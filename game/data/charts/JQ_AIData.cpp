/*
 * Reads one AI rule row and holds the link to its skill, which is set separately after loading.
 * Numeric columns fall back to the member's present value, so a missing column leaves it
 * unchanged, while the two flags fall back to off.
 */
#include "game/data/charts/JQ_AIData.h"

#include <algorithm>
#include <string>

#include "game/data/charts/JQ_UnitSkillData.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_AIData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_fReuseTime = JQ_JSONCtrl::GetFLOAT(vNode, "fReuseTime", m_fReuseTime);
    m_fReviseMIN = JQ_JSONCtrl::GetFLOAT(vNode, "fReviseMIN", m_fReviseMIN);
    m_fReviseMAX = JQ_JSONCtrl::GetFLOAT(vNode, "fReviseMAX", m_fReviseMAX);
    m_fRangeMIN = JQ_JSONCtrl::GetFLOAT(vNode, "fRangeMIN", m_fRangeMIN);
    m_fRangeMAX = JQ_JSONCtrl::GetFLOAT(vNode, "fRangeMAX", m_fRangeMAX);
    m_fDelay = JQ_JSONCtrl::GetFLOAT(vNode, "fDelay", m_fDelay);
    m_iParamCount = JQ_JSONCtrl::GetINT(vNode, "iParamCount", m_iParamCount);
    m_iUnitID = JQ_JSONCtrl::GetINT(vNode, "iUnitID", m_iUnitID);
    m_iNextID = JQ_JSONCtrl::GetINT(vNode, "iNextID", m_iNextID);
    m_iSetID = JQ_JSONCtrl::GetINT(vNode, "iSetID", m_iSetID);
    m_iSkill = JQ_JSONCtrl::GetINT(vNode, "iSkill", m_iSkill);
    m_iRate = JQ_JSONCtrl::GetINT(vNode, "iRate", m_iRate);
    m_bNeedLastHIT = JQ_JSONCtrl::GetBYTE(vNode, "btNeedLastHIT", 0) != 0;
    m_bReTarget = JQ_JSONCtrl::GetBYTE(vNode, "btReTarget", 0) != 0;
    // A row cannot hold more parameters than it has keys; a larger count is damage and
    // would stall the load.
    m_iParamCount = std::min(m_iParamCount, static_cast<int>(vNode.Count()));
    // Emptied first so that a second load replaces the parameters instead of appending to them. A
    // count of zero or less leaves the list empty.
    m_vParam.clear();
    for (int i = 0; i < m_iParamCount; ++i) {
        m_vParam.push_back(JQ_JSONCtrl::GetINT(vNode, "iParam" + std::to_string(i), 0));
    }
}

Shared<JQ_UnitSkillData> JQ_AIData::a_vSkill() const
{
    // The row keeps only a Ref to the skill, so the lock is tried on each call and the result has
    // to be checked before use.
    return m_vSkill.TryLock();
}

void JQ_AIData::a_vSkill(const Shared<JQ_UnitSkillData>& vSkill)
{
    m_vSkill = vSkill;
}
