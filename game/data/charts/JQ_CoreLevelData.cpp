#include "game/data/charts/JQ_CoreLevelData.h"

#include "engine/core/Log.h"

float JQ_CoreLevelData::GetLC(int iCoreLevel)
{
    NotBuilt();
    return 0.0f;
}
