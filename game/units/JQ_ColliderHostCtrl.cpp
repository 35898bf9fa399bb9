/*
 * Tells colliders who strikes, with which skill and whom they have already struck. ResetData takes
 * all three from another host; while no skill is captured, both skill getters read the host unit's
 * current one.
 */
#include "game/units/JQ_ColliderHostCtrl.h"

#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_ColliderHostCtrl, FIELD(m_vHostUnit), FIELD(m_bNeedTarget), METHOD(BlockByPowerHIT),
                METHOD(ReleaseBLOCK))

Shared<JQ_SkillBase> JQ_ColliderHostCtrl::a_vActiveSkill() const
{
    if (m_vActiveSkill) {
        return m_vActiveSkill;
    }
    return m_vHostUnit ? m_vHostUnit->a_vActiveSkill() : nullptr;
}

Shared<JQ_SkillBase> JQ_ColliderHostCtrl::a_vAISkill() const
{
    if (m_vActiveSkill) {
        return m_vActiveSkill;
    }
    return m_vHostUnit ? m_vHostUnit->a_vAISkill() : nullptr;
}

void JQ_ColliderHostCtrl::ResetData(Ref<JQ_ColliderHostCtrl> vHostData)
{
    m_dicHIT->clear();
    if (!vHostData) {
        m_vActiveSkill = nullptr;
        m_vHostUnit = nullptr;
        return;
    }
    // Entries are copied into this host's own map, so units added later on one side do not appear
    // on the other.
    for (const auto& [iID, vUnit] : *vHostData->a_dicHIT()) {
        (*m_dicHIT)[iID] = vUnit;
    }
    // The skill is captured now, so the effect strikes with it after the unit moved on.
    m_vActiveSkill = vHostData->a_vActiveSkill();
    m_vHostUnit = vHostData->a_vHostUnit();
}

void JQ_ColliderHostCtrl::BlockByPowerHIT()
{
    if (m_vHostUnit) {
        m_vHostUnit->BlockByPowerHIT();
    }
}

void JQ_ColliderHostCtrl::ReleaseBLOCK()
{
    if (m_vHostUnit) {
        m_vHostUnit->ReleaseBLOCK();
    }
}
