#include "game/pvp/JQ_RaidHelperData.h"

#include "engine/core/Log.h"

void JQ_RaidHelperData::UpdateINFO(const engine::OrderedMap<int, Shared<JQ_ChartData>>& dicCharSkill)
{
    NotBuilt();
}
