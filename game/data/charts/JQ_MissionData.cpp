#include "game/data/charts/JQ_MissionData.h"

#include "engine/core/Log.h"

engine::OrderedMap<JQ_MissionType, std::vector<Shared<JQ_MissionData>>>& JQ_MissionData::a_dicMissionData()
{
    static engine::OrderedMap<JQ_MissionType, std::vector<Shared<JQ_MissionData>>> dicMissionData;
    return dicMissionData;
}

JQ_MissionType JQ_MissionData::a_eMissionType() const
{
    NotBuilt();
    return JQ_MissionType::daily;
}
