#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Components.h"

class JQ_SkillBase;
class JQ_UnitBase;

// The attack data that the colliders of a unit's skill share: the skill in use, whether
// it needs a target, and the units it has hit.
class JQ_ColliderHostCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ColliderHostCtrl, JQ_SimpleComp)
public:
    Shared<JQ_SkillBase> a_vActiveSkill() const;
    bool a_bNeedTarget() const;
    Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> a_dicHIT() const;
    Ref<JQ_UnitBase> a_vHostUnit() const;
    // Takes over the host data of another.
    void ResetData(Ref<JQ_ColliderHostCtrl> vHostData);
};
