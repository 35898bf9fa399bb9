#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One condition of a mission.
class JQ_MissionConditionData : public JQ_ChartData {
public:
    int a_iMissionID() const;
};
