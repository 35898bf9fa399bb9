#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

class JQ_MissionBase;

// One mission row of the mission screens: draws one mission and starts the claim of
// its reward.
class JQ_MissionCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MissionCtrl, JQ_SimpleComp)
public:
    // The item GUIDs that the last reward claim gave, shared by every row.
    static std::vector<std::int64_t>& a_vLIST() { return m_vLIST; }

    const Shared<JQ_MissionBase>& a_vMission() const { return m_vMission; }
    void a_vMission(Shared<JQ_MissionBase> vMission) { ResetMISSION(std::move(vMission)); }
    // Keeps the mission and draws it.
    void ResetMISSION(Shared<JQ_MissionBase> vMission);
    // The claim's reply has arrived: draws the mission again and counts the reward.
    void OnAPI_MISSION_GETREWARD_COMPLETE(Shared<JQ_MissionBase> vMission);
    // The message that tells what the claim gave.
    void GetRewardResultMessageBox();
    // Refreshes what depends on the collected reward.
    void ResetUI();

private:
    static inline std::vector<std::int64_t> m_vLIST;

    Shared<JQ_MissionBase> m_vMission;
};
