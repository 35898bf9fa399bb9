/*
 * Asks the resource manager on every call, so no copy can go stale.
 */
#include "game/foundation/JQ_Helpers.h"

#include "game/foundation/JQ_ResMGR.h"

int CurrentStageID()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR ? vResMGR->a_iCurrentStageID() : 0;
}
