#pragma once

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"

// One raid helper.
class JQ_RaidHelperData : public JQ_ChartData {
public:
    // Rebuilds the helper's skills and gear from the char skill rows.
    void UpdateINFO(const engine::OrderedMap<int, Shared<JQ_ChartData>>& dicCharSkill);
};
