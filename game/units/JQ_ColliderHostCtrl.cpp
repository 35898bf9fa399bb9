#include "game/units/JQ_ColliderHostCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ColliderHostCtrl)

Shared<JQ_SkillBase> JQ_ColliderHostCtrl::a_vActiveSkill() const
{
    NotBuilt();
    return nullptr;
}

bool JQ_ColliderHostCtrl::a_bNeedTarget() const
{
    NotBuilt();
    return false;
}

Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> JQ_ColliderHostCtrl::a_dicHIT() const
{
    NotBuilt();
    return nullptr;
}

Ref<JQ_UnitBase> JQ_ColliderHostCtrl::a_vHostUnit() const
{
    NotBuilt();
    return nullptr;
}

void JQ_ColliderHostCtrl::ResetData(Ref<JQ_ColliderHostCtrl> vHostData)
{
    NotBuilt();
}
