#pragma once

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_MissionType.h"
#include <vector>

class JQ_MissionConditionData;

// One mission.
class JQ_MissionData : public JQ_ChartData {
public:
    // Mission type to its rows, in table order.
    static engine::OrderedMap<JQ_MissionType, std::vector<Shared<JQ_MissionData>>>& a_dicMissionData();

    JQ_MissionType a_eMissionType() const;
    std::vector<Shared<JQ_MissionConditionData>>& a_vCondition() { return m_vCondition; }

private:
    std::vector<Shared<JQ_MissionConditionData>> m_vCondition;
};
