/*
 * Describes a mission row together with the goals linked to it. The columns are set by Load and
 * can only be read from outside, while the condition list can also be changed through its second
 * getter. The map by type is shared by the whole program and holds handles to the same rows.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_MissionRewardType.h"
#include "game/data/charts/JQ_MissionType.h"

// Declared ahead only, as the goals are held through handles here; code that reads a goal's
// members needs its full header.
class JQ_MissionConditionData;

// One mission: its texts, kind, reward, links and the conditions that make its goals.
class JQ_MissionData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // Mission type to its rows, in table order; rebuilt by every global load.
    static engine::OrderedMap<JQ_MissionType, std::vector<Shared<JQ_MissionData>>>& a_dicMissionData();

    const std::string& a_strTitleKey() const { return m_strTitleKey; }
    const std::string& a_strContentsKey() const { return m_strContentsKey; }
    JQ_MissionType a_eMissionType() const { return m_eMissionType; }
    JQ_MissionRewardType a_eRewardType() const { return m_eRewardType; }
    int a_iRewardValue() const { return m_iRewardValue; }
    int a_iRewardGroupID() const { return m_iRewardGroupID; }
    int a_iLinkMission() const { return m_iLinkMission; }
    bool a_bLoop() const { return m_bLoop; }
    float a_fRate() const { return m_fRate; }
    int a_iStageID() const { return m_iStageID; }
    bool a_bRewardRate() const { return m_bRewardRate; }
    // 255 counts every stage type.
    std::uint8_t a_btStageType() const { return m_btStageType; }
    const std::vector<Shared<JQ_MissionConditionData>>& a_vCondition() const { return m_vCondition; }
    // The writable overload is how goals get linked to the mission, since Load does not fill this
    // list. Loading a row again does not empty it either.
    std::vector<Shared<JQ_MissionConditionData>>& a_vCondition() { return m_vCondition; }

private:
    std::string m_strTitleKey;
    std::string m_strContentsKey;
    // A new row whose type or reward column is missing counts as a daily mission that pays gold.
    JQ_MissionType m_eMissionType = JQ_MissionType::daily;
    JQ_MissionRewardType m_eRewardType = JQ_MissionRewardType::gold;
    int m_iRewardValue = 0;
    int m_iRewardGroupID = 0;
    int m_iLinkMission = 0;
    bool m_bLoop = false;
    float m_fRate = 0.0f;
    int m_iStageID = 0;
    bool m_bRewardRate = false;
    std::uint8_t m_btStageType = 255;
    std::vector<Shared<JQ_MissionConditionData>> m_vCondition;
};
