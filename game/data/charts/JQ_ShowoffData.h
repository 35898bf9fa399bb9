#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One show-off announcement rule.
class JQ_ShowoffData : public JQ_ChartData {
public:
    static void ClearShowOffData();
    static void Add(Shared<JQ_ShowoffData> vData);
};
