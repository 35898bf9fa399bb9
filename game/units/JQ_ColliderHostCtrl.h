#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Components.h"

class JQ_SkillBase;
class JQ_UnitBase;

// The attacker's side of all colliders of one unit or one effect: the unit that
// strikes, the skill it strikes with, and the units already struck, so that one swing
// or one effect hits each unit once.
class JQ_ColliderHostCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ColliderHostCtrl, JQ_SimpleComp)
public:
    // The captured skill, else the host unit's active skill.
    Shared<JQ_SkillBase> a_vActiveSkill() const;
    // The captured skill, else the host unit's chosen skill.
    Shared<JQ_SkillBase> a_vAISkill() const;
    bool a_bNeedTarget() const { return m_bNeedTarget; }
    // Units struck, by their instance id.
    Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> a_dicHIT() const { return m_dicHIT; }
    Ref<JQ_UnitBase> a_vHostUnit() const { return m_vHostUnit; }
    // Strikes as the source does, skipping what it struck; none clears the host.
    virtual void ResetData(Ref<JQ_ColliderHostCtrl> vHostData);
    virtual void BlockByPowerHIT();
    virtual void ReleaseBLOCK();

private:
    Ref<JQ_UnitBase> m_vHostUnit;
    bool m_bNeedTarget = false;
    Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> m_dicHIT =
        Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>>::Make();
    Shared<JQ_SkillBase> m_vActiveSkill;
};
