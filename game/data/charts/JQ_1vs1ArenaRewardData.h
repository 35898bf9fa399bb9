#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/data/charts/JQ_ChartData.h"

// One weekly arena reward.
class JQ_1vs1ArenaRewardData : public JQ_ChartData {
public:
    // League to its reward rows.
    static engine::OrderedMap<JQ_ArenaLeagueType, std::vector<Shared<JQ_1vs1ArenaRewardData>>>&
    a_dicArenaWeeklyRewarDATA();
    static void EntryDATA(Shared<JQ_1vs1ArenaRewardData> vData);
    static void Sort();
};
