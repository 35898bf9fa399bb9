#include "game/data/model/JQ_SkillBase.h"

#include "engine/core/Log.h"

int JQ_SkillBase::GetHostSkillID()
{
    NotBuilt();
    return 0;
}
