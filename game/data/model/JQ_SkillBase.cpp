#include "game/data/model/JQ_SkillBase.h"

int JQ_SkillBase::GetHostSkillID()
{
    NotBuilt();
    return 0;
}

float JQ_SkillBase::GetRangeMIN()
{
    NotBuilt();
    return 0.0f;
}

float JQ_SkillBase::GetRangeMAX()
{
    NotBuilt();
    return 0.0f;
}
