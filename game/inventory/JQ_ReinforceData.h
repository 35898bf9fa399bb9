#pragma once

#include <vector>

#include "game/data/charts/JQ_ChartData.h"

// One reinforce step; steps are found by their place in the list, not by id.
class JQ_ReinforceData : public JQ_ChartData {
public:
    static std::vector<Shared<JQ_ReinforceData>>& a_vDATA();
};
