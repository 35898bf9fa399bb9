#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

class JQ_PotionCtrl;
class JQ_BattleFieldTeamGaugeCtrl;

// The in-stage panel.
class JQ_GamePanelCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_GamePanelCtrl, JQ_Component)
public:
    Ref<JQ_PotionCtrl> a_vPotionCtrl() const;
    // Seconds played in the stage.
    float a_fTimer() const;
    // Gains of the stage not yet sent to the server.
    std::int64_t GetNotSavedExp();
    std::int64_t GetNotSavedGold();
    // Switches the mark that a guildmate asks for plunder help.
    void OnPlunderOutlune(bool bActive);
    // Refreshes the plunder shortcut after a territory state change.
    void UpdatePlunderShortCut();
    Ref<JQ_BattleFieldTeamGaugeCtrl> a_vBattleFieldTeamGaugeCtrl() const;
    // The panel's reaction to gold gained.
    void AddGold(bool bGet);
};
