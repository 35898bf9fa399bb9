#include "game/data/charts/JQ_ItemChemiData.h"

#include "engine/core/Log.h"

void JQ_ItemChemiData::ArrangeData()
{
    NotBuilt();
}
