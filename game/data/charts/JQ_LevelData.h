#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One character level with its experience.
class JQ_LevelData : public JQ_ChartData {
public:
    // Builds the level array with cumulative experience.
    static void ArrangeData();
};
