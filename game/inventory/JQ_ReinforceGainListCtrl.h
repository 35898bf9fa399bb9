#pragma once

#include "game/foundation/JQ_Components.h"

// The popup list of the run's latest material jackpots.
class JQ_ReinforceGainListCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ReinforceGainListCtrl, JQ_SimpleComp)
public:
    // Rebuilds the list from the play scene's material log.
    void ResetDATA();
};
