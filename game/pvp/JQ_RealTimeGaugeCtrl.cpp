#include "game/pvp/JQ_RealTimeGaugeCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_RealTimeGaugeCtrl)

void JQ_RealTimeGaugeCtrl::ResetTargetINFO(Ref<JQ_CharacterCtrl> vChar)
{
    NotBuilt();
}
