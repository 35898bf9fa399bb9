#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One core level; its id is the core level.
class JQ_CoreLevelData : public JQ_ChartData {
public:
    // The level factor of the stat formulas at that core level; 0 without a row.
    static float GetLC(int iCoreLevel);
};
