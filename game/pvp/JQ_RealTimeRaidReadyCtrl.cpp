#include "game/pvp/JQ_RealTimeRaidReadyCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_RealTimeRaidReadyCtrl)

void JQ_RealTimeRaidReadyCtrl::ResetCTRL(float fWaitTime)
{
    NotBuilt();
}
