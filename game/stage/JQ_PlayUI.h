#pragma once

#include "game/net/JQ_UIBaseMMO.h"

class JQ_GamePanelCtrl;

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
};
