#include "game/data/charts/JQ_MissionConditionData.h"

#include "engine/core/Log.h"

int JQ_MissionConditionData::a_iMissionID() const
{
    NotBuilt();
    return 0;
}
