#include "game/units/JQ_MissileCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MissileCtrl)

void JQ_MissileCtrl::a_vTarget(Ref<JQ_AnimatableUnit> vTarget)
{
    NotBuilt();
}
