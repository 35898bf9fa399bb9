#include "game/data/charts/JQ_StageBotData.h"

#include "engine/core/Log.h"

int JQ_StageBotData::a_iStageID() const
{
    NotBuilt();
    return 0;
}
