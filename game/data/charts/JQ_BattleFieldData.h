#pragma once

#include "game/data/charts/JQ_ChartData.h"

// The battlefield settings of a stage.
class JQ_BattleFieldData : public JQ_ChartData {
public:
    int a_iStageID() const;
};
