#include "game/data/charts/JQ_LevelData.h"

#include "engine/core/Log.h"

void JQ_LevelData::ArrangeData()
{
    NotBuilt();
}
