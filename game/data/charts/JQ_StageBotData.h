#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One bot of a stage.
class JQ_StageBotData : public JQ_ChartData {
public:
    int a_iStageID() const;
};
