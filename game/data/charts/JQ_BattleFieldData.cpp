#include "game/data/charts/JQ_BattleFieldData.h"

#include "engine/core/Log.h"

int JQ_BattleFieldData::a_iStageID() const
{
    NotBuilt();
    return 0;
}
