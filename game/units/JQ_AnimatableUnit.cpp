#include "game/units/JQ_AnimatableUnit.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_AnimatableUnit)

void JQ_AnimatableUnit::RunTO(Ref<JQ_AnimatableUnit> vGOAL)
{
    NotBuilt();
}

bool JQ_AnimatableUnit::CanControl()
{
    NotBuilt();
    return false;
}
