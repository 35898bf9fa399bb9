#pragma once

#include "game/foundation/JQ_Components.h"

// The team gauge of a battlefield stage.
class JQ_BattleFieldTeamGaugeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BattleFieldTeamGaugeCtrl, JQ_SimpleComp)
public:
    // The percentage the gauge shows.
    float a_fPercent() const;
};
