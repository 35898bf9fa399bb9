#pragma once

#include "game/net/JQ_UIBaseMMO.h"

class JQ_GamePanelCtrl;
class CS_PVP_ACK;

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
    // Leaves the stage through its exit result window; bKick: this player was voted out.
    void ShowExitResultWindow(bool bKick);
    // The arena match answer reached from this scene.
    void ArenaMatchResult(Shared<CS_PVP_ACK> vMSG);
};
