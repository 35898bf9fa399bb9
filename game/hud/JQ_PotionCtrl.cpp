#include "game/hud/JQ_PotionCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_PotionCtrl)

void JQ_PotionCtrl::ResetAutoPotionLimitLabel()
{
    NotBuilt();
}
