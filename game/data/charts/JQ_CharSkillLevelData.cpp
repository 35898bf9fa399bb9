#include "game/data/charts/JQ_CharSkillLevelData.h"

#include "engine/core/Log.h"

int JQ_CharSkillLevelData::a_iSkillID() const
{
    NotBuilt();
    return 0;
}

int JQ_CharSkillLevelData::a_iLevel() const
{
    NotBuilt();
    return 0;
}
