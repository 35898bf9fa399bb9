/*
 * Holds one goal of a mission as data that Load writes and the getters hand out by value, so a
 * caller cannot change a goal through them.
 */
#pragma once

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/missions/JQ_MissionCategoryType.h"

// One goal of a mission.
class JQ_MissionConditionData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iMissionID() const { return m_iMissionID; }
    JQ_MissionCategoryType a_eCategory() const { return m_eCategory; }
    JQ_MissionConditionType a_eConditionType() const { return m_eConditionType; }
    int a_iGoalCount() const { return m_iGoalCount; }
    bool a_bProgress() const { return m_bProgress; }

private:
    // Load passes these starting values in as fallbacks, so a new row without a column keeps them;
    // the flag alone falls back to a fixed 0.
    int m_iMissionID = 0;
    JQ_MissionCategoryType m_eCategory = JQ_MissionCategoryType::adventure;
    JQ_MissionConditionType m_eConditionType = JQ_MissionConditionType::adv_complete;
    int m_iGoalCount = 0;
    bool m_bProgress = false;
};
