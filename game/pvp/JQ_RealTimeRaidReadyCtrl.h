#pragma once

#include "game/foundation/JQ_Components.h"

// The ready popup of a real-time raid: the countdown until the raid starts.
class JQ_RealTimeRaidReadyCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RealTimeRaidReadyCtrl, JQ_SimpleComp)
public:
    // Restarts the countdown with that wait time.
    void ResetCTRL(float fWaitTime);
};
