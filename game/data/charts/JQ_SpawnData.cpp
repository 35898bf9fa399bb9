#include "game/data/charts/JQ_SpawnData.h"

#include "engine/core/Log.h"

int JQ_SpawnData::a_iSpawnAnimID() const
{
    NotBuilt();
    return 0;
}

int JQ_SpawnData::a_iSpawnBlend() const
{
    NotBuilt();
    return 0;
}
