#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One chemistry row of gear parts.
class JQ_ItemChemiData : public JQ_ChartData {
public:
    // Links the chemistry partner parts.
    static void ArrangeData();
};
