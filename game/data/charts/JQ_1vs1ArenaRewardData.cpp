#include "game/data/charts/JQ_1vs1ArenaRewardData.h"

#include "engine/core/Log.h"

engine::OrderedMap<JQ_ArenaLeagueType, std::vector<Shared<JQ_1vs1ArenaRewardData>>>&
JQ_1vs1ArenaRewardData::a_dicArenaWeeklyRewarDATA()
{
    static engine::OrderedMap<JQ_ArenaLeagueType, std::vector<Shared<JQ_1vs1ArenaRewardData>>> dicData;
    return dicData;
}

void JQ_1vs1ArenaRewardData::EntryDATA(Shared<JQ_1vs1ArenaRewardData> vData)
{
    NotBuilt();
}

void JQ_1vs1ArenaRewardData::Sort()
{
    NotBuilt();
}
