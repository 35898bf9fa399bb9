#include "game/stage/JQ_ActionBase.h"

#include "engine/core/Log.h"

bool JQ_ActionBase::CanInvoke(Ref<JQ_OBJBase> vHost)
{
    NotBuilt();
    return false;
}

Shared<JQ_ActionData> JQ_ActionBase::a_vActionData() const
{
    NotBuilt();
    return nullptr;
}
