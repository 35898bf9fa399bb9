#pragma once

#include <cstdint>

#include "game/net/JQ_UIBaseMMO.h"
#include <glm/vec2.hpp>

class JQ_GamePanelCtrl;
class JQ_ResultCtrl;

// The play scene of a stage.
class JQ_PlayUI : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_PlayUI, JQ_UIBaseMMO)
public:
    Ref<JQ_GamePanelCtrl> a_vGamePanel() const;
    void DoUpdateChannelLabel();
    // Refreshes the plunder settlement time of the stage.
    void OnPlunderSettleTime();
    // Reports the whole minutes of mission time once five or more have passed;
    // whether it reported.
    bool AddMissionWartime();
    // The stage has started (after its room login in networked play).
    bool a_bGameStarted() const;
    // The player won the one-against-one fight.
    bool a_bPvpWinFlag() const;
    void a_bPvpWinFlag(bool bWin);
    // Leaves the stage through its exit result window; bKick: this player was voted out.
    void ShowExitResultWindow(bool bKick);
    // Restarts the plunder damage-rate timer with the seconds the territory state gave.
    void PlunderBuffTimer(int iGenSecond);
    // Starts the timer of the player's own guild core.
    void AllyGuildCoreTimer(int iSecond);
    // The players of a plunder who came in as intruders.
    void EntryIntruder(std::int64_t lAccNo);
    void RemoveIntruder(std::int64_t lAccNo);
    // The result window while one is open; none otherwise.
    Ref<JQ_ResultCtrl> a_vResultUI() const;
    // The battle points of the plunder fight; isFinish counts the fight as over.
    std::int64_t GetBattlePoint(bool isFinish);
    // Points reported during a plunder: x territory points, y battle points.
    glm::vec2 a_vPlunderPointData() const { return m_vPlunderPointData; }
    void a_vPlunderPointData(glm::vec2 vValue) { m_vPlunderPointData = vValue; }

private:
    glm::vec2 m_vPlunderPointData{0.0f, 0.0f};
};
